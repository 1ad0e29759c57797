#pragma once
// Small scene helpers: run scene-configured actions when their object is shown
// or hidden, and bind a code action to a UI button.
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Ui.h"
#include "platform/World.h"

// A list of scene-configured actions, run in order.
using SceneEvent = std::vector<std::function<void()>>;

inline void runSceneEvent(const SceneEvent& event) {
    auto actions = event;   // an action may edit the list it came from
    for (auto& a : actions)
        if (a) a();
}

class ShowEvent : public eng::Behaviour<ShowEvent> {
public:
    SceneEvent m_MyEvent;
    void onEnable() override { runSceneEvent(m_MyEvent); }
};

class HideEvent : public eng::Behaviour<HideEvent> {
public:
    SceneEvent m_MyEvent;
    void onDisable() override { runSceneEvent(m_MyEvent); }
};

class ShowHideEvents : public eng::Behaviour<ShowHideEvents> {
public:
    std::optional<SceneEvent> onShownEvent;   // a missing list is skipped
    std::optional<SceneEvent> onHiddenEvent;
    void onEnable() override { if (onShownEvent) runSceneEvent(*onShownEvent); }
    void onDisable() override { if (onHiddenEvent) runSceneEvent(*onHiddenEvent); }
};

struct ButtonExtension {
    // Adds one listener; earlier listeners stay.
    static void AddEventListener(eng::Button& button, std::function<void()> onClick) {
        button.addListener([onClick = std::move(onClick)] { if (onClick) onClick(); });
    }
    // The parameter is captured now, so later changes to the caller's variable
    // do not reach the listener.
    template <class T>
    static void AddEventListener(eng::Button& button, T param, std::type_identity_t<std::function<void(T)>> onClick) {
        button.addListener([param = std::move(param), onClick = std::move(onClick)] {
            if (onClick) onClick(param);
        });
    }
};

#pragma once
// Small scene loaders wired to buttons and scene starts.
#include <memory>
#include <string>

#include "platform/Routine.h"
#include "platform/World.h"

// Cancellation: the source sets, every holder of its token sees it.
struct CancellationSource {
    std::shared_ptr<bool> cancelled = std::make_shared<bool>(false);
    void cancel() { *cancelled = true; }
    bool isCancelled() const { return *cancelled; }
};

// Loads a scene in the background and lets it open at 90 %; a second call
// while a load runs cancels it and starts nothing.
class AsyncSceneLoading : public eng::Behaviour<AsyncSceneLoading> {
public:
    std::shared_ptr<CancellationSource> cts;

    void LoadNewScene(const std::string& sceneName);
    eng::Routine PerformSceneLoading(std::shared_ptr<CancellationSource> token, std::string sceneName);
};

class SceneButton : public eng::Behaviour<SceneButton> {
public:
    void LoadScene(const std::string& sceneName);
};

// A start scene that switches to the map music and opens "Main Menu".
class InitializeEverything : public eng::Behaviour<InitializeEverything> {
public:
    void start() override { loadScene(); }
    void loadScene();
};

#pragma once
// Restaurants (worlds) of the map: a world button opens its world once the
// player owns its keys, after a five-second loading bar; the first unlock of
// a new world is rewarded once; preview pages of coming content pop open.
#include <cstdint>
#include <vector>

#include "platform/Anim.h"
#include "platform/Routine.h"
#include "platform/World.h"

class MainMenuUI;

// On each world button.
class NewWorld : public eng::Behaviour<NewWorld> {
public:
    int32_t needKeys = 0;
    int32_t worldNumber = 0;
};

class ActiveNewWorld : public eng::Behaviour<ActiveNewWorld> {
public:
    static constexpr int32_t rewardGems = 5;

    eng::Ref<MainMenuUI> mainMenuUI;
    std::vector<eng::Ref<eng::Object>> worlds;   // one root per world

    // `gameObject` is the world button, carrying its NewWorld.
    void loadWorld(eng::Object* gameObject);
    void loadSelectedWorld(int32_t worldNumber);
    void unlockWorld();

private:
    eng::Routine loadingBar(int32_t worldNumber);
};

class ComingUpThings : public eng::Behaviour<ComingUpThings> {
public:
    eng::Ref<eng::Object> pageToOpen;
    eng::Ref<eng::Animator> animatorToOFF;
    void tapOnOpenPage();
    void clickOnCrossButtonOfPage();
};

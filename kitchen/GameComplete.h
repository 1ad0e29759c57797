#pragma once
// The level-end screen: the completed, failed and bonus-over faces.
#include <string>

#include "kitchen/GameManager.h"
#include "platform/World.h"

class GameManager;

class GameComplete : public eng::Behaviour<GameComplete> {
public:
    eng::Ref<GameManager> gameManager;
    eng::Ref<eng::Object> completeDialogue;
    eng::Ref<eng::Object> failDialogue;
    eng::Ref<eng::Object> bonusOverDialogue;

    std::string shownFace;   // "completed", "failed", "bonusOver"; empty while none is up

    void levelCompleted();
    void levelFailed();
    void levelOver();

private:
    void showFace(const char* face, eng::Object* dialogue);
};

#include "kitchen/GameComplete.h"

#include "platform/Log.h"

void GameComplete::showFace(const char* face, eng::Object* dialogue) {
    shownFace = face;
    eng::log::info("Level end: ", face);
    if (dialogue) dialogue->setActive(true);
}

void GameComplete::levelCompleted() { showFace("completed", completeDialogue.get()); }
void GameComplete::levelFailed() { showFace("failed", failDialogue.get()); }
void GameComplete::levelOver() { showFace("bonusOver", bonusOverDialogue.get()); }

#pragma once
// The menu scene's upgrade screen, built in code.
#include "platform/World.h"

class UpgradeItemsManager;

// Builds the hidden screen (its windows, cards and dialogues) under `parent`
// and returns its controller.
UpgradeItemsManager* buildUpgradeScreen(eng::Object* parent);

/*
 * Writes level, key, coin and gem values straight into the stored settings when the scene starts.
 * The re-lock runs first, so a level grant in the same start has the last word.
 */
#include "frontend/UnlockLevelManager.h"

#include "foundation/GameConstants.h"
#include "frontend/LevelManager.h"
#include "platform/Settings.h"

using eng::Settings;

void UnlockLevelManager::start() {
    Delete21Level();
    if (UnlockLevel)
        for (int32_t n = 0; n <= HowManyLevels; ++n) Settings::setInt(GameConstants::levelNumber + std::to_string(n), 1);
    // The marker key makes this a one-time write: keys spent later are not handed back on the next
    // start.
    if (KeyUnlock && !Settings::hasKey("KeyUnlockkkk")) {
        Settings::setInt(GameConstants::keyValue, HowManyKeys);
        Settings::setInt("KeyUnlockkkk", 1);
    }
    if (CoinsUnlock && !Settings::hasKey("CoinsUnlockkk")) {
        Settings::setInt(GameConstants::totalCoins, HowManyCoins);
        Settings::setInt("CoinsUnlockkk", 1);
    }
    if (GemsUnlock && !Settings::hasKey("GemsUnlockkk")) {
        Settings::setInt(GameConstants::totalGems, HowManyGems);
        Settings::setInt("GemsUnlockkk", 1);
    }
}

void UnlockLevelManager::Delete21Level() {
    if (Settings::hasKey(isLevel11UserPlayed)) return;
    Settings::setInt(isLevel11UserPlayed, 1);
    // Level 21 stands for the whole range: unless its stored value is 1, no level is touched.
    if (Settings::getInt(GameConstants::levelNumber + "21", 0) != 1) return;
    const int32_t buttons = LM ? static_cast<int32_t>(LM->level.size()) : 0;
    for (int32_t n = 21; n <= buttons; ++n) Settings::setInt(GameConstants::levelNumber + std::to_string(n), 0);
}

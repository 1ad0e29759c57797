#pragma once
// First step of the menu scene: the one-time re-lock of levels 21 and higher,
// and the developer grants (all off in the shipped scene). The grants set the
// totals, they do not add, and send no analytics.
#include <cstdint>
#include <string>

#include "platform/World.h"

class LevelManager;

class UnlockLevelManager : public eng::Behaviour<UnlockLevelManager> {
public:
    static inline const std::string isLevel11UserPlayed = "isLevel11UserPlayed";

    bool UnlockLevel = false;
    bool KeyUnlock = false;
    bool CoinsUnlock = false;
    bool GemsUnlock = false;
    int32_t HowManyLevels = 40;
    int32_t HowManyKeys = 40;
    int32_t HowManyCoins = 1000;
    int32_t HowManyGems = 1000;
    eng::Ref<LevelManager> LM;

    void start() override;
    void Delete21Level();
};

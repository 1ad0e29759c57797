#pragma once
// The power-up bar: applies the power-ups armed before the level, shows an
// icon for each in the next free slot, and disarms them at the level's end.
#include <cstdint>
#include <vector>

#include "kitchen/GameManager.h"
#include "platform/World.h"

class GameManager;
class PowerUp;

// The auto-serve button; `isActive` while auto-serve runs.
class AutoServeCustomerBoost : public eng::Behaviour<AutoServeCustomerBoost> {
public:
    eng::Ref<PowerUp> powerUp;
    bool isActive = false;
};

class PowerUp : public eng::Behaviour<PowerUp> {
public:
    eng::Ref<GameManager> gameManager;
    std::vector<eng::Ref<eng::Object>> positions;      // the bar's slots, in order
    std::vector<bool> positionStatus;                   // slot taken
    std::vector<eng::Ref<eng::Object>> powerUpImages;   // by power-up number
    eng::Ref<AutoServeCustomerBoost> autoServe;
    bool isHappyCustomers = false;
    bool isBurntSave = false;
    bool isInstantCooking = false;
    bool isDoubleCoins = false;

    void activeAnyPowerUpAvailable();
    void activePowerUp(int32_t powerUpNumber);
    void resetPowerUps();
    void autoServePowerUpisActive();
    bool isAutoServeActive() const { return autoServe && autoServe->isActive; }
};

#pragma once
// The power-up bar: applies the power-ups armed before the level, shows an
// icon for each in the next free slot, and disarms them at the level's end.
// Beside it, the auto-serve button, paid with a free use or gems.
#include <cstdint>
#include <vector>

#include "kitchen/GameManager.h"
#include "platform/Ui.h"
#include "platform/World.h"

class GameManager;
class PowerUp;

class AutoServeCustomerBoost : public eng::Behaviour<AutoServeCustomerBoost> {
public:
    static constexpr const char* infoTextOfBoost = "Auto Serve Cooked items!";
    static constexpr const char* lockedText = "Unlocks at Level 18";

    eng::Ref<PowerUp> powerUp;
    bool isUnlocked = false;
    int32_t numberOfBoostAvailable = 0;   // owned boosts as the button sees them; never changed here
    bool isFreeForUse = false;
    int32_t priceOfPowerUp = 0;           // gems
    bool isActive = false;                // auto-serve is running
    int32_t buyStatus = 0;                // 1: the open buy dialogue lacks gems and leads to the shop

    eng::Ref<eng::Object> infoDialogue;   // the locked notice
    eng::Ref<eng::Object> buyDialogue;
    eng::Ref<eng::Object> dialogueInformationPart;
    eng::Ref<eng::Object> shopDialogue;
    eng::Ref<eng::Object> buyGemsButton;
    eng::Ref<eng::Object> buyBoostButton;
    eng::Ref<eng::Object> freeUseButton;  // the free offer's confirm
    eng::Ref<eng::Object> moreCoinsRequiredObject;
    eng::Ref<eng::Object> HighlightBG;
    eng::Ref<eng::Object> Particles;      // shown while auto-serve runs
    eng::Ref<eng::Text> infoText;
    eng::Ref<eng::Text> buyInfoText;
    eng::Ref<eng::Text> priceText;
    eng::Ref<eng::Text> textOfInformation;

    // --- buttons
    void clickOnPowerUp();
    void clickOnOkButton();
    void clickOnCrossButtn(eng::Object* dialogue);
    void clickOnCrossButtonOfDialogue(eng::Object* dialogue);

    void FreeBoost();
    void boostItem();
    void unBoostItem();

    // The serving objects were switched this scene (the switch is one-way).
    bool isServingSwitched() const { return servingSwitched; }

private:
    bool confirmOpen = false;     // the open dialogue has not been confirmed yet
    bool servingSwitched = false;
    GameManager* gameManager() const;
    void showBuyDialogue();
    void showRows(bool missingGems, eng::Object* confirm);
    void openBuyDialogue();
    void stopTime();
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
    // Entries for scene wiring: auto-serve's start and end.
    void clickOnAutoServePowerUp();
    void diableAutoServe();
    bool isAutoServeActive() const { return autoServe && autoServe->isActive; }
};

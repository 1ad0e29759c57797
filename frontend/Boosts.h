#pragma once
// The target screen's four pre-level boosts (no burning, instant cooking, no
// angry customers, double coins) over one implementation driven by a row per
// kind, and the get-a-boost dialogue they share. Arming stores the kind's flag
// as 1 and takes one from its count; the kitchen reads the flags at the start.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Ui.h"
#include "platform/World.h"

class ItemsEconomy;
class BoostsManager;

struct BoostKind {
    const char* className;
    int32_t mapLevel;               // the map level that unlocks it
    const char* countKey;
    const char* armedFlag;
    const char* firstUseKey;
    int32_t boostNumber;
    const char* eventPrefix;        // + "purchased" on every arming, + "enable" from stock
    const char* dialogueEvent;
    int32_t price;                  // gems
    int32_t (ItemsEconomy::*count)() const;
    void (ItemsEconomy::*add)(int32_t);
    void (ItemsEconomy::*subtract)(int32_t);

    static const std::vector<BoostKind>& rows();
    static const BoostKind* byNumber(int32_t boostNumber);
};

class Boosts : public eng::Behaviour<Boosts> {
public:
    eng::Ref<BoostsManager> boostsManager;
    eng::Sprite changeImage;
    eng::Ref<eng::Text> textForNumberOfBoosts;
    int32_t priceOfBoost = 0;
    int32_t boostNumber = 0;
    int32_t numberOfBoostsAvailable = 0;
    bool unlocked = false;
    bool isBuy = false;
    bool isFirstTry = false;
    std::string textForStatemt;
    std::string unlockReqString;

    void start() override;
    virtual void clickOnBoost();
    virtual void boostItem();
    virtual void unBoostItem();
    void boostItemCommon();
    void unBoostItemCommon();

    const BoostKind* kind() const { return BoostKind::byNumber(boostNumber); }

private:
    int32_t storedCount() const;
    void showBadge();
};

// Each kind binds its row by its boost number.
class StoveBoost : public eng::Behaviour<StoveBoost, Boosts> {
public:
    StoveBoost() { boostNumber = 1; }
};
class StoveInstantBoost : public eng::Behaviour<StoveInstantBoost, Boosts> {
public:
    StoveInstantBoost() { boostNumber = 2; }
};
class CustomerBoost : public eng::Behaviour<CustomerBoost, Boosts> {
public:
    CustomerBoost() { boostNumber = 3; }
};
class DoubleCoinsBoost : public eng::Behaviour<DoubleCoinsBoost, Boosts> {
public:
    DoubleCoinsBoost() { boostNumber = 4; }
};

class BoostsManager : public eng::Behaviour<BoostsManager> {
public:
    std::vector<eng::Ref<Boosts>> boosts;
    eng::Ref<eng::Object> bootsDialogue;
    eng::Ref<eng::Object> dialogueInformationPart;
    eng::Ref<eng::Object> dialogueInformation;
    eng::Ref<eng::Object> moreCoinsRequiredObject;
    eng::Ref<eng::Object> shop;
    eng::Ref<eng::Object> boostedItem;
    eng::Ref<eng::Object> buyGemsButton;
    eng::Ref<eng::Object> buyBoostButton;
    eng::Ref<eng::Object> getFreeButton;
    eng::Ref<eng::Text> textForStatment;
    eng::Ref<eng::Text> textOfInformation;
    eng::Ref<eng::Text> informationOfunlockItem;
    eng::Ref<eng::Text> priceText;
    int32_t totalGems = 0;
    int32_t boostsReqCoins = 0;
    int32_t moreCoinsRequired = 0;
    int32_t okStatus = 0;
    int32_t boostNumberSelected = 0;

    // The map's target screen and gem counter (LevelManager).
    std::function<void()> hideTargetScreen;
    std::function<void()> showTargetScreen;
    std::function<void()> showGems;

    void clickOnBoosts(eng::Object* boostItem, bool isFirstTry);
    void showInformation(const std::string& unlockReqString);
    void clickOnOkButton();
    void clickOnCrossButtn(eng::Object* dialogue);
    void increaseBoostNumber();
};

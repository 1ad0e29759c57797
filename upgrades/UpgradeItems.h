#pragma once
// An upgrade card of the menu's upgrade screen: one kitchen improvement sold
// for coins in up to three purchases. The card keeps nothing that matters
// between screens: its tier is the stored keys KEY + "1", KEY + "2", and every
// refresh derives the visible state from them again. Every card is this one
// class; what differs between cards is a row of the card table.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/ItemsEconomy.h"
#include "foundation/ProductsGame.h"
#include "platform/Ui.h"
#include "platform/World.h"

class UpgradeItemsManager;

// What a purchase changes.
enum class CardEffect : uint8_t {
    None,          // the key only (plates)
    CookAndBurn,   // the cooking time down by e, the burning time up by e + 2
    Price,         // a price up by e
};

// What the tier-1 price becomes on the card's tutorial level.
enum class TutorialPrice : uint8_t {
    None,
    CoinsMinus,    // the stored coins less d, never below 0
    Zero,
    MarkerOnly,    // the marker shows, the price stays P1
};

// What the quantity and advantage rows of the dialogue show for tier k.
enum class CardNumbers : uint8_t {
    Stations,      // quantity k to k + 1; advantage the time now to now - 1 (stoves) or none
    Dish,          // quantity fixed; advantage the price now to now + a(k)
};

struct UpgradeCardRow {
    const char* name;        // the card's class name; also its object's name
    const char* key;         // stored-key prefix KEY
    int32_t level;           // L: "LevelNumber" + L opens the card
    int32_t notice;          // N: the level the locked notice names
    int32_t purchases;       // K
    std::array<int32_t, 3> prices{};   // P1..PK
    int32_t tutorialLevel = 0;         // T (0: none)
    TutorialPrice tutorial = TutorialPrice::None;
    int32_t keep = 0;                  // d of "coins - d"
    CardNumbers numbers = CardNumbers::Stations;
    CardEffect effect = CardEffect::None;
    const char* value = nullptr;       // the economy property shown and changed (time or price)
    const char* burn = nullptr;        // the burning time a stove purchase raises
    std::array<int32_t, 3> shown{};    // a(k): the advantage row's increase (dish cards)
    std::array<int32_t, 3> applied{};  // e(k): what a purchase applies
    std::array<int32_t, 2> quantity{1, 1};   // fixed quantity row (dish cards)
    int32_t completeNumber = 0;        // unlockedNumber once complete (0: K + 1)
    int32_t completePicture = -1;      // picture set after the badge (-1: none)
    bool nativeSize = false;           // the card picture takes its sprite's own size
    const char* extraKey = nullptr;    // stored with the tier beside KEY + n
    eng::Sprite ProductsGame::*orderSprite = nullptr;     // the dish's order picture
    eng::Sprite ProductsGame::*meatSprite = nullptr;      // the shawarma meat, from the bread card
    eng::Sprite ProductsGame::*completeSprite = nullptr;  // set to squarePlate once complete (fish)
    bool rebuildsCatalogue = false;    // the display rebuilds the catalogue's picture list
    const char* picture = "";          // base of the card's pictures (scene art)
    const char* kind = "";             // the caption under the card

    bool hasTutorial() const { return tutorial != TutorialPrice::None; }
};

// The card table: every card, by its class name.
const std::vector<UpgradeCardRow>& upgradeCardRows();
const UpgradeCardRow* upgradeCardRow(const std::string& name);

class UpgradeItems : public eng::Behaviour<UpgradeItems> {
public:
    static constexpr const char* noticeText = "Unlock after Level ";

    const UpgradeCardRow* row = nullptr;   // the card's row, set when the scene makes the card

    eng::Ref<UpgradeItemsManager> upgradeItemsManager;
    eng::Sprite boxImage;
    std::vector<eng::Sprite> upgradeImages;   // k-1 for tier k, K for complete
    std::vector<eng::Sprite> advantageImage;  // empty: no advantage row
    std::vector<eng::Sprite> quantityImage;   // empty: no quantity row
    eng::Ref<eng::Image> finishUpgradeImage;
    eng::Ref<eng::Object> priceInfo;
    eng::Ref<eng::Text> coinsInfoText;
    int32_t priceOfUpgrade = 0;
    int32_t tableNumber = 0;
    int32_t unlockedNumber = 1;
    int32_t quantityFrom = 0;
    int32_t quantityTo = 0;
    int32_t advantageFrom = 0;
    int32_t advantageTo = 0;
    int32_t effectFactor = 0;
    int32_t unlockLevelNumber = 0;
    bool isUpgradedComplete = false;
    bool isUnlocked = false;

    // Dish cards: the order picture per state; the bread card's meat pictures; the fish plate.
    std::vector<eng::Sprite> upgradeOrderImages;
    std::vector<eng::Sprite> upgradeOrderImagesForMeat;
    eng::Sprite squarePlate;

    void awake() override;
    void start() override;

    void clickOnUpgrade();
    virtual void updateStatusOfUpgrade();
    virtual void upgradeClickedItem();
    void changeStatusOfUpgradeItem(int status);

    // The recommendation marker: the card's last child.
    eng::Object* marker() const;
    // The card's scene set-up is whole (row, pictures, marker); logged once when not.
    bool isConfigured() const { return configured; }

private:
    bool configured = false;
    void applyTier(int32_t k);
    void setPicture(size_t index);
    void writeCatalogue();
    int32_t tierPrice(int32_t k);
};

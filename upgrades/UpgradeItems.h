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
    None,          // the key only (plates, the cupcake)
    CookAndBurn,   // the cooking time down by e, the burning time up by e + 2
    Price,         // a price up by e, after the key
    TimeDown,      // a machine's time down by e
    PriceFirst,    // a price up by e, before the key (serving prices)
};

// Counters a purchase moves beside the key.
enum class CardCounter : uint8_t {
    None,
    HummusBowls,     // "UPGRADE_HUMMUS_MAKING_COUNT" = stored (1 when missing) + 1, before the time
    HummusLook,      // "hummasUpdateCounter" + 1, after the price; the card's picture index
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
    Stations,      // quantity k to k + 1 (or the row's per-tier pairs); advantage the time now to now - a(k)
    Dish,          // quantity fixed; advantage the price now to now + a(k)
    Constant,      // quantity fixed; advantage the row's constant pairs (the cupcake)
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
    std::array<std::array<int32_t, 2>, 3> quantityByTier{};   // station quantity per tier when set (ice cream)
    std::array<std::array<int32_t, 2>, 3> advantageByTier{};  // constant advantage rows (cupcake)
    int32_t completeNumber = 0;        // unlockedNumber once complete (0: K + 1)
    int32_t completePicture = -1;      // picture set after the badge (-1: none)
    bool nativeSize = false;           // the card picture takes its sprite's own size
    const char* extraKey = nullptr;    // stored with the tier beside KEY + n
    eng::Sprite ProductsGame::*orderSprite = nullptr;     // the dish's order picture
    eng::Sprite ProductsGame::*meatSprite = nullptr;      // the shawarma meat, from the bread card
    eng::Sprite ProductsGame::*completeSprite = nullptr;  // set to squarePlate once complete (fish)
    bool rebuildsCatalogue = false;    // the display rebuilds the catalogue's picture list
    bool pictureSets = false;          // the order picture comes from upgradeOrder0/1/2Images
    const char* dishKey = nullptr;     // picks the set by its tier (nullptr: set 0)
    const char* linkedCard = nullptr;  // the price card this machine card pushes its glass picture to
    CardCounter counter = CardCounter::None;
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

    // Dish, machine and add-on cards: the order picture per state; the bread
    // card's meat pictures; the fish plate; the add-ons' sets by the dish's tier.
    std::vector<eng::Sprite> upgradeOrderImages;
    std::vector<eng::Sprite> upgradeOrderImagesForMeat;
    eng::Sprite squarePlate;
    std::vector<eng::Sprite> upgradeOrder0Images;
    std::vector<eng::Sprite> upgradeOrder1Images;
    std::vector<eng::Sprite> upgradeOrder2Images;
    // Machine cards with a price card: its glass (naan, portion) per state, the one pushed last.
    eng::Ref<UpgradeItems> linkedCoinsCard;
    std::vector<eng::Sprite> upgradedGlassImages;
    eng::Sprite upgradedGlass;

    void awake() override;
    void start() override;

    void clickOnUpgrade();
    virtual void updateStatusOfUpgrade();
    virtual void upgradeClickedItem();
    void changeStatusOfUpgradeItem(int status);
    // A machine card's glass: the card shows it in every state from now on.
    void changeGlassUpgradeImages(const eng::Sprite& glass);
    void changeNanUpgradeImages(const eng::Sprite& glass) { changeGlassUpgradeImages(glass); }
    // The add-on's order picture, from the set its dish's tier picks.
    void loadOrderImages(int32_t unlockNum);

    // The recommendation marker: the card's last child.
    eng::Object* marker() const;
    // The card's scene set-up is whole (row, pictures, marker); logged once when not.
    bool isConfigured() const { return configured; }

private:
    bool configured = false;
    void applyTier(int32_t k);
    void pushGlass(size_t index);
    size_t pictureIndex() const;
    void setPicture(size_t index);
    void writeCatalogue();
    int32_t tierPrice(int32_t k);
};

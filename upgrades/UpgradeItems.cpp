/*
 * Runs one upgrade card from its table row: works out its state from the stored settings, displays
 * it and records purchases. awake() finds the row and checks the scene; start() and each purchase
 * end in updateStatusOfUpgrade(), which derives the state afresh from the settings. That pass
 * leaves behind the tier number and effect that upgradeClickedItem() uses, so it must have run
 * before a purchase. Pictures also go out to the shared ProductsGame catalogue and, for machines,
 * to a linked price card.
 */
#include "upgrades/UpgradeItems.h"

#include <algorithm>
#include <string>

#include "foundation/GameConstants.h"
#include "foundation/ItemsEconomy.h"
#include "foundation/Shown.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "services/CustomAnalytics.h"
#include "upgrades/UpgradeItemsManager.h"

using shown::setShown;

namespace {

// Only the value 1 counts as set; a missing key reads as 0 and so as not bought or not reached.
bool stored(const std::string& key) { return eng::Settings::getInt(key, 0) == 1; }

std::string tierKey(const char* key, int32_t n) { return std::string(key) + std::to_string(n); }

// A stored counter up by one (read with its default when missing).
void addToCounter(const char* key, int32_t missing) { eng::Settings::setInt(key, eng::Settings::getInt(key, missing) + 1); }

const ItemsEconomy::PropertyRow* property(const char* name) {
    if (!name) return nullptr;
    for (const auto& p : ItemsEconomy::propertyRows())
        if (std::string(p.name) == name) return &p;
    return nullptr;
}

// Gives 0 when the name is null or unknown or no economy exists, so a card can still be drawn;
// write() skips in the same cases.
int32_t read(const char* name) {
    const auto* p = property(name);
    ItemsEconomy* e = ItemsEconomy::instance.get();
    return p && e ? (e->*p->get)() : 0;
}

void write(const char* name, int32_t value) {
    const auto* p = property(name);
    ItemsEconomy* e = ItemsEconomy::instance.get();
    if (p && e) (e->*p->set)(value);
}

} // namespace

void UpgradeItems::awake() {
    // A row that was set beforehand is kept; otherwise the object's name must equal a name in the
    // table.
    if (!row) row = upgradeCardRow(gameObject()->name);
    // The scene's set-up is checked once, so that no picture is read out of range later.
    configured = row != nullptr;
    if (!row) {
        eng::log::error("Upgrade card ", gameObject()->name, ": no row in the card table");
        return;
    }
    // One picture for each tier on sale plus one for the finished card: two purchases need 3.
    const size_t pictures = static_cast<size_t>(row->purchases) + 1;
    if (upgradeImages.size() < pictures) {
        eng::log::error("Upgrade card ", row->name, ": ", upgradeImages.size(), " pictures, ", pictures, " needed");
        configured = false;
    }
    auto needs = [this](const std::vector<eng::Sprite>& list, size_t n, const char* what) {
        if (list.size() >= n) return;
        eng::log::error("Upgrade card ", row->name, ": ", list.size(), " ", what, ", ", n, " needed");
        configured = false;
    };
    if (row->orderSprite && !row->pictureSets) needs(upgradeOrderImages, std::max<size_t>(pictures, 3), "order pictures");
    if (row->pictureSets) needs(upgradeOrder0Images, 3, "order pictures of set 0");
    if (row->pictureSets && row->dishKey) {
        needs(upgradeOrder1Images, 3, "order pictures of set 1");
        needs(upgradeOrder2Images, 3, "order pictures of set 2");
    }
    if (row->linkedCard) {
        needs(upgradedGlassImages, 3, "glass pictures");
        if (!linkedCoinsCard) {
            eng::log::error("Upgrade card ", row->name, ": no linked card ", row->linkedCard);
            configured = false;
        }
    }
    if (row->meatSprite && upgradeOrderImagesForMeat.size() < 3) {
        eng::log::error("Upgrade card ", row->name, ": ", upgradeOrderImagesForMeat.size(), " meat pictures, 3 needed");
        configured = false;
    }
    // The marker is found only by being the last child. If the price block or the badge stood
    // there, showing and hiding the marker would switch that instead.
    eng::Object* last = marker();
    if (!last || last == priceInfo.get() || (finishUpgradeImage && last == finishUpgradeImage->gameObject())) {
        eng::log::error("Upgrade card ", row->name, ": its last child is not the marker");
        configured = false;
    }
    for (const char* p : {row->value, row->burn})
        if (p && !property(p)) {
            eng::log::error("Upgrade card ", row->name, ": no economy value ", p);
            configured = false;
        }
}

void UpgradeItems::start() { updateStatusOfUpgrade(); }

eng::Object* UpgradeItems::marker() const {
    const eng::Object* o = gameObject();
    return o->childCount() > 0 ? o->child(o->childCount() - 1) : nullptr;
}

// Buys nothing itself: it logs the click and passes the card to the manager.
void UpgradeItems::clickOnUpgrade() {
    CustomAnalytics::logDesignEvent(gameObject()->name + "_Upgraded");
    eng::log::debug("Upgrade card clicked: ", gameObject()->name);
    if (upgradeItemsManager) upgradeItemsManager->clickOnItemForUpgrade(gameObject());
}

// Also shows the marker when the tutorial price applies, so it does more than compute. The index
// is clamped to 1 to 3, which keeps it inside the price array.
int32_t UpgradeItems::tierPrice(int32_t k) {
    const int32_t listed = row->prices[static_cast<size_t>(std::clamp(k, 1, 3) - 1)];
    if (k != 1 || !row->hasTutorial()) return listed;
    const int32_t level = upgradeItemsManager ? upgradeItemsManager->mapLevelNumber() : 0;
    if (level != row->tutorialLevel || stored(tierKey(row->key, 1))) return listed;
    setShown(marker(), true);
    switch (row->tutorial) {
    case TutorialPrice::CoinsMinus: {
        // With 5 coins and a keep of 8 the difference is -3, and the result becomes 0.
        const int32_t coins = ItemsEconomy::instance ? ItemsEconomy::instance->SET_GET_TOTAL_COINS_OF_GAME() : 0;
        return std::max(0, coins - row->keep);   // never a price below 0: that would pay the player
    }
    case TutorialPrice::Zero: return 0;
    default: return listed;
    }
}

// Sets the fields that the display and the next purchase read. unlockedNumber is the tier on sale,
// not the number of purchases made.
void UpgradeItems::applyTier(int32_t k) {
    unlockedNumber = k;
    priceOfUpgrade = tierPrice(k);
    const size_t i = static_cast<size_t>(std::clamp(k, 1, 3) - 1);
    effectFactor = row->applied[i];
    switch (row->numbers) {
    case CardNumbers::Stations:
        quantityFrom = row->quantityByTier[i][0] > 0 ? row->quantityByTier[i][0] : k;
        quantityTo = row->quantityByTier[i][1] > 0 ? row->quantityByTier[i][1] : k + 1;
        if (row->value) {
            // Read from the economy at each refresh, so earlier purchases are already included: a
            // time of 8 with shown 1 displays 8 to 7.
            advantageFrom = read(row->value);
            advantageTo = advantageFrom - row->shown[i];
        }
        break;
    case CardNumbers::Dish:
        quantityFrom = row->quantity[0];
        quantityTo = row->quantity[1];
        advantageFrom = read(row->value);
        advantageTo = advantageFrom + row->shown[i];
        break;
    case CardNumbers::Constant:
        quantityFrom = row->quantity[0];
        quantityTo = row->quantity[1];
        advantageFrom = row->advantageByTier[i][0];
        advantageTo = row->advantageByTier[i][1];
        break;
    }
}

void UpgradeItems::updateStatusOfUpgrade() {
    if (!row) return;
    // Each step overwrites the one before: the card ends in the highest state whose key is set.
    if (!stored(GameConstants::key(GameConstants::levelNumber, row->level))) {
        unlockLevelNumber = row->notice;
        setShown(priceInfo.get(), false);
        if (auto* img = gameObject()->getComponent<eng::Image>()) img->sprite = boxImage;
        isUnlocked = false;
        return;
    }
    isUnlocked = true;
    applyTier(1);
    pushGlass(0);
    changeStatusOfUpgradeItem(0);
    // Key k - 1 stored means tier k is on sale. With two purchases, key 1 alone ends at tier 2;
    // with key 2 as well, the block below finishes the card.
    for (int32_t k = 2; k <= row->purchases; ++k) {
        if (!stored(tierKey(row->key, k - 1))) continue;
        applyTier(k);
        pushGlass(static_cast<size_t>(k - 1));
        changeStatusOfUpgradeItem(0);
    }
    if (stored(tierKey(row->key, row->purchases))) {
        // Normally purchases + 1, so two purchases give 3 and pictureIndex() selects the third
        // picture.
        unlockedNumber = row->completeNumber > 0 ? row->completeNumber : row->purchases + 1;
        pushGlass(static_cast<size_t>(row->purchases));
        changeStatusOfUpgradeItem(1);
        if (row->completePicture >= 0) setPicture(static_cast<size_t>(row->completePicture));
    }
}

// Tier 1 only records its glass; later states hand it to the price card before the own display.
void UpgradeItems::pushGlass(size_t index) {
    if (!row->linkedCard) return;
    if (index >= upgradedGlassImages.size()) {
        eng::log::warn("Upgrade card ", row->name, ": no glass picture ", index);
        return;
    }
    upgradedGlass = upgradedGlassImages[index];
    if (index == 0) return;
    if (linkedCoinsCard) linkedCoinsCard->changeGlassUpgradeImages(upgradedGlass);
    else eng::log::warn("Upgrade card ", row->name, ": no linked card to show its glass");
}

// Filling every slot makes the glass survive the refresh, whichever picture that selects. While
// the card is locked, the refresh covers the glass with boxImage again.
void UpgradeItems::changeGlassUpgradeImages(const eng::Sprite& glass) {
    if (auto* img = gameObject()->getComponent<eng::Image>()) img->sprite = glass;
    for (auto& p : upgradeImages) p = glass;
    updateStatusOfUpgrade();
}

size_t UpgradeItems::pictureIndex() const {
    if (row && row->counter == CardCounter::HummusLook) {
        // The bowl's look, kept inside the pictures the scene gave.
        const int32_t h = eng::Settings::getInt("hummasUpdateCounter", 0);
        const size_t last = std::min(upgradeImages.size(), upgradeOrderImages.size());
        return last == 0 ? 0 : static_cast<size_t>(std::clamp<int32_t>(h, 0, static_cast<int32_t>(last) - 1));
    }
    // Tiers count from 1 and pictures from 0; the lower limit keeps an unset 0 from wrapping to a
    // huge index.
    return static_cast<size_t>(std::max(unlockedNumber, 1) - 1);
}

void UpgradeItems::loadOrderImages(int32_t unlockNum) {
    ProductsGame* catalogue = ProductsGame::instance.get();
    if (!catalogue || !row || !row->orderSprite) return;
    const std::vector<eng::Sprite>* set = &upgradeOrder0Images;
    // The higher dish tier is tested first, as a dish with both purchases has both keys set. With
    // only key 1 stored, an add-on at tier 2 takes the second picture of set 1.
    if (row->dishKey && stored(tierKey(row->dishKey, 2))) set = &upgradeOrder2Images;
    else if (row->dishKey && stored(tierKey(row->dishKey, 1))) set = &upgradeOrder1Images;
    const size_t i = static_cast<size_t>(std::max(unlockNum, 1) - 1);
    if (i >= set->size()) {
        eng::log::warn("Upgrade card ", row->name, ": no order picture ", i);
        return;
    }
    catalogue->*row->orderSprite = (*set)[i];
    if (row->rebuildsCatalogue) catalogue->loadSprites();
}

void UpgradeItems::setPicture(size_t index) {
    auto* img = gameObject()->getComponent<eng::Image>();
    if (!img) return;
    // An index out of range leaves the current picture in place and only warns.
    if (index >= upgradeImages.size()) {
        eng::log::warn("Upgrade card ", gameObject()->name, ": no picture ", index, " of ", upgradeImages.size());
        return;
    }
    img->sprite = upgradeImages[index];
    if (row && row->nativeSize) img->setNativeSize();
}

void UpgradeItems::writeCatalogue() {
    ProductsGame* catalogue = ProductsGame::instance.get();
    if (!catalogue) return;
    if (row->pictureSets) {
        loadOrderImages(unlockedNumber);
        return;
    }
    const size_t i = pictureIndex();
    if (row->orderSprite && i < upgradeOrderImages.size()) catalogue->*row->orderSprite = upgradeOrderImages[i];
    if (row->meatSprite && i < upgradeOrderImagesForMeat.size()) catalogue->*row->meatSprite = upgradeOrderImagesForMeat[i];
    if (!row->rebuildsCatalogue) return;
    catalogue->loadSprites();
    // isUpgradedComplete must already be up to date here, so changeStatusOfUpgradeItem() sets it
    // before calling this.
    if (row->completeSprite && isUpgradedComplete) {
        catalogue->*row->completeSprite = squarePlate;
        catalogue->loadSprites();
    }
}

// Status 1 draws the finished card, any other value a card on sale. One refresh may pass here
// several times, and the last pass decides what remains.
void UpgradeItems::changeStatusOfUpgradeItem(int status) {
    if (!isUnlocked) return;
    setPicture(pictureIndex());
    eng::Object* badge = finishUpgradeImage ? finishUpgradeImage->gameObject() : nullptr;
    eng::Object* price = coinsInfoText ? coinsInfoText->gameObject() : nullptr;
    if (status == 1) {
        setShown(priceInfo.get(), false);
        setShown(badge, true);
        setShown(price, false);
        if (auto* b = gameObject()->getComponent<eng::Button>()) b->interactable = false;
        isUpgradedComplete = true;
    } else {
        setShown(priceInfo.get(), true);
        setShown(badge, false);
        setShown(price, true);
        if (coinsInfoText) coinsInfoText->text = std::to_string(priceOfUpgrade);
        isUpgradedComplete = false;
    }
    if (row) writeCatalogue();
    if (upgradeItemsManager) upgradeItemsManager->recommendOption(this);
}

void UpgradeItems::upgradeClickedItem() {
    if (!row) return;
    if (row->hasTutorial()) setShown(marker(), false);
    if (row->effect == CardEffect::PriceFirst) {
        write(row->value, read(row->value) + effectFactor);
        if (row->counter == CardCounter::HummusLook) addToCounter("hummasUpdateCounter", 0);
    }
    // Must come before the refresh, which moves unlockedNumber on to the next tier; storing
    // afterwards would mark the wrong one.
    eng::Settings::setInt(tierKey(row->key, unlockedNumber), 1);
    if (row->extraKey) eng::Settings::setInt(tierKey(row->extraKey, unlockedNumber), 1);
    if (row->counter == CardCounter::HummusBowls) addToCounter("UPGRADE_HUMMUS_MAKING_COUNT", 1);
    switch (row->effect) {
    case CardEffect::CookAndBurn:
        write(row->value, read(row->value) - effectFactor);
        // With effectFactor 1 the burning time grows by 3 while the cooking time drops by 1.
        write(row->burn, read(row->burn) + effectFactor + 2);
        break;
    case CardEffect::Price: write(row->value, read(row->value) + effectFactor); break;
    case CardEffect::TimeDown: write(row->value, read(row->value) - effectFactor); break;
    case CardEffect::PriceFirst:
    case CardEffect::None: break;
    }
    // Runs last so that the next tier's numbers start from the values just written.
    updateStatusOfUpgrade();
}

/*
 * Takes a cooking item from the counter to the stove and on to a plate or the bin. A tap on the
 * counter item makes a clone, which the controller puts on a stove; later taps on that clone serve
 * it once cooked or throw it away once burnt. The class rows supply the price, the tier key and
 * the plate-picture rule, so the items share one price and one refresh routine. CookingItemManager
 * links the items to the controller and keeps one failed refresh from stopping the others.
 */
#include "stations/CookingItem.h"

#include <stdexcept>

#include "foundation/GameConstants.h"
#include "foundation/ItemsEconomy.h"
#include "foundation/SoundManager.h"
#include "foundation/achievementManager.h"
#include "kitchen/GameManager.h"
#include "kitchen/Tutorial.h"
#include "platform/Anim.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/Tween.h"
#include "stations/Stove.h"

using eng::Image;
using eng::Object;

namespace {

ItemsEconomy* economy() { return ItemsEconomy::instance.get(); }

// The getter is a template argument, so each price becomes a plain function whose address a row
// can store. Without an economy the price is 0.
template <int (ItemsEconomy::*Price)() const>
int priceOf() { return economy() ? (economy()->*Price)() : 0; }

void tutorialOff() {
    if (auto* t = Tutorial::instance.get()) t->offTutorial();
}

using stationPictures::firstChildImage;
using stationPictures::imageOf;

bool tierBought(const std::string& key, const char* tier) {
    // A setting that was never written reads as 0, so the tier counts as not bought; only the
    // value 1 counts as bought.
    return eng::Settings::getInt(GameConstants::key(key, tier), 0) == 1;
}

// Copies a tier set over the current pictures, element by element; a short set
// is a scene fault that stops this item's refresh.
void copyOver(std::vector<eng::Sprite>& to, const std::vector<eng::Sprite>& from) {
    // Checked before the first copy, so a short set changes nothing: with 3 pictures and a set of
    // 2, all 3 stay. Surplus entries of a longer set are ignored. upgradeMeat() catches the
    // exception.
    if (from.size() < to.size()) throw std::out_of_range("tier set shorter than the item's pictures");
    for (size_t i = 0; i < to.size(); ++i) to[i] = from[i];
}

const eng::Sprite& at(const std::vector<eng::Sprite>& list, size_t i, const char* what) {
    if (i >= list.size()) throw std::out_of_range(what);
    return list[i];
}

} // namespace

// ---------------------------------------------------------------- rows

#define KR_ROW(Class, key, price, plate)                                                     \
    const CookingItemRow& Class::row() {                                                     \
        static const CookingItemRow r{#Class, &key, priceOf<&ItemsEconomy::price>, plate};    \
        return r;                                                                            \
    }

using GC = GameConstants;
using PR = PlatePictureRule;
// Egg, pancake and oven cake are paid at the patty's price.
KR_ROW(Patty, GC::meatPattyUpgraded, PRICE_OF_PATTY, PR::ByTier)
KR_ROW(Fish, GC::meatFishUpgraded, PRICE_OF_FISH, PR::ByTierFishPlates)
KR_ROW(Egg, GC::eggBreakfastUpgraded, PRICE_OF_PATTY, PR::ByTier)
KR_ROW(PanCake, GC::panCakeBreakfastUpgraded, PRICE_OF_PATTY, PR::ByTier)
KR_ROW(Cakes, GC::meatCakeUpgraded, PRICE_OF_PATTY, PR::KeepScene)
KR_ROW(ChiniesRice, GC::chiniesRiceUpgraded, PRICE_OF_CHINIES_RICE, PR::ByTier)
KR_ROW(Shashlik, GC::meatShashlikUpgraded, PRICE_OF_SHASHLIK, PR::ByTier)
KR_ROW(Bhaji, GC::bhajiUpgraded, PRICE_OF_BHAJI, PR::ByTier)
KR_ROW(Poori, GC::pooriUpgraded, PRICE_OF_POORI, PR::ByTier)
KR_ROW(Dosa, GC::dosaUpgraded, PRICE_OF_DOSA, PR::ByTier)
KR_ROW(Pratha, GC::prathaUpgraded, PRICE_OF_PRATHA, PR::ByTier)
KR_ROW(Kabab, GC::kababUpgraded, PRICE_OF_KABAB, PR::ByTier)
KR_ROW(MandiRice, GC::mandiRiceUpgraded, PRICE_OF_MANDI_RICE, PR::ByTier)
KR_ROW(MandiMeat, GC::mandiMeatUpgraded, PRICE_OF_MANDI_MEAT, PR::ByTier)
KR_ROW(Jalaibi, GC::jalaibiUpgraded, PRICE_OF_JALAIBI, PR::ByTier)
KR_ROW(ShawarmaBread, GC::shawarmaBreadUpgraded, PRICE_OF_SHAWARMA_BREAD, PR::ByTier)
KR_ROW(ShawarmaMeat, GC::ShawarmaMeatUpgraded, PRICE_OF_SHAWARMA_MEAT, PR::ByBreadKey)
#undef KR_ROW

// ---------------------------------------------------------------- CookingItem

GameManager* CookingItem::gameManager() const {
    return cookingItemManager ? cookingItemManager->gameManager.get() : nullptr;
}

void CookingItem::onTap() {
    // The counter item is the clickable one; its clones are not, so they fall through to the
    // states below. Cooked is tested before burnt, so an item with both flags set would be served.
    if (isClickable && !isBurnt && !isCooked) {
        sendRawCloneToStove();
    } else if (isCooked) {
        if (!HastutorialRun) tutorialOff();
        if (GameManager* gm = gameManager()) gm->placeMeatInPLate(this);
    } else if (isBurnt) {
        throwIntoBin();
    }
    // A clone still cooking takes no taps.
}

void CookingItem::sendRawCloneToStove() {
    if (!HastutorialRun) {
        HastutorialRun = true;
        tutorialOff();
    }
    Object* self = gameObject();
    Object* parent = self->parent();
    Object* clone = eng::instantiate(self, parent, self->position());
    // Cancels the parent's turn so that the clone stands upright: a parent turned by 30 gives the
    // clone -30.
    clone->setRotationZ(parent ? -parent->worldRotationZ() : 0.0f);
    itemClone = clone;

    auto* item = clone->getComponent<CookingItem>();
    // Keeps a tap on the clone from making another clone; from here on it reacts only once cooked
    // or burnt.
    item->isClickable = false;
    // The counter item's flag is already true here and the clone is made from that item. Clearing
    // it lets the clone's own tap, once cooked, switch the tutorial off.
    item->HastutorialRun = false;
    // Entry 1 goes to the first child and entry 0 to the clone's own image. A list too short for
    // either leaves that picture as it was.
    if (auto* cooked = firstChildImage(clone); cooked && imagesTransforamtion.size() > 1) {
        cooked->sprite = imagesTransforamtion[1];
        cooked->setNativeSize();
    }
    if (auto* raw = imageOf(clone); raw && !imagesTransforamtion.empty()) {
        raw->sprite = imagesTransforamtion[0];
        raw->setNativeSize();
    }
    clone->setLocalScale(0.7f);
    // The price is set before the controller receives the item, so it is in place for whatever
    // happens from there on.
    setPriceOfItem(clone);

    if (GameManager* gm = gameManager()) {
        gm->assignMeatToStove(item);
    } else {
        eng::log::warn("CookingItem: no kitchen controller wired, clone dropped");
        eng::destroy(clone);
    }
}

void CookingItem::throwIntoBin() {
    // Booked and destroyed once, however often it is tapped on its way.
    if (binning_) return;
    binning_ = true;
    tutorialOff();
    if (auto* s = SoundManager::_instance.get()) s->trashSound(1);
    // The stove is freed before the flight to the bin, so it can take the next item without
    // waiting for the 0.3 seconds to pass.
    doFreeStove();

    Object* self = gameObject();
    // Without a trash object the item moves to where it already is; the tween still completes, so
    // the item is still booked and destroyed.
    const eng::Vec3 bin = trashObject ? trashObject->position() : self->position();
    eng::tween::moveTo(self, bin, 0.3).onComplete([this] {
        if (cookingItemManager) {
            ItemsEconomy* e = economy();
            // The status falls back to 2 when there is no economy.
            cookingItemManager->itemIsInBin(e ? e->binStatusNumber : 2);
        }
        eng::destroy(gameObject());
    });
}

void CookingItem::doFreeStove() {
    Stove* stove = occupiesStove.get();
    // The link is cleared at the end, so a second call, or one for an item that is on no stove,
    // does nothing.
    if (!stove) return;
    stove->itemOnStove = nullptr;
    stove->disableSmoke();
    stove->hasDoneCook = false;
    if (auto* clip = gameObject()->getComponent<eng::Animation>()) clip->stop();
    // The timer's fill is still being animated; left running, it would carry on into the next
    // item's cooking time.
    if (auto* fill = stove->timerFill()) eng::tween::kill(fill);
    if (Object* t = stove->timer.get()) {
        t->setLocalScale(0.7f);
        t->setActive(false);
    }
    stove->isFree = true;
    stove->stopBurnCoroutine();
    occupiesStove = nullptr;
}

void CookingItem::priceFromRow(const CookingItemRow& row, Object* clone) const {
    // A row without a price function leaves the clone's price as it is.
    if (!clone || !row.price) return;
    if (auto* item = clone->getComponent<CookingItem>()) item->priceOfItem = row.price();
}

void CookingItem::upgradeFromRow(const CookingItemRow& row) {
    Image* own = imageOf(gameObject());
    const std::string key = row.tierKey ? *row.tierKey : "";
    // Puts one tier in place: the cooking pictures, the counter picture and, if the rule allows,
    // the plate picture. With ByBreadKey only tier 0 sets the plate picture here, and with
    // KeepScene no tier does.
    auto apply = [&](const std::vector<eng::Sprite>& set, size_t tier) {
        copyOver(imagesTransforamtion, set);
        if (own) own->sprite = at(cookingItemRawImages, tier, "counter picture of the tier");
        if (row.plate == PlatePictureRule::ByTier || row.plate == PlatePictureRule::ByTierFishPlates ||
            (row.plate == PlatePictureRule::ByBreadKey && tier == 0))
            plateCookingItemImage = at(cookingItemPlate, tier, "plate picture of the tier");
    };
    // The tiers go on in rising order, each over the one before, so the highest bought tier is
    // what remains. With only "1" bought, tier 0 is applied, then tier 1. Tier 2 does not need
    // tier 1 to be bought.
    apply(Upgraded0mages, 0);
    if (tierBought(key, "1")) apply(Upgraded1Images, 1);
    const bool tier2 = tierBought(key, "2");
    if (tier2) apply(upgraded2Images, 2);

    // Here the plate picture follows the bread key and not the item's own tier. With the meat at
    // tier 2 and the bread key at tier 1, the cooking and counter pictures are those of tier 2 and
    // the plate picture is entry 1.
    if (row.plate == PlatePictureRule::ByBreadKey) {
        const std::string bread = GameConstants::ShawarmaMeatwithbreadUpgraded;
        if (tierBought(bread, "1")) plateCookingItemImage = at(cookingItemPlate, 1, "plate picture of the tier");
        if (tierBought(bread, "2")) plateCookingItemImage = at(cookingItemPlate, 2, "plate picture of the tier");
    }
    // The plates themselves change only with the second tier, and only when a manager is there to
    // pass the call on.
    if (row.plate == PlatePictureRule::ByTierFishPlates && tier2 && cookingItemManager)
        cookingItemManager->changePLateImage();
}

// ---------------------------------------------------------------- CookingItemManager

void CookingItemManager::upgradeMeat() {
    for (auto& item : cookingItems) {
        if (!item) continue;
        // The try block sits inside the loop, so a failing item is logged and the next one is
        // still refreshed. Tiers already applied to the failing item stay.
        try {
            item->upgradeItem();
        } catch (const std::exception& e) {
            eng::log::warn("CookingItemManager: refresh of ", item->gameObject()->name, " stopped: ", e.what());
        }
    }
}

void CookingItemManager::itemIsInBin(int number) {
    GameManager* gm = gameManager.get();
    // The statistic below is counted even without a controller; only the side target and the
    // bonus-level count depend on it.
    if (gm) gm->setSideTargetStatus(number);
    eng::log::debug("working..................>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>.");
    achievementManager::addToStatistic(&Player_Stat::items_trashed);
    if (gm) gm->countItemInBinOfBonusLevel();
}

void CookingItemManager::changePLateImage() {
    if (gameManager) gameManager->changePLateImage();
}

void CookingItemManager::assignMeatToStove(CookingItem* item) {
    // Without a controller nothing happens and the item is left alone, unlike in
    // sendRawCloneToStove(), which calls the controller itself and destroys the clone if there is
    // none.
    if (gameManager) gameManager->assignMeatToStove(item);
}

void CookingItemManager::placeMeatInPlate(CookingItem* meat) {
    if (gameManager) gameManager->placeMeatInPLate(meat);
}

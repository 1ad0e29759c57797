/*
 * Runs the upgrade screen from a tap on a card to the paid purchase, and answers the level map's
 * questions about the cards. A tap records the card, its price and whether the player can pay,
 * then opens the confirmation or, for a locked card, the notice. OK acts on those recorded values:
 * it either opens the shop or takes the coins, moves the achievements and lets the card apply its
 * own effect. The map's questions read the cards' derived state, which is as fresh as their last
 * updateStatusOfUpgrade, so some of them refresh the cards first.
 */
#include "upgrades/UpgradeItemsManager.h"

#include <string>

#include "foundation/GameConstants.h"
#include "foundation/ItemsEconomy.h"
#include "foundation/Shown.h"
#include "foundation/SoundManager.h"
#include "foundation/achievementManager.h"
#include "platform/Anim.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/Tween.h"
#include "services/CustomAnalytics.h"
#include "upgrades/UpgradeItems.h"

using shown::setParentShown;
using shown::setShown;

namespace {

UpgradeItems* cardOf(eng::Object* o) { return o ? o->getComponent<UpgradeItems>() : nullptr; }

// The per-restaurant purchase counters and the stage each one completes.
struct TableStage {
    // The settings key that holds the running count; updateAchievementData adds 1 to it per
    // purchase.
    const char* counter;
    int32_t purchases;
    // Copied to the achievement row. A row whose status is above 1 takes no further stage, so the
    // 2 in the last entry closes it.
    int32_t status;
    int32_t stage;
    float bar;
};
// Indexed by the economy's gpNumber, 0 to 3, and also walked from first to last. When several
// counts are full the later entry overwrites the earlier: with tables 1 and 2 both at 28, the row
// ends at stage 2 and bar 0.5.
constexpr TableStage kTableStages[4] = {
    {"table1UpgradeCounts", 28, 1, 1, 0.25f},
    {"table2UpgradeCounts", 28, 1, 2, 0.5f},
    {"table3UpgradeCounts", 34, 1, 3, 0.75f},
    {"table4UpgradeCounts", 34, 2, 3, 1.0f},
};
// Positions in the saved achievement list, so they must follow its order. Both are checked against
// the list's size before use.
constexpr size_t kFirstUpgradeRow = 2;
constexpr size_t kTableUpgradesRow = 10;

} // namespace

// Without an economy the balance reads 0, so a card with a price above 0 counts as too dear.
int32_t UpgradeItemsManager::storedCoins() {
    return ItemsEconomy::instance ? ItemsEconomy::instance->SET_GET_TOTAL_COINS_OF_GAME() : 0;
}

// Calling an empty std::function throws, so an unwired map counts as level 0, which also keeps
// recommendOption quiet.
int32_t UpgradeItemsManager::mapLevelNumber() const { return levelNumberOfMap ? levelNumberOfMap() : 0; }

void UpgradeItemsManager::showMapCoins() {
    if (showCoinsOfMap) showCoinsOfMap();
}

// --- the dialogues

void UpgradeItemsManager::openDialogue(eng::Object* dialogue) {
    if (!dialogue) return;
    // A closing still under way must not hide the dialogue opened now.
    eng::tween::kill(dialogue);
    // closeDialogue hides the parent, not the dialogue itself, so the parent has to be shown again
    // here.
    setParentShown(dialogue, true);
    setShown(dialogue, true);
    dialogue->setLocalScale(1.0f);
    eng::Ref<eng::Object> d = dialogue;
    // A short pop: up to 1.2 and back to 1 in 0.4 seconds. The callback runs later, so it tests
    // the reference before using the object.
    eng::tween::scaleTo(dialogue, 1.2f, 0.2).onComplete([d] {
        if (d) eng::tween::scaleTo(d.get(), 1.0f, 0.2);
    });
}

// Plays the pop first and hides the parent when it ends. With hideRows the information rows go
// too, because commonInformationForUpgradedItem shows rows but hides none, and one left on would
// appear for a card that has no pictures for it.
void UpgradeItemsManager::closeDialogue(eng::Object* dialogue, bool hideRows) {
    if (!dialogue) return;
    eng::tween::kill(dialogue);
    eng::Ref<eng::Object> d = dialogue;
    eng::Ref<UpgradeItemsManager> self = this;
    eng::tween::scaleTo(dialogue, 1.2f, 0.2).onComplete([d, self, hideRows] {
        if (!d) return;
        eng::tween::scaleTo(d.get(), 1.0f, 0.2).onComplete([d, self, hideRows] {
            if (!d) return;
            setParentShown(d.get(), false);
            if (!self || !hideRows) return;
            setShown(self->advantageInformationPart.get(), false);
            setShown(self->quatityInformationPart.get(), false);
            setShown(self->dialogueInformationPart.get(), false);
            if (self->coinImageForShop) setShown(self->coinImageForShop->gameObject(), false);
        });
    });
}

void UpgradeItemsManager::clickOnItemForUpgrade(eng::Object* upgradedItem) {
    UpgradeItems* card = cardOf(upgradedItem);
    if (!card) return;
    upgradeItemForRequest = upgradedItem;
    if (card->isUnlocked) {
        totalCoins = storedCoins();
        // The price is fixed at the tap: clickOnOkButton subtracts this value and does not read
        // the card's price again.
        upgradeReqCoins = card->priceOfUpgrade;
        commonInformationForUpgradedItem();
        // With a price of 500 and 320 coins the dialogue shows 180 and OK leads to the shop.
        // Exactly 500 coins is enough to pay.
        if (totalCoins < upgradeReqCoins) {
            moreCoinsRequired = upgradeReqCoins - totalCoins;
            if (textOfInformation) textOfInformation->text = std::to_string(moreCoinsRequired);
            setShown(dialogueInformationPart.get(), true);
            if (coinImageForShop) setShown(coinImageForShop->gameObject(), true);
            okStatus = 2;
        } else {
            setShown(dialogueInformationPart.get(), false);
            okStatus = 1;
        }
        confirmOpen = true;
        openDialogue(unlockItemDialogue.get());
        return;
    }
    // The notice has its own parent: it never brings the confirmation back,
    // and it leaves nothing for OK to buy.
    confirmOpen = false;
    if (infoDialogueText) infoDialogueText->text = UpgradeItems::noticeText + std::to_string(card->unlockLevelNumber);
    openDialogue(infoDialogue.get());
}

void UpgradeItemsManager::commonInformationForUpgradedItem() {
    UpgradeItems* card = cardOf(upgradeItemForRequest.get());
    if (!card) return;
    // Holds references into the card and this manager, so a row must not outlive this call.
    struct RowOfDialogue {
        const std::vector<eng::Sprite>& pictures;
        eng::Object* part;
        const std::array<eng::Ref<eng::Image>, 2>& images;
        const std::array<eng::Ref<eng::Text>, 2>& texts;
        int32_t from, to;
    };
    const RowOfDialogue rows[2] = {
        {card->quantityImage, quatityInformationPart.get(), quantityImageOfDialogue, textQuantityOfDialogue,
         card->quantityFrom, card->quantityTo},
        {card->advantageImage, advantageInformationPart.get(), advatageImageOfDialogue, textAdvantageOfDialogue,
         card->advantageFrom, card->advantageTo},
    };
    for (const RowOfDialogue& r : rows) {
        if (r.pictures.empty()) continue;
        setShown(r.part, true);
        for (size_t i = 0; i < 2; ++i) {
            // Index 0 is the value now and index 1 the value after the purchase. The size check
            // covers a card that supplies a single picture.
            if (r.images[i] && i < r.pictures.size()) r.images[i]->sprite = r.pictures[i];
            if (r.texts[i]) r.texts[i]->text = std::to_string(i == 0 ? r.from : r.to);
        }
    }
}

// Also the first step of clickOnOkButton, so either answer clears confirmOpen and a second tap on
// OK does nothing.
void UpgradeItemsManager::clickOnCrossButtn() {
    confirmOpen = false;   // this opening is answered
    SoundManager::play(&SoundManager::buttonSound);
    SoundManager::play(&SoundManager::popDownSound);
    closeDialogue(unlockItemDialogue.get(), true);
}

void UpgradeItemsManager::clickOnCrossButtonOfInfo() {
    SoundManager::play(&SoundManager::buttonSound);
    SoundManager::play(&SoundManager::popDownSound);
    closeDialogue(infoDialogue.get(), false);
}

void UpgradeItemsManager::clickOnOkButton() {
    // One answer per opening: a second tap would buy again at the price shown.
    if (!confirmOpen) return;
    clickOnCrossButtn();
    // okStatus, upgradeReqCoins and upgradeItemForRequest were set by the tap and survive the
    // close above.
    if (okStatus != 1) {
        if (eng::Object* s = shop.get()) {
            eng::tween::kill(s);
            setParentShown(s, true);
            setShown(s, true);
            eng::Ref<eng::Object> ref = s;
            eng::tween::scaleTo(s, 1.2f, 0.2).onComplete([ref] {
                if (ref) eng::tween::scaleTo(ref.get(), 1.0f, 0.2);
            });
        }
        CustomAnalytics::logDesignEvent("shop_opened_upgrades");
        return;
    }
    UpgradeItems* card = cardOf(upgradeItemForRequest.get());
    // Stands before any coin, counter or achievement changes, so leaving here costs the player
    // nothing.
    if (!card || !card->isUnlocked || card->isUpgradedComplete) {
        eng::log::warn("Upgrade: the card asked for is locked or complete; nothing is bought");
        return;
    }

    if (auto* record = achievementManager::instance.get()) {
        auto& list = record->data.achievements;
        // The row moves once: after the first purchase its status is 2 and later purchases skip
        // it.
        if (kFirstUpgradeRow < list.size() && list[kFirstUpgradeRow].status <= 1) {
            list[kFirstUpgradeRow].status = 2;
            list[kFirstUpgradeRow].bar_filling = 1;
            record->saveData();
        }
    }
    updateAchievementData();
    SoundManager::play(&SoundManager::upgradeItemSound);
    // The coins go before showMapCoins, so the map's counter shows the reduced balance.
    if (ItemsEconomy::instance) ItemsEconomy::instance->SUBTRACT_TOTAL_COINS_OF_GAME(upgradeReqCoins);
    showMapCoins();
    setShown(card->marker(), false);
    card->upgradeClickedItem();
    // Read after upgradeClickedItem, so it reflects the state the purchase left: a card now at
    // unlockedNumber 2 is reported as step 1.
    const std::string step = std::to_string(card->unlockedNumber - 1);
    CustomAnalytics::upgrade_item(card->gameObject()->name,
                                  "Upgrade:" + step + ",TableNo:" + std::to_string(card->tableNumber));
    CustomAnalytics::spent_virtual_currency("coins", upgradeReqCoins);
    eng::log::debug("Upgraded ", card->gameObject()->name, " to step ", step);
}

void UpgradeItemsManager::updateAchievementData() {
    // The purchase is counted for the economy's current restaurant, not for the card's
    // tableNumber. With no economy the index is -1 and no counter moves, but the stages below are
    // still checked.
    const int32_t restaurant = ItemsEconomy::instance ? ItemsEconomy::instance->gpNumber : -1;
    if (restaurant >= 0 && restaurant < 4) {
        const char* counter = kTableStages[restaurant].counter;
        eng::Settings::setInt(counter, eng::Settings::getInt(counter, 0) + 1);
    }
    auto* record = achievementManager::instance.get();
    if (!record || kTableUpgradesRow >= record->data.achievements.size()) return;
    Achievement& row = record->data.achievements[kTableUpgradesRow];
    for (const TableStage& t : kTableStages) {
        // A stage is reached at its count, not past it: the 28th purchase in the first restaurant
        // gives 28 < 28, which is false, so stage 1 is written with bar 0.25.
        if (eng::Settings::getInt(t.counter, 0) < t.purchases || row.status > 1) continue;
        row.status = t.status;
        row.stage = t.stage;
        row.no_collection = 1;
        row.bar_filling = t.bar;
        record->saveData();
    }
}

void UpgradeItemsManager::clickOnContineuButton() {
    SoundManager::play(&SoundManager::buttonSound);
    SoundManager::play(&SoundManager::popDownSound);
    setShown(gameObject(), false);
    // Every window is hidden, so the next showUpgradeWindow starts with just the one it shows.
    for (auto& w : upgradeWindows) setShown(w.get(), false);
    CustomAnalytics::logDesignEvent("shop_closed_upgrades");
}

void UpgradeItemsManager::clickOnChangeRack(eng::Object* window) {
    // The first change of rack stops the arrows' animation; nothing here starts it again.
    for (auto& a : arrows)
        if (a)
            if (auto* anim = a->getComponent<eng::Animator>()) anim->enabled = false;
    SoundManager::play(&SoundManager::itemTapSound);
    // Hiding comes before showing, since the rack asked for may itself be in this list.
    for (auto& r : allRackWindows) setShown(r.get(), false);
    setShown(window, true);
    CustomAnalytics::logDesignEvent("upgrades_back_forth");
}

// --- the map's questions

bool UpgradeItemsManager::checkIsAllItemsUpgraded() {
    // Each card is refreshed just before it is read. The walk stops at the first incomplete card,
    // so those after it keep their old state; use upgradeAllITemStatus to refresh all. An empty
    // list counts as complete.
    for (auto& ref : upgradeItems) {
        UpgradeItems* card = ref.get();
        if (!card) continue;
        card->updateStatusOfUpgrade();
        if (!card->isUpgradedComplete) return false;
    }
    return true;
}

void UpgradeItemsManager::upgradeAllITemStatus() {
    for (auto& c : upgradeItems)
        if (c) c->updateStatusOfUpgrade();
}

void UpgradeItemsManager::updateAllUpgrades() { upgradeAllITemStatus(); }

void UpgradeItemsManager::refreshCardsOf(int32_t restaurant) {
    for (auto& c : upgradeItems)
        if (c && c->tableNumber == restaurant) c->updateStatusOfUpgrade();
}

void UpgradeItemsManager::recommendOption(UpgradeItems* /*upgradeItem*/) {
    // Below level 9 the markers are left as they are, not hidden.
    if (mapLevelNumber() < recommendFromLevel) return;
    // The argument is ignored: every card's marker is set, on or off, from the state of its last
    // refresh. A balance equal to the price is enough for a hint.
    for (auto& ref : upgradeItems) {
        UpgradeItems* card = ref.get();
        if (!card) continue;
        totalCoins = storedCoins();
        const bool hint = totalCoins >= card->priceOfUpgrade && !card->isUpgradedComplete && card->isUnlocked;
        setShown(card->marker(), hint);
    }
}

bool UpgradeItemsManager::isAnyRecomendationAvailabe() {
    const int32_t restaurant = ItemsEconomy::instance ? ItemsEconomy::instance->gpNumber : -1;
    // Cards of a window never shown have not started: bring them up to date first.
    refreshCardsOf(restaurant);
    const int32_t coins = storedCoins();
    for (auto& ref : upgradeItems) {
        const UpgradeItems* c = ref.get();
        if (c && coins >= c->priceOfUpgrade && !c->isUpgradedComplete && c->isUnlocked && c->tableNumber == restaurant)
            return true;
    }
    return false;
}

// Looser than isAnyRecomendationAvailabe: it counts locked cards and cards of every restaurant,
// and refreshes none of them first.
bool UpgradeItemsManager::shouldUpgradeButtonShow() {
    const int32_t coins = storedCoins();
    for (auto& ref : upgradeItems) {
        const UpgradeItems* c = ref.get();
        if (c && coins >= c->priceOfUpgrade && !c->isUpgradedComplete) return true;
    }
    return false;
}

void UpgradeItemsManager::showUpgradeWindow(int32_t restaurant) {
    // The range is tested before the cast to size_t, as a negative number would turn into a huge
    // index.
    if (restaurant < 0 || restaurant >= static_cast<int32_t>(upgradeWindows.size()) ||
        !upgradeWindows[static_cast<size_t>(restaurant)]) {
        eng::log::warn("Upgrade screen: no window for restaurant ", restaurant);
        return;
    }
    eng::Object* window = upgradeWindows[static_cast<size_t>(restaurant)].get();
    setShown(gameObject(), true);
    setParentShown(window, true);
    setShown(window, true);
    // The first rack, as each opening begins.
    for (auto& r : allRackWindows)
        if (r && r->parent() == window) setShown(r.get(), false);
    // Must follow the loop above, which would hide this child again if it is one of the racks.
    if (window->childCount() > 0) setShown(window->child(0), true);
    refreshCardsOf(restaurant);
}

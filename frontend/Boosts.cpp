/*
 * Runs the pre-level boost buttons and the dialogue that offers a boost when none is in stock. A
 * button finds its table row by boostNumber, so its stored keys, economy methods and event names
 * come from that row. A click takes back an armed boost, explains a locked one, arms one from
 * stock, or passes the button's object to the manager's dialogue. The dialogue remembers that
 * object until OK, which adds one to the count and calls the button's boostItem, and that takes
 * the one out again and sets the armed flag.
 */
#include "frontend/Boosts.h"

#include "foundation/GameConstants.h"
#include "foundation/ItemsEconomy.h"
#include "foundation/LocalizationManager.h"
#include "foundation/Shown.h"
#include "foundation/SoundManager.h"
#include "kitchen/Tutorial.h"
#include "platform/Settings.h"
#include "platform/Tween.h"
#include "services/CustomAnalytics.h"

using eng::Settings;
using shown::setShown;

namespace {
void offTutorial() {
    if (Tutorial::instance) Tutorial::instance->offTutorial();
}
} // namespace

// The table is built on the first call and not changed afterwards, so the row pointers that
// byNumber hands out stay valid while the program runs.
const std::vector<BoostKind>& BoostKind::rows() {
    using E = ItemsEconomy;
    // In a row the count and add entries name the same overloaded method; the member's type picks
    // the const overload that reads or the int32_t one that adds.
    static const std::vector<BoostKind> table = {
        {"StoveBoost", 10, "TotalNumberOFNoBurnBoosts", "isAutoOnOfStove", "noBurnStoveBoostFirstUse", 1,
         "noburn_boost_", "NoBurnBoostDialogOpen", 25, &E::SET_GET_TOTAL_BOOST_NO_BURN, &E::SET_GET_TOTAL_BOOST_NO_BURN,
         &E::SUBTRACT_TOTAL_BOOST_NO_BURN},
        {"StoveInstantBoost", 12, "TotalNumberOFInstantBoosts", "isInstantCookingOn", "instantCookBoostFirstUse", 2,
         "instantcook_boost_", "instantcook_boost_dialog_open", 27, &E::SET_GET_TOTAL_BOOST_INSTANT_COOK,
         &E::SET_GET_TOTAL_BOOST_INSTANT_COOK, &E::SUBTRACT_TOTAL_BOOST_INSTANT_COOK},
        {"CustomerBoost", 14, "TotalNumberOFCustomersBoosts", "isAutoOnOfCustomer", "noAngryCustomerBoostFirstUse", 3,
         "cutomer_boost_", "cutomer_boost_dialog_open", 30, &E::SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY,
         &E::SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY, &E::SUBTRACT_TOTAL_BOOST_NO_CUSTOMER_ANGRY},
        {"DoubleCoinsBoost", 15, "TotalNumberOFDoubleCoinsBoosts", "isDoubleCoinsOn", "doubleCoinsBoostFirstUse", 4,
         "doublecoin_boost_", "doublecoin_boost_dialog_open", 35, &E::SET_GET_TOTAL_BOOST_DOUBLE_COINS,
         &E::SET_GET_TOTAL_BOOST_DOUBLE_COINS, &E::SUBTRACT_TOTAL_BOOST_DOUBLE_COINS},
    };
    return table;
}

// A number without a row, such as the 0 of a plain Boosts, gives null, so callers check before
// using the row.
const BoostKind* BoostKind::byNumber(int32_t n) {
    for (const auto& r : rows())
        if (r.boostNumber == n) return &r;
    return nullptr;
}

// Without an economy object the count comes straight from the row's settings key.
int32_t Boosts::storedCount() const {
    const BoostKind* k = kind();
    if (!k) return 0;
    return ItemsEconomy::instance ? (ItemsEconomy::instance.get()->*k->count)() : Settings::getInt(k->countKey, 0);
}

void Boosts::showBadge() {
    if (textForNumberOfBoosts)
        textForNumberOfBoosts->text = numberOfBoostsAvailable == 0 ? "+" : std::to_string(numberOfBoostsAvailable);
}

void Boosts::start() {
    const BoostKind* k = kind();
    if (!k) return;
    numberOfBoostsAvailable = storedCount();
    showBadge();
    // Only a stored 1 for the row's map level unlocks the boost; for StoveBoost that is level 10.
    if (Settings::getInt(GameConstants::key(GameConstants::levelNumber, k->mapLevel), 0) == 1) {
        // The first-use flag is stored at once, so the hand and the free try belong to this one
        // start; the next start finds the flag and clears isFirstTry.
        if (Settings::getInt(k->firstUseKey, 0) == 0) {
            Settings::setInt(k->firstUseKey, 1);
            if (Tutorial::instance) Tutorial::instance->MoveHandOnPositionAndClick(gameObject());
            isFirstTry = true;
        } else {
            isFirstTry = false;
        }
        if (auto* img = gameObject()->getComponent<eng::Image>()) img->color = eng::Color::white();
        if (gameObject()->childCount() > 1) gameObject()->child(1)->setActive(true);
        unlocked = true;
    } else {
        unlocked = false;
    }
    // Locked or not, the boost starts disarmed, so a 1 left from an earlier start does not carry
    // over.
    Settings::setInt(k->armedFlag, 0);
}

// The order of the checks matters: an armed boost is taken back before lock or stock is looked at,
// and the dialogue opens only for an unlocked boost with none in stock.
void Boosts::clickOnBoost() {
    const BoostKind* k = kind();
    SoundManager::play(&SoundManager::buttonSound);
    offTutorial();
    if (isBuy) {
        unBoostItem();
        return;
    }
    if (!unlocked) {
        if (boostsManager) boostsManager->showInformation(unlockReqString);
        return;
    }
    if (numberOfBoostsAvailable > 0) {
        boostItem();
        if (k) CustomAnalytics::logDesignEvent(std::string(k->eventPrefix) + "enable");
        return;
    }
    if (boostsManager) boostsManager->clickOnBoosts(gameObject(), isFirstTry);
    if (k) CustomAnalytics::logDesignEvent(k->dialogueEvent);
}

// Shared by a click from stock and the dialogue's OK. The cached numberOfBoostsAvailable keeps its
// old value while the boost is armed; clicks do not look at it then, and unBoostItem reads it
// again.
void Boosts::boostItem() {
    const BoostKind* k = kind();
    if (!k) return;
    Settings::setInt(k->armedFlag, 1);
    if (ItemsEconomy::instance) (ItemsEconomy::instance.get()->*k->subtract)(1);
    boostItemCommon();
    CustomAnalytics::logDesignEvent(std::string(k->eventPrefix) + "purchased");
}

// Undoes boostItem. The boost goes back before the count is read, so the text includes it: with 3
// in stock, arming leaves 2 and taking it back shows 3.
void Boosts::unBoostItem() {
    const BoostKind* k = kind();
    if (!k) return;
    if (ItemsEconomy::instance) (ItemsEconomy::instance.get()->*k->add)(1);
    numberOfBoostsAvailable = storedCount();
    Settings::setInt(k->armedFlag, 0);
    unBoostItemCommon();
}

void Boosts::boostItemCommon() {
    isBuy = true;
    if (gameObject()->childCount() > 0) gameObject()->child(0)->setActive(true);
    if (gameObject()->childCount() > 1) gameObject()->child(1)->setActive(false);
}

void Boosts::unBoostItemCommon() {
    isBuy = false;
    if (textForNumberOfBoosts) textForNumberOfBoosts->text = std::to_string(numberOfBoostsAvailable);
    if (gameObject()->childCount() > 0) gameObject()->child(0)->setActive(false);
    if (gameObject()->childCount() > 1) gameObject()->child(1)->setActive(true);
}

// Keeps the clicked object and its boost number, because the OK click comes later and brings no
// arguments.
void BoostsManager::clickOnBoosts(eng::Object* item, bool isFirstTry) {
    if (hideTargetScreen) hideTargetScreen();
    boostedItem = item;
    totalGems = ItemsEconomy::instance ? ItemsEconomy::instance->SET_GET_TOTAL_GEMS_OF_GAME() : 0;
    Boosts* b = item ? item->getComponent<Boosts>() : nullptr;
    boostNumberSelected = b ? b->boostNumber : 0;
    if (isFirstTry) {
        // The free button is the dialogue's only way on: nothing is charged or shopped.
        setShown(getFreeButton.get(), true);
        setShown(buyBoostButton.get(), false);
        setShown(buyGemsButton.get(), false);
        setShown(moreCoinsRequiredObject.get(), false);
        if (Tutorial::instance && buyGemsButton) Tutorial::instance->MoveHandOnPositionAndClick(buyGemsButton.get());
        okStatus = 1;
        boostsReqCoins = 0;
    } else {
        setShown(getFreeButton.get(), false);
        boostsReqCoins = b ? b->priceOfBoost : 0;
        if (priceText) priceText->text = std::to_string(boostsReqCoins);
        // Having exactly the price is enough. With a price of 25 and 10 gems, the text shows the
        // missing 15 and okStatus 2 sends OK to the shop; with 25 gems okStatus is 1 and OK buys.
        if (totalGems < boostsReqCoins) {
            moreCoinsRequired = boostsReqCoins - totalGems;
            if (textOfInformation) textOfInformation->text = std::to_string(moreCoinsRequired);
            setShown(moreCoinsRequiredObject.get(), true);
            setShown(buyGemsButton.get(), true);
            setShown(buyBoostButton.get(), false);
            okStatus = 2;
        } else {
            okStatus = 1;
            if (textOfInformation) textOfInformation->text.clear();
            if (priceText) setShown(priceText->gameObject(), true);
            setShown(moreCoinsRequiredObject.get(), false);
            setShown(buyGemsButton.get(), false);
            setShown(buyBoostButton.get(), true);
        }
    }
    setShown(dialogueInformationPart.get(), true);
    if (textForStatment && b) textForStatment->text = LocalizationManager::translate(b->textForStatemt);
    if (bootsDialogue) {
        setShown(bootsDialogue->parent(), true);
        bootsDialogue->setActive(true);
    }
}

void BoostsManager::showInformation(const std::string& unlockReqString) {
    offTutorial();
    if (hideTargetScreen) hideTargetScreen();
    if (informationOfunlockItem) informationOfunlockItem->text = LocalizationManager::translate(unlockReqString);
    if (dialogueInformation) {
        setShown(dialogueInformation->parent(), true);
        dialogueInformation->setActive(true);
    }
}

void BoostsManager::clickOnOkButton() {
    offTutorial();
    // Closing clears neither okStatus, boostsReqCoins nor boostedItem, which the steps below still
    // need.
    clickOnCrossButtn(bootsDialogue.get());
    if (okStatus == 1) {
        if (ItemsEconomy::instance) ItemsEconomy::instance->SUBTRACT_TOTAL_GEMS_OF_GAME(boostsReqCoins);
        // The boost must enter the count before boostItem takes one out: a stock of 0 goes to 1
        // and back to 0, with the boost armed. A free try goes the same way at a cost of 0.
        increaseBoostNumber();
        if (showGems) showGems();
        SoundManager::play(&SoundManager::powerUpActiveSound);
        if (Boosts* b = boostedItem ? boostedItem->getComponent<Boosts>() : nullptr) {
            // The free first try is spent once taken.
            if (boostsReqCoins == 0) b->isFirstTry = false;
            b->boostItem();
        }
        CustomAnalytics::spent_virtual_currency("gems", boostsReqCoins);
    } else {
        if (shop) {
            setShown(shop->parent(), true);
            shop->setActive(true);
            // The callback holds its own reference and tests it, since the shop may be gone when
            // the first tween ends.
            eng::Ref<eng::Object> s = shop;
            eng::tween::scaleTo(shop.get(), 1.2f, 0.2).onComplete([s] {
                if (s) eng::tween::scaleTo(s.get(), 1.0f, 0.2);
            });
        }
        CustomAnalytics::logDesignEvent("open_shop_from_boost_ui");
    }
}

void BoostsManager::clickOnCrossButtn(eng::Object* dialogue) {
    SoundManager::play(&SoundManager::buttonSound);
    SoundManager::play(&SoundManager::popDownSound);
    setShown(dialogue, false);
    setShown(dialogueInformationPart.get(), false);
    if (priceText) setShown(priceText->gameObject(), false);
    if (showTargetScreen) showTargetScreen();
}

// Uses the number kept when the dialogue opened; one without a row adds nothing.
void BoostsManager::increaseBoostNumber() {
    const BoostKind* k = BoostKind::byNumber(boostNumberSelected);
    if (k && ItemsEconomy::instance) (ItemsEconomy::instance.get()->*k->add)(1);
}

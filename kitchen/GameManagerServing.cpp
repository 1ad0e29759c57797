// The controller's hand-overs to the serving side, the booking of a leaving
// customer's payout and the in-level power-ups.
#include <cstdint>

#include "foundation/GameConstants.h"
#include "foundation/ItemsEconomy.h"
#include "foundation/SoundManager.h"
#include "foundation/achievementManager.h"
#include "kitchen/CustomerManager.h"
#include "kitchen/GameComplete.h"
#include "kitchen/GameManager.h"
#include "kitchen/PowerUp.h"
#include "kitchen/Tutorial.h"
#include "kitchen/UiMAnager.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "serving/Bun.h"
#include "serving/GlassManagers.h"
#include "serving/HolderManagers.h"
#include "serving/OrderServingScript.h"
#include "serving/PlateManager.h"
#include "services/AdsManagerWrapper.h"
#include "services/CustomAnalytics.h"
#include "serving/Sauce.h"
#include "serving/Sweets.h"
#include "serving/Vegitables.h"
#include "stations/StoveManager.h"
#include "stations/TapMaker.h"

// --- plates

void GameManager::clickOnBun(Bun* buns) {
    // A null bun is ignored before its object is looked up, so callers may pass one on without
    // checking.
    if (!buns) return;
    eng::Object* obj = buns->gameObject();
    // In a kitchen without a plate manager the bun has nowhere to go. The object is destroyed
    // here, or it would stay in the scene with no owner.
    if (!plateManager) {
        eng::destroy(obj);
        return;
    }
    // The marker component on the object decides the route, not the Bun itself. PattyBun is tested
    // first, so an object carrying both markers goes to the patty plates, and one with neither is
    // destroyed.
    if (obj->has<PattyBun>()) plateManager->placePattyBun(obj);
    else if (obj->has<SausagesBun>()) plateManager->placeSausageBun(obj);
    else eng::destroy(obj);
}

// Add-on clones: the plate router owns them from here (a kitchen without one drops them).
void GameManager::clickeOnVegitable(Vegitables* vegi) {
    if (!vegi) return;
    if (plateManager) plateManager->adAdOn(vegi->gameObject());
    else eng::destroy(vegi->gameObject());
}

// Sauces and sweets share the router's adAdOn3, while vegetables go through adAdOn. As there, the
// clone is either handed over or destroyed.
void GameManager::clickeOnSauce(Sauce* sauce) {
    if (!sauce) return;
    if (plateManager) plateManager->adAdOn3(sauce->gameObject());
    else eng::destroy(sauce->gameObject());
}

void GameManager::clickeOnSweet(Sweets* sweet) {
    if (!sweet) return;
    if (plateManager) plateManager->adAdOn3(sweet->gameObject());
    else eng::destroy(sweet->gameObject());
}

void GameManager::changePLateImage() {
    if (plateManager) plateManager->changePLateImage();
}

// Both the plate and the customer manager must exist; otherwise the tap has no effect. Unlike the
// add-on hand-overs nothing is destroyed, because the plate stays in the kitchen.
void GameManager::clickedOnItemForServing(OrderServingScript* plateClicked) {
    if (plateClicked && customerManager) customerManager->clickedOnItem(plateClicked);
}

// --- level parts

void GameManager::adComboCoins(int32_t coins) {
    if (uiManager) uiManager->adComboCoins(coins);
}

int32_t GameManager::getComboCoins() { return uiManager ? uiManager->getComboCoins() : 0; }

// The answer is a number, not a yes or no: without a customer manager it is 10, so a caller must
// not treat every nonzero result as a waiting customer.
int32_t GameManager::isAnyCustomerWaiting() { return customerManager ? customerManager->isAnyCustomerWaiting() : 10; }

void GameManager::giveCupCakeToCustomer(eng::Object* cupCake, int32_t waitingCustomerNumber) {
    if (customerManager) customerManager->giveCupCakeToCustomer(cupCake, waitingCustomerNumber);
}

void GameManager::sendIDForTutorial(const std::string& id) {
    if (Tutorial::instance) Tutorial::instance->sendIDForTutorial(id);
}

void GameManager::resetBoosts() {
    // The armed power-ups are spent and auto-serve ends with the level.
    if (!powerUps) return;
    // This frees the icon slots and sets the four armed settings back to 0, so the next level does
    // not apply the same power-ups again.
    powerUps->resetPowerUps();
    powerUps->diableAutoServe();
}

void GameManager::bunusLevelOver() {
    // A level ends once: after a decision (a failed side target) no bonus face follows.
    if (isLevelDecided()) return;
    // The flag goes up before levelOver, so an end check that runs from there on finds the level
    // already decided.
    isGameCompleted = true;
    if (gameComplete) gameComplete->levelOver();
}

// Outside a bonus level binned items are not counted. Inside one the third item ends the level:
// the first two calls leave the count at 1 and 2, the third brings it to 3, resets both counters
// and calls bunusLevelOver.
void GameManager::countItemInBinOfBonusLevel() {
    if (!isBonusLevel()) return;
    eng::Object* marks = trashUI.get();
    // The index is checked against the children that are really there. A missing mark costs only
    // the picture and a log line, since the counting below goes on either way.
    if (marks && itemIsInBinIcon >= 0 && itemIsInBinIcon < marks->childCount()) {
        if (auto* img = marks->child(itemIsInBinIcon)->getComponent<eng::Image>()) img->sprite = iconTrash_off;
    } else {
        eng::log::warn("Bonus-level bin mark ", itemIsInBinIcon, " is missing");
    }
    itemIsInBinCount += 1;
    itemIsInBinIcon += 1;
    if (itemIsInBinCount >= 3) {
        itemIsInBinCount = 0;
        itemIsInBinIcon = 0;
        bunusLevelOver();
    }
}

void GameManager::sendGlassOnPositions(eng::Object* /*glass*/) {}
void GameManager::sendWafleOnPositions(eng::Object* /*glass*/) {}

// --- a leaving customer's payout

void GameManager::getAndSetTargetesThing(int32_t rewardOfItems, int32_t dishesServed, bool isAngery) {
    // The product is formed in 64 bits and then brought back to int32_t, so doubling a large
    // reward cannot wrap round to a negative payout. A reward of 30 becomes 60 while doubleCoinsOn
    // is set.
    const int32_t coins = ItemsEconomy::saturate(int64_t{rewardOfItems} * (doubleCoinsOn ? 2 : 1));
    currentCoins = ItemsEconomy::saturate(int64_t{currentCoins} + coins);
    // The economy is given this customer's payout alone, while currentCoins holds the sum for the
    // level. Passing currentCoins here would book earlier payouts again.
    if (ItemsEconomy::instance) ItemsEconomy::instance->SET_GET_TOTAL_COINS_OF_GAME(coins);
    showCoins();
    showGems();

    // The bar counts whatever the task asks for: happy customers in task 2, dishes in task 1 and
    // coins otherwise. The coins above are booked in every case.
    int32_t count = currentCoins;
    if (currentTask == 2) {
        if (!isAngery) {
            thumbsUp += 1;
            achievementManager::addToStatistic(&Player_Stat::customer_likes);
        }
        // An angry customer leaves thumbsUp as it was, and the bar is simply redrawn with the old
        // count.
        count = thumbsUp;
    } else if (currentTask == 1) {
        serveDishes = ItemsEconomy::saturate(int64_t{serveDishes} + dishesServed);
        count = serveDishes;
    }
    if (uiManager) uiManager->updateTargetedBar(count);
}

// --- power-ups

void GameManager::activePowerUp(int32_t number) {
    // The order must match the case numbers below, because the power-up number is also the index
    // into this table.
    static const char* const counters[] = {"noAngryBoostCounter", "noBurnBoostCounter",
                                           "instantCookingBoostCounter", "doubleCoinsBoostCounter"};
    switch (number) {
    case 0:
        if (customerManager) customerManager->activeHappyCustomerPowerUp();
        break;
    case 1:
        if (stoveManager) stoveManager->saveBurntPowerUp();
        break;
    case 2:
        // Instant cooking has to reach each kind of station by itself. A kitchen owns only some of
        // them, so each pointer is tested separately.
        if (stoveManager) stoveManager->activeInstantCooking();
        if (pieMaker) pieMaker->activeInstantCooking();
        if (indianDishesHolderManager) indianDishesHolderManager->activeInstantCooking();
        if (sauceManager) sauceManager->instantCookPowerUp();
        if (vegitableManager) vegitableManager->activeInstantCooking();
        break;
    case 3:
        // Only payouts booked from now on are doubled, since getAndSetTargetesThing reads the flag
        // at each payout.
        doubleCoinsOn = true;
        break;
    default:
        // An unknown number leaves before the statistic and before counters is indexed, so below
        // this switch the number is certain to be 0 to 3.
        return;
    }
    achievementManager::addToStatistic(&Player_Stat::boosts_used);
    const char* key = counters[number];
    GameConstants::addToStoredCount(key);
}

// Each manager present is switched first and serveReadyItems comes last, so dishes that were
// finished before the boost are handed out with auto-serve already on.
void GameManager::autoServePowerUpisActive() {
    if (plateManager) plateManager->autoServePowerUpisActive();
    if (glassHolderManager) glassHolderManager->autoServePowerUpisActive();
    if (wafleHolderManager) wafleHolderManager->autoServePowerUpisActive();
    if (indianDishesHolderManager) indianDishesHolderManager->autoServePowerUpisActive();
    if (dessertHolderManager) dessertHolderManager->autoServePowerUpisActive();
    if (customerManager) customerManager->autoServePowerUpisActive();
    serveReadyItems();
}

void GameManager::serveReadyItems() {
    if (plateManager) plateManager->serveReadyItems();
    // The coffee glasses stay served by tap: their manager has no part here.
    if (glassHolderManager) glassHolderManager->serveReadyItems();
    if (wafleHolderManager) wafleHolderManager->serveReadyItems();
    if (indianDishesHolderManager) indianDishesHolderManager->serveReadyItems();
    if (dessertHolderManager) dessertHolderManager->serveReadyItems();
}

void GameManager::clickOnAdsButton() {
    SoundManager::play(&SoundManager::buttonSound);
    // The event records the tap, so it is logged even when no ads wrapper exists to show anything.
    CustomAnalytics::logDesignEvent("ad_button_gameplay_clicked");
    if (AdsManagerWrapper::Instance) AdsManagerWrapper::Instance->ShowInterstitial();
}

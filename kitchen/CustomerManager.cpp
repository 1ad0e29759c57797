/*
 * Seats pooled customers at free spots, matches tapped dishes to their orders and books what
 * lands. A tap leads from the match to a flight and then to a landing callback, which pays the
 * customer, adds the combo coins, clears the dish and counts it, in that order. The seated list is
 * kept in order of arrival: it decides who is served first, and cupcake indices point into it.
 * Several small methods just pass calls on between the customers and the game manager.
 */
#include "kitchen/CustomerManager.h"

#include <algorithm>

#include "foundation/GameConstants.h"
#include "foundation/SoundManager.h"
#include "foundation/achievementManager.h"
#include "kitchen/Customer.h"
#include "kitchen/GameManager.h"
#include "kitchen/PowerUp.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/Tween.h"
#include "serving/FishPlate.h"
#include "serving/OrderServingScript.h"
#include "serving/FishPlate.h"
#include "serving/PattyPlate.h"
#include "serving/Plate.h"

namespace {

// Written over a served order ID. The slot is not erased, so the later slots keep the numbers that
// match their bubbles.
constexpr const char* kServedSlot = "Garbage_Customer";

// A staged achievement's four thresholds; below the first nothing changes.
void advanceByBands(int row, int count, const int (&from)[4]) {
    // With bounds 500, 1500, 2500 and 5000, a count of 1600 gives step 2, and 499 gives step 0 and
    // no call. The bounds must rise, because the last one reached wins.
    int step = 0;
    for (int i = 0; i < 4; ++i) if (count >= from[i]) step = i + 1;
    if (step > 0 && achievementManager::instance) achievementManager::instance->advanceStaged(row, step);
}

} // namespace

void CustomerManager::sendCustomerWithOrder(const std::vector<std::string>& orderIDs, int32_t isThumbsUpTarget) {
    // A customer leaves the pool only when it has somewhere to stand.
    auto spot = std::find_if(customerStayPosition.begin(), customerStayPosition.end(),
                             [](const eng::Ref<CustomerStayPosition>& s) { return s && !s->isOccupied; });
    auto chosen = std::find_if(customer.begin(), customer.end(),
                               [](const eng::Ref<Customer>& c) { return c && !c->isSent; });
    if (spot == customerStayPosition.end() || chosen == customer.end()) {
        // Neither the pool nor a spot has been changed yet, so a refusal just lowers the counter
        // by one.
        if (gameManager) gameManager->customerCounter -= 1;
        return;
    }
    Customer* c = chosen->get();
    c->isSent = true;
    int level = gameManager ? gameManager->levelNumber : 0;
    if (level == 1 || level == 21) {
        // Least recently used first: the chosen one goes to the back of the pool.
        eng::Ref<Customer> moved = *chosen;
        // The reference was copied first because the erase invalidates the iterator; c still
        // points at the figure.
        customer.erase(chosen);
        customer.push_back(moved);
    }
    CustomerStayPosition* s = spot->get();
    // Spot, list and customer are linked before the order is sent, since the customer reads its
    // spot for the target and length of its walk.
    s->isOccupied = true;
    s->customerHoldingSpace = c;
    customerOnTableList.push_back(c);
    c->customerStayPosition = s;
    c->sendCustomerWithOrder(orderIDs, isThumbsUpTarget);
}

// Gives the dish to the earliest seated customer who is waiting for it, in the first slot that
// matches. If nobody wants it, a Plate counts the tap towards its double tap, unless auto-serve is
// active.
void CustomerManager::clickedOnItem(OrderServingScript* item) {
    // A thing already on its way to a customer is neither served nor counted again.
    if (!item || item->isSentToCustomer) return;
    if (!item->idOfProduct.empty()) {
        for (auto& ref : customerOnTableList) {
            Customer* c = ref.get();
            if (!c || !c->isWaiting) continue;
            for (size_t slot = 0; slot < c->orderID.size(); ++slot) {
                if (c->orderID[slot] != item->idOfProduct) continue;
                SoundManager::play(&SoundManager::itemThrowSound);
                if (auto* patty = dynamic_cast<PattyPlate*>(item)) {
                    if (patty->topBun) patty->topBun->setActive(false);
                    if (patty->baseBun) patty->baseBun->setActive(false);
                }
                if (auto* hotDog = dynamic_cast<FishPlate*>(item)) hotDog->hideHotDog();
                // Dish and slot are both marked before the flight, so in those 0.4 s a second tap
                // cannot send the dish again and another dish cannot claim the slot.
                item->isSentToCustomer = true;
                c->orderID[slot] = kServedSlot;
                item->resetProductID();
                serveItem(c, static_cast<int>(slot), item);
                return;
            }
        }
    }
    bool autoServe = gameManager && gameManager->powerUps && gameManager->powerUps->isAutoServeActive();
    if (!autoServe)
        if (auto* plate = dynamic_cast<Plate*>(item)) plate->increaseDoubleTapCounter();
}

// Flies the dish to its bubble and books it on landing. The callback holds references and checks
// them, because dish, customer or manager may be gone by then.
void CustomerManager::serveItem(Customer* c, int slot, OrderServingScript* item) {
    eng::Object* o = item->gameObject();
    eng::Ref<Customer> who = c;
    eng::Ref<OrderServingScript> what = item;
    eng::Ref<CustomerManager> self = this;
    uint64_t visit = c->visit;
    itemsInFlight.push_back(item);
    eng::tween::scaleTo(o, 0.3f, 0.2);
    eng::tween::moveTo(o, c->bubblePosition(slot), 0.4).onComplete([self, who, what, slot, visit] {
        OrderServingScript* it = what.get();
        Customer* cu = who.get();
        if (!it) return;
        if (self) std::erase_if(self->itemsInFlight, [it](const eng::Ref<OrderServingScript>& r) { return r.get() == it; });
        // The customer was reset (or seated anew) while the dish flew: nothing
        // is booked, the dish only goes back to its empty state.
        if (!self || !cu || cu->visit != visit) {
            it->onServingAction();
            return;
        }
        // The bubble must be hidden before gotFood, which takes a bubble still showing as a dish
        // still owed.
        if (slot < static_cast<int>(cu->orders.size()) && cu->orders[slot]) {
            eng::Object* bubble = cu->orders[slot].get();
            bubble->setActive(false);
            for (auto& ch : bubble->children()) ch->setActive(false);
        }
        SoundManager::play(&SoundManager::itemRecieveSound);
        int price = it->priceOfServingItem;
        // Price and dish count go in before gotFood, because that call may start the payout, which
        // puts the reward on screen at once.
        cu->rewardOfItems += price;
        cu->getDishesAndSet();
        cu->gotFood();
        if (self->gameManager) self->gameManager->adComboCoins(price);
        it->onServingAction();
        self->dishServed(it);
    });
}

// Each kind has two stored counters, and the second is the one checked against the thresholds. A
// drink is counted as a dish too, so it can advance both row 4 and row 5.
void CustomerManager::dishServed(OrderServingScript* item) {
    static constexpr int dishBands[4] = {500, 1500, 2500, 5000};
    static constexpr int drinkBands[4] = {300, 900, 1500, 2000};
    GameConstants::addToStoredCount(GameConstants::dishServingCounter);
    advanceByBands(4, GameConstants::addToStoredCount(GameConstants::dishServingCounterForAchive), dishBands);
    if (item && item->isDrink) {
        GameConstants::addToStoredCount(GameConstants::drinkServingCounter);
        advanceByBands(5, GameConstants::addToStoredCount(GameConstants::drinkServingCounterForAchive), drinkBands);
    }
}

void CustomerManager::customerServed() {
    static constexpr int servedBands[4] = {500, 1000, 2000, 5000};
    GameConstants::addToStoredCount(GameConstants::customerServingCounter);
    auto* am = achievementManager::instance.get();
    // The stored count above goes up even without an achievement manager; the statistic and the
    // achievement steps need one.
    if (!am) return;
    achievementManager::addToStatistic(&Player_Stat::customer_served);
    am->finishOneStep(0);
    advanceByBands(3, am->data.statistics.customer_served, servedBands);
}

// Drops empty references in the same pass. Later entries move up, so an index from
// isAnyCustomerWaiting holds only until the next removal.
void CustomerManager::removecustomerFromList(Customer* c) {
    std::erase_if(customerOnTableList, [c](const eng::Ref<Customer>& r) { return !r || r.get() == c; });
}

void CustomerManager::sendNextCustomer() {
    if (gameManager) gameManager->sendNextCustomer();
}

void CustomerManager::getAndSetTargetesThing(int32_t rewardOfItems, int32_t dishesServed, bool isAngery) {
    if (gameManager) gameManager->getAndSetTargetesThing(rewardOfItems, dishesServed, isAngery);
}

// Each call reaches the statistic, whatever the level; the strikes further down are kept for bonus
// levels.
void CustomerManager::customerIsAngry(int32_t sideTargetNumber) {
    if (gameManager) gameManager->setSideTargetStatus(sideTargetNumber);
    achievementManager::addToStatistic(&Player_Stat::angry_customers);
    if (!GameManager::isBonusLevel() || !gameManager) return;
    angryCustomerCounter += 1;
    if (eng::Object* marks = gameManager->angryCustomerUI.get()) {
        int index = angryCustomerCounter - 1;
        if (index >= 0 && index < marks->childCount()) {
            if (auto* img = marks->child(index)->getComponent<eng::Image>()) img->sprite = gameManager->iconAngryCustomer_off;
        }
    }
    // The third strike ends the bonus level. The counter is cleared before that call, so the next
    // count starts from 0.
    if (angryCustomerCounter >= 3) {
        angryCustomerCounter = 0;
        gameManager->bunusLevelOver();
    }
}

// Returns the seated-list index of the waiting customer with the least patience, or 10 for none.
// The bound starts at the level's full time and drops with each find; on a tie the later customer
// wins. With a bound of 60 and patiences of 20, 15 and 15, the result is 2.
int32_t CustomerManager::isAnyCustomerWaiting() {
    float bound = gameManager ? static_cast<float>(gameManager->targetLCustomerTime) : 0.0f;
    int32_t choice = 10;
    for (size_t i = 0; i < customerOnTableList.size(); ++i) {
        Customer* c = customerOnTableList[i].get();
        if (!c || !c->isWaiting) continue;
        if (c->timeOfCustomer <= bound) {
            choice = static_cast<int32_t>(i);
            bound = c->timeOfCustomer;
        }
    }
    return choice;
}

void CustomerManager::giveCupCakeToCustomer(eng::Object* cupCake, int32_t waitingCustomerNumber) {
    // An index outside the list has no customer to remove the flying picture on arrival, so it is
    // destroyed here.
    if (waitingCustomerNumber < 0 || waitingCustomerNumber >= static_cast<int32_t>(customerOnTableList.size())) {
        eng::log::warn("Cupcake for seated customer ", waitingCustomerNumber, " of ", customerOnTableList.size());
        if (cupCake) eng::destroy(cupCake);
        return;
    }
    if (Customer* c = customerOnTableList[waitingCustomerNumber].get()) c->giveCupCakeToCustomer(cupCake);
}

// Reaches resting figures as well. A patience already running is not changed; the new value counts
// from the next resetVisitState.
void CustomerManager::setTotalTimeOfCustomer(int32_t targetLCustomerTime) {
    for (auto& c : customer) if (c) c->totalTime = targetLCustomerTime;
}

// Set on the whole pool and not just on the seated customers, so those sent later have it too.
void CustomerManager::activeHappyCustomerPowerUp() {
    for (auto& c : customer) if (c) c->isAutoOn = true;
}

void CustomerManager::autoServePowerUpisActive() {
    for (auto& c : customer) if (c) c->autoServePowerUpisActive();
}

void CustomerManager::resetCustomer() {
    for (auto& c : customer) if (c) c->resetCustomer();
    customerOnTableList.clear();
}

void CustomerManager::serveReadyItems() {
    if (gameManager) gameManager->serveReadyItems();
}

void CustomerManager::sendIDForTutorial(const std::string& id) {
    if (gameManager) gameManager->sendIDForTutorial(id);
}

// A spot is freed when its customer starts to walk out, so false does not mean that the last
// figure has left the scene.
bool CustomerManager::anySpotOccupied() const {
    return std::any_of(customerStayPosition.begin(), customerStayPosition.end(),
                       [](const eng::Ref<CustomerStayPosition>& s) { return s && s->isOccupied; });
}

void CustomerManager::customerReachedExit(Customer* /*c*/) {
    if (gameManager) gameManager->customerReachedExit();
}

/*
 * Plays one seating as a chain of tweens and one patience routine: walk in, open the box, show the
 * bubbles, wait, pay, walk out. The visit number ties the chain together: seating and resetting
 * raise it, and a callback that carries an older number leaves the customer alone. The payout is
 * reached from two sides, the last dish or patience running out, and payoutBegun lets just the
 * first through. The table spot is given up before the walk out ends, while isSent keeps the
 * figure out of the pool until it has reached the exit.
 */
#include "kitchen/Customer.h"

#include <algorithm>
#include <string>

#include "foundation/GameConstants.h"
#include "foundation/ItemsEconomy.h"
#include "foundation/ProductsGame.h"
#include "foundation/Shown.h"
#include "foundation/SoundManager.h"
#include "kitchen/CustomerManager.h"
#include "kitchen/GameManager.h"
#include "platform/Anim.h"
#include "platform/Log.h"
#include "platform/Tween.h"

using shown::setShown;

namespace {

// A slot past the end and an empty reference both come back as null, so callers need one check.
eng::Object* objectAt(const std::vector<eng::Ref<eng::Object>>& list, size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}

} // namespace

bool Customer::isFigureShowing() const { return gameObject() && gameObject()->activeInHierarchy(); }

// Falls back to the figure itself when the slot has no bubble, so a served dish still has
// somewhere to fly.
eng::Vec3 Customer::bubblePosition(int slot) const {
    if (eng::Object* b = objectAt(orders, static_cast<size_t>(slot))) return b->position();
    return gameObject()->position();
}

// The picture sits on the body's second child; a body with fewer than two children keeps its look.
void Customer::setBodySprite(int index) {
    if (!body || body->childCount() < 2 || index < 0 || index >= static_cast<int>(bodySprites.size())) return;
    if (auto* img = body->child(1)->getComponent<eng::Image>()) img->sprite = bodySprites[index];
}

// Patience starts from totalTime, which must therefore be set beforehand. Clearing the orders also
// keeps a tapped dish from matching this customer.
void Customer::resetVisitState() {
    rewardOfItems = 0;
    timeOfCustomer = static_cast<float>(totalTime);
    orderID.clear();
    isTimeOut = false;
    isAngery = false;
    dishesServed = 0;
}

void Customer::sendCustomerWithOrder(const std::vector<std::string>& orderIDs, int32_t targetedObjectNumber) {
    // Raised before anything else, so that callbacks left over from the previous seating no longer
    // match.
    ++visit;
    payoutBegun = false;
    isWalkingOut = false;
    resetVisitState();

    gameObject()->setActive(true);
    playAnimationOfCustomer(GameConstants::moveAnimCustomer, true);
    if (!bodySprites.empty()) setBodySprite(0);

    targetedNumber = targetedObjectNumber;
    if (targetedImage) {
        setShown(targetedImage.get(), false);
        if (targetedObjectNumber >= 0 && targetedObjectNumber < static_cast<int>(imagesOfTarget.size()))
            targetedImage->sprite = imagesOfTarget[targetedObjectNumber];
        // Task 2 shows its icon from the start; other tasks keep it hidden until a payout that
        // earned something.
        if (targetedObjectNumber == 2) setShown(targetedImage.get(), true);
    }

    eng::Ref<Customer> self = this;
    uint64_t forVisit = visit;
    CustomerStayPosition* spot = customerStayPosition.get();
    eng::Vec3 target = spot ? spot->gameObject()->position() : gameObject()->position();
    double walk = spot ? spot->timeToReachPosition : 0.0;
    eng::tween::moveTo(gameObject(), target, walk).onComplete([self, forVisit] {
        Customer* c = self.get();
        if (!c || c->visit != forVisit) return;
        c->doOffAnimationOfCustomer();
        c->playAnimationOfCustomer(GameConstants::hyAnimCustomer, false);
        c->openOrderBox();
    });

    // Patience by the size of the order: a third for one dish, half for two.
    if (orderIDs.size() == 2) timeOfCustomer *= 0.5f;
    else if (orderIDs.size() == 1) timeOfCustomer /= 3.0f;
    orderID = orderIDs;
}

// Grows the box in two steps before the bubbles appear. Patience starts together with the bubbles,
// so the opening takes nothing from it. Without a box both start right away.
void Customer::openOrderBox() {
    eng::Object* box = orderBox.get();
    if (!box) {
        loadOrders();
        startPatience();
        return;
    }
    box->setActive(true);
    eng::Ref<Customer> self = this;
    uint64_t forVisit = visit;
    eng::tween::scaleTo(box, eng::Vec3{1.2f, 1.2f, 1.0f}, 0.2).onComplete([self, forVisit, box] {
        if (!self || self->visit != forVisit) return;
        eng::tween::scaleTo(box, eng::Vec3{1.1f, 1.1f, 0.9f}, 0.2).onComplete([self, forVisit] {
            Customer* c = self.get();
            if (!c || c->visit != forVisit) return;
            c->loadOrders();
            c->startPatience();
        });
    });
}

// Stops the running routine first, so that two cannot count the same patience down. The visit
// number goes along to let a leftover routine notice that its seating is over.
void Customer::startPatience() {
    patienceRoutine.stop();
    if (isFigureShowing()) patienceRoutine = startCoroutine(startTimerOfCustomer(visit));
}

// Fills bubble i from order i and its icon k from the k-th ingredient. An order without a bubble
// is skipped and not sent to the tutorial; ingredients beyond the last icon are dropped with a
// warning.
void Customer::loadOrders() {
    SoundManager::play(&SoundManager::loadOrderSound);
    GameManager* gm = customerManager ? customerManager->gameManager.get() : nullptr;
    bool tutorial = gm && GameConstants::isTutorialLevel(gm->levelNumber);
    for (size_t i = 0; i < orderID.size(); ++i) {
        eng::Object* bubble = objectAt(orders, i);
        if (!bubble) {
            eng::log::warn(gameObject()->name, ": no bubble for order ", i + 1, " (", orderID[i], ")");
            continue;
        }
        bubble->setActive(true);
        if (ProductsGame::instance) {
            const auto& names = ProductsGame::instance->getIngridientsList(orderID[i]);
            for (size_t k = 0; k < names.size(); ++k) {
                if (static_cast<int>(k) >= bubble->childCount()) {
                    eng::log::warn(gameObject()->name, ": bubble has no icon ", k + 1, " for ", orderID[i]);
                    break;
                }
                eng::Object* icon = bubble->child(static_cast<int>(k));
                icon->setActive(true);
                if (auto* tag = icon->getComponent<IngridientName>()) tag->ingridientName = names[k];
                if (auto* img = icon->getComponent<eng::Image>()) {
                    if (auto sprite = ProductsGame::instance->getSprite(names[k])) img->sprite = *sprite;
                    img->setNativeSize();
                }
            }
        }
        if (tutorial) gm->sendIDForTutorial(orderID[i]);
    }
    // A tapped dish passes over this customer until the flag is set, so it comes before the
    // auto-serve offer.
    isWaiting = true;
    // Under auto-serve, what found nobody earlier is offered to this customer.
    checkIfIsAutoServe();
}

// Counts patience down in steps of one second, with the first check made at once. A patience of 20
// gives a half of 10: after ten steps the customer turns angry, after twenty the payout starts.
// The half is fixed here, so a refill gets its own by starting a new routine.
eng::Routine Customer::startTimerOfCustomer(uint64_t forVisit) {
    float half = timeOfCustomer * 0.5f;
    if (patienceBar && patienceBar->gameObject()->parent()) patienceBar->gameObject()->parent()->setActive(true);
    // The bar is in view but patience is not counted down. The flag is read once per start, so
    // setting it during a countdown changes nothing until patience starts again.
    if (isAutoOn) co_return;
    if (patienceBar) eng::tween::fillTo(patienceBar.get(), 0.0f, timeOfCustomer);
    for (bool first = true;; first = false) {
        if (!first) {
            co_await eng::wait(1.0);
            // The seating may have ended or begun to pay during the wait.
            if (visit != forVisit || payoutBegun) co_return;
            timeOfCustomer -= 1.0f;
        }
        if (timeOfCustomer <= half) {
            // The sounds belong to the step that turns the customer angry, not to the steps after
            // it.
            if (!isAngery) {
                angrySound();
                SoundManager::play(&SoundManager::wrongPickSound);
            }
            if (!bodySprites.empty()) setBodySprite(2);
            else playAnimationOfCustomer(GameConstants::angryAnimCustomer, true);
            isAngery = true;
            setShown(targetedImage.get(), false);
        }
        if (timeOfCustomer <= 0) {
            int angry = ItemsEconomy::instance ? ItemsEconomy::instance->customerAngryStatusNumber : 3;
            if (customerManager) customerManager->customerIsAngry(angry);
            // A failed side target has reset this visit: nothing is paid or counted.
            if (visit != forVisit) co_return;
            angrySound();
            isTimeOut = true;
            collectReward();
            co_return;
        }
    }
}

// Called after the landed dish's bubble was hidden, so a bubble still showing means a dish still
// owed. With none left, the customer is counted as served and then pays.
void Customer::gotFood() {
    happySound();
    if (!bodySprites.empty()) setBodySprite(1);
    else playAnimationOfCustomer(GameConstants::smileAnimCustomer, false);
    bool bubbleLeft = std::any_of(orders.begin(), orders.end(),
                                  [](const eng::Ref<eng::Object>& b) { return b && b->activeSelf(); });
    if (bubbleLeft) return;
    // A dish landing after the payout began only adds to that payout.
    if (payoutBegun) return;
    if (customerManager) customerManager->customerServed();
    collectReward();
}

// Pays once per visit. The customer leaves the seated list at the start, so neither a tapped dish
// nor a cupcake can pick it while the coins fly.
void Customer::collectReward() {
    if (payoutBegun) return;
    payoutBegun = true;
    patienceRoutine.stop();
    if (customerManager) customerManager->removecustomerFromList(this);
    if (coinsParticles) coinsParticles->setActive(false);
    SoundManager::play(&SoundManager::coinsAddSound);
    if (coinsText) coinsText->text = "+" + std::to_string(rewardOfItems);
    if (targetedNumber == 0 && rewardOfItems >= 1 && coinsParticles) {
        coinsParticles->setActive(true);
        if (auto* p = coinsParticles->getComponent<eng::ParticleSystem>()) p->play();
    }
    // Icon and amount are brought up when at least one dish landed and earned coins; under task 2
    // an angry customer gets neither, whatever its reward.
    bool show = rewardOfItems > 0 && dishesServed > 0 && !(targetedNumber == 2 && isAngery);
    if (show) {
        setShown(targetedImage.get(), true);
        setShown(coinsText.get(), true);
    } else {
        setShown(targetedImage.get(), false);
    }

    if (coinsText) {
        eng::Object* textObj = coinsText->gameObject();
        eng::Ref<eng::Text> text = coinsText;
        eng::Object* home = objectAt(textPositions, 1);
        // Read before the flight starts, so that the text can be put back for the next payout.
        // Without a home object, the place it starts from serves as home.
        eng::Vec3 homePos = home ? home->position() : textObj->position();
        eng::tween::fadeTo(coinsText.get(), 0.0f, 1.0);
        if (eng::Object* to = objectAt(textPositions, 0)) {
            eng::tween::moveTo(textObj, to->position(), 1.0).onComplete([text, homePos] {
                if (!text) return;
                text->gameObject()->setActive(false);
                text->setAlpha(1.0f);
                text->gameObject()->setPosition(homePos);
            });
        }
    }

    // The task icon flies to the target bar in two legs; then the payout is booked.
    eng::Ref<Customer> self = this;
    uint64_t forVisit = visit;
    eng::Object* icon = targetedImage ? targetedImage->gameObject() : nullptr;
    // A missing icon or target point becomes a plain timer of the same length, so the payout is
    // booked after 0.2 + 0.4 = 0.6 s either way.
    auto leg = [this, icon](size_t point, double seconds) {
        eng::Object* to = objectAt(positionsOfMoveTargetImages, point);
        if (icon && to) return eng::tween::moveTo(icon, to->position(), seconds);
        return eng::tween::timer(this, seconds);
    };
    eng::Tween first = leg(1, 0.2);
    first.onComplete([self, forVisit, leg] {
        if (!self || self->visit != forVisit) return;
        leg(2, 0.4).onComplete([self, forVisit] {
            Customer* c = self.get();
            if (!c || c->visit != forVisit) return;
            // The sums are read now and not when the payout began, so a dish that landed during
            // the 0.6 s is included.
            if (c->customerManager) c->customerManager->getAndSetTargetesThing(c->rewardOfItems, c->dishesServed, c->isAngery);
            if (c->targetedImage) {
                eng::Object* ic = c->targetedImage->gameObject();
                ic->setActive(false);
                if (eng::Object* homeIcon = objectAt(c->positionsOfMoveTargetImages, 0))
                    eng::tween::moveTo(ic, homeIcon->position(), 0.1);
            }
            c->quitCustomer();
        });
    });
}

void Customer::quitCustomer() {
    isWaiting = false;
    for (auto& b : orders) {
        if (!b) continue;
        b->setActive(false);
        for (auto& ch : b->children()) ch->setActive(false);
    }
    offPatienceBar();
    if (eng::Object* box = orderBox.get()) {
        eng::Ref<Customer> self = this;
        uint64_t forVisit = visit;
        eng::tween::scaleTo(box, eng::Vec3{0.9f, 0.9f, 1.0f}, 0.2).onComplete([self, forVisit, box] {
            if (!self || self->visit != forVisit) return;
            eng::tween::scaleTo(box, 0.3f, 0.2).onComplete([self, forVisit, box] {
                if (self && self->visit == forVisit) box->setActive(false);
            });
        });
    }
    playAnimationOfCustomer(GameConstants::moveAnimCustomer, true);
    CustomerStayPosition* spot = customerStayPosition.get();
    // A second call for the same seating ends here, because the first one gave the spot up. A
    // reset during the walk out therefore does not call for another next customer.
    if (!spot) return;
    // Has to be read before sendNextCustomer, which clears customerStayPosition.
    double out = spot->timeToOutPosition;
    sendNextCustomer();
    isWalkingOut = true;
    eng::Ref<Customer> self = this;
    eng::Object* exit = objectAt(positionsOfCustomer, 0);
    eng::Vec3 to = exit ? exit->position() : gameObject()->position();
    // Only the latest walk completes (a new move replaces the old one).
    eng::tween::moveTo(gameObject(), to, out).onComplete([self] {
        if (self) self->arrivedAtExit();
    });
}

void Customer::sendNextCustomer() {
    // Both sides of the link are cleared before the manager is told, so the spot already counts as
    // free when the next customer is looked for.
    if (CustomerStayPosition* spot = customerStayPosition.get()) {
        spot->isOccupied = false;
        spot->customerHoldingSpace = nullptr;
    }
    customerStayPosition = nullptr;
    orderID.clear();
    patienceRoutine.stop();
    if (customerManager) customerManager->sendNextCustomer();
}

// Puts the figure back into the pool: with isSent false the manager can choose it again. It is
// moved to the entrance while leaving, so its next walk starts from there.
void Customer::arrivedAtExit() {
    isWalkingOut = false;
    isSent = false;
    doOffAnimationOfCustomer();
    if (coinsParticles) coinsParticles->setActive(false);
    if (eng::Object* entrance = objectAt(positionsOfCustomer, 1)) gameObject()->setPosition(entrance->position());
    gameObject()->setActive(false);
    if (customerManager) customerManager->customerReachedExit(this);
}

// Ends the seating without a payout. The number goes up before quitCustomer, so the closing tweens
// started there carry the new number and run to their end, while older ones drop out.
void Customer::resetCustomer() {
    patienceRoutine.stop();
    ++visit;   // whatever is still flying or opening belongs to the visit that ends here
    resetVisitState();
    if (isSent) quitCustomer();
}

void Customer::offPatienceBar() {
    if (!patienceBar) return;
    if (auto* frame = patienceBar->gameObject()->parent()) frame->setActive(false);
    // The fill tween has to end before the bar is set full; left running, it would go on changing
    // the amount.
    eng::tween::complete(patienceBar.get());
    patienceBar->fillAmount = 1.0f;
}

// A null cupcake refills at once. Otherwise the visit is noted at take-off: if the customer is
// reset during the 0.3 s flight, the cake is still destroyed but no patience is refilled.
void Customer::giveCupCakeToCustomer(eng::Object* cupCake) {
    SoundManager::play(&SoundManager::sparckleSound);
    if (!cupCake) {
        refreshCustomer();
        return;
    }
    eng::Ref<Customer> self = this;
    eng::Ref<eng::Object> cake = cupCake;
    uint64_t forVisit = visit;
    eng::tween::moveTo(cupCake, gameObject()->position(), 0.3).onComplete([self, cake, forVisit] {
        if (cake) eng::destroy(cake.get());
        if (self && self->visit == forVisit) self->refreshCustomer();
    });
}

// Stops the countdown, runs the bar up for 0.2 s and then starts patience anew. The refill is the
// level's full time, without the cut for small orders: at 60 s per level, a customer with one dish
// is seated with 20 s and has 60 s after a cupcake.
void Customer::refreshCustomer() {
    patienceRoutine.stop();
    eng::Ref<Customer> self = this;
    uint64_t forVisit = visit;
    auto refill = [self, forVisit] {
        Customer* c = self.get();
        // A customer already paying or gone takes no new patience.
        if (!c || c->visit != forVisit || c->payoutBegun || !c->isWaiting) return;
        c->isAngery = false;
        if (c->targetedNumber == 2) setShown(c->targetedImage.get(), true);
        GameManager* gm = c->customerManager ? c->customerManager->gameManager.get() : nullptr;
        c->timeOfCustomer = gm ? static_cast<float>(gm->targetLCustomerTime) : static_cast<float>(c->totalTime);
        c->startPatience();
    };
    if (patienceBar) {
        eng::tween::kill(patienceBar.get());
        eng::tween::fillTo(patienceBar.get(), 1.0f, 0.2).onComplete(refill);
    } else {
        eng::tween::timer(this, 0.2).onComplete(refill);
    }
}

// Figures come in two kinds. Where isAnimationDependent is false and onAnimator is true, the
// animator is merely switched on; in the other cases the state number picks the animation.
void Customer::playAnimationOfCustomer(int animationNumber, bool onAnimator) {
    auto* animator = body ? body->getComponentInChildren<eng::Animator>(true) : nullptr;
    if (!animator) return;
    if (!isAnimationDependent && onAnimator) animator->enabled = true;
    else animator->setInteger(GameConstants::customerState, animationNumber);
}

// Figures steered by the state number keep their animator running, since a disabled one would not
// act on the next state.
void Customer::doOffAnimationOfCustomer() {
    if (isAnimationDependent || !body) return;
    if (auto* animator = body->getComponentInChildren<eng::Animator>(true)) animator->enabled = false;
}

void Customer::happySound() {
    SoundManager::play(isMan ? &SoundManager::maleHappySound : &SoundManager::femaleHappySound);
}

void Customer::angrySound() {
    SoundManager::play(isMan ? &SoundManager::maleAngrySound : &SoundManager::femaleAngrySound);
}

void Customer::checkIfIsAutoServe() {
    if (!isAutoServeOn || !customerManager) return;
    if (customerManager->gameManager) customerManager->gameManager->serveReadyItems();
}

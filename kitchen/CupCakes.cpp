/*
 * Turns a tap into one cupcake spent and one picture flown to a customer. The label is read back
 * from the stored total after each change made here, so no second count has to be kept in step.
 * The customer is chosen before anything is spent, and the choice is an index into the seated list
 * that is used within the same tap.
 */
#include "kitchen/CupCakes.h"

#include <string>

#include "foundation/GameConstants.h"
#include "foundation/ItemsEconomy.h"
#include "platform/Log.h"
#include "platform/Settings.h"

namespace {

int32_t storedCount() { return ItemsEconomy::instance ? ItemsEconomy::instance->SET_GET_TOTAL_CUPCAKE_OF_GAME() : 0; }

} // namespace

void CupCakes::showCount() {
    if (cupcakeText) cupcakeText->text = std::to_string(storedCount());
}

void CupCakes::DoActiveItems() {
    if (ItemsEconomy::instance && storedCount() == 0) ItemsEconomy::instance->SET_GET_TOTAL_CUPCAKE_OF_GAME(refillWhenEmpty);
    showCount();
    const std::string key = GameConstants::key(GameConstants::unlockItemsStatus, gameObject()->name);
    gameObject()->setActive(eng::Settings::getInt(key, 0) == 1 || byDefaultUnlock);
}

void CupCakes::onTap() {
    if (!isClickable) return;
    waitingCustomerNumber = gameManager ? gameManager->isAnyCustomerWaiting() : 10;
    // 10 is the answer for nobody waiting, so such a tap costs nothing.
    if (waitingCustomerNumber == 10 || storedCount() < 1 || !ItemsEconomy::instance) return;
    ItemsEconomy::instance->SUBTRACT_TOTAL_CUPCAKE_OF_GAME(1);
    showCount();

    // The flying cupcake is only a picture: no cupcake behaviour, no taps.
    eng::Object* clone = eng::instantiate(gameObject(), parent.get(), gameObject()->position());
    if (auto* own = clone->getComponent<CupCakes>()) eng::world().destroy(static_cast<eng::Component*>(own));
    clone->setLocalScale(1.0f);
    if (auto* img = clone->getComponent<eng::Image>()) {
        img->setNativeSize();
        img->raycastTarget = false;
    }
    if (gameManager) gameManager->giveCupCakeToCustomer(clone, waitingCustomerNumber);
    else eng::destroy(clone);
}

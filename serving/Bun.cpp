/*
 * Turns a tap on a bun store into a clone with the store's picture, price and ingredient name,
 * then passes it through BunManager to GameManager.
 */
#include "serving/Bun.h"

#include "foundation/ItemNames.h"
#include "foundation/ItemsEconomy.h"
#include "kitchen/GameManager.h"

void Bun::onTap() {
    if (!isClickable) return;
    eng::Object* self = gameObject();
    eng::Object* clone = eng::instantiate(self, self->parent(), self->position());
    clone->setRotationZ(0);
    bunObjects = clone;
    if (auto* img = clone->getComponent<eng::Image>()) {
        img->sprite = bunImages;
        img->raycastTarget = false;
    }
    // Scale follows reparenting, because local scale is relative to the new parent.
    if (parent) clone->setParent(parent.get());
    clone->setLocalScale(1.0f);
    if (auto* img = clone->getComponent<eng::Image>()) img->setNativeSize();
    // Runs on the tapped store and writes into the clone, so the store's class decides price and
    // name.
    if (auto* part = clone->getComponent<TappingItems>()) dressClone(*part);
    if (bunManager) bunManager->clickOnBun(clone->getComponent<Bun>());
}

void PattyBun::dressClone(TappingItems& clone) const {
    clone.priceOfItem = ItemsEconomy::instance ? ItemsEconomy::instance->PRICE_OF_PATTY_BUN() : 0;
    clone.nameOfItem = ItemNames::PattyBun;
}

void SausagesBun::dressClone(TappingItems& clone) const {
    clone.priceOfItem = ItemsEconomy::instance ? ItemsEconomy::instance->PRICE_OF_HOT_DOG() : 0;
    clone.nameOfItem = ItemNames::SausageBun;
}

void BunManager::clickOnBun(Bun* buns) {
    if (gameManager) gameManager->clickOnBun(buns);
}

#include "serving/PouredGlass.h"

#include "foundation/GameConstants.h"
#include "foundation/ItemsEconomy.h"
#include "foundation/ProductsGame.h"
#include "foundation/TappingItems.h"
#include "kitchen/GameManager.h"
#include "platform/Log.h"
#include "platform/Settings.h"

namespace {

std::string wafleId() { return ProductsGame::instance ? ProductsGame::instance->glass_Wafle_ID() : "W1"; }
std::string coffeeId() { return ProductsGame::instance ? ProductsGame::instance->glass_Coffee_ID() : "D2"; }
int32_t coldDrinkPrice() { return ItemsEconomy::instance ? ItemsEconomy::instance->PRICE_OF_COLD_DRINK() : 0; }

const PouredGlassRow kWafle{"Wafle", &GameConstants::unlockWafleGlasses, wafleId, coldDrinkPrice, false};
const PouredGlassRow kCoffee{"Coffee", &GameConstants::unlockCoffeeGlasses, coffeeId, coldDrinkPrice, true};

} // namespace

const PouredGlassRow& wafleRow() { return kWafle; }
const PouredGlassRow& coffeeRow() { return kCoffee; }

GameManager* PouredGlass::controller() const {
    return gameManager ? gameManager.get() : GameManager::instance.get();
}

void PouredGlass::upgradeItem() {
    const std::string& key = row().tierKey ? *row().tierKey : std::string();
    const int t = TappingItems::tierOf(key);
    eng::Object* self = gameObject();
    if (t < static_cast<int>(upgradeImage.size())) {
        if (auto* img = self->getComponent<eng::Image>()) img->sprite = upgradeImage[static_cast<size_t>(t)];
    } else {
        eng::log::warn(row().className, " ", self->name, ": no picture for tier ", t);
    }
    if (eng::Settings::getInt(GameConstants::key(key, unlockedNumber), 0) == 1) {
        self->setActive(true);
        isFilled = false;
        isLocked = false;
        isClickable = true;
    }
    if (row().asksForFillAtRefresh)
        if (GameManager* gm = controller()) gm->coffeFillGlass(self);
}

void PouredGlass::serveDrinkAuto() {
    if (row().orderId) idOfProduct = row().orderId();
    if (!isFilled || !isAutoServeOn) return;
    if (row().price) priceOfServingItem = row().price();
    if (GameManager* gm = controller()) gm->clickedOnItemForServing(this);
}

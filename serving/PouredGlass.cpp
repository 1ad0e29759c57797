/*
 * Carries a fixed glass, cup or waffle round its cycle, with the differences between kinds read
 * from constant rows. upgradeItem opens a bought one and asks for a pour; once isFilled is set, a
 * tap or serveDrinkAuto passes it on through handOver. onServingAction then empties it, puts it
 * home and lets afterReset ask for the next pour. The waffle steps out of this cycle, since a tap
 * on an empty one starts its cooking.
 */
#include "serving/PouredGlass.h"

#include "foundation/GameConstants.h"
#include "foundation/ItemsEconomy.h"
#include "foundation/ProductsGame.h"
#include "foundation/TappingItems.h"
#include "kitchen/GameManager.h"
#include "kitchen/Tutorial.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "serving/GlassManagers.h"
#include "stations/JugFiller.h"

using eng::Object;

namespace {

using GC = GameConstants;
using PG = ProductsGame;
using Price = int32_t (ItemsEconomy::*)() const;
constexpr Price price(Price p) { return p; }

// The one row with an outer key: with unlockedNumber 2 the glass opens on the setting named by
// coinsUpgraded, then unlockJuiceGlasses, then 2.
const PouredGlassRow kGlass{"Glass", GlassRow::Juice, &GC::unlockJuiceGlasses, &GC::coinsUpgraded, &PG::glass_Juice_ID,
                            price(&ItemsEconomy::PRICE_OF_COLD_DRINK), false, &GC::coldDrinkToturial};
const PouredGlassRow kJuiceGlass{"JuiceGlass", GlassRow::BreakfastJuice, &GC::unlockDrinkGlasses, nullptr,
                                 &PG::glass_Drink_Table3_ID, price(&ItemsEconomy::PRICE_OF_BREAKFAST_COLD_DRINK), false,
                                 &GC::coldDrinkToturial};
const PouredGlassRow kCoffeeGlass{"CoffeeGlass", GlassRow::BreakfastCoffee, &GC::unlockCoffeeBreakFastGlasses, nullptr,
                                  &PG::glass_Coffee_Table3_ID, price(&ItemsEconomy::PRICE_OF_BREAKFAST_COLD_DRINK),
                                  false, &GC::coldDrinkToturial};
const PouredGlassRow kTeaCup{"TeaCup", GlassRow::Tea, &GC::unlockTeaCups, nullptr, &PG::TeaMaker_ID,
                             price(&ItemsEconomy::PRICE_OF_Hot_Tea), false, &GC::coldDrinkToturial};
const PouredGlassRow kCoffee{"Coffee", GlassRow::Coffee, &GC::unlockCoffeeGlasses, nullptr, &PG::glass_Coffee_ID,
                             price(&ItemsEconomy::PRICE_OF_COLD_DRINK), true, &GC::cofeeDrinkToturial};
const PouredGlassRow kWafle{"Wafle", GlassRow::Wafle, &GC::unlockWafleGlasses, nullptr, &PG::glass_Wafle_ID,
                            price(&ItemsEconomy::PRICE_OF_COLD_DRINK), true, &GC::wafleToturial};

void offTutorial() {
    if (Tutorial::instance) Tutorial::instance->offTutorial();
}
void offTutorialWhen(const std::string* flag) {
    if (flag && eng::Settings::getInt(*flag, 0) == 1) offTutorial();
}
void sendStep(const char* step) {
    if (Tutorial::instance) Tutorial::instance->sendIDForTutorial(step);
}

} // namespace

const PouredGlassRow& Glass::row() { return kGlass; }
const PouredGlassRow& JuiceGlass::row() { return kJuiceGlass; }
const PouredGlassRow& CoffeeGlass::row() { return kCoffeeGlass; }
const PouredGlassRow& TeaCup::row() { return kTeaCup; }
const PouredGlassRow& Coffee::row() { return kCoffee; }
const PouredGlassRow& Wafle::row() { return kWafle; }

// Looks from the nearest owner outwards: the glass's own reference, its manager's, then the global
// instance. The result can still be null, so callers test it.
GameManager* PouredGlass::controller() const {
    if (gameManager) return gameManager.get();
    if (glassHolderManager && glassHolderManager->gameManager) return glassHolderManager->gameManager.get();
    return GameManager::instance.get();
}

eng::Image* PouredGlass::level() const {
    const Object* o = gameObject();
    return o->childCount() > 0 ? o->child(0)->getComponent<eng::Image>() : nullptr;
}

// The number keeps the glasses of one row apart, while tier() reads the same prefix without it and
// so gives them one shared tier.
std::string PouredGlass::unlockKeyName() const {
    if (!row().tierKey) return "";
    return (row().tierOuter ? *row().tierOuter : std::string()) + *row().tierKey + std::to_string(unlockedNumber);
}

int PouredGlass::tier() const {
    if (!row().tierKey) return 0;
    return TappingItems::tierOf((row().tierOuter ? *row().tierOuter : std::string()) + *row().tierKey);
}

void PouredGlass::upgradeItem() {
    const int t = tier();
    Object* self = gameObject();
    const bool wafle = row().glassRow == GlassRow::Wafle;
    // The tier is an index: with two pictures, tiers 0 and 1 have one, while tier 2 keeps the old
    // picture and logs a warning.
    if (t < static_cast<int>(upgradeImage.size())) {
        if (auto* img = self->getComponent<eng::Image>()) img->sprite = upgradeImage[static_cast<size_t>(t)];
    } else {
        eng::log::warn(row().className, " ", self->name, ": no picture for tier ", t);
    }
    // A waffle's filling picture is its machine's to set.
    if (!wafle && t < static_cast<int>(fillImages.size()))
        if (eng::Image* l = level()) l->sprite = fillImages[static_cast<size_t>(t)];
    // Only a stored 1 opens the glass; any other value leaves isLocked as it was. isFilled is
    // cleared before the request at the end because Pourer::pourInto turns away a filled glass.
    if (eng::Settings::getInt(unlockKeyName(), 0) == 1) {
        self->setActive(true);
        isFilled = false;
        isLocked = false;
        if (wafle) isClickable = true;
    }
    // A waffle is cooked only when tapped; a glass not bought is not poured.
    if (wafle || isLocked) return;
    if (row().glassRow == GlassRow::Juice) eng::log::debug("upgrade glass");
    if (row().glassRow == GlassRow::Tea) eng::log::debug("upgrade Tea Cup");
    if (row().glassRow == GlassRow::Coffee) {
        if (GameManager* gm = controller()) gm->coffeFillGlass(self);
        return;
    }
    if (glassHolderManager) glassHolderManager->requestPour(this);
}

void PouredGlass::handOver() {
    // The price goes on the item before it is passed on, so the receiver can read it there.
    // Without an ItemsEconomy the earlier price stays.
    if (row().price && ItemsEconomy::instance) priceOfServingItem = (ItemsEconomy::instance.get()->*row().price)();
    if (row().toController) {
        if (GameManager* gm = controller()) gm->clickedOnItemForServing(this);
    } else if (glassHolderManager) {
        glassHolderManager->clickedOnItemForServing(this);
    }
}

void PouredGlass::onTap() {
    // Runs before the checks, so even a tap on an empty glass can end the tutorial.
    offTutorialWhen(row().tutorialFlag);
    // An unbought glass, or one on its way to a customer, is not offered.
    if (!isFilled || !isClickable || isLocked || isSentToCustomer) return;
    if (ProductsGame* products = ProductsGame::instance.get(); products && row().orderId)
        idOfProduct = (products->*row().orderId)();
    handOver();
}

// Unlike a tap, this writes the order ID even when the glass is not ready, and it asks for
// isAutoServeOn instead of isClickable.
void PouredGlass::serveDrinkAuto() {
    if (ProductsGame* products = ProductsGame::instance.get(); products && row().orderId)
        idOfProduct = (products->*row().orderId)();
    if (!isFilled || !isAutoServeOn || isLocked || isSentToCustomer) return;
    handOver();
}

void PouredGlass::onServingAction() {
    beforeReset();
    Object* self = gameObject();
    // The glass is inactive while it is emptied, moved home and scaled back to 1, so these jumps
    // do not show. isFilled must be false before afterReset, or Pourer::pourInto would refuse the
    // refill.
    self->setActive(false);
    isSentToCustomer = false;
    // The pour's tween only names its end, 1, so the level has to be put back to 0 here for the
    // drink to rise again.
    if (eng::Image* l = level()) l->fillAmount = 0;
    isFilled = false;
    if (glassPosition) self->setPosition(glassPosition->position());
    self->setLocalScale(1.0f);
    self->setActive(true);
    afterReset();
}

void PouredGlass::afterReset() {
    if (glassHolderManager) glassHolderManager->refill(this);
}

void JuiceGlass::onTap() {
    PouredGlass::onTap();
    invoke(3.5, [] { sendStep("D4"); });
}

void CoffeeGlass::onTap() {
    offTutorial();
    PouredGlass::onTap();
}

void Coffee::beforeReset() {
    offTutorial();
    invoke(2.0, [] {
        // The flag is read when the 2 seconds are over, not when the glass is served, so a 1
        // stored in between still holds the step back.
        if (eng::Settings::getInt(GC::wafleToturial, 0) != 1) sendStep("W1");
    });
}

void Wafle::onTap() {
    // An empty waffle cooks under its machine's lid; so does a switched one, or
    // waffles would stop cooking once the auto-serve power-up starts.
    if (!isFilled && (isClickable || isAutoServeOn) && !isLocked) {
        if (GameManager* gm = controller()) gm->wafleFillGlass(gameObject());
        // juicer is a plain Component, so the cast finds out whether it is a waffle machine. The
        // lid picture belongs to the machine's parent object; with no parent or no Image there,
        // cooking goes on without it.
        if (auto* machine = dynamic_cast<WafleJuicer*>(juicer.get())) {
            Object* stand = machine->gameObject()->parent();
            if (auto* img = stand ? stand->getComponent<eng::Image>() : nullptr) img->sprite = machine->CloseWafleImage;
        }
        if (gameObject()->childCount() > 0) gameObject()->child(0)->setActive(false);
    }
    offTutorialWhen(row().tutorialFlag);
    // Auto-serve is enough for a tap to start the cooking above, but serving by tap still needs
    // isClickable.
    if (isFilled && isClickable && !isLocked && !isSentToCustomer) {
        if (ProductsGame* products = ProductsGame::instance.get()) idOfProduct = products->glass_Wafle_ID();
        handOver();
    }
}

void Wafle::beforeReset() { offTutorial(); }

void Wafle::afterReset() {
    // Out of the cycle: raw again, it waits for the next tap.
    if (gameObject()->childCount() > 0) {
        Object* filling = gameObject()->child(0);
        if (auto* img = filling->getComponent<eng::Image>()) img->sprite = WafleKAchaImage;
    }
}

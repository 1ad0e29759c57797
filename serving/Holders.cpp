/*
 * Carries a product from the moment a holder takes it until it has been served. Holder::place()
 * ties holder and product together and moves the product in two tweened legs; after that a tap or
 * the auto-serve pass leads to handOver(), which sets ID and price and passes the product on by
 * its row's route. onServingAction() ends the cycle by freeing the holder and hiding or destroying
 * the product. The kinds differ mainly through constant rows, read at each step. Tweens finish
 * later, so their callbacks hold references and check them before use.
 */
#include "serving/Holders.h"

#include "foundation/GameConstants.h"
#include "foundation/ItemsEconomy.h"
#include "foundation/ProductsGame.h"
#include "foundation/SoundManager.h"
#include "foundation/TappingItems.h"
#include "kitchen/CustomerManager.h"
#include "kitchen/GameManager.h"
#include "kitchen/Tutorial.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/Tween.h"
#include "serving/HolderManagers.h"
#include "stations/DrinkMachine.h"

using eng::Object;

namespace {

using GC = GameConstants;
using PG = ProductsGame;

using Price = int32_t (ItemsEconomy::*)() const;
// Its parameter type picks the getter out of overloaded names: PRICE_OF_FRIES also exists as a
// setter taking a number, and a bare member pointer would be ambiguous where the type is not
// fixed.
constexpr Price price(Price p) { return p; }

// Written by the hummus card; not one of the shared key names.
const std::string kHummusCounter = "hummasUpdateCounter";
// Tier order: the index of a name here is the tier that HolderItem::tier() returns for it.
const char* const kFriesPackets[3] = {"Soup1", "Soup2", "Soup3"};

// Member table, serving side.
const HolderItemRow kNan{"Nan", &GC::upgradeTandoor, HolderTier::ByKey, false, &PG::nan_ID, &PG::nan_ID,
                         price(&ItemsEconomy::PRICE_OF_NAN), HolderRoute::Controller, &GC::nanClickedToturial};
const HolderItemRow kPie{"Pie", &GC::upgradePieMaker, HolderTier::ByKey, false, &PG::pie_ID, &PG::pie_ID,
                         price(&ItemsEconomy::PRICE_OF_PIE), HolderRoute::Controller, &GC::pieToturial};
const HolderItemRow kCake{"Cake", &GC::upgradeCakeMaker, HolderTier::ByKey, false, &PG::fries_ID, &PG::fries_ID,
                          price(&ItemsEconomy::PRICE_OF_CAKE), HolderRoute::Controller, &GC::cakePlateToturial};
// A tapped portion keeps the ID its template carries; under auto-serve it
// takes the catalogue's gol-gappa ID, the one the levels order.
const HolderItemRow kGolGappy{"GolGappy", &GC::upgradeGolGappyMaker, HolderTier::ByKey, false, nullptr,
                              &PG::golGappy_ID, price(&ItemsEconomy::PRICE_OF_GOL_GAPPY), HolderRoute::Customers};
// There is no tier key because the tier comes from the counter; the ByKey branch of tier() would
// give 0 for a null key.
const HolderItemRow kHummus{"Hummus", nullptr, HolderTier::ByHummusCounter, false, &PG::hummus_ID, &PG::hummus_ID,
                            price(&ItemsEconomy::PRICE_OF_HUMMUS), HolderRoute::Controller, &GC::hummusClickedToturial};
// Both ID getters are null, so handOver() leaves idOfProduct as it is, whether the fries are
// tapped or served automatically.
const HolderItemRow kFries{"Fries", &GC::unlockFriesPackets, HolderTier::ByFriesPackets, false, nullptr, nullptr,
                           price(&ItemsEconomy::PRICE_OF_FRIES), HolderRoute::Controller, &GC::friesClickedToturial,
                           true, false, false, false, true};
const HolderItemRow kCoffeeCup{"CoffeeCup", &GC::unlockCoffee_Cups, HolderTier::ByKey, true, &PG::coffee_ID,
                               &PG::coffee_ID, price(&ItemsEconomy::PRICE_OF_COFFEE), HolderRoute::IndianDishes,
                               &GC::coffeeToturial, false, false, true};
const HolderItemRow kSoda{"Glass_Soda", &GC::unlockSodaGlasses, HolderTier::ByKey, true, &PG::glass_Soda_ID,
                          &PG::glass_Soda_ID, price(&ItemsEconomy::PRICE_OF_SODA_COLD_DRINK), HolderRoute::Customers,
                          &GC::sodaDrinkToturial, false, false, true, true};
const HolderItemRow kLassi{"Glass_Lassi", &GC::unlockLassiGlasses, HolderTier::ByKey, true, &PG::glass_Lassi_ID,
                           &PG::glass_Lassi_ID, price(&ItemsEconomy::PRICE_OF_LASSI_GLASS), HolderRoute::IndianDishes,
                           &GC::lassiGlassToturial, true, true, true, true};
const HolderItemRow kSugerCane{"SugerCan_JuiceGlass", &GC::unlockJuice_Suger_Cane_Glasses, HolderTier::ByKey, true,
                               &PG::glass_Suger_Can_ID, &PG::glass_Suger_Can_ID,
                               price(&ItemsEconomy::PRICE_OF_JUICE_SUGER_CANE), HolderRoute::IndianDishes,
                               &GC::sugerCaneGlassToturial, false, false, true};

// Member table, holder side.
const HolderRow kNanHolder{"NanHolder", &GC::upgradeTandoor, "", nullptr, Placement::FoodScale1, "D1_2_Click"};
const HolderRow kPieHolder{"PieHolder", &GC::upgradePieMaker, "", nullptr, Placement::Food, "C1_0_Click"};
// The cake holders open with the cake's serving-price card, not the cake-maker card.
const HolderRow kCakeHolder{"CakeHolder", &GC::upgradeCakeMaker, "", &GC::coinsUpgraded, Placement::Food, "c1_Click"};
const HolderRow kCoffeeHolder{"CoffeeHolder", &GC::unlockCoffee_Cups, "", nullptr, Placement::Glass, ""};
const HolderRow kGolGappyHolder{"GolGappyHolder", &GC::upgradeGolGappyMaker, "", nullptr, Placement::FoodScale1,
                                "D1_1_Click"};
const HolderRow kHummusHolder{"HummusHolder", &GC::upgradeHummusMaking, "", nullptr, Placement::FoodScale1,
                              "D1_2_Click"};
// The infix makes the holder's key end in the packet name: unlockedNumber 2 gives "Soup2", so the
// holder opens with the packet itself.
const HolderRow kFriesHolder{"FriesHolder", &GC::unlockFriesPackets, "Soup", nullptr, Placement::Fries, "", true};
const HolderRow kSodaHolder{"GlassHolder_Soda", &GC::unlockSodaGlasses, "", nullptr, Placement::Glass, ""};
const HolderRow kLassiHolder{"GlassHolder_Lassi", &GC::unlockLassiGlasses, "", nullptr, Placement::Glass, ""};
const HolderRow kSugerCaneHolder{"GlassHolder_SugerCane", &GC::unlockJuice_Suger_Cane_Glasses, "", nullptr,
                                 Placement::Glass, ""};

// Rows without a tutorial step carry an empty string, which is dropped here, as is any step while
// no tutorial exists.
void sendStep(const char* step) {
    if (step && *step && Tutorial::instance) Tutorial::instance->sendIDForTutorial(step);
}

} // namespace

const HolderItemRow& Nan::row() { return kNan; }
const HolderItemRow& GolGappy::row() { return kGolGappy; }
const HolderItemRow& Hummus::row() { return kHummus; }
const HolderItemRow& Pie::row() { return kPie; }
const HolderItemRow& Cake::row() { return kCake; }
const HolderItemRow& Fries::row() { return kFries; }
const HolderItemRow& SugerCan_JuiceGlass::row() { return kSugerCane; }
const HolderItemRow& CoffeeCup::row() { return kCoffeeCup; }
const HolderItemRow& Glass_Lassi::row() { return kLassi; }
const HolderItemRow& Glass_Soda::row() { return kSoda; }

const HolderRow& NanHolder::row() { return kNanHolder; }
const HolderRow& PieHolder::row() { return kPieHolder; }
const HolderRow& CakeHolder::row() { return kCakeHolder; }
const HolderRow& CoffeeHolder::row() { return kCoffeeHolder; }
const HolderRow& GolGappyHolder::row() { return kGolGappyHolder; }
const HolderRow& HummusHolder::row() { return kHummusHolder; }
const HolderRow& FriesHolder::row() { return kFriesHolder; }
const HolderRow& GlassHolder_Soda::row() { return kSodaHolder; }
const HolderRow& GlassHolder_Lassi::row() { return kLassiHolder; }
const HolderRow& GlassHolder_SugerCane::row() { return kSugerCaneHolder; }

// ---------------------------------------------------------------- items

void HolderItem::onTap() {
    // A product on its way to a customer is not offered again.
    if (!holder || isSentToCustomer) return;
    // Rows with tapIgnoresClickable accept a tap even while isClickable is off; the others wait
    // for it.
    if (!row().tapIgnoresClickable && !isClickable) return;
    // When the row's stored tutorial flag reads 1, the tap also closes the tutorial. This happens
    // before the hand-over and does not stop it.
    if (row().tutorialFlag && eng::Settings::getInt(*row().tutorialFlag, 0) == 1 && Tutorial::instance)
        Tutorial::instance->offTutorial();
    handOver(true);
}

// Unlike a tap, this does not look at isClickable. Neither this method nor handOver() sets
// isSentToCustomer, so a product that was offered without being marked as sent can be offered
// again on the next pass.
void HolderItem::serveAuto() {
    if (!holder || !isAutoServeOn || isSentToCustomer) return;
    handOver(false);
}

// ID and price are written first, because the receivers get this same object and read the order
// from it. If the manager for the route is missing, nothing more happens and the product stays on
// its holder.
void HolderItem::handOver(bool fromTap) {
    ProductsGame* products = ProductsGame::instance.get();
    // A null getter means the ID already on the product is kept. A tapped gol gappa therefore
    // keeps its own, while one under auto-serve gets golGappy_ID.
    if (auto id = fromTap ? row().tapId : row().autoId; id && products) idOfProduct = (products->*id)();
    if (row().price && ItemsEconomy::instance) priceOfServingItem = (ItemsEconomy::instance.get()->*row().price)();
    switch (row().route) {
    case HolderRoute::Controller:
        if (gameManager) gameManager->clickedOnItemForServing(this);
        break;
    case HolderRoute::IndianDishes:
        // This route passes the game object, not the script; the manager finds the script again
        // and forwards it to its game manager.
        if (indianDishesHolderManager) indianDishesHolderManager->clickedOnItemForServing(gameObject());
        break;
    case HolderRoute::Customers:
        if (gameManager && gameManager->customerManager) gameManager->customerManager->clickedOnItem(this);
        break;
    }
}

// The holder is released before the product is hidden or destroyed, so the place can take the next
// product straight away. Clearing onPlace also keeps later serve passes and doFreeSpaces() away
// from the served product.
void HolderItem::onServingAction() {
    if (Holder* h = holder.get()) {
        h->isFree = true;
        h->onPlace = nullptr;
    }
    if (row().clearsSentOnServe) isSentToCustomer = false;
    if (row().restartsMachine && machine) machine->startJuicer();
    // Under auto-serve the product is only switched off, unless its row says alwaysDestroyed;
    // otherwise it is destroyed.
    if (isAutoServeOn && !row().alwaysDestroyed) gameObject()->setActive(false);
    else eng::destroy(gameObject());
}

void HolderItem::deleteObject() { eng::destroy(gameObject()); }

int HolderItem::tier() const {
    switch (row().tier) {
    case HolderTier::ByHummusCounter: {
        const int n = eng::Settings::getInt(kHummusCounter, 0);
        // Values other than 1 and 2 fall back to the first picture, so a stored 5 gives 0.
        return n == 1 || n == 2 ? n : 0;
    }
    case HolderTier::ByFriesPackets: {
        int t = 0;
        // There is no early exit, because a later packet must override an earlier one: Soup2 and
        // Soup3 both bought give 2.
        for (int i = 0; i < 3; ++i)
            if (eng::Settings::getInt(GC::key(*row().tierKey, kFriesPackets[i]), 0) == 1) t = i;
        return t;
    }
    case HolderTier::ByKey:
    default:
        return row().tierKey ? TappingItems::tierOf(*row().tierKey) : 0;
    }
}

void HolderItem::showPicture(const std::vector<eng::Sprite>& list, int i, eng::Image* img) const {
    if (!img) return;
    // The sign is tested before the cast to size_t below, where a negative index would turn into a
    // huge one.
    if (i < 0 || i >= static_cast<int>(list.size())) {
        eng::log::warn(row().className, " ", gameObject()->name, ": no picture for tier ", i);
        return;
    }
    img->sprite = list[static_cast<size_t>(i)];
    if (row().nativeSize) img->setNativeSize();
}

void HolderItem::upgradeItem() { showPicture(upgradedImage, tier(), gameObject()->getComponent<eng::Image>()); }

// Does not go through tier(), which cannot tell "none bought" from "Soup1 bought". Here no packet
// means no change, while Soup1 alone sets picture 0 and price 8.
void Fries::upgradeItem() {
    static const int32_t prices[3] = {8, 10, 12};
    for (int i = 0; i < 3; ++i) {
        if (eng::Settings::getInt(GC::key(GC::unlockFriesPackets, kFriesPackets[i]), 0) != 1) continue;
        showPicture(upgradedImage, i, gameObject()->getComponent<eng::Image>());
        if (ItemsEconomy::instance) ItemsEconomy::instance->PRICE_OF_FRIES(prices[i]);
    }
}

void Fries::start() {
    HolderItem::start();
    // The fries' serving-price card sets 15 in place of the packet price. The price is one shared
    // value, so whichever of this and upgradeItem() runs later decides it.
    if (eng::Settings::getInt(GC::key(GC::unlockFriesPackets, GC::coinsUpgraded), 0) == 1 && ItemsEconomy::instance)
        ItemsEconomy::instance->PRICE_OF_FRIES(15);
}

void Glass_Soda::upgradeItem() {
    const int t = tier();
    // tableImage keeps its earlier sprite when the list is too short for the tier.
    if (t < static_cast<int>(upgradeTableImage.size())) tableImage = upgradeTableImage[static_cast<size_t>(t)];
    else eng::log::warn("Glass_Soda ", gameObject()->name, ": no table picture for tier ", t);
    Object* self = gameObject();
    showPicture(upgradedImage, t, self->getComponent<eng::Image>());
    if (self->childCount() > 0) showPicture(fillImages, t, self->child(0)->getComponent<eng::Image>());
}

// ---------------------------------------------------------------- holders

HolderItem* Holder::item() const { return onPlace ? onPlace->getComponent<HolderItem>() : nullptr; }

// Does not check isFree or isLocked; the caller must pick a suitable holder, as routeFirst() does,
// since the food and glass placements overwrite onPlace.
void Holder::place(Object* product) {
    if (!product) return;
    switch (row().placement) {
    case Placement::Food:
    case Placement::FoodScale1: placeFood(product); break;
    case Placement::Glass: placeGlass(product); break;
    case Placement::Fries: placeFries(product); break;
    }
}

// The product scales for 0.4 seconds while it moves for 0.2 to the waypoint and then for
// timeToReach to the holder. It is parented and offered to customers only on arrival.
void Holder::placeFood(Object* product) {
    sendStep(row().step);
    // Busy from the first step, so a batch never puts two products here.
    onPlace = product;
    isFree = false;
    auto* it = product->getComponent<HolderItem>();
    // The link back to the holder is what makes the product servable: onTap() and serveAuto() both
    // return early without it.
    if (it) it->holder = this;
    auto* img = product->getComponent<eng::Image>();
    if (img) img->color = eng::Color::white();
    eng::tween::scaleTo(product, scaleOfItem, 0.4);
    if (SoundManager::_instance) SoundManager::_instance->cakeOrPiePlaceSound(1);
    // Without a waypoint the first leg already ends at the holder. The second leg then covers no
    // distance but still takes its time before the arrival steps run.
    const eng::Vec3 waypoint = movePosition ? movePosition->position() : gameObject()->position();
    eng::Ref<Object> what = product;
    eng::Ref<Holder> self = this;
    const bool scaleOne = row().placement == Placement::FoodScale1;
    eng::tween::moveTo(product, waypoint, 0.2).onComplete([what, self, scaleOne] {
        // The product can be destroyed in mid-flight, for example by doFreeSpaces(), and then the
        // second leg must not start.
        if (!what || !self) return;
        eng::tween::moveTo(what.get(), self->gameObject()->position(), self->timeToReach)
            .onComplete([what, self, scaleOne] {
                if (!what || !self) return;
                Object* o = what.get();
                if (auto* image = o->getComponent<eng::Image>()) image->raycastTarget = true;
                o->setParent(self->gameObject());
                // Set after setParent(), because a local scale is measured against the parent.
                if (scaleOne) o->setLocalScale(1.0f);
                // Has an effect only when the product is under auto-serve; otherwise it waits for
                // a tap.
                self->serveItemAuto();
            });
    });
}

// Differs from food in two ways: the glass becomes the holder's child before it moves, and it is
// offered after the first leg, 0.2 seconds in, not on arrival.
void Holder::placeGlass(Object* product) {
    onPlace = product;
    isFree = false;
    if (auto* it = product->getComponent<HolderItem>()) it->holder = this;
    eng::tween::scaleTo(product, 1.0f, 0.5);
    product->setParent(gameObject());
    const eng::Vec3 waypoint = movePosition ? movePosition->position() : gameObject()->position();
    eng::Ref<Object> what = product;
    eng::Ref<Holder> self = this;
    eng::tween::moveTo(product, waypoint, 0.2).onComplete([what, self] {
        if (!what || !self) return;
        // Offered while it still moves to its spot.
        eng::tween::moveTo(what.get(), self->gameObject()->position(), self->timeToReach);
        self->serveItemAuto();
    });
}

// onPlace is not set for fries, so item() finds nothing here and the holder's auto-serve calls
// pass over them. The fries still know their holder, and onServingAction() frees it through that
// link.
void Holder::placeFries(Object* product) {
    isFree = false;
    if (auto* it = product->getComponent<HolderItem>()) it->holder = this;
    eng::tween::scaleTo(product, scaleOfItem, 0.4);
    const eng::Vec3 waypoint = movePosition ? movePosition->position() : gameObject()->position();
    eng::Ref<Object> what = product;
    eng::Ref<Holder> self = this;
    eng::tween::moveTo(product, waypoint, 0.2).onComplete([what, self] {
        if (!what || !self) return;
        eng::tween::moveTo(what.get(), self->gameObject()->position(), self->timeToReach).onComplete([what, self] {
            if (what && self) what->setParent(self->gameObject());
        });
    });
}

void Holder::serveItemAuto() {
    if (HolderItem* it = item()) it->serveAuto();
}

// Switches the product standing here now; products made later get the switch from their template.
void Holder::autoServePowerUpisActive() {
    if (HolderItem* it = item()) it->autoServePowerUpisActive();
}

// Joins outer key, unlock key, infix and number in that order. A cake holder with unlockedNumber 3
// gets coinsUpgraded, then upgradeCakeMaker, then "3". A row without an unlock key gives an empty
// name, which upgradeItem() takes as nothing to unlock.
std::string Holder::unlockKeyName() const {
    if (!row().unlockKey) return "";
    std::string key = row().unlockOuter ? *row().unlockOuter : std::string();
    key += *row().unlockKey;
    key += row().unlockInfix;
    key += std::to_string(unlockedNumber);
    return key;
}

// Opens the holder when its setting reads 1 and otherwise changes nothing; it does not lock one
// again. isFree is set without looking at onPlace, so this belongs to set-up, before products
// stand here.
void Holder::upgradeItem() {
    const std::string key = unlockKeyName();
    if (key.empty() || eng::Settings::getInt(key, 0) != 1) return;
    // The Indian-dish managers choose by isFree alone, so unlocking has to set it as well. Rows
    // with unlockOpensLockOnly keep their current isFree.
    if (!row().unlockOpensLockOnly) isFree = true;
    isLocked = false;
}

// Works on an empty holder too. The product is destroyed before onPlace is cleared, as that
// reference is how it is reached.
void Holder::doFreeSpaces() {
    isFree = true;
    if (onPlace) eng::destroy(onPlace.get());
    onPlace = nullptr;
}

/*
 * Turns a tapped or auto-served station into a clone ready for a plate, driven by one table row
 * per member. Kitchen set-up runs upgradeItem, which reads the stored tiers through the row and
 * writes the plate sprite, the station's own picture and the price into the live station. A later
 * tap builds on that state: makeClone copies the station and handOver, supplied by the family,
 * takes the clone from there. Set-up therefore has to come before the first tap, or clones show an
 * outdated plate sprite.
 */
#include "serving/AddOnStation.h"

#include "foundation/GameConstants.h"
#include "foundation/SoundManager.h"
#include "kitchen/Tutorial.h"
#include "platform/Log.h"
#include "platform/Settings.h"

namespace AddOnRows {

using G = GameConstants;
using E = ItemsEconomy;

//                                  member             add-on key                   dish key                   price                                   timed
const AddOnRow AdOn1           = {"AdOn1",           &G::unlockTomato,            &G::meatPattyUpgraded,     &E::PRICE_OF_VEGITABLE_TOMATO_SALAD,    false};
// Rows with a dish key choose among the three plate lists by that dish's tier: this one, at fish
// tier 1 and lettuce tier 2, takes byDishTier[1][2].
const AddOnRow AdOn2           = {"AdOn2",           &G::unlockLettuce,           &G::meatFishUpgraded,      &E::PRICE_OF_VEGITABLE_LETTUCE_SALAD,   false};
const AddOnRow AdOn3           = {"AdOn3",           &G::unlockKitchup,           &G::meatPattyUpgraded,     &E::PRICE_OF_KITCHUP,                   false};
const AddOnRow AdOn4           = {"AdOn4",           &G::unlockSauce,             &G::meatFishUpgraded,      &E::PRICE_OF_SAUCE,                     false};
const AddOnRow AdOn1_1         = {"AdOn1_1",         &G::unlockOnionSalad,        &G::meatShashlikUpgraded,  &E::PRICE_OF_ONION_MIX_SALAD,           false};
const AddOnRow AdOn2_1         = {"AdOn2_1",         &G::unlockChiniesRiceSauce,  &G::chiniesRiceUpgraded,   &E::PRICE_OF_CHINIES_RICE_SAUCE,        false};
const AddOnRow AdOn3_1         = {"AdOn3_1",         &G::unlockBBQSauce,          &G::meatShashlikUpgraded,  &E::PRICE_OF_BBQ_SAUCE,                 false};
const AddOnRow AdOn4_1         = {"AdOn4_1",         &G::unlockChinies_Rice_Salad,&G::chiniesRiceUpgraded,   &E::PRICE_OF_CHINIES_RICE_SALAD,        false};
// A null dish key fixes the dish tier at 2, so the rows from here to AdOn4_5 use only the third
// plate list.
const AddOnRow AdOn1_2         = {"AdOn1_2",         &G::upgradeDosaSalad,        nullptr,                   &E::PRICE_OF_DOSA_SALAD,                false};
const AddOnRow AdOn2_2         = {"AdOn2_2",         &G::upgradePooriSauce,       nullptr,                   &E::PRICE_OF_POORI_SAUCE,               false};
const AddOnRow AdOn3_2         = {"AdOn3_2",         &G::unlockDosaSauce,         nullptr,                   &E::PRICE_OF_DOSA_SAUCE,                false};
const AddOnRow AdOn4_2         = {"AdOn4_2",         &G::upgradePooriSald,        nullptr,                   &E::PRICE_OF_POORI_SALAD,               true};
const AddOnRow AdOn1_3         = {"AdOn1_3",         &G::upgradeKheer,            nullptr,                   &E::PRICE_OF_KHEER,                     false};
const AddOnRow AdOn2_3         = {"AdOn2_3",         &G::upgradePrathaSald,       nullptr,                   &E::PRICE_OF_PRATHA_SALAD,              false};
const AddOnRow AdOn3_3         = {"AdOn3_3",         &G::unlockGulabJaman,        nullptr,                   &E::PRICE_OF_GULAB_JAMAN,               false};
const AddOnRow AdOn4_3         = {"AdOn4_3",         &G::upgradePrathaSauce,      nullptr,                   &E::PRICE_OF_PRATHA_SAUCE,              true};
const AddOnRow AdOn1_4         = {"AdOn1_4",         &G::upgradeShawarmaSauce,    nullptr,                   &E::PRICE_OF_SHAWARMA_SAUCE,            false};
const AddOnRow AdOn2_4         = {"AdOn2_4",         &G::upgradeMandiSalad,       nullptr,                   &E::PRICE_OF_MANDI_SALAD,               false};
const AddOnRow AdOn3_4         = {"AdOn3_4",         &G::unlockShawarmaFries,     nullptr,                   &E::PRICE_OF_SHAWARMA_FRIES,            false};
const AddOnRow AdOn4_4         = {"AdOn4_4",         &G::upgradeMandiSauce,       nullptr,                   &E::PRICE_OF_MANDI_SAUCE,               true};
// Reads the same unlock key and price as AdOn3_4, so one upgrade moves both members; only this one
// is timed.
const AddOnRow AdOn4_5         = {"AdOn4_5",         &G::unlockShawarmaFries,     nullptr,                   &E::PRICE_OF_SHAWARMA_FRIES,            true};
// The six cake toppings and BreadAdOn share the tomato salad's price getter, so changing that
// price changes theirs too.
const AddOnRow CreamRedAdOn    = {"CreamRedAdOn",    &G::unlockRedCream,          &G::meatCakeUpgraded,      &E::PRICE_OF_VEGITABLE_TOMATO_SALAD,    false};
const AddOnRow CreamYellowAdOn = {"CreamYellowAdOn", &G::unlockYellowCream,       &G::meatCakeUpgraded,      &E::PRICE_OF_VEGITABLE_TOMATO_SALAD,    false};
const AddOnRow CreamPurpleAdOn = {"CreamPurpleAdOn", &G::unlockPurpleCream,       &G::meatCakeUpgraded,      &E::PRICE_OF_VEGITABLE_TOMATO_SALAD,    false};
const AddOnRow StrawbrryAdOn   = {"StrawbrryAdOn",   &G::unlockStrawbrryAdOn,     &G::meatCakeUpgraded,      &E::PRICE_OF_VEGITABLE_TOMATO_SALAD,    false};
const AddOnRow ChocolateAdOn   = {"ChocolateAdOn",   &G::unlockChocolateAdOn,     &G::meatCakeUpgraded,      &E::PRICE_OF_VEGITABLE_TOMATO_SALAD,    false};
const AddOnRow PurpleBerryAdOn = {"PurpleBerryAdOn", &G::unlockPurpleBerryAdOn,   &G::meatCakeUpgraded,      &E::PRICE_OF_VEGITABLE_TOMATO_SALAD,    false};
const AddOnRow BreadAdOn       = {"BreadAdOn",       &G::unlockBread,             &G::breadBreakfastUpgraded,&E::PRICE_OF_VEGITABLE_TOMATO_SALAD,    false};
const AddOnRow ButterAdOn      = {"ButterAdOn",      &G::unlockButter,            &G::butterBreakfastUpgraded,&E::PRICE_OF_VEGITABLE_LETTUCE_SALAD,  false};
const AddOnRow ChickenAdOn     = {"ChickenAdOn",     &G::unlockChicken,           &G::breadBreakfastUpgraded,&E::PRICE_OF_KITCHUP,                   false};
const AddOnRow PanCakeAdOn     = {"PanCakeAdOn",     &G::unlockPanCakeADon,       &G::panCakeUpgraded,       &E::PRICE_OF_SAUCE,                     false};

} // namespace AddOnRows

// Fallback for a class that names no row: its null keys give add-on tier 0 and dish tier 2, and
// its null price leaves priceOfItem alone.
const AddOnRow& AddOnStation::row() const {
    static const AddOnRow none{};
    return none;
}

void AddOnStation::DoActiveItems() { showByUnlockKey(); }

void AddOnStation::upgradeItem() {
    DoActiveItems();
    const AddOnRow& r = row();
    // Look holds pointers into the family's own fields, so writing through plateImage changes what
    // later clones show.
    const Look l = look();
    const int32_t t = addOnTier();
    const int32_t d = r.dishKey ? tierOf(*r.dishKey) : 2;
    // byDishTier has three entries and d is not range-checked here, so tierOf has to stay within 0
    // to 2. With no dish key and add-on tier 1 the sprite is byDishTier[2][1], which needs a list
    // of at least two.
    const std::vector<eng::Sprite>* plates = l.byDishTier[d];
    // Sprite lists are scene data: a short one keeps the current picture.
    if (plates && t < static_cast<int32_t>(plates->size()) && l.plateImage)
        *l.plateImage = (*plates)[static_cast<size_t>(t)];
    else
        eng::log::warn(r.member, " ", gameObject()->name, ": no plate sprite for tier ", t, " of dish tier ", d);
    // The station's own picture comes from a separate list, indexed by the add-on tier alone.
    if (l.raw && t < static_cast<int32_t>(l.raw->size())) {
        if (auto* img = gameObject()->getComponent<eng::Image>()) img->sprite = (*l.raw)[static_cast<size_t>(t)];
    } else {
        eng::log::warn(r.member, " ", gameObject()->name, ": no station look for tier ", t);
    }
    // The price is a pointer to a member function, so it needs the economy instance to be called
    // on; if either is null, the earlier price stays.
    if (r.price && ItemsEconomy::instance) priceOfItem = (ItemsEconomy::instance.get()->*r.price)();
}

// Members without a cutting or mixing run ignore the power-up.
void AddOnStation::activeInstantCooking() {
    if (row().timed) isInstantCookOn = true;
}

// A row without an add-on key counts as tier 0, the first sprite of each list.
int32_t AddOnStation::addOnTier() const {
    const AddOnRow& r = row();
    return r.addOnKey ? tierOf(*r.addOnKey) : 0;
}

void AddOnStation::hidePrompt() {
    if (Tutorial::instance) Tutorial::instance->offTutorial();
}

eng::Object* AddOnStation::makeClone(const eng::Sprite* shows) {
    eng::Object* self = gameObject();
    // The copy starts beside the station, under the same parent, and moves under the station only
    // once its picture is set.
    eng::Object* clone = eng::instantiate(self, self->parent(), self->position());
    clone->setRotationZ(0);
    const Look l = look();
    // Only the latest clone is remembered; the reference to an earlier one is overwritten and that
    // clone is not destroyed here.
    if (l.cloneObject) *l.cloneObject = clone;
    auto* img = clone->getComponent<eng::Image>();
    if (!shows) shows = l.plateImage;
    if (img && shows) img->sprite = *shows;
    // The clone copies the whole station, unlock effect included, so the effect is switched off on
    // the copy.
    if (auto* part = clone->getComponent<AddOnStation>(); part && part->unlockParticles)
        part->unlockParticles->setActive(false);
    clone->setParent(self, true);
    // Local scale is relative to the parent, so it is set after the clone has its new one.
    clone->setLocalScale(1.0f);
    if (img) {
        img->setNativeSize();
        // The clone must not catch the taps meant for the station it lies on.
        img->raycastTarget = false;
    }
    setPrice(clone);
    return clone;
}

// A blocked station returns before the prompt is hidden, so a refused tap leaves the tutorial on
// screen.
void AddOnStation::clickOnItem() {
    if (!isClickable) return;
    hidePrompt();
    handOver(makeClone(), true);
}

// Leaves out the isClickable test, so a station whose touch was disabled still serves.
void AddOnStation::autoServe() {
    hidePrompt();
    handOver(makeClone(), false);
}

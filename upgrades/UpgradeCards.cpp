// The card table. A stove card opens one more stove and makes the kind cook a
// second faster and burn three later; a plate card opens one more plate; a
// dish card raises the dish's price and moves its order picture to the next
// tier; a machine card makes a bigger batch a second faster; an add-on card
// and a serving-price card raise what customers pay; the cupcake card only
// counts. Everything a card does differently is a field of its row.
#include <deque>
#include <string>

#include "upgrades/UpgradeItems.h"

namespace {

using P = ProductsGame;
using T = TutorialPrice;

// The level fills both level slots of the row, so a locked stove names the same level that opens
// it. A stove with one purchase passes 0 as p2; that price is never shown, because
// updateStatusOfUpgrade() applies no tier above the number of purchases.
UpgradeCardRow stove(const char* name, const char* key, int32_t level, int32_t purchases, int32_t p1, int32_t p2,
                     const char* cook, const char* burn, const char* picture) {
    // The positional values are the name, the prefix of the saved keys, the level that opens the
    // card, the level it names while locked, the number of purchases and the prices by tier. The
    // third price can stay 0 since no stove has three purchases.
    UpgradeCardRow r{name, key, level, level, purchases, {p1, p2, 0}};
    r.numbers = CardNumbers::Stations;
    r.effect = CardEffect::CookAndBurn;
    r.value = cook;
    r.burn = burn;
    // shown only moves the target number on the card, while applied is what a purchase writes to
    // the economy. Here applied is 1, and upgradeClickedItem() adds 2 more for the burning time,
    // so changing applied moves both times.
    r.shown = {1, 1, 1};
    r.applied = {1, 1, 1};
    r.picture = picture;
    r.kind = "Stove";
    return r;
}

// A timer of 6 is displayed as going from 6 to 5 and is stored as 5 after the purchase.
// orderSprite may be nullptr: writeCatalogue() then writes no picture but still calls
// loadSprites(), because rebuildsCatalogue is set.
UpgradeCardRow machine(const char* name, const char* key, int32_t level, int32_t p1, int32_t p2, const char* time,
                       eng::Sprite ProductsGame::*orderSprite, const char* picture) {
    UpgradeCardRow r{name, key, level, level, 2, {p1, p2, 0}};
    r.numbers = CardNumbers::Stations;
    r.effect = CardEffect::TimeDown;
    r.value = time;
    r.shown = {1, 1, 1};
    r.applied = {1, 1, 1};
    r.orderSprite = orderSprite;
    r.rebuildsCatalogue = true;
    r.picture = picture;
    r.kind = "Machine";
    return r;
}

// Once this is set, pushGlass() hands the machine's glass pictures on to the price card, and
// awake() demands three glass pictures and a filled linkedCoinsCard. The row is taken and returned
// by value, so these wrappers can be nested in any order.
UpgradeCardRow linkedTo(UpgradeCardRow r, const char* priceCard) {
    r.linkedCard = priceCard;
    return r;
}

// An add-on: its price up by e(k); the order picture from the set its dish's tier picks, or its own list.
UpgradeCardRow addOn(const char* name, const char* key, int32_t level, int32_t notice, int32_t p1, int32_t p2,
                     const char* price, std::array<int32_t, 2> shown, std::array<int32_t, 2> added,
                     eng::Sprite ProductsGame::*orderSprite, const char* dishKey, const char* picture) {
    // level and notice are separate here: level picks the stored key that opens the card, notice
    // is only the number it names while locked. TomatoUpgrade has 3 and 2, so it opens once the
    // key of level 3 is set and gives 2 as its unlock level until then.
    UpgradeCardRow r{name, key, level, notice, 2, {p1, p2, 0}};
    r.numbers = CardNumbers::Dish;
    r.effect = CardEffect::Price;
    r.value = price;
    r.shown = {shown[0], shown[1], 0};
    r.applied = {added[0], added[1], 0};
    r.orderSprite = orderSprite;
    // With a dish key the picture comes from one of three sets, chosen by the dish's purchases.
    // With nullptr the card takes it from its own upgradeOrderImages, by its own tier.
    r.pictureSets = dishKey != nullptr;
    r.dishKey = dishKey;
    r.rebuildsCatalogue = true;
    r.picture = picture;
    r.kind = "Topping";
    return r;
}

// The machine's key prefix gets a prefix of its own in front, which keeps the two cards' purchases
// apart. For UNLOCK_LASSI_GLASSES_ the first machine purchase is stored as UNLOCK_LASSI_GLASSES_1
// and the first price purchase as UPGRADED_COINS_UNLOCK_LASSI_GLASSES_1.
UpgradeCardRow servingPrice(const char* name, const char* machineKey, int32_t level, int32_t p1, int32_t p2,
                            int32_t shown, int32_t added, const char* price, const char* picture) {
    // The rows keep bare pointers into these strings, so the strings must not move. A deque leaves
    // its elements in place when one is added at the end; a vector would relocate them as it grows
    // and leave earlier rows with dangling keys.
    static std::deque<std::string> keys;   // the joined keys live as long as the table
    keys.push_back(std::string("UPGRADED_COINS_") + machineKey);
    UpgradeCardRow r{name, keys.back().c_str(), level, level, 2, {p1, p2, 0}};
    r.numbers = CardNumbers::Dish;
    // With PriceFirst, upgradeClickedItem() raises the price before it stores the purchase key;
    // with Price it does so afterwards.
    r.effect = CardEffect::PriceFirst;
    r.value = price;
    r.shown = {shown, shown, 0};
    r.applied = {added, added, 0};
    r.picture = picture;
    r.kind = "Price";
    return r;
}

// No economy value is named, so applyTier() fills in only the quantities: 1 to 2 while the first
// purchase is on sale, 2 to 3 for the second. What a purchase leaves behind is its stored key,
// such as UNLOCK_PLATE_1, so a changed prefix would lose what players already bought.
UpgradeCardRow plate(const char* name, const char* key, int32_t level, int32_t purchases, int32_t p1, int32_t p2,
                     const char* picture) {
    UpgradeCardRow r{name, key, level, level, purchases, {p1, p2, 0}};
    r.numbers = CardNumbers::Stations;
    r.picture = picture;
    r.kind = "Plate";
    return r;
}

// quantityFrom is the left quantity and the right one is fixed at 1; both stay the same for every
// tier, unlike on a stove or plate card. shown and added are separate: DosaUpgrade displays a
// price 4 higher and its purchase adds 2.
UpgradeCardRow dish(const char* name, const char* key, int32_t level, int32_t p1, int32_t p2, int32_t quantityFrom,
                    std::array<int32_t, 2> shown, std::array<int32_t, 2> added, const char* price,
                    eng::Sprite ProductsGame::*orderSprite, const char* picture) {
    UpgradeCardRow r{name, key, level, level, 2, {p1, p2, 0}};
    r.numbers = CardNumbers::Dish;
    r.effect = CardEffect::Price;
    r.value = price;
    r.shown = {shown[0], shown[1], 0};
    r.applied = {added[0], added[1], 0};
    r.quantity = {quantityFrom, 1};
    r.orderSprite = orderSprite;
    r.rebuildsCatalogue = true;
    r.picture = picture;
    r.kind = "Recipe";
    return r;
}

// The special price holds only at this map level and only until the first purchase is stored;
// later tiers keep their listed price. keep matters to CoinsMinus alone: with 108 coins and a keep
// of 8 the price is 100, which leaves the player 8.
UpgradeCardRow withTutorial(UpgradeCardRow r, int32_t level, TutorialPrice price, int32_t keep = 0) {
    r.tutorialLevel = level;
    r.tutorial = price;
    r.keep = keep;
    return r;
}

// setPicture() then resizes the image to each sprite it puts in; without the flag the image's size
// is left as it is.
UpgradeCardRow nativeSized(UpgradeCardRow r) {
    r.nativeSize = true;
    return r;
}

// Rows are looked up by name and the first match wins, so their order is free but a repeated name
// would hide the later row. The texts are matched letter for letter: name against the game object,
// key against the saved settings, value and burn against the economy's property names. An unusual
// spelling therefore has to stay the same on both sides.
std::vector<UpgradeCardRow> buildRows() {
    std::vector<UpgradeCardRow> rows;
    auto add = [&rows](UpgradeCardRow r) { rows.push_back(r); };
    // The cake, egg and pancake stoves all write to these two values, so their purchases add up.
    // One purchase on the cake stove and one on the egg stove together take 2 off the cooking time
    // and add 6 to the burning time.
    const char* cakeCook = "TIMER_OF_COOKING_CAKE_STOVE";
    const char* cakeBurn = "TIMER_OF_BURNING_CAKE_STOVE";

    // --- stoves
    add(withTutorial(stove("SteakStoveUpgrade", "UNLOCK_PATTY_STOVE_", 1, 2, 100, 800, "TIMER_OF_COOKING_PATTY_STOVE",
                           "TIMER_OF_BURNING_PATTY_STOVE", "patty"),
                     3, T::CoinsMinus, 8));
    // At map level 5 a player with 60 coins sees 53 as the first price instead of the listed 200.
    add(withTutorial(stove("FishStoveUpgrade", "UNLOCK_FISH_STOVE_", 1, 2, 200, 800, "TIMER_OF_COOKING_FISH_STOVE",
                           "TIMER_OF_BURNING_FISH_STOVE", "sausage"),
                     5, T::CoinsMinus, 7));
    // keep stays at its default 0, since Zero does not read it. At map level 100 the first
    // purchase costs 0 and the second still costs 250.
    add(withTutorial(stove("CakeStoveUpgrade", "UNLOCK_CAKE_STOVE_", 1, 2, 150, 250, cakeCook, cakeBurn, "cake"), 100,
                     T::Zero));
    {
        // One purchase; complete it keeps the tier-1 number and shows picture 1 after the badge.
        UpgradeCardRow egg = nativeSized(withTutorial(
            stove("EggStoveUpgrade", "UNLOCK_EGG_STOVE_", 1, 1, 1500, 0, cakeCook, cakeBurn, "egg"), 100, T::Zero));
        // Without this the finished card would get purchases + 1 = 2 as its number. With 1,
        // pictureIndex() gives 0, and so changeStatusOfUpgradeItem(1) draws the first picture.
        egg.completeNumber = 1;
        // Applied after that draw, so the second picture is the one that stays.
        egg.completePicture = 1;
        add(egg);
    }
    add(nativeSized(withTutorial(
        stove("PancakeStoveUpgrade", "UNLOCK_PANCAKE_STOVE_", 1, 2, 1500, 3500, cakeCook, cakeBurn, "pancake"), 100,
        T::Zero)));
    add(stove("ShashlikStoveUpgrade", "UNLOCK_SHASHLIK_STOVE_", 21, 2, 400, 750, "TIMER_OF_COOKING_SHASHLIK_STOVE",
              "TIMER_OF_BURNING_SHASHLIK_STOVE", "shashlik"));
    add(stove("Chinies_Rice_StoveUpgrade", "UNLOCK_CHINIES_RICE_STOVE_", 21, 2, 400, 900,
              "TIMER_OF_COOKING_CHINIES_RICE_STOVE", "TIMER_OF_BURNING_CHINIES_RICE_STOVE", "fried_rice"));
    add(stove("DosaStoveUpgrade", "UNLOCK_DOSA_STOVE_", 1, 2, 2000, 3000, "TIMER_OF_COOKING_DOSA_STOVE",
              "TIMER_OF_BURNING_DOSA_STOVE", "dosa"));
    add(stove("BhajiStoveUpgrade", "UNLOCK_BHAJI_STOVE_", 1, 2, 2000, 3000, "TIMER_OF_COOKING_BHAJI_STOVE",
              "TIMER_OF_BURNING_BHAJI_STOVE", "bhaji"));
    add(stove("PooriStoveUpgrade", "UNLOCK_POORI_STOVE_", 1, 2, 2500, 4000, "TIMER_OF_COOKING_POORI_STOVE",
              "TIMER_OF_BURNING_POORI_STOVE", "poori"));
    add(stove("JalaibiStoveUpgrade", "UNLOCK_JALAIBI_STOVE_", 81, 2, 4800, 10000, "TIMER_OF_COOKING_JALAIBI_STOVE",
              "TIMER_OF_BURNING_JALAIBI_STOVE", "jalebi"));
    add(stove("KababStoveUpgrade", "UNLOCK_KABAB_STOVE_", 81, 2, 4900, 12500, "TIMER_OF_COOKING_KABAB_STOVE",
              "TIMER_OF_BURNING_KABAB_STOVE", "kebab"));
    add(stove("PrathaStoveUpgrade", "UNLOCK_PRATHA_STOVE_", 81, 2, 5200, 11900, "TIMER_OF_COOKING_PRATHA_STOVE",
              "TIMER_OF_BURNING_PRATHA_STOVE", "paratha"));
    add(withTutorial(stove("mandiMeatStoveUpgrade", "UNLOCK_MANDI_MEAT_STOVE_", 1, 2, 400, 1100,
                           "TIMER_OF_COOKING_MANDI_MEAT_STOVE", "TIMER_OF_BURNING_MANDI_MEAT_STOVE", "meat"),
                     3, T::CoinsMinus, 8));
    // The burning name is spelled this way because it has to equal a name in the economy's
    // property list; awake() logs an error and marks the card as not configured when no property
    // matches.
    add(withTutorial(stove("mandiRiceStoveUpgrade", "UNLOCK_RICE_COOKER_STOVE_", 1, 2, 400, 900,
                           "TIMER_OF_COOKING_RICE_STOVE", "TIMER_OF_BURNIG_RICE_STOVE", "rice"),
                     5, T::CoinsMinus, 7));
    add(withTutorial(stove("ShawarmaBreadStoveUpgrade", "UNLOCK_SHAWARMA_STOVE_", 1, 2, 400, 750,
                           "TIMER_OF_COOKING_SHAWARMA_STOVE", "TIMER_OF_BURNING_SHAWARMA_STOVE", "flatbread"),
                     3, T::CoinsMinus, 8));
    add(withTutorial(stove("ShawarmaMeatStoveUpgrade", "UNLOCK_SHAWARMA_MEAT_STOVE_", 1, 2, 400, 1000,
                           "TIMER_OF_COOKING_SHAWARMA_MEAT_STOVE", "TIMER_OF_BURNING_SHAWARMA_MEAT_STOVE", "shawarma"),
                     3, T::CoinsMinus, 8));

    // --- plates
    add(withTutorial(plate("PlatesUpgrade", "UNLOCK_PLATE_", 1, 2, 150, 550, "burger"), 4, T::CoinsMinus, 10));
    add(withTutorial(plate("FishPlatesUpgrade", "UNLOCK_FISH_PLATE_", 1, 2, 250, 550, "hotdog"), 6, T::CoinsMinus, 5));
    add(plate("OnionPlatesUpgrade", "UNLOCK_PLATE_ONION_", 1, 2, 2000, 3000, "onion"));
    // MarkerOnly shows the marker at map level 4 but leaves the first price at the listed 150.
    add(withTutorial(plate("CakePlatesUpgrade", "UNLOCK_CAKE_PLATE_", 1, 2, 150, 200, "cake_slice"), 4,
                     T::MarkerOnly));
    // One purchase, but no completeNumber as on the egg stove: the finished card gets the number 2
    // and so reaches its second picture through pictureIndex().
    add(nativeSized(withTutorial(plate("EggPlatesUpgrade", "UNLOCK_EGG_PLATE_", 1, 1, 1500, 0, "egg"), 4, T::Zero)));
    add(nativeSized(
        withTutorial(plate("PancakePlatesUpgrade", "UNLOCK_PANCAKE_PLATE_", 1, 1, 1500, 0, "pancake"), 4, T::Zero)));
    add(plate("PlatesScene2Upgrade", "UNLOCK_PLATE_SCENE_2_", 21, 2, 300, 550, "skewer"));
    add(plate("PlateRiceScene2Upgrade", "UNLOCK_PLATE_RICE_SCENE_2_", 21, 2, 300, 650, "fried_rice"));
    add(plate("DosaPlatesUpgrade", "UNLOCK_PLATE_DOSA_", 1, 2, 2500, 4000, "dosa"));
    add(plate("PooriPlatesUpgrade", "UNLOCK_PLATE_POORI_", 1, 2, 3000, 5000, "poori"));
    add(plate("JalaibiPlatesUpgrade", "UNLOCK_PLATE_JALAIBI_", 81, 2, 4300, 11000, "jalebi"));
    add(plate("SheeraPlatesUpgrade", "UNLOCK_PLATE_SHEERA_", 81, 2, 3000, 9500, "sheera"));
    add(plate("PrathaPlatesUpgrade", "UNLOCK_PLATE_PRATHA_", 81, 2, 5500, 11500, "paratha"));
    add(withTutorial(plate("MandiPlatesUpgrade", "UNLOCK_PLATE_MANDI_", 1, 2, 300, 650, "mandi"), 4, T::CoinsMinus, 10));
    add(withTutorial(plate("ShawarmaPlatesUpgrade", "UNLOCK_PLATE_SHAWARMA_", 1, 2, 300, 550, "wrap"), 4,
                     T::CoinsMinus, 10));

    // --- dishes
    add(dish("SteakUpgrade", "UPGRADED_MEAT_PATTY_", 1, 300, 800, 1, {2, 2}, {2, 2}, "PRICE_OF_PATTY", &P::SteakSprite,
             "patty"));
    {
        UpgradeCardRow fish = dish("FishUpgrade", "UPGRADED_MEAT_FISH_", 1, 300, 800, 1, {2, 2}, {2, 2}, "PRICE_OF_FISH",
                                   &P::fishSprite, "sausage");
        // Once both purchases are stored, writeCatalogue() also puts the card's squarePlate into
        // this field and rebuilds the list a second time.
        fish.completeSprite = &P::fishPlateSprite;
        add(fish);
    }
    add(dish("ShashlikUpgrade", "UPGRADED_MEAT_SHASHLIK_", 21, 350, 750, 1, {2, 2}, {2, 2}, "PRICE_OF_SHASHLIK",
             &P::shashlikSprite, "shashlik"));
    add(dish("Chinies_Rice_Upgrade", "UPGRADED_CHINIES_RICE_", 21, 350, 750, 1, {2, 2}, {2, 2},
             "PRICE_OF_CHINIES_RICE", &P::chinies_Rice_Sprite, "fried_rice"));
    add(dish("DosaUpgrade", "UPGRADED_DOSA_", 1, 2500, 4000, 4, {4, 4}, {2, 2}, "PRICE_OF_DOSA", &P::dosa, "dosa"));
    add(dish("BhajiUpgrade", "UPGRADED_BHAJI_", 1, 2000, 3000, 1, {2, 4}, {2, 4}, "PRICE_OF_BHAJI", &P::pooriBhaji,
             "bhaji"));
    add(dish("PooriUpgrade", "UPGRADED_POORI_", 1, 2000, 3000, 1, {4, 4}, {4, 4}, "PRICE_OF_POORI", &P::poori, "poori"));
    add(dish("JalaibiUpgrade", "UPGRADED_JALAIBI_", 81, 3300, 11500, 4, {8, 8}, {2, 2}, "PRICE_OF_JALAIBI", &P::jalaibi,
             "jalebi"));
    // The two steps differ: the first purchase adds 2 to the price and the second adds 4, so a
    // finished card has raised it by 6.
    add(dish("KababUpgrade", "UPGRADED_KABAB_", 81, 3300, 11000, 1, {4, 8}, {2, 4}, "PRICE_OF_KABAB", &P::kabab,
             "kebab"));
    add(dish("PrathaUpgrade", "UPGRADED_PRATHA_", 81, 4000, 11500, 1, {8, 8}, {4, 4}, "PRICE_OF_PRATHA", &P::pratha,
             "paratha"));
    add(dish("MandiRiceUpgrade", "UPGRADED_MANDI_RICE_", 1, 350, 750, 1, {2, 2}, {2, 2}, "PRICE_OF_MANDI_RICE",
             &P::mandiRice, "rice"));
    add(dish("MandiMeatUpgrade", "UPGRADED_MANDI_MEAT_", 1, 300, 650, 1, {2, 2}, {2, 2}, "PRICE_OF_MANDI_MEAT",
             &P::mandiMeat, "meat"));
    {
        UpgradeCardRow bread = dish("shawarmaBreadUpgrade", "UPGRADED_SHAWARMA_BREAD_", 1, 500, 900, 1, {2, 2}, {2, 2},
                                    "PRICE_OF_SHAWARMA_BREAD", &P::shawarmaBread, "flatbread");
        // The meat picture is taken from a second list with the same index as the bread picture,
        // so both lists need an entry for each state.
        bread.meatSprite = &P::shawarmaMeat;
        // Each purchase is stored a second time under this prefix with the same number: buying the
        // first tier sets UPGRADED_SHAWARMA_BREAD_1 and UPGRADED_SHAWARMA_MEAT_WITH_BREAD_1.
        bread.extraKey = "UPGRADED_SHAWARMA_MEAT_WITH_BREAD_";
        add(bread);
    }
    // The meat's order picture follows the bread card; this card only rebuilds the list.
    add(dish("shawarmaMeatUpgrade", "UPGRADED_SHAWARMA_MEAT_", 1, 350, 750, 1, {2, 2}, {2, 2},
             "PRICE_OF_SHAWARMA_MEAT", nullptr, "shawarma"));

    // --- machines
    add(linkedTo(withTutorial(machine("JuicerMachineUpgrade", "UNLOCK_JUICE_GLASSES_", 1, 350, 1100, "TIMER_OF_JUICER",
                                      &P::juiceSprite, "juice"),
                              8, T::CoinsMinus, 7),
                 "GlassCoinsUpgrade"));
    // This card, the coffee card and the pancake drink card below shorten the same timer as
    // JuicerMachineUpgrade. A purchase on one of them lowers the starting number that the others
    // display at their next refresh.
    add(withTutorial(machine("WafleMachineUpgrade", "UNLOCK_WAFLE_GLASSES_", 1, 150, 250, "TIMER_OF_JUICER",
                             &P::wafleSprite, "waffle"),
                     8, T::Zero));
    add(nativeSized(withTutorial(machine("CoffeeBreakfastUpdate", "UNLOCK_COFFEEBREAKFAST_GLASSES_", 1, 150, 300,
                                         "TIMER_OF_JUICER", &P::Drink3Glass, "coffee"),
                                 8, T::Zero)));
    add(nativeSized(withTutorial(machine("JuicerPancakeMachineUpgrade", "UNLOCK_DRINK_GLASSES_", 1, 100, 200,
                                         "TIMER_OF_JUICER", &P::Drink4Glass, "milk"),
                                 8, T::Zero)));
    // The tea and hummus cards have no order picture of their own: they only rebuild the list.
    add(withTutorial(machine("TurkishTeaUpgrade", "UNLOCK_COFFEE_CUP_", 1, 400, 1000, "TIMER_OF_COFFEE_MACHINE",
                             nullptr, "tea"),
                     8, T::CoinsMinus, 7));
    add(linkedTo(withTutorial(machine("CakeMakerUpgrade", "UPGRADE_CAKE_MAKER_", 1, 300, 1100, "TIMER_OF_CAKE_MAKING",
                                      &P::cakeSprite, "cake"),
                              7, T::CoinsMinus, 10),
                 "CakeCoinsUpgrade"));
    {
        UpgradeCardRow hummus = withTutorial(
            machine("HummusMakerUpgrade", "UPGRADE_HUMMUS_MAKING_", 1, 600, 900, "TIMER_OF_HUMMUS", nullptr, "hummus"),
            7, T::CoinsMinus, 10);
        // Each purchase also raises a stored bowl count that starts at 1 when missing, so the
        // first purchase stores 2 and the second 3.
        hummus.counter = CardCounter::HummusBowls;
        add(hummus);
    }
    add(linkedTo(machine("GolGappy_MakerUpgrade", "UPGRADE_GOL_GAPPY_MAKER_", 1, 2500, 4000,
                         "TIMER_OF_GOL_GAPPY_MAKING", &P::golGappy, "gol_gappa"),
                 "GolGappyCoinsUpgrade"));
    add(linkedTo(machine("Lassi_Chatti_Upgrade", "UNLOCK_LASSI_GLASSES_", 1, 2500, 4000, "TIMER_OF_CHATTI_LASSI",
                         &P::lassiGlass, "lassi"),
                 "LassiGlassCoinsUpgrade"));
    add(linkedTo(machine("SodaMachineUpgrade", "UNLOCK_JUICE_GLASSES_SODA_", 21, 400, 1000, "TIMER_OF_SODA_MACHINE",
                         &P::sodaSprite, "soda"),
                 "SodaGlassCoinsUpgrade"));
    add(linkedTo(machine("PieMakerUpgrade", "UPGRADE_PIE_MAKER_", 21, 400, 1100, "TIMER_OF_PIE_MAKING", &P::pieSprite,
                         "pie"),
                 "PieCoinsUpgrade"));
    add(linkedTo(machine("JuiceSugerCaneMachineUpgrade", "UNLOCK_JUICE_SUGER_CANE_GLASSES_", 81, 5000, 13500,
                         "TIMER_OF_JUICE_SUGER_CANE_MACHINE", &P::sugerCaneJuiceGlass, "sugar_cane"),
                 "SugerCaneJuiceCoinsUpgrade"));
    add(linkedTo(machine("TandoorUpgrade", "UPGRADE_TANDOOR_", 84, 4800, 14500, "TIMER_OF_TANDOOR", &P::nan, "naan"),
                 "NanCoinsUpgrade"));
    {
        // Three purchases, two seconds off each; no station reads it.
        UpgradeCardRow ice = machine("IceCreamMachineUpgrade", "UNLOCK_JUICE_GLASSES_ICE_CREAM_", 1, 400, 800,
                                     "TIMER_OF_ICE_CREAM", &P::juiceSprite, "ice_cream");
        // machine() set two purchases and a third price of 0, so the count, the prices and the
        // per-tier numbers have to be changed together. With three purchases awake() asks for four
        // card pictures and four order pictures.
        ice.purchases = 3;
        ice.prices = {400, 800, 1030};
        // Replaces the quantities otherwise taken from the tier number: the third tier would read
        // 3 to 4 and reads 2 to 3 instead.
        ice.quantityByTier = {{{1, 2}, {2, 3}, {2, 3}}};
        ice.shown = {2, 2, 1};
        ice.applied = {2, 2, 2};
        add(ice);
    }

    // --- add-ons
    const char* patty = "UPGRADED_MEAT_PATTY_";
    // This is the key of FishUpgrade, and the next two are those of ShashlikUpgrade and
    // Chinies_Rice_Upgrade. Add-ons test the dish's purchases under these prefixes, so a dish row
    // and its constant must change together; otherwise the add-on would stay on set 0.
    const char* fish = "UPGRADED_MEAT_FISH_";
    const char* shashlik = "UPGRADED_MEAT_SHASHLIK_";
    const char* friedRice = "UPGRADED_CHINIES_RICE_";
    const char* cake = "UPGRADED_MEAT_CAKE_";
    const char* egg = "UPGRADED_BREAKFAST_EGG_";
    // The tomato card shares this price with the berry, chocolate, egg and pancake add-ons below.
    // Each purchase on any of them adds 1 to the same value, so two cards with one purchase each
    // raise it by 2.
    const char* tomato = "PRICE_OF_VEGITABLE_TOMATO_SALAD";
    add(addOn("TomatoUpgrade", "UNLOCK_TOMATO_", 3, 2, 500, 800, tomato, {1, 1}, {1, 1}, &P::Mix_Vegi_Sprite, patty,
              "tomato"));
    add(addOn("Fries_L_Upgrade", "UNLOCK_LETTUCE_", 4, 3, 400, 700, "PRICE_OF_VEGITABLE_LETTUCE_SALAD", {1, 1}, {1, 1},
              &P::fries_L_Sprite, fish, "lettuce"));
    add(addOn("KitchupUpgrade", "UNLOCK_KITCHUP_", 5, 4, 500, 900, "PRICE_OF_KITCHUP", {1, 1}, {1, 1},
              &P::kitchupSprite, patty, "ketchup"));
    add(addOn("Sauce_R_Upgrade", "UNLOCK_SAUCE_", 7, 6, 600, 1000, "PRICE_OF_SAUCE", {1, 1}, {1, 1}, &P::Rice_S_Sprite,
              fish, "hotdog_sauce"));
    add(addOn("Onion_Mix_Salad_Upgrade", "UNLOCK_ONION_SALAD_", 23, 22, 400, 700, "PRICE_OF_ONION_MIX_SALAD", {1, 1},
              {1, 1}, &P::onion_Salad_Sprite, shashlik, "onion"));
    // The tier number is joined directly to the prefix, and this one has no underscore at its end:
    // the first purchase is stored as UNLOCK_CHINIES_RICE_SAUCE1. Adding an underscore would make
    // stored purchases unreadable.
    add(addOn("Chinies_Rice_Sauce_Upgrade", "UNLOCK_CHINIES_RICE_SAUCE", 24, 23, 500, 900, "PRICE_OF_CHINIES_RICE_SAUCE",
              {1, 1}, {1, 1}, &P::chinies_Rice_Sauce_Sprite, friedRice, "sauce"));
    add(addOn("BBQSauceUpgrade", "UNLOCK_BBQ_SAUCE_", 25, 24, 600, 1000, "PRICE_OF_BBQ_SAUCE", {1, 1}, {1, 1},
              &P::bbqSauceSprite, shashlik, "bbq"));
    add(addOn("Chinies_Rice_Salad_Upgrade", "UNLOCK_CHINIES_RICE_SALAD_", 27, 26, 500, 800, "PRICE_OF_CHINIES_RICE_SALAD",
              {1, 1}, {1, 1}, &P::chinies_Rice_Salad_Sprite, friedRice, "salad"));
    add(addOn("StrawbrryStoreUpgrade", "UNLOCK_STRWBRYYADON_", 3, 2, 100, 150, tomato, {1, 1}, {1, 1},
              &P::strabberySprite, cake, "strawberry"));
    add(addOn("PurpleBerryStoreUpgrade", "UNLOCK_PURPLEBERRYADON_", 3, 2, 100, 150, tomato, {1, 1}, {1, 1},
              &P::purpleBerrySprite, cake, "berry"));
    add(addOn("ChocolateStoreUpgrade", "UNLOCK_CHOCOLATEADON_", 3, 2, 100, 150, tomato, {1, 1}, {1, 1},
              &P::chocolateSprite, cake, "chocolate"));
    add(nativeSized(addOn("EggBreadStoreUpgrade", "UNLOCK_BREAD_", 3, 2, 100, 200, tomato, {1, 1}, {1, 1},
                          &P::eggBreadSprite, egg, "bread")));
    add(nativeSized(addOn("EggCheeseStoreUpgrade", "UNLOCK_BUTTER_", 3, 2, 100, 200, tomato, {1, 1}, {1, 1},
                          &P::eggCheeseSprite, egg, "butter")));
    add(nativeSized(addOn("EggChickenStoreUpgrade", "UNLOCK_CHIKEN_", 3, 2, 100, 200, tomato, {1, 1}, {1, 1},
                          &P::eggChickenSprite, egg, "chicken")));
    add(nativeSized(addOn("PancakeAdOnUpdate", "UNLOCK_PANCAKE_ADON_", 3, 2, 100, 200, tomato, {1, 1}, {1, 1},
                          &P::pancakeAddsOnsSprite, egg, "honey")));
    add(nativeSized(addOn("PancakePanStoreUpgrade", "UPGRADED_BREAKFAST_PANCAKE_", 3, 2, 500, 800, tomato, {1, 1},
                          {1, 1}, &P::pancakeSprite, egg, "pancake")));
    {
        // The mandi cards write set 0 and leave the rebuild to the next card that does one.
        UpgradeCardRow salad = addOn("MandiSaladUpgrade", "UNLOCK_MANDI_SALAD_", 25, 26, 500, 800, "PRICE_OF_MANDI_SALAD",
                                     {1, 1}, {1, 1}, &P::mandiSalad, nullptr, "salad");
        // addOn() switched the sets off because there is no dish key. Switched on again without
        // one, loadOrderImages() stays on upgradeOrder0Images, and awake() asks for that set
        // alone.
        salad.pictureSets = true;
        salad.rebuildsCatalogue = false;
        add(salad);
        UpgradeCardRow sauce = addOn("MandiSouceUpgrade", "UNLOCK_MANDI_SAUCE_", 27, 28, 600, 1000,
                                     "PRICE_OF_MANDI_SAUCE", {1, 1}, {1, 1}, &P::mandiSouce, nullptr, "sauce");
        sauce.pictureSets = true;
        sauce.rebuildsCatalogue = false;
        add(sauce);
    }
    add(addOn("ShawarmaSouceUpgrade", "UPGRADE_SHAWARMA_SAUCE_", 23, 24, 400, 700, "PRICE_OF_SHAWARMA_SAUCE", {4, 8},
              {2, 4}, &P::shawarmaSouce, nullptr, "sauce"));
    {
        UpgradeCardRow fries = addOn("ShawarmaFriesUpgrade", "UNLOCK_SHAWARMA_FRIES_", 24, 25, 400, 1000,
                                     "PRICE_OF_SHAWARMA_FRIES", {2, 4}, {2, 4}, &P::shawarmaFries, nullptr, "fries");
        // The same tier number is stored under this second prefix too, so one purchase sets both
        // UNLOCK_SHAWARMA_FRIES_1 and UNLOCK_SHAWARMA_PLATE_ONION_1.
        fries.extraKey = "UNLOCK_SHAWARMA_PLATE_ONION_";
        add(fries);
    }
    add(addOn("DosaSaladUpgrade", "UPGRADE_DOSA_SALAD_", 1, 1, 1700, 2500, "PRICE_OF_DOSA_SALAD", {2, 4}, {2, 4},
              &P::dosaSalad, nullptr, "salad"));
    add(addOn("DosaSauceUpgrade", "UNLOCK_DOSA_SAUCE_", 1, 1, 1500, 2000, "PRICE_OF_DOSA_SAUCE", {4, 2}, {4, 2},
              &P::dosaSauce, nullptr, "sauce"));
    add(addOn("PooriSaladUpgrade", "UNLOCK_POORI_SALAD_", 1, 1, 2000, 5000, "PRICE_OF_POORI_SALAD", {2, 4}, {2, 4},
              &P::pooriSalad, nullptr, "salad"));
    add(addOn("PooriSauceUpgrade", "UNLOCK_PORI_SAUCE_", 1, 1, 1700, 2500, "PRICE_OF_POORI_SAUCE", {4, 2}, {4, 2},
              &P::pooriSauce, nullptr, "sauce"));
    add(addOn("KheerUpgrade", "UPGRADE_KHEER_", 86, 86, 3000, 9500, "PRICE_OF_KHEER", {4, 8}, {2, 4}, &P::kheer, nullptr,
              "kheer"));
    add(addOn("PrathaSauceUpgrade", "UNLOCK_PRATHA_SAUCE_", 87, 87, 3600, 9000, "PRICE_OF_PRATHA_SAUCE", {8, 4},
              {4, 2}, &P::prathaSauce, nullptr, "sauce"));
    add(addOn("GulabJamanUpgrade", "UNLOCK_GULAB_JAMAN_", 90, 90, 3300, 10000, "PRICE_OF_GULAB_JAMAN", {8, 4}, {4, 2},
              &P::gulabJaman, nullptr, "gulab_jamun"));
    add(addOn("PrathaSaladUpgrade", "UNLOCK_PRATHA_SALAD_", 92, 92, 3200, 10800, "PRICE_OF_PRATHA_SALAD", {4, 8},
              {2, 4}, &P::prathaSalad, nullptr, "salad"));

    // --- the cupcake: three purchases that only count
    {
        // Built without a helper, since no economy value or order picture belongs to it. All three
        // prices are real here: 500, 800 and 950 for tiers 1 to 3.
        UpgradeCardRow cupcake{"CupCakeUpgrade", "UPGRADED_CUP_CAKE_", 1, 1, 3, {500, 800, 950}};
        cupcake.numbers = CardNumbers::Constant;
        // Constant numbers are copied from this table and not read from the economy. After one
        // purchase the card displays 15 to 23.
        cupcake.advantageByTier = {{{7, 15}, {15, 23}, {23, 30}}};
        cupcake.picture = "cupcake";
        cupcake.kind = "Cupcake";
        add(cupcake);
    }

    // --- serving prices
    {
        UpgradeCardRow hummus = servingPrice("HummusCoinsUpgrade", "UPGRADE_HUMMUS_MAKING_", 1, 300, 650, 2, 2,
                                             "PRICE_OF_HUMMUS", "hummus");
        // Its picture and the hummus order picture follow the bowl's look, written without a rebuild.
        hummus.counter = CardCounter::HummusLook;
        // The index comes from the hummasUpdateCounter setting and not from the tier: at 1 the
        // second picture is written. A purchase on this card raises that counter by one before the
        // refresh.
        hummus.orderSprite = &P::hummus;
        add(hummus);
    }
    add(servingPrice("SodaGlassCoinsUpgrade", "UNLOCK_JUICE_GLASSES_SODA_", 21, 600, 900, 2, 2,
                     "PRICE_OF_SODA_COLD_DRINK", "soda"));
    add(servingPrice("SugerCaneJuiceCoinsUpgrade", "UNLOCK_JUICE_SUGER_CANE_GLASSES_", 81, 3600, 10500, 8, 4,
                     "PRICE_OF_JUICE_SUGER_CANE", "sugar_cane"));
    add(servingPrice("NanCoinsUpgrade", "UPGRADE_TANDOOR_", 84, 4000, 12000, 8, 4, "PRICE_OF_NAN", "naan"));
    add(servingPrice("PieCoinsUpgrade", "UPGRADE_PIE_MAKER_", 21, 600, 900, 2, 2, "PRICE_OF_PIE", "pie"));
    add(servingPrice("CakeCoinsUpgrade", "UPGRADE_CAKE_MAKER_", 1, 600, 900, 2, 2, "PRICE_OF_CAKE", "cake"));
    // The juice machine names this card as its linked card. From the machine's first purchase on,
    // its glass replaces all of this card's pictures, so the card's own tiers then change the
    // price but not the picture.
    add(servingPrice("GlassCoinsUpgrade", "UNLOCK_JUICE_GLASSES_", 1, 600, 900, 2, 2, "PRICE_OF_COLD_DRINK", "juice"));
    add(servingPrice("GolGappyCoinsUpgrade", "UPGRADE_GOL_GAPPY_MAKER_", 1, 3000, 5800, 4, 4, "PRICE_OF_GOL_GAPPY",
                     "gol_gappa"));
    add(servingPrice("LassiGlassCoinsUpgrade", "UNLOCK_LASSI_GLASSES_", 1, 3000, 5800, 4, 4, "PRICE_OF_LASSI_GLASS",
                     "lassi"));
    return rows;
}

} // namespace

// The table is built on the first call and is constant afterwards, so pointers to its rows stay
// valid and cards can keep them.
const std::vector<UpgradeCardRow>& upgradeCardRows() {
    static const std::vector<UpgradeCardRow> rows = buildRows();
    return rows;
}

// Compares the full text, including upper and lower case, and returns a row the caller does not
// own. An unknown name gives nullptr, which leaves the card without a row; awake() reports it and
// the refresh does nothing.
const UpgradeCardRow* upgradeCardRow(const std::string& name) {
    for (const UpgradeCardRow& r : upgradeCardRows())
        if (name == r.name) return &r;
    return nullptr;
}

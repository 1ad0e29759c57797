// The card table. A stove card opens one more stove and makes the kind cook a
// second faster and burn three later; a plate card opens one more plate; a
// dish card raises the dish's price and moves its order picture to the next
// tier. Everything a card does differently is a field of its row.
#include <string>

#include "upgrades/UpgradeItems.h"

namespace {

using P = ProductsGame;
using T = TutorialPrice;

UpgradeCardRow stove(const char* name, const char* key, int32_t level, int32_t purchases, int32_t p1, int32_t p2,
                     const char* cook, const char* burn, const char* picture) {
    UpgradeCardRow r{name, key, level, level, purchases, {p1, p2, 0}};
    r.numbers = CardNumbers::Stations;
    r.effect = CardEffect::CookAndBurn;
    r.value = cook;
    r.burn = burn;
    r.applied = {1, 1, 1};
    r.picture = picture;
    r.kind = "Stove";
    return r;
}

UpgradeCardRow plate(const char* name, const char* key, int32_t level, int32_t purchases, int32_t p1, int32_t p2,
                     const char* picture) {
    UpgradeCardRow r{name, key, level, level, purchases, {p1, p2, 0}};
    r.numbers = CardNumbers::Stations;
    r.picture = picture;
    r.kind = "Plate";
    return r;
}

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

UpgradeCardRow withTutorial(UpgradeCardRow r, int32_t level, TutorialPrice price, int32_t keep = 0) {
    r.tutorialLevel = level;
    r.tutorial = price;
    r.keep = keep;
    return r;
}

UpgradeCardRow nativeSized(UpgradeCardRow r) {
    r.nativeSize = true;
    return r;
}

std::vector<UpgradeCardRow> buildRows() {
    std::vector<UpgradeCardRow> rows;
    auto add = [&rows](UpgradeCardRow r) { rows.push_back(r); };
    const char* cakeCook = "TIMER_OF_COOKING_CAKE_STOVE";
    const char* cakeBurn = "TIMER_OF_BURNING_CAKE_STOVE";

    // --- stoves
    add(withTutorial(stove("SteakStoveUpgrade", "UNLOCK_PATTY_STOVE_", 1, 2, 100, 800, "TIMER_OF_COOKING_PATTY_STOVE",
                           "TIMER_OF_BURNING_PATTY_STOVE", "patty"),
                     3, T::CoinsMinus, 8));
    add(withTutorial(stove("FishStoveUpgrade", "UNLOCK_FISH_STOVE_", 1, 2, 200, 800, "TIMER_OF_COOKING_FISH_STOVE",
                           "TIMER_OF_BURNING_FISH_STOVE", "sausage"),
                     5, T::CoinsMinus, 7));
    add(withTutorial(stove("CakeStoveUpgrade", "UNLOCK_CAKE_STOVE_", 1, 2, 150, 250, cakeCook, cakeBurn, "cake"), 100,
                     T::Zero));
    {
        // One purchase; complete it keeps the tier-1 number and shows picture 1 after the badge.
        UpgradeCardRow egg = nativeSized(withTutorial(
            stove("EggStoveUpgrade", "UNLOCK_EGG_STOVE_", 1, 1, 1500, 0, cakeCook, cakeBurn, "egg"), 100, T::Zero));
        egg.completeNumber = 1;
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
    add(withTutorial(plate("CakePlatesUpgrade", "UNLOCK_CAKE_PLATE_", 1, 2, 150, 200, "cake_slice"), 4,
                     T::MarkerOnly));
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
        bread.meatSprite = &P::shawarmaMeat;
        bread.extraKey = "UPGRADED_SHAWARMA_MEAT_WITH_BREAD_";
        add(bread);
    }
    // The meat's order picture follows the bread card; this card only rebuilds the list.
    add(dish("shawarmaMeatUpgrade", "UPGRADED_SHAWARMA_MEAT_", 1, 350, 750, 1, {2, 2}, {2, 2},
             "PRICE_OF_SHAWARMA_MEAT", nullptr, "shawarma"));
    return rows;
}

} // namespace

const std::vector<UpgradeCardRow>& upgradeCardRows() {
    static const std::vector<UpgradeCardRow> rows = buildRows();
    return rows;
}

const UpgradeCardRow* upgradeCardRow(const std::string& name) {
    for (const UpgradeCardRow& r : upgradeCardRows())
        if (name == r.name) return &r;
    return nullptr;
}

// Item prices and machine times: stored key, configured default, setters.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/ItemsEconomy.h"
#include "platform/Settings.h"
#include "platform/World.h"
#include "tests/foundation/EconomyFixture.h"

namespace {

// Each key is written out by hand because it can't be derived from the property name:
// PRICE_OF_FISH is stored under priceOfSausages, PRICE_OF_SHAKE_DRINK under priceOfShakeGlass, and
// some keys end in an underscore while others don't.
struct Expected {
    const char* property;
    // Compared as exact text, so letter case and a trailing underscore count. A key need not be
    // unique: TIMER_OF_COFFEE_MACHINE and TIMER_OF_JUICE_SUGER_CANE_MACHINE both use
    // timerOfSugerCaneMachine_.
    const char* key;
};

// Every property with the stored key it reads and writes.
const std::vector<Expected> expectedProperties = {
    {"PRICE_OF_GULAB_JAMAN", "priceOfGulabJaman_"},
    {"PRICE_OF_HUMMUS", "priceOfHummus"},
    {"PRICE_OF_PATTY_BUN", "priceOfPattyBun"},
    {"PRICE_OF_VEGITABLE_LETTUCE_SALAD", "priceOfVegitable_LEmon_Salad"},
    {"PRICE_OF_CHINIES_RICE_SALAD", "priceOfChinies_Rice_Salad"},
    {"PRICE_OF_VEGITABLE_TOMATO_SALAD", "priceOfVegitable_Tomato_Salad"},
    {"PRICE_OF_ONION_MIX_SALAD", "priceOfOnion_Mix_Salad"},
    {"PRICE_OF_SAUCE", "priceOfSauce_"},
    {"PRICE_OF_CHINIES_RICE_SAUCE", "priceOfChinies_Rice_Sauce_"},
    {"PRICE_OF_KITCHUP", "priceOfKitchup_"},
    {"PRICE_OF_BBQ_SAUCE", "priceOfBBQSauce_"},
    {"PRICE_OF_PATTY_BUN_SAUCE", "priceOfPattyBunSauce"},
    {"PRICE_OF_HOT_DOG", "priceOfHotDog"},
    {"PRICE_OF_HOT_DOG_SAUCE", "priceOfHotDogSauce"},
    {"PRICE_OF_COLD_DRINK", "priceOfColdDrink"},
    {"PRICE_OF_BREAKFAST_COLD_DRINK", "priceOfBreakfastColdDrink"},
    {"PRICE_OF_Hot_Tea", "priceOfHotTea"},
    {"PRICE_OF_SODA_COLD_DRINK", "priceOfSodaColdDrink"},
    {"PRICE_OF_SHAKE_DRINK", "priceOfShakeGlass"},
    {"PRICE_OF_ICE_CREAM", "priceOfIceCream"},
    {"PRICE_OF_FRIES", "priceOfFries"},
    {"PRICE_OF_CAKE", "priceOfCake"},
    {"PRICE_OF_RICE", "priceOfRices"},
    {"PRICE_OF_NOODLES", "priceOfNoodles"},
    {"PRICE_OF_PATTY", "priceOfPatty"},
    {"PRICE_OF_SHASHLIK", "priceOfShashlik"},
    {"PRICE_OF_FISH", "priceOfSausages"},
    {"PRICE_OF_CHINIES_RICE", "priceOfChiniesRice"},
    {"PRICE_OF_ICE_CREAM_TOPPINGS", "priceOfIceCreamTopping"},
    {"PRICE_OF_DONUT_TOPPINGS", "priceOfDonutTopping"},
    {"PRICE_OF_CUP_CAKE_SYRUP", "priceOfCupCakeSyrup"},
    {"PRICE_OF_CUP_CAKE", "priceOfCupCake"},
    {"PRICE_OF_PUDDING", "priceOfPudding"},
    {"PRICE_OF_PIE", "priceOfPie"},
    {"PRICE_OF_PASTRIE", "priceOfPastrie"},
    {"PRICE_OF_DONUT", "priceOfDonut"},
    {"PRICE_OF_DONUT_SYRUP", "priceOfDonutSyrup"},
    {"PRICE_OF_GOL_GAPPY", "priceOfGolGappy_"},
    {"PRICE_OF_LASSI_GLASS", "priceOfLassiGlass_"},
    {"PRICE_OF_BHAJI", "priceOfBhaji_"},
    {"PRICE_OF_POORI", "priceOfPoori_"},
    {"PRICE_OF_DOSA", "priceOfDosa_"},
    {"PRICE_OF_DOSA_SALAD", "priceOfDosaSalad_"},
    {"PRICE_OF_DOSA_SAUCE", "priceOfDosaSauce_"},
    {"PRICE_OF_POORI_SAUCE", "priceOfPooriSauce_"},
    {"PRICE_OF_POORI_SALAD", "priceOfPooriSalad_"},
    {"PRICE_OF_PRATHA", "priceOfPratha_"},
    {"PRICE_OF_PRATHA_SAUCE", "priceOfPrathaSauce_"},
    {"PRICE_OF_MANDI_SAUCE", "priceOfMandiSouce"},
    {"PRICE_OF_PRATHA_SALAD", "priceOfPrathaSalad_"},
    {"PRICE_OF_MANDI_SALAD", "priceOfMandiSalad"},
    {"PRICE_OF_JUICE_SUGER_CANE", "priceOfJuiceSugerCane_"},
    {"PRICE_OF_COFFEE", "priceOfCoffee"},
    {"PRICE_OF_MANDI_RICE", "priceOfMandiRice"},
    {"PRICE_OF_NAN", "priceOfNan_"},
    {"PRICE_OF_KABAB", "priceOfKabab_"},
    {"PRICE_OF_MANDI_MEAT", "priceOfMandiMeat"},
    {"PRICE_OF_KHEER", "priceOfKheer_"},
    {"PRICE_OF_SHAWARMA_SAUCE", "priceOfShawarmaRedSouce"},
    {"PRICE_OF_SHAWARMA_FRIES", "priceOfShawarmaFries"},
    {"PRICE_OF_JALAIBI", "priceOfJalaibi_"},
    {"PRICE_OF_SHAWARMA_MEAT", "priceOfShawarmaMeat"},
    {"PRICE_OF_SHAWARMA_BREAD", "priceOfShawarmaBread"},
    {"TIMER_OF_GOL_GAPPY_MAKING", "timerOfGolGappyMaking"},
    {"TIMER_OF_HUMMUS", "timerOfHummusMachine"},
    {"TIMER_OF_ICE_CREAM", "timerOfIceCream"},
    {"TIMER_OF_TeaMaker", "timerOfTeaMaker"},
    {"TIMER_OF_COOKING_STOVE", "timerOfCookingStove"},
    {"TIMER_OF_BURNING_STOVE", "timerOfBurnStove"},
    {"TIMER_OF_COOKING_OVEN", "timerOfCookingOven"},
    {"TIMER_OF_BURNING_OVEN", "timerOfBurningOven"},
    {"TIMER_OF_COOKING_PATTY_STOVE", "timerOfCookingPattyStove"},
    {"TIMER_OF_COOKING_SHASHLIK_STOVE", "timerOfCookingShashlikStove"},
    {"TIMER_OF_COOKING_CAKE_STOVE", "timerOfCookingCakeStove"},
    {"INSTANT_COOKING_TIME", "instantCookingTimeOfStove"},
    {"TIMER_OF_BURNING_PATTY_STOVE", "timerOfBurningPattyStove"},
    {"TIMER_OF_BURNING_CAKE_STOVE", "timerOfBurningCakeStove"},
    {"TIMER_OF_BURNING_SHASHLIK_STOVE", "timerOfBurningShashlikStove"},
    {"TIMER_OF_COOKING_FISH_STOVE", "timerOfCookingFishStove"},
    {"TIMER_OF_COOKING_CHINIES_RICE_STOVE", "timerOfCookingChiniesRiceStove"},
    {"TIMER_OF_BURNING_CHINIES_RICE_STOVE", "timerOfBurningChiniesRiceStove"},
    {"TIMER_OF_BURNING_FISH_STOVE", "timerOfBurningFishStove"},
    {"TIMER_OF_JUICER", "timerOfJuicer"},
    {"TIMER_OF_WAFLE", "timerOfWafle"},
    {"TIMER_OF_SODA_MACHINE", "timerOfSOdaMachine"},
    {"TIMER_OF_FRYER", "timerOfFryer"},
    {"TIMER_OF_CAKE_MAKING", "timerOfCakeMaking"},
    {"TIMER_OF_PIE_MAKING", "timerOfPieMaking"},
    {"TIMER_OF_CHATTI_LASSI", "timerOfChattiLasi_"},
    {"TIMER_OF_COOKING_BHAJI_STOVE", "timerOfCookingBhajiStove_"},
    {"TIMER_OF_BURNING_BHAJI_STOVE", "timerOfBurningBhajiStove_"},
    {"TIMER_OF_COOKING_POORI_STOVE", "timerOfCookingPooriStove_"},
    {"TIMER_OF_BURNING_POORI_STOVE", "timerOfBurningPooriStove_"},
    {"TIMER_OF_COOKING_DOSA_STOVE", "timerOfCookingDosaStove_"},
    {"TIMER_OF_BURNING_DOSA_STOVE", "timerOfBurningDosaStove_"},
    {"TIMER_OF_BURNING_JALAIBI_STOVE", "timerOfBurningJalaibiStove_"},
    {"TIMER_OF_COOKING_JALAIBI_STOVE", "timerOfCookingJalaibiStove_"},
    {"TIMER_OF_COOKING_SHAWARMA_MEAT_STOVE", "timerOfCookingShawarmaMeatStove"},
    {"TIMER_OF_JUICE_SUGER_CANE_MACHINE", "timerOfSugerCaneMachine_"},
    {"TIMER_OF_BURNING_SHAWARMA_MEAT_STOVE", "timerOfBurningShawarmaMeatStove"},
    {"TIMER_OF_COOKING_SHAWARMA_STOVE", "timerOfCookingShawarmaStove"},
    {"TIMER_OF_BURNING_SHAWARMA_STOVE", "timerOfBurningShawarmaStove"},
    {"TIMER_OF_COFFEE_MACHINE", "timerOfSugerCaneMachine_"},
    {"TIMER_OF_TANDOOR", "timerOfTandoor"},
    {"TIMER_OF_COOKING_KABAB_STOVE", "timerOfCookingKababStove_"},
    {"TIMER_OF_COOKING_MANDI_MEAT_STOVE", "timerOfCookingMandiMeatStove"},
    {"TIMER_OF_BURNING_KABAB_STOVE", "timerOfBurningKababStove_"},
    {"TIMER_OF_BURNING_MANDI_MEAT_STOVE", "timerOfBurningMandiMeatStove"},
    {"TIMER_OF_COOKING_PRATHA_STOVE", "timerOfCookingPrathaStove_"},
    {"TIMER_OF_COOKING_RICE_STOVE", "timerOfCookingMandiRiceCookerStove"},
    {"TIMER_OF_BURNIG_RICE_STOVE", "timerOfBurningMandiRiceCookerStove"},
    {"TIMER_OF_BURNING_PRATHA_STOVE", "timerOfBurningPrathaStove_"},
};

using PricesAndTimers = krtest::EconomyFixture;

} // namespace

// Indexes the class's own rows by property name, then compares them with the table in both
// directions: the loop finds each expected row, and the equal sizes at the end rule out a row the
// table doesn't know, as long as the table repeats no name.
TEST_F(PricesAndTimers, EveryPropertyUsesItsKey) {
    const auto& rows = ItemsEconomy::propertyRows();
    std::map<std::string, std::string> actual;
    // emplace keeps the first entry when a name comes twice, so a repeated property would leave
    // the map smaller than the rows. The map goes by name and not by key, since two rows share a
    // key.
    for (const auto& r : rows) actual.emplace(r.name, *r.key);
    ASSERT_EQ(actual.size(), rows.size());
    EXPECT_EQ(rows.size(), 112u);
    for (const auto& e : expectedProperties) {
        auto it = actual.find(e.property);
        // Has to stop the test on a miss, because the next line dereferences the iterator.
        ASSERT_NE(it, actual.end()) << e.property;
        EXPECT_EQ(it->second, e.key) << e.property;
    }
    EXPECT_EQ(rows.size(), expectedProperties.size());
}

// Works in two passes, and the first must finish before anything is stored. Coffee and sugar cane
// share one key, so in a single loop the 41 left by the earlier of the two would be read where the
// later one's default is expected.
TEST_F(PricesAndTimers, DefaultsUntilStoredThenTheStoredValueEvenZero) {
    for (const auto& r : ItemsEconomy::propertyRows()) {
        // defaultField and get are pointers to members, applied to the fixture's object. The
        // getter call needs its extra parentheses because () binds tighter than ->*.
        const int32_t def = economy->*r.defaultField;
        EXPECT_EQ((economy->*r.get)(), def) << r.name << " reads its default on an empty store";
        // Skipped only after the default has been compared, so this row is spared nothing but the
        // check for a value above zero.
        if (r.name == std::string("INSTANT_COOKING_TIME")) continue;
        EXPECT_GT(def, 0) << r.name << " has a configured default";
    }
    for (const auto& r : ItemsEconomy::propertyRows()) {
        const int32_t def = economy->*r.defaultField;
        // A stored 0 is a real value. A getter that took 0 to mean "nothing stored" would return
        // the default here.
        eng::Settings::setInt(*r.key, 0);
        EXPECT_EQ((economy->*r.get)(), 0) << r.name << ": a stored 0 stays 0";
        // The getter must not write what it read back into the field, or the default would be lost
        // once the key is deleted.
        EXPECT_EQ(economy->*r.defaultField, def) << r.name << ": reading changes nothing";
        // This value goes straight into the settings, past the setter, so only a getter that reads
        // the store again can return 41 after having returned 0.
        eng::Settings::setInt(*r.key, 41);
        EXPECT_EQ((economy->*r.get)(), 41) << r.name << ": nothing cached";
    }
}

// A property is a pair of overloads with one name: with an argument it sets, without one it gets.
// The setter has two targets, the stored key and the default field, and each is read back
// separately because the getter alone can't show which of them answered.
TEST_F(PricesAndTimers, SetterWritesTheDefaultFieldAndTheKey) {
    economy->PRICE_OF_FISH(7);
    EXPECT_EQ(economy->PRICE_OF_FISH(), 7);
    // The fallback of -1 differs from the 7 written, so a missing key can't pass for a stored
    // value.
    EXPECT_EQ(eng::Settings::getInt("priceOfSausages", -1), 7);
    EXPECT_EQ(economy->priceOfFish, 7);

    economy->TIMER_OF_COOKING_PATTY_STOVE(0);
    EXPECT_EQ(economy->TIMER_OF_COOKING_PATTY_STOVE(), 0);
    // With the key gone the getter falls back to the field. The defaults test demands a value
    // above zero for this property, so a 0 here shows that the setter replaced the field as well.
    eng::Settings::deleteKey("timerOfCookingPattyStove");
    EXPECT_EQ(economy->TIMER_OF_COOKING_PATTY_STOVE(), 0) << "the default field took the value too";

    // A negative number goes through as it is, with no clamping. The field says Salad_Tomato where
    // the key says Tomato_Salad, so a search for one spelling misses the other.
    economy->PRICE_OF_VEGITABLE_TOMATO_SALAD(-3);
    EXPECT_EQ(economy->priceOfVegitable_Salad_Tomato, -3);
    EXPECT_EQ(eng::Settings::getInt("priceOfVegitable_Tomato_Salad", 0), -3);
    EXPECT_EQ(economy->PRICE_OF_VEGITABLE_TOMATO_SALAD(), -3);
}

// Both properties resolve to the key timerOfSugerCaneMachine_, so setting either changes both: 12
// written through coffee is read through sugar cane, then 4 written through sugar cane is read
// through coffee.
TEST_F(PricesAndTimers, CoffeeAndSugarCaneMachinesShareOneTime) {
    EXPECT_EQ(economy->TIMER_OF_COFFEE_MACHINE(), economy->TIMER_OF_JUICE_SUGER_CANE_MACHINE());
    economy->TIMER_OF_COFFEE_MACHINE(12);
    EXPECT_EQ(economy->TIMER_OF_JUICE_SUGER_CANE_MACHINE(), 12);
    EXPECT_EQ(eng::Settings::getInt("timerOfSugerCaneMachine_", 0), 12);
    economy->TIMER_OF_JUICE_SUGER_CANE_MACHINE(4);
    EXPECT_EQ(economy->TIMER_OF_COFFEE_MACHINE(), 4);
    EXPECT_EQ(economy->timerOfSugerCaneMachine, 4);
}

TEST_F(PricesAndTimers, OddlyNamedDefaultFieldsBackTheirProperties) {
    struct Case {
        const char* property;
        // A pointer to member names the field itself. Comparing values instead would let a row
        // with the wrong field pass whenever two defaults happen to be equal.
        int32_t ItemsEconomy::*field;
    };
    const std::vector<Case> cases = {
        {"PRICE_OF_VEGITABLE_TOMATO_SALAD", &ItemsEconomy::priceOfVegitable_Salad_Tomato},
        {"PRICE_OF_SHAKE_DRINK", &ItemsEconomy::priceOfShakeMachine},
        {"PRICE_OF_NOODLES", &ItemsEconomy::priceOfNoodle},
        {"TIMER_OF_BURNIG_RICE_STOVE", &ItemsEconomy::timerOfBurningMandiRiceCookerStove},
        {"TIMER_OF_BURNING_BHAJI_STOVE", &ItemsEconomy::timerOfBurningbhajiStove},
        {"PRICE_OF_Hot_Tea", &ItemsEconomy::priceOfHotTea},
        {"TIMER_OF_TeaMaker", &ItemsEconomy::timerOfTeaMaker},
    };
    for (const auto& c : cases) {
        // Without this flag a property missing from the rows would compare nothing, and its case
        // would pass.
        bool found = false;
        for (const auto& r : ItemsEconomy::propertyRows())
            if (r.name == std::string(c.property)) {
                found = true;
                EXPECT_EQ(r.defaultField, c.field) << c.property;
            }
        EXPECT_TRUE(found) << c.property;
    }
}

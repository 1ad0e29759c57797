/*
 * Two macro lists drive the prices and times: the first becomes one plain integer field per entry,
 * the second a getter and setter overload per property, tying a settings key to the default field
 * behind it. Adding a price or time therefore takes an entry in the first list, a row in the
 * second and a key field in GameConstants, or the class does not compile. The level fields are
 * filled separately through initializeData, which takes a job whole or leaves them as they were.
 * Currency and boost totals live in the settings too, but their setters add to the stored amount,
 * unlike the price setters, which replace it.
 */
#pragma once
// The long-lived economy object: the loaded level (targets, kitchen, unlocks,
// customer order lists), every item price and machine time, and the currency
// and boost store. Stored settings are the truth; fields named like a total
// only mirror the last value written.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/GameConstants.h"
#include "platform/Json.h"
#include "platform/World.h"

// clang-format off
// Configured defaults: the value a price (coins) or time (seconds) has until
// something stores it. Times stay above what all upgrade cuts together take off.
#define KR_ECONOMY_DEFAULTS(X) \
    X(priceOfGulabJaman, 6) \
    X(priceOfHummus, 12) \
    X(priceOfPattyBun, 2) \
    X(priceOfVegitable_Lettuce_Salad, 3) \
    X(priceOfChinies_Rice_Salad, 3) \
    X(priceOfVegitable_Salad_Tomato, 3) \
    X(priceOfOnion_Mix_Salad, 3) \
    X(priceOfSauce, 2) \
    X(priceOfChinies_Rice_Sauce, 2) \
    X(priceOfKitchup, 2) \
    X(priceOfBBQ_Sauce, 2) \
    X(priceOfPattyBunSauce, 2) \
    X(priceOfHotDog, 2) \
    X(priceOfHotDogSauce, 2) \
    X(priceOfColdDrink, 8) \
    X(priceOfBreakfastColdDrink, 8) \
    X(priceOfHotTea, 8) \
    X(priceOfSodaColdDrink, 9) \
    X(priceOfShakeMachine, 10) \
    X(priceOfIceCream, 10) \
    X(priceOfFries, 6) \
    X(priceOfCake, 10) \
    X(priceOfRice, 10) \
    X(priceOfNoodle, 10) \
    X(priceOfPatty, 10) \
    X(priceOfShashlik, 11) \
    X(priceOfFish, 10) \
    X(priceOfChiniesRice, 11) \
    X(priceOfIceCreamTopping, 2) \
    X(priceOfDonutTopping, 2) \
    X(priceOfCupCakeSyrup, 2) \
    X(priceOfCupCake, 8) \
    X(priceOfPudding, 8) \
    X(priceOfPie, 10) \
    X(priceOfPastrie, 8) \
    X(priceOfDonut, 8) \
    X(priceOfDonutSyrup, 2) \
    X(priceOfGolGappy, 9) \
    X(priceOfLassiGlass, 9) \
    X(priceOfBhaji, 4) \
    X(priceOfPoori, 11) \
    X(priceOfDosa, 12) \
    X(priceOfDosaSalad, 3) \
    X(priceOfDosaSauce, 3) \
    X(priceOfPooriSauce, 3) \
    X(priceOfPooriSalad, 3) \
    X(priceOfPratha, 12) \
    X(priceOfPrathaSauce, 3) \
    X(priceOfMandiSouce, 3) \
    X(priceOfPrathaSalad, 3) \
    X(priceOfMandiSalad, 3) \
    X(priceOfJuiceSugerCane, 10) \
    X(priceOfCoffee, 9) \
    X(priceOfMandiRice, 12) \
    X(priceOfNan, 8) \
    X(priceOfKabab, 5) \
    X(priceOfMandiMeat, 6) \
    X(priceOfKheer, 7) \
    X(priceOfShawarmaRedSouce, 3) \
    X(priceOfShawarmaFries, 4) \
    X(priceOfJalaibi, 12) \
    X(priceOfShawarmaMeat, 6) \
    X(priceOfShawarmaBread, 12) \
    X(timerOfgolGappyMaking, 6) \
    X(timerOfHummusMachine, 7) \
    X(timerOfIceCream, 6) \
    X(timerOfTeaMaker, 6) \
    X(timerOfCookingStove, 5) \
    X(timerOfBurnStove, 8) \
    X(timerOfCookingOven, 6) \
    X(timerOfBurnOven, 9) \
    X(timerOfCookingPattyStove, 5) \
    X(timerOfCookingShashlikStove, 5) \
    X(timerOfCookingCakeStove, 7) \
    X(instantCookingTime, 0) \
    X(timerOfBurningPattyStove, 8) \
    X(timerOfBurningCakeStove, 8) \
    X(timerOfBurningShashlikStove, 8) \
    X(timerOfCookingFishStove, 5) \
    X(timerOfCookingChiniesRiceStove, 5) \
    X(timerOfBurningChiniesRiceStove, 8) \
    X(timerOfBurningFishStove, 8) \
    X(timerOfJuicer, 10) \
    X(timerOfWafle, 6) \
    X(timerOfSodaMachine, 6) \
    X(timerOfFryer, 6) \
    X(timerOfCakeMaking, 7) \
    X(timerOfPieMaking, 7) \
    X(timerOfChattiLasi, 6) \
    X(timerOfCookingBhajiStove, 5) \
    X(timerOfBurningbhajiStove, 8) \
    X(timerOfCookingPooriStove, 5) \
    X(timerOfBurningPooriStove, 8) \
    X(timerOfCookingDosaStove, 5) \
    X(timerOfBurningDosaStove, 8) \
    X(timerOfBurningJalaibiStove, 8) \
    X(timerOfCookingJalaibiStove, 5) \
    X(timerOfCookingShawarmaMeatStove, 5) \
    X(timerOfSugerCaneMachine, 6) \
    X(timerOfBurningShawarmaMeatStove, 8) \
    X(timerOfCookingShawarmaStove, 5) \
    X(timerOfBurningShawarmaStove, 8) \
    X(timerOfTandoor, 6) \
    X(timerOfCookingKababStove, 5) \
    X(timerOfCookingMandiMeatStove, 5) \
    X(timerOfBurningKababStove, 8) \
    X(timerOfBurningMandiMeatStove, 8) \
    X(timerOfCookingPrathaStove, 5) \
    X(timerOfCookingMandiRiceCookerStove, 6) \
    X(timerOfBurningMandiRiceCookerStove, 9) \
    X(timerOfBurningPrathaStove, 8)

// property, key field of GameConstants, default field, written by the game
#define KR_ECONOMY_PROPERTIES(X) \
    X(PRICE_OF_GULAB_JAMAN, priceOfGulabJaman, priceOfGulabJaman, true) \
    X(PRICE_OF_HUMMUS, priceOfHummus, priceOfHummus, true) \
    X(PRICE_OF_PATTY_BUN, priceOfPattyBun, priceOfPattyBun, true) \
    X(PRICE_OF_VEGITABLE_LETTUCE_SALAD, priceOfVegitable_Lettuce_Salad, priceOfVegitable_Lettuce_Salad, true) \
    X(PRICE_OF_CHINIES_RICE_SALAD, priceOfChinies_Rice_Salad, priceOfChinies_Rice_Salad, true) \
    X(PRICE_OF_VEGITABLE_TOMATO_SALAD, priceOfVegitable_Tomato_Salad, priceOfVegitable_Salad_Tomato, true) \
    X(PRICE_OF_ONION_MIX_SALAD, priceOfOnion_Mix_Salad, priceOfOnion_Mix_Salad, true) \
    X(PRICE_OF_SAUCE, priceOfSauce, priceOfSauce, true) \
    X(PRICE_OF_CHINIES_RICE_SAUCE, priceOfChinies_Rice_Sauce, priceOfChinies_Rice_Sauce, true) \
    X(PRICE_OF_KITCHUP, priceOfKitchup, priceOfKitchup, true) \
    X(PRICE_OF_BBQ_SAUCE, priceOfBBQ_Sauce, priceOfBBQ_Sauce, true) \
    X(PRICE_OF_PATTY_BUN_SAUCE, priceOfPattyBunSauce, priceOfPattyBunSauce, false) \
    X(PRICE_OF_HOT_DOG, priceOfHotDog, priceOfHotDog, false) \
    X(PRICE_OF_HOT_DOG_SAUCE, priceOfHotDogSauce, priceOfHotDogSauce, false) \
    X(PRICE_OF_COLD_DRINK, priceOfColdDrink, priceOfColdDrink, true) \
    X(PRICE_OF_BREAKFAST_COLD_DRINK, priceOfBreakfastColdDrink, priceOfBreakfastColdDrink, false) \
    X(PRICE_OF_Hot_Tea, priceOfHotTea, priceOfHotTea, false) \
    X(PRICE_OF_SODA_COLD_DRINK, priceOfSodaColdDrink, priceOfSodaColdDrink, true) \
    X(PRICE_OF_SHAKE_DRINK, priceOfShakeGlass, priceOfShakeMachine, false) \
    X(PRICE_OF_ICE_CREAM, priceOfIceCream, priceOfIceCream, false) \
    X(PRICE_OF_FRIES, priceOfFries, priceOfFries, true) \
    X(PRICE_OF_CAKE, priceOfCake, priceOfCake, true) \
    X(PRICE_OF_RICE, priceOfRice, priceOfRice, false) \
    X(PRICE_OF_NOODLES, priceOfNoodles, priceOfNoodle, false) \
    X(PRICE_OF_PATTY, priceOfPatty, priceOfPatty, true) \
    X(PRICE_OF_SHASHLIK, priceOfShashlik, priceOfShashlik, true) \
    X(PRICE_OF_FISH, priceOfFish, priceOfFish, true) \
    X(PRICE_OF_CHINIES_RICE, priceOfChiniesRice, priceOfChiniesRice, true) \
    X(PRICE_OF_ICE_CREAM_TOPPINGS, priceOfIceCreamTopping, priceOfIceCreamTopping, false) \
    X(PRICE_OF_DONUT_TOPPINGS, priceOfDonutTopping, priceOfDonutTopping, false) \
    X(PRICE_OF_CUP_CAKE_SYRUP, priceOfCupCakeSyrup, priceOfCupCakeSyrup, false) \
    X(PRICE_OF_CUP_CAKE, priceOfCupCake, priceOfCupCake, false) \
    X(PRICE_OF_PUDDING, priceOfPudding, priceOfPudding, false) \
    X(PRICE_OF_PIE, priceOfPie, priceOfPie, true) \
    X(PRICE_OF_PASTRIE, priceOfPastrie, priceOfPastrie, false) \
    X(PRICE_OF_DONUT, priceOfDonut, priceOfDonut, false) \
    X(PRICE_OF_DONUT_SYRUP, priceOfDonutSyrup, priceOfDonutSyrup, false) \
    X(PRICE_OF_GOL_GAPPY, priceOfGolGappy, priceOfGolGappy, true) \
    X(PRICE_OF_LASSI_GLASS, priceOfLassiGlass, priceOfLassiGlass, true) \
    X(PRICE_OF_BHAJI, priceOfBhaji, priceOfBhaji, true) \
    X(PRICE_OF_POORI, priceOfPoori, priceOfPoori, true) \
    X(PRICE_OF_DOSA, priceOfDosa, priceOfDosa, true) \
    X(PRICE_OF_DOSA_SALAD, priceOfDosaSalad, priceOfDosaSalad, true) \
    X(PRICE_OF_DOSA_SAUCE, priceOfDosaSauce, priceOfDosaSauce, true) \
    X(PRICE_OF_POORI_SAUCE, priceOfPooriSauce, priceOfPooriSauce, true) \
    X(PRICE_OF_POORI_SALAD, priceOfPooriSalad, priceOfPooriSalad, true) \
    X(PRICE_OF_PRATHA, priceOfPratha, priceOfPratha, true) \
    X(PRICE_OF_PRATHA_SAUCE, priceOfPrathaSauce, priceOfPrathaSauce, true) \
    X(PRICE_OF_MANDI_SAUCE, priceOfMandiSouce, priceOfMandiSouce, true) \
    X(PRICE_OF_PRATHA_SALAD, priceOfPrathaSalad, priceOfPrathaSalad, true) \
    X(PRICE_OF_MANDI_SALAD, priceOfMandiSalad, priceOfMandiSalad, true) \
    X(PRICE_OF_JUICE_SUGER_CANE, priceOfJuiceSugerCane, priceOfJuiceSugerCane, true) \
    X(PRICE_OF_COFFEE, priceOfCoffee, priceOfCoffee, false) \
    X(PRICE_OF_MANDI_RICE, priceOfMandiRice, priceOfMandiRice, true) \
    X(PRICE_OF_NAN, priceOfNan, priceOfNan, true) \
    X(PRICE_OF_KABAB, priceOfKabab, priceOfKabab, true) \
    X(PRICE_OF_MANDI_MEAT, priceOfMandiMeat, priceOfMandiMeat, true) \
    X(PRICE_OF_KHEER, priceOfKheer, priceOfKheer, true) \
    X(PRICE_OF_SHAWARMA_SAUCE, priceOfShawarmaRedSouce, priceOfShawarmaRedSouce, true) \
    X(PRICE_OF_SHAWARMA_FRIES, priceOfShawarmaFries, priceOfShawarmaFries, true) \
    X(PRICE_OF_JALAIBI, priceOfJalaibi, priceOfJalaibi, true) \
    X(PRICE_OF_SHAWARMA_MEAT, priceOfShawarmaMeat, priceOfShawarmaMeat, true) \
    X(PRICE_OF_SHAWARMA_BREAD, priceOfShawarmaBread, priceOfShawarmaBread, true) \
    X(TIMER_OF_GOL_GAPPY_MAKING, timerOfgolGappyMaking, timerOfgolGappyMaking, true) \
    X(TIMER_OF_HUMMUS, timerOfHummusMachine, timerOfHummusMachine, true) \
    X(TIMER_OF_ICE_CREAM, timerOfIceCream, timerOfIceCream, true) \
    X(TIMER_OF_TeaMaker, timerOfTeaMaker, timerOfTeaMaker, false) \
    X(TIMER_OF_COOKING_STOVE, timerOfCookingStove, timerOfCookingStove, false) \
    X(TIMER_OF_BURNING_STOVE, timerOfBurnStove, timerOfBurnStove, false) \
    X(TIMER_OF_COOKING_OVEN, timerOfCookingOven, timerOfCookingOven, false) \
    X(TIMER_OF_BURNING_OVEN, timerOfBurnOven, timerOfBurnOven, false) \
    X(TIMER_OF_COOKING_PATTY_STOVE, timerOfCookingPattyStove, timerOfCookingPattyStove, true) \
    X(TIMER_OF_COOKING_SHASHLIK_STOVE, timerOfCookingShashlikStove, timerOfCookingShashlikStove, true) \
    X(TIMER_OF_COOKING_CAKE_STOVE, timerOfCookingCakeStove, timerOfCookingCakeStove, true) \
    X(INSTANT_COOKING_TIME, instantCookingTime, instantCookingTime, false) \
    X(TIMER_OF_BURNING_PATTY_STOVE, timerOfBurningPattyStove, timerOfBurningPattyStove, true) \
    X(TIMER_OF_BURNING_CAKE_STOVE, timerOfBurningCakeStove, timerOfBurningCakeStove, true) \
    X(TIMER_OF_BURNING_SHASHLIK_STOVE, timerOfBurningShashlikStove, timerOfBurningShashlikStove, true) \
    X(TIMER_OF_COOKING_FISH_STOVE, timerOfCookingFishStove, timerOfCookingFishStove, true) \
    X(TIMER_OF_COOKING_CHINIES_RICE_STOVE, timerOfCookingChiniesRiceStove, timerOfCookingChiniesRiceStove, true) \
    X(TIMER_OF_BURNING_CHINIES_RICE_STOVE, timerOfBurningChiniesRiceStove, timerOfBurningChiniesRiceStove, true) \
    X(TIMER_OF_BURNING_FISH_STOVE, timerOfBurningFishStove, timerOfBurningFishStove, true) \
    X(TIMER_OF_JUICER, timerOfJuicer, timerOfJuicer, true) \
    X(TIMER_OF_WAFLE, timerOfWafle, timerOfWafle, false) \
    X(TIMER_OF_SODA_MACHINE, timerOfSodaMachine, timerOfSodaMachine, true) \
    X(TIMER_OF_FRYER, timerOfFryer, timerOfFryer, false) \
    X(TIMER_OF_CAKE_MAKING, timerOfCakeMaking, timerOfCakeMaking, true) \
    X(TIMER_OF_PIE_MAKING, timerOfPieMaking, timerOfPieMaking, true) \
    X(TIMER_OF_CHATTI_LASSI, timerOfChattiLasi, timerOfChattiLasi, true) \
    X(TIMER_OF_COOKING_BHAJI_STOVE, timerOfCookingBhajiStove, timerOfCookingBhajiStove, true) \
    X(TIMER_OF_BURNING_BHAJI_STOVE, timerOfBurningbhajiStove, timerOfBurningbhajiStove, true) \
    X(TIMER_OF_COOKING_POORI_STOVE, timerOfCookingPooriStove, timerOfCookingPooriStove, true) \
    X(TIMER_OF_BURNING_POORI_STOVE, timerOfBurningPooriStove, timerOfBurningPooriStove, true) \
    X(TIMER_OF_COOKING_DOSA_STOVE, timerOfCookingDosaStove, timerOfCookingDosaStove, true) \
    X(TIMER_OF_BURNING_DOSA_STOVE, timerOfBurningDosaStove, timerOfBurningDosaStove, true) \
    X(TIMER_OF_BURNING_JALAIBI_STOVE, timerOfBurningJalaibiStove, timerOfBurningJalaibiStove, true) \
    X(TIMER_OF_COOKING_JALAIBI_STOVE, timerOfCookingJalaibiStove, timerOfCookingJalaibiStove, true) \
    X(TIMER_OF_COOKING_SHAWARMA_MEAT_STOVE, timerOfCookingShawarmaMeatStove, timerOfCookingShawarmaMeatStove, true) \
    X(TIMER_OF_JUICE_SUGER_CANE_MACHINE, timerOfSugerCaneMachine, timerOfSugerCaneMachine, true) \
    X(TIMER_OF_BURNING_SHAWARMA_MEAT_STOVE, timerOfBurningShawarmaMeatStove, timerOfBurningShawarmaMeatStove, true) \
    X(TIMER_OF_COOKING_SHAWARMA_STOVE, timerOfCookingShawarmaStove, timerOfCookingShawarmaStove, true) \
    X(TIMER_OF_BURNING_SHAWARMA_STOVE, timerOfBurningShawarmaStove, timerOfBurningShawarmaStove, true) \
    X(TIMER_OF_COFFEE_MACHINE, timerOfSugerCaneMachine, timerOfSugerCaneMachine, true) \
    X(TIMER_OF_TANDOOR, timerOfTandoor, timerOfTandoor, true) \
    X(TIMER_OF_COOKING_KABAB_STOVE, timerOfCookingKababStove, timerOfCookingKababStove, true) \
    X(TIMER_OF_COOKING_MANDI_MEAT_STOVE, timerOfCookingMandiMeatStove, timerOfCookingMandiMeatStove, true) \
    X(TIMER_OF_BURNING_KABAB_STOVE, timerOfBurningKababStove, timerOfBurningKababStove, true) \
    X(TIMER_OF_BURNING_MANDI_MEAT_STOVE, timerOfBurningMandiMeatStove, timerOfBurningMandiMeatStove, true) \
    X(TIMER_OF_COOKING_PRATHA_STOVE, timerOfCookingPrathaStove, timerOfCookingPrathaStove, true) \
    X(TIMER_OF_COOKING_RICE_STOVE, timerOfCookingMandiRiceCookerStove, timerOfCookingMandiRiceCookerStove, true) \
    X(TIMER_OF_BURNIG_RICE_STOVE, timerOfBurningMandiRiceCookerStove, timerOfBurningMandiRiceCookerStove, true) \
    X(TIMER_OF_BURNING_PRATHA_STOVE, timerOfBurningPrathaStove, timerOfBurningPrathaStove, true)
// clang-format on

class ItemsEconomy : public eng::Behaviour<ItemsEconomy> {
public:
    // Being inline, this one handle is defined by the header itself, and every file that includes
    // it shares the same handle without a separate definition. It starts out holding no object, so
    // code that may run early has to test it before calling through it.
    static inline eng::Ref<ItemsEconomy> instance;

    void awake() override;
    void start() override;

    // ---- level side --------------------------------------------------------
    std::string readerJsonData;
    // No value here means that no order data is held at all, which is not the same as holding an
    // empty table. Test it before use: reaching into an empty optional with * or -> is undefined
    // behaviour.
    std::optional<eng::JsonNode> orderData;
    int32_t levelNumber = 0;
    // Counts from 0, while initializeData takes the job counted from 1, so its argument 3 belongs
    // to index 2 here. Mixing the two would select the neighbouring job, or step past the last
    // one.
    int32_t subLevelNumber = 0;       // job index, 0 to 2
    int32_t targetTime = 0;
    int32_t targetDishes = 0;
    int32_t targetThumbsUp = 0;
    int32_t targetCoins = 0;
    int32_t targetKeys = 0;
    // Because an earlier level's value can remain, this number alone does not show that the loaded
    // level has a key. Its starting value of 0 is also a valid job index, so it cannot serve as a
    // "no key" mark either.
    int32_t keyNumber = 0;            // job index carrying the key; kept when a level has none
    int32_t targetCustomerTime = 0;
    // Starts at 0, a number that none of the three side-target kinds declared further down uses
    // (1, 2 and 3).
    int32_t sideTarget = 0;
    int32_t gpNumber = 0;
    std::vector<int32_t> unlockItemNumbers;
    // One order list per customer in arrival order. Always this same object:
    // holders see the content of every later load.
    std::vector<std::vector<std::string>> levelDataList;
    int32_t totalCustomerOfLevel = 0;

    // Side-target kinds reported by stations, plates and customers.
    int32_t burnStatusNumber = 1;
    // The three kinds are ordinary members with preset numbers, not compile-time constants, so
    // they cannot be used as case labels and have to be read from an economy object. They must
    // stay different from one another, or one kind of report could no longer be told from another.
    int32_t binStatusNumber = 2;
    int32_t customerAngryStatusNumber = 3;

    // Loads job `subLevelNumberFromLevel` (1-based) of a level. A job that cannot be
    // read whole changes nothing and logs where the table is wrong; returns false then.
    bool initializeData(int32_t levelNumberFromLevel, int32_t subLevelNumberFromLevel);
    // Parses a level table text in place of the resource (start-up and tests).
    bool loadLevelTable(const std::string& text);

    // ---- prices and times ---------------------------------------------------
    // Default fields: scene configuration, written only by their property's setter.
#define KR_DECLARE_DEFAULT(field, value) int32_t field = value;
    // Turns each list entry into a public member, so X(priceOfFries, 6) becomes an int32_t
    // priceOfFries that starts at 6. The number applies to each newly built object, while a stored
    // price survives it: after 9 has been stored, a new object holds 6 in the field, yet
    // PRICE_OF_FRIES() still returns 9. For that reason, read prices through the property and not
    // through the field, and do not expect an edited default to reach a player whose key is
    // already stored.
    KR_ECONOMY_DEFAULTS(KR_DECLARE_DEFAULT)
#undef KR_DECLARE_DEFAULT

    // Each property reads its stored key, or its default field while the key was
    // never stored; the setter writes the default field, then the key.
#define KR_DECLARE_PROPERTY(property, keyField, defaultField, written)                       \
    int32_t property() const { return readStored(GameConstants::keyField, defaultField); }  \
    void property(int32_t value) {                                                         \
        defaultField = value;                                                              \
        writeStored(GameConstants::keyField, value);                                       \
    }
    KR_ECONOMY_PROPERTIES(KR_DECLARE_PROPERTY)
#undef KR_DECLARE_PROPERTY

    struct PropertyRow {
        // A row describes one property as data, so that code can walk over the prices and times
        // without naming each of them. The row itself belongs to no economy object: its field and
        // its two accessors are member pointers, which need an object at the moment of use.
        const char* name;
        // Points at the key string and does not copy it, so the string has to outlive the row.
        // Keys are not unique in the property list: TIMER_OF_COFFEE_MACHINE and
        // TIMER_OF_JUICE_SUGER_CANE_MACHINE both name timerOfSugerCaneMachine as key and as field.
        // Storing 5 through one makes the other return 5 as well, and a loop that takes 1 off each
        // listed property would take 2 off that shared time.
        const std::string* key;
        // The field cannot be worked out from the key's name, which is why the list has a column
        // for each. PRICE_OF_SHAKE_DRINK, for example, reads the key field priceOfShakeGlass and
        // falls back on the default field priceOfShakeMachine, which starts at 10. After a setter
        // has run, the field holds the value set and no longer the configured one.
        int32_t ItemsEconomy::*defaultField;
        // A mark for whoever walks the rows, not a guard. The property macro ignores its fourth
        // argument, so a property marked false, such as PRICE_OF_ICE_CREAM, still has a working
        // setter.
        bool writtenByGame;
        // Getter and setter share one name, and the pointer's type picks the overload: no argument
        // and const selects the reading one. Call it on an object as (economy.*row.get)(), with
        // the parentheses, because the call binds tighter than the .* operator.
        int32_t (ItemsEconomy::*get)() const;
        // Selects the overload taking a value, which replaces both the default field and the
        // stored value. To raise a price from 6 to 8 through a row, pass 8 and not the difference
        // of 2, in contrast to the currency setters below, which expect the difference.
        void (ItemsEconomy::*set)(int32_t);
    };
    // Static, so the rows can be listed without an economy object, though reading or writing a
    // value through them needs one. The result is a reference to a constant vector: bind it to a
    // reference to avoid copying the whole table at each call.
    static const std::vector<PropertyRow>& propertyRows();

    // ---- currency and boost store ---------------------------------------------
    // Mirrors of the last value written.
    int32_t totalCoinsOfGame = 0;
    // Like the other mirrors, this starts at 0 with the object and follows writes, not the
    // settings, so it can differ from a total stored in an earlier run. Code that decides on an
    // amount, such as whether a purchase is affordable, should call the getter instead. Assigning
    // to a mirror does not change what is stored.
    int32_t totalEarnedCoinsOfGame = 0;
    int32_t totalGemsOfGame = 0;
    int32_t totalEnergyOfGame = 0;
    int32_t cupCakes = 0;
    int32_t minForEnergy = 0;
    int32_t secForEnergy = 0;
    int32_t numberOfAvailableNoBurnBoost = 0;
    int32_t numberOfAvailableInstantCookBoost = 0;
    int32_t numberOfAvailableCustomerBoost = 0;
    int32_t numberOfAvailableDobleCoinsBoost = 0;
    int32_t numberOfAutoServeCustomerBoosts = 0;

    // Read: the stored total. Write: adds to it (minutes and seconds assign).
    // Totals saturate at the 32-bit limits instead of wrapping.
    int32_t SET_GET_TOTAL_COINS_OF_GAME() const;
    // Pass only the coins gained, never a new total. With 100 coins stored, a value of 30 leaves
    // 130, whereas passing the getter's result plus 30 would add 130 and leave 230. The earned
    // total rises by the same call, so a caller must not try to raise it a second time.
    void SET_GET_TOTAL_COINS_OF_GAME(int32_t value);   // also raises the earned total
    // Returns nothing, so the caller gets no answer about whether the balance covered the amount.
    // Compare the price with the stored total before calling, and hand over the purchased item
    // only after that check.
    void SUBTRACT_TOTAL_COINS_OF_GAME(int32_t coins);  // upgrade purchases
    int32_t GET_SPENT_COINS() const;
    int32_t SET_GET_TOTAL_EARNED_COINS_OF_GAME() const;
    // Accepts a value and drops it: the empty body leaves both the settings and the mirror
    // untouched. The earned total grows through the coin setter above.
    void SET_GET_TOTAL_EARNED_COINS_OF_GAME(int32_t) {}

    int32_t SET_GET_TOTAL_GEMS_OF_GAME() const;
    // Despite the name, this adds. With 20 gems stored, a value of 5 leaves 25, and a value of 0
    // leaves the total as it was, so it cannot be used to reset the gems.
    void SET_GET_TOTAL_GEMS_OF_GAME(int32_t value);
    void SUBTRACT_TOTAL_GEMS_OF_GAME(int32_t gems);

    int32_t SET_GET_TOTAL_ENERGY_OF_GAME() const;
    void SET_GET_TOTAL_ENERGY_OF_GAME(int32_t value);
    void SUBTRACT_TOTAL_ENERGY_OF_GAME(int32_t energy);

    int32_t SET_GET_TOTAL_CUPCAKE_OF_GAME() const;
    void SET_GET_TOTAL_CUPCAKE_OF_GAME(int32_t value);
    void SUBTRACT_TOTAL_CUPCAKE_OF_GAME(int32_t cupcakes);

    // Keys have no mirror field among those above, so this getter is the way to read them here.
    // The overload below has an empty body, and calling it changes nothing.
    int32_t GET_KEYS() const;
    void GET_KEYS(int32_t) {}  // the level map writes the keys itself

    int32_t SET_GET_TOTAL_MINUTES_OF_GAME_ENERGY() const;
    // Assigns instead of adding, because a countdown is replaced at each step and not accumulated.
    // Two calls with 5 leave 5 minutes, where two such calls on the energy total would have added
    // 10. Minutes and seconds are separate values, so a change of the remaining time that crosses
    // a minute needs both setters.
    void SET_GET_TOTAL_MINUTES_OF_GAME_ENERGY(int32_t value);
    int32_t SET_GET_TOTAL_SECONDS_OF_GAME_ENERGY() const;
    void SET_GET_TOTAL_SECONDS_OF_GAME_ENERGY(int32_t value);

    int32_t SET_GET_TOTAL_BOOST_NO_BURN() const;
    // The boosts follow the adding rule of the currency totals. Starting from 2 in store, granting
    // 3 here makes 5, and using one up with SUBTRACT_TOTAL_BOOST_NO_BURN(1) leaves 4.
    void SET_GET_TOTAL_BOOST_NO_BURN(int32_t value);
    void SUBTRACT_TOTAL_BOOST_NO_BURN(int32_t boosts);
    int32_t SET_GET_TOTAL_BOOST_INSTANT_COOK() const;
    void SET_GET_TOTAL_BOOST_INSTANT_COOK(int32_t value);
    void SUBTRACT_TOTAL_BOOST_INSTANT_COOK(int32_t boosts);
    int32_t SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY() const;
    void SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY(int32_t value);
    void SUBTRACT_TOTAL_BOOST_NO_CUSTOMER_ANGRY(int32_t boosts);
    int32_t SET_GET_TOTAL_BOOST_DOUBLE_COINS() const;
    void SET_GET_TOTAL_BOOST_DOUBLE_COINS(int32_t value);
    void SUBTRACT_TOTAL_BOOST_DOUBLE_COINS(int32_t boosts);
    int32_t SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER() const;
    void SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER(int32_t value);
    void SUBTRACT_TOTAL_BOOST_AUTO_SERVE_CUSTOMER(int32_t boosts);

    // The level-end video offer for a level's coins: 2 means "double", any other
    // value is the coins the video pays.
    static int32_t coinsForWatchVideo(int32_t coinsEarned);

    // A 64-bit result clamped to the 32-bit range.
    static int32_t saturate(int64_t value);

private:
    // The default is passed by value at each call, so a property that has nothing stored follows
    // its field's present content. Being static, it cannot look the field up itself: the caller
    // has to supply the one that belongs to the key.
    static int32_t readStored(const std::string& key, int32_t def);
    // Takes a value that already fits 32 bits, so a sum has to be formed in 64 bits and clamped
    // first. For example, 2147483600 plus 100 is 2147483700, which saturate turns into 2147483647;
    // adding the two as int32_t would overflow, which is undefined behaviour.
    static void writeStored(const std::string& key, int32_t value);
    // Reads the stored total, adds delta (saturating), stores it and sets the mirror.
    static int32_t addToStored(const std::string& key, int64_t delta, int32_t* mirror);
};

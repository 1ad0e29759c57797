/*
 * Checks how plates of ingredient names turn into dish IDs, and how those IDs lead back to
 * ingredient lists and pictures. A combo method takes the names on a plate in arrival order and
 * gives a dish ID, or "Garbage" when nothing fits; it leaves its working state in fields of the
 * object, which some tests read afterwards. Tests that look up lists call start() first, while
 * pictures need only loadSprites(). The last test goes through the shared world instead of a local
 * object, to check that a single instance survives a scene change.
 */
#include <gtest/gtest.h>

#include <set>

#include "foundation/ItemNames.h"
#include "foundation/ProductsGame.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace N = ItemNames;
using List = ProductsGame::List;
using Combo = std::string (ProductsGame::*)(const List&);

namespace {

// One plate and the ID it should give. The method is a member pointer, so all dish families fit
// into one table, and what names the row when it fails.
struct ComboCase {
    const char* what;
    Combo combo;
    List names;
    const char* expected;
};

// What real plates append: own name first (except shawarma and mandi), then
// the main item, then add-ons and buns in arrival order.
const std::vector<ComboCase>& comboCases() {
    // A static local is built at the first call and then reused, so the returned reference stays
    // valid. Order and number of names matter in these rows. A poori plate with three tomatoes
    // after its five proper names is still B3_1, because five names decide. Poori, bhaji and sauce
    // make four names that miss B2_1, which wants the salad, and fall to B1_1 by their first
    // three. Yellow then red cream gives C1 the same way.
    static const std::vector<ComboCase> cases = {
        // burger: subset rule, A3 at width 4
        {"patty only is the plainest burger", &ProductsGame::steakComboId, {N::PattyPlate, N::Patty}, "A1"},
        {"tomato", &ProductsGame::steakComboId, {N::PattyPlate, N::Patty, N::Tomato}, "A2"},
        {"tomato and ketchup", &ProductsGame::steakComboId, {N::PattyPlate, N::Patty, N::Tomato, N::Ketchup}, "A3"},
        {"ketchup before tomato", &ProductsGame::steakComboId, {N::PattyPlate, N::Patty, N::Ketchup, N::Tomato}, "A3"},
        {"ketchup alone: three names never pass width 4", &ProductsGame::steakComboId, {N::PattyPlate, N::Patty, N::Ketchup}, "Garbage"},
        {"bun keeps the burger plain", &ProductsGame::steakComboId, {N::PattyPlate, N::Patty, N::PattyBun}, "A1"},
        {"two buns then tomato", &ProductsGame::steakComboId, {N::PattyPlate, N::Patty, N::PattyBun, N::PattyBun, N::Tomato}, "A2"},
        {"a name twice counts twice", &ProductsGame::steakComboId, {N::PattyPlate, N::Patty, N::Patty}, "A1"},
        {"burger names on a hot-dog rule", &ProductsGame::fishComboId, {N::PattyPlate, N::Patty}, "Garbage"},
        {"letter case matters", &ProductsGame::steakComboId, {N::PattyPlate, "patty"}, "Garbage"},
        {"long plate: only the first four decide A3", &ProductsGame::steakComboId,
         {N::PattyPlate, N::Patty, N::Tomato, N::Ketchup, N::Lettuce, N::Fish, N::Bread}, "A3"},
        {"empty plate", &ProductsGame::steakComboId, {}, "Garbage"},

        // hot dog
        {"sausage", &ProductsGame::fishComboId, {N::FishPlate, N::Fish}, "B1"},
        {"lettuce", &ProductsGame::fishComboId, {N::FishPlate, N::Fish, N::Lettuce}, "B2"},
        {"sauce then lettuce", &ProductsGame::fishComboId, {N::FishPlate, N::Fish, N::HotDogSauce, N::Lettuce}, "B3"},
        {"sausage bun is neutral", &ProductsGame::fishComboId, {N::FishPlate, N::Fish, N::SausageBun, N::Lettuce}, "B2"},
        {"sauce alone", &ProductsGame::fishComboId, {N::FishPlate, N::Fish, N::HotDogSauce}, "Garbage"},

        // the other single-item plates
        {"shashlik", &ProductsGame::shashlikComboId, {N::ShashlikPlate, N::Shashlik}, "A1_0"},
        {"shashlik salad", &ProductsGame::shashlikComboId, {N::ShashlikPlate, N::Shashlik, N::OnionSalad}, "A2_0"},
        {"shashlik bbq and salad", &ProductsGame::shashlikComboId, {N::ShashlikPlate, N::Shashlik, N::BbqSauce, N::OnionSalad}, "A3_0"},
        {"fried rice", &ProductsGame::chiniesRiceComboId, {N::FriedRicePlate, N::FriedRice}, "B1_0"},
        {"fried rice sauce", &ProductsGame::chiniesRiceComboId, {N::FriedRicePlate, N::FriedRice, N::FriedRiceSauce}, "B2_0"},
        {"fried rice both", &ProductsGame::chiniesRiceComboId, {N::FriedRicePlate, N::FriedRice, N::FriedRiceSalad, N::FriedRiceSauce}, "B3_0"},
        {"fried rice salad alone", &ProductsGame::chiniesRiceComboId, {N::FriedRicePlate, N::FriedRice, N::FriedRiceSalad}, "Garbage"},
        {"dosa", &ProductsGame::dosaComboId, {N::DosaPlate, N::Dosa}, "A1_1"},
        {"dosa salad", &ProductsGame::dosaComboId, {N::DosaPlate, N::Dosa, N::DosaSalad}, "A2_1"},
        {"dosa both", &ProductsGame::dosaComboId, {N::DosaPlate, N::Dosa, N::DosaSauce, N::DosaSalad}, "A3_1"},
        {"jalebi", &ProductsGame::jalaibiComboId, {N::JalebiPlate, N::Jalebi}, "A1_2"},
        {"jalebi kheer", &ProductsGame::jalaibiComboId, {N::JalebiPlate, N::Jalebi, N::Kheer}, "A2_2"},
        {"jalebi both sweets", &ProductsGame::jalaibiComboId, {N::JalebiPlate, N::Jalebi, N::GulabJamun, N::Kheer}, "A3_2"},

        // shawarma and mandi: no plate name, two items
        {"bread alone", &ProductsGame::shawarmaComboId, {N::ShawarmaBread}, "A1_3"},
        {"bread and meat", &ProductsGame::shawarmaComboId, {N::ShawarmaBread, N::ShawarmaMeat}, "A1_3"},
        {"shawarma sauce", &ProductsGame::shawarmaComboId, {N::ShawarmaBread, N::ShawarmaMeat, N::ShawarmaSauce}, "A2_3"},
        {"fries before the meat", &ProductsGame::shawarmaComboId, {N::ShawarmaBread, N::ShawarmaFries, N::ShawarmaMeat, N::ShawarmaSauce}, "A3_3"},
        {"fries without sauce", &ProductsGame::shawarmaComboId, {N::ShawarmaBread, N::ShawarmaMeat, N::ShawarmaFries}, "Garbage"},
        {"rice alone", &ProductsGame::mandiComboId2, {N::MandiRice}, "B1_3"},
        {"meat first", &ProductsGame::mandiComboId2, {N::MandiMeat, N::MandiRice}, "B1_3"},
        {"salad between rice and meat", &ProductsGame::mandiComboId2, {N::MandiRice, N::MandiSalad, N::MandiMeat}, "B2_3"},
        {"mandi full", &ProductsGame::mandiComboId2, {N::MandiRice, N::MandiMeat, N::MandiSauce, N::MandiSalad}, "B3_3"},
        {"mandi sauce without salad", &ProductsGame::mandiComboId2, {N::MandiRice, N::MandiMeat, N::MandiSauce}, "Garbage"},

        // count rule: poori and paratha, richest first
        {"poori alone is too short", &ProductsGame::pooriComboId, {N::PooriPlate, N::Poori}, "Garbage"},
        {"poori and bhaji", &ProductsGame::pooriComboId, {N::PooriPlate, N::Poori, N::Bhaji}, "B1_1"},
        {"bhaji first", &ProductsGame::pooriComboId, {N::Bhaji, N::PooriPlate, N::Poori}, "B1_1"},
        {"poori onion", &ProductsGame::pooriComboId, {N::PooriPlate, N::Poori, N::Bhaji, N::PooriSalad}, "B2_1"},
        {"poori four names: sauce only reaches B1_1", &ProductsGame::pooriComboId, {N::PooriPlate, N::Poori, N::Bhaji, N::PooriSauce}, "B1_1"},
        {"poori five names beat B2_1", &ProductsGame::pooriComboId, {N::PooriPlate, N::Poori, N::Bhaji, N::PooriSalad, N::PooriSauce}, "B3_1"},
        {"poori sauce then onion", &ProductsGame::pooriComboId, {N::PooriPlate, N::Poori, N::Bhaji, N::PooriSauce, N::PooriSalad}, "B3_1"},
        {"poori long plate: first five decide", &ProductsGame::pooriComboId,
         {N::PooriPlate, N::Poori, N::Bhaji, N::PooriSalad, N::PooriSauce, N::Tomato, N::Tomato, N::Tomato}, "B3_1"},
        {"paratha and kebab", &ProductsGame::prathaComboId, {N::ParathaPlate, N::Paratha, N::Kebab}, "B1_2"},
        {"kebab first with sauce", &ProductsGame::prathaComboId, {N::Kebab, N::ParathaPlate, N::Paratha, N::ParathaSauce}, "B2_2"},
        {"paratha full", &ProductsGame::prathaComboId, {N::ParathaPlate, N::Paratha, N::Kebab, N::ParathaSalad, N::ParathaSauce}, "B3_2"},
        {"paratha without kebab", &ProductsGame::prathaComboId, {N::ParathaPlate, N::Paratha}, "Garbage"},
        {"mandi by count: four names are not five", &ProductsGame::mandiComboId, {N::MandiRice, N::MandiMeat, N::MandiSalad, N::MandiSauce}, "Garbage"},
        {"mandi by count with the plate name", &ProductsGame::mandiComboId, {N::MandiPlate, N::MandiRice, N::MandiMeat}, "B1_3"},

        // breakfast
        {"egg alone", &ProductsGame::eggComboId, {N::EggPlate, N::FriedEgg}, "Garbage"},
        {"egg and bread", &ProductsGame::eggComboId, {N::EggPlate, N::FriedEgg, N::Bread}, "E1"},
        {"egg butter bread", &ProductsGame::eggComboId, {N::EggPlate, N::FriedEgg, N::Butter, N::Bread}, "E2"},
        {"egg full", &ProductsGame::eggComboId, {N::EggPlate, N::FriedEgg, N::Chicken, N::Bread, N::Butter}, "E3"},
        {"egg chicken bread", &ProductsGame::eggComboId, {N::EggPlate, N::FriedEgg, N::Chicken, N::Bread}, "Garbage"},
        {"pancake", &ProductsGame::panCakeComboId, {N::PancakePlate, N::Pancake}, "P1"},
        {"pancake topping", &ProductsGame::panCakeComboId, {N::PancakePlate, N::Pancake, N::PancakeTopping}, "P2"},
        {"pancake plate alone", &ProductsGame::panCakeComboId, {N::PancakePlate}, "Garbage"},

        // cakes
        {"cake alone: two names", &ProductsGame::CakeComboId, {N::CakePlate, N::Cake}, "Garbage"},
        {"yellow cream", &ProductsGame::CakeComboId, {N::CakePlate, N::Cake, N::YellowCream}, "C1"},
        {"red cream", &ProductsGame::CakeComboId, {N::CakePlate, N::Cake, N::RedCream}, "C2"},
        {"purple cream", &ProductsGame::CakeComboId, {N::CakePlate, N::Cake, N::PurpleCream}, "C3"},
        {"fruit without cream", &ProductsGame::CakeComboId, {N::CakePlate, N::Cake, N::Strawberry}, "Garbage"},
        {"yellow strawberry", &ProductsGame::CakeComboId, {N::CakePlate, N::Cake, N::YellowCream, N::Strawberry}, "C4"},
        {"fruit before cream", &ProductsGame::CakeComboId, {N::CakePlate, N::Cake, N::PurpleBerry, N::YellowCream}, "C5"},
        {"yellow chocolate", &ProductsGame::CakeComboId, {N::CakePlate, N::Cake, N::YellowCream, N::Chocolate}, "C6"},
        {"red strawberry", &ProductsGame::CakeComboId, {N::CakePlate, N::Cake, N::RedCream, N::Strawberry}, "C7"},
        {"red berry", &ProductsGame::CakeComboId, {N::CakePlate, N::Cake, N::RedCream, N::PurpleBerry}, "C8"},
        {"red chocolate", &ProductsGame::CakeComboId, {N::CakePlate, N::Cake, N::Chocolate, N::RedCream}, "C9"},
        {"purple strawberry", &ProductsGame::CakeComboId, {N::CakePlate, N::Cake, N::PurpleCream, N::Strawberry}, "C10"},
        {"purple berry", &ProductsGame::CakeComboId, {N::CakePlate, N::Cake, N::PurpleCream, N::PurpleBerry}, "C11"},
        {"purple chocolate", &ProductsGame::CakeComboId, {N::CakePlate, N::Cake, N::PurpleCream, N::Chocolate}, "C12"},
        {"two creams fit no four-name cake but the first three fit C1", &ProductsGame::CakeComboId,
         {N::CakePlate, N::Cake, N::YellowCream, N::RedCream}, "C1"},
    };
    return cases;
}

} // namespace

TEST(ProductsGameCombo, PlateNamesGiveTheExpectedId) {
    // The object is shared by all rows, so each combo call must clear the working state left by
    // the one before. start() isn't called: the combo methods work without the catalogue's lists.
    ProductsGame pg;
    for (const auto& c : comboCases()) {
        EXPECT_EQ((pg.*c.combo)(c.names), c.expected) << c.what;
    }
}

TEST(ProductsGameCombo, LongPlatesNeverGrowTheScratchPastTheWidth) {
    ProductsGame pg;
    List plate = {N::PooriPlate, N::Poori, N::Bhaji, N::PooriSalad, N::PooriSauce};
    // Brings the plate to 25 names. The widest poori rule takes five, so the 20 extra bhajis must
    // neither change the ID nor lengthen the status vector.
    for (int i = 0; i < 20; ++i) plate.push_back(N::Bhaji);
    EXPECT_EQ(pg.pooriComboId(plate), "B3_1");
    EXPECT_EQ(pg.itemIngridientStatus.size(), 5u);   // the only test run had width 5
    EXPECT_EQ(pg.counterOfItemServing, 5);

    // Plate, cake, red cream and chocolate make C9; the second chocolate and the strawberry lie
    // beyond width 4. The vector then goes from 5 entries to 4, so its length follows the rule
    // being tested and not the longest one so far.
    List cake = {N::CakePlate, N::Cake, N::RedCream, N::Chocolate, N::Chocolate, N::Strawberry};
    EXPECT_EQ(pg.CakeComboId(cake), "C9");
    EXPECT_EQ(pg.itemIngridientStatus.size(), 4u);
}

TEST(ProductsGameCombo, MatchingStepsCountOnlyTheLeadingRun) {
    ProductsGame pg;
    pg.resetIngridientStatus(4);
    // The third step is false, so the count stops at 2 although three entries are true. Counting
    // all matches would let a late name make up for a wrong one earlier on the plate.
    pg.itemIngridientStatus = {true, true, false, true};
    pg.checkStatusOfID();
    EXPECT_EQ(pg.counterOfItemServing, 2);
    // The reset gives the vector the new length with every entry false and clears the count, so
    // nothing of the run of width 4 remains.
    pg.resetIngridientStatus(3);
    EXPECT_EQ(pg.counterOfItemServing, 0);
    EXPECT_EQ(pg.itemIngridientStatus, std::vector<bool>(3, false));
}

// Each dish list, put on a plate as written, comes back as its own ID; this
// holds only when every list is wide enough for its test and no earlier test
// of the family swallows it.
TEST(ProductsGameCatalogue, EveryDishListIsItsOwnId) {
    ProductsGame pg;
    struct Family { Combo combo; std::vector<const char*> ids; };
    // The mandi IDs come twice because mandiComboId and mandiComboId2 judge plates by different
    // rules, and each must accept the same lists. With those counted once there are 47 IDs here;
    // the 14 single-item IDs in the FixedIds test make up the 61 of the catalogue.
    const std::vector<Family> families = {
        {&ProductsGame::steakComboId, {"A1", "A2", "A3"}},
        {&ProductsGame::fishComboId, {"B1", "B2", "B3"}},
        {&ProductsGame::shashlikComboId, {"A1_0", "A2_0", "A3_0"}},
        {&ProductsGame::chiniesRiceComboId, {"B1_0", "B2_0", "B3_0"}},
        {&ProductsGame::dosaComboId, {"A1_1", "A2_1", "A3_1"}},
        {&ProductsGame::jalaibiComboId, {"A1_2", "A2_2", "A3_2"}},
        {&ProductsGame::shawarmaComboId, {"A1_3", "A2_3", "A3_3"}},
        {&ProductsGame::mandiComboId2, {"B1_3", "B2_3", "B3_3"}},
        {&ProductsGame::mandiComboId, {"B1_3", "B2_3", "B3_3"}},
        {&ProductsGame::pooriComboId, {"B1_1", "B2_1", "B3_1"}},
        {&ProductsGame::prathaComboId, {"B1_2", "B2_2", "B3_2"}},
        {&ProductsGame::eggComboId, {"E1", "E2", "E3"}},
        {&ProductsGame::panCakeComboId, {"P1", "P2"}},
        {&ProductsGame::CakeComboId, {"C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9", "C10", "C11", "C12"}},
    };
    pg.start();
    // A full round trip: "B2_1" gives its list, the list goes in as a plate, and the poori rule
    // must answer "B2_1" again.
    for (const auto& f : families)
        for (const char* id : f.ids) EXPECT_EQ((pg.*f.combo)(pg.getIngridientsList(id)), id);
}

TEST(ProductsGameCatalogue, SixtyOneListsInOrderEachWithPictures) {
    ProductsGame pg;
    pg.start();
    // An ID's position here is also the position of its list in listOfIngridients. Adding an ID
    // without putting its list at the same place would pair the later IDs with the wrong
    // ingredients.
    const auto& ids = ProductsGame::orderIds();
    ASSERT_EQ(ids.size(), 61u);
    ASSERT_EQ(pg.listOfIngridients.size(), 61u);
    // Spot checks on the order. C2 at 40 and C12 at 50 leave nine places between them, just enough
    // for C3 to C11, so an extra entry in that stretch is caught.
    EXPECT_EQ(ids[0], "A1");
    EXPECT_EQ(ids[7], "D1");
    EXPECT_EQ(ids[23], "D1_1");
    EXPECT_EQ(ids[39], "D1_3");
    EXPECT_EQ(ids[40], "C2");
    EXPECT_EQ(ids[50], "C12");
    EXPECT_EQ(ids[53], "F1");
    EXPECT_EQ(ids[56], "P1");
    EXPECT_EQ(ids[60], "E3");
    // Lists are looked up by ID, so two equal IDs couldn't be told apart.
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 61u);

    EXPECT_EQ(pg.spriteLists.size(), 76u);
    for (size_t i = 0; i < ids.size(); ++i) {
        // A const reference would also bind to a returned copy, so the addresses are compared:
        // only the list inside the object can match.
        const auto& list = pg.getIngridientsList(ids[i]);
        EXPECT_EQ(&list, &pg.listOfIngridients[i]) << "the held list, not a copy";
        EXPECT_FALSE(list.empty()) << ids[i];
        // A list may name just what getSprite() can find, so a new ingredient needs a picture in
        // spriteLists too.
        for (const auto& name : list) EXPECT_TRUE(pg.getSprite(name).has_value()) << ids[i] << ": " << name;
    }
}

TEST(ProductsGameCatalogue, UnknownIdGivesAnEmptyListAndALogLine) {
    ProductsGame pg;
    pg.start();
    // Created after start(), so the lines it catches come from the lookups.
    eng::LogCapture logs;
    // An unknown ID gives an empty list and lets the caller go on. "a1" misses because letter case
    // counts, and "Garbage" shows that the answer for a plate that fits no dish can go straight
    // into the lookup.
    EXPECT_TRUE(pg.getIngridientsList("Z9").empty());
    EXPECT_TRUE(pg.getIngridientsList("a1").empty());
    EXPECT_TRUE(pg.getIngridientsList("Garbage").empty());
    EXPECT_TRUE(logs.contains("Z9"));
}

TEST(ProductsGameCatalogue, FixedIds) {
    ProductsGame pg;
    // The values are taken before start(), so these methods don't depend on the catalogue being
    // filled. TeaMaker_ID and golGappy_ID both give D1_1, so the two share one ingredient list.
    const std::vector<std::pair<std::string, std::string>> fixed = {
        {pg.glass_Juice_ID(), "D1"}, {pg.glass_Soda_ID(), "D1_0"}, {pg.glass_Coffee_ID(), "D2"},
        {pg.glass_Drink_Table3_ID(), "D3"}, {pg.glass_Coffee_Table3_ID(), "D4"}, {pg.glass_Wafle_ID(), "W1"},
        {pg.TeaMaker_ID(), "D1_1"}, {pg.golGappy_ID(), "D1_1"}, {pg.nan_ID(), "D1_2"}, {pg.coffee_ID(), "D1_3"},
        {pg.fries_ID(), "F1"}, {pg.pie_ID(), "C1_0"}, {pg.glass_Lassi_ID(), "C1_1"},
        {pg.glass_Suger_Can_ID(), "C1_2"}, {pg.hummus_ID(), "C1_3"}, {pg.cake_ID(), "C1"},
        {pg.cake_ID_2(), "C2"}, {pg.cake_ID_7(), "C7"}, {pg.cake_ID_12(), "C12"},
    };
    pg.start();
    for (const auto& [got, want] : fixed) {
        EXPECT_EQ(got, want);
        EXPECT_FALSE(pg.getIngridientsList(got).empty()) << "every fixed ID can be ordered: " << got;
    }
}

TEST(ProductsGameSprites, LookupRulesAndRebuild) {
    ProductsGame pg;
    pg.loadSprites();
    // Has to stop on a miss, since the next line dereferences the optional.
    ASSERT_TRUE(pg.getSprite(N::Patty).has_value());
    EXPECT_EQ(pg.getSprite(N::Patty)->name, N::Patty);
    EXPECT_FALSE(pg.getSprite("patty").has_value());          // case-sensitive
    EXPECT_FALSE(pg.getSprite("Pat").has_value());            // whole names only
    EXPECT_FALSE(pg.getSprite("Nothing").has_value());

    // An upgrade card swaps a field; the bubble sees it only after the rebuild.
    pg.SteakSprite = eng::Sprite(std::string(N::Patty) + "@2");
    EXPECT_EQ(pg.getSprite(N::Patty)->name, N::Patty);
    pg.loadSprites();
    // Rebuilding replaces the list. Appending would make it 152 long and leave the old Patty in
    // front, where the lookup would find it first.
    EXPECT_EQ(pg.spriteLists.size(), 76u);
    EXPECT_EQ(pg.getSprite(N::Patty)->name, "Patty@2");

    // Two pictures for one name: the earlier one in the list wins.
    pg.Drink4Glass = eng::Sprite(std::string(N::BreakfastCoffee) + "@1");
    pg.coffeeBreakfastGlass = eng::Sprite(std::string(N::BreakfastCoffee) + "@other");
    pg.loadSprites();
    EXPECT_EQ(pg.getSprite(N::BreakfastCoffee)->name, "BreakfastCoffee@1");
}

TEST(ProductsGameSingleton, FirstWinsAndSurvivesSceneLoads) {
    // instance is static and isn't tied to this test, so the world and the pointer are both
    // cleared here and again at the end.
    eng::world().reset();
    ProductsGame::instance = nullptr;
    // Both scenes build a catalogue of their own, so loading B brings a second one into the world,
    // which must give way to the first.
    eng::world().registerScene("A", 0, [] {
        eng::BuildScope b;
        eng::newObject("Catalogue")->addComponent<ProductsGame>();
    });
    eng::world().registerScene("B", 1, [] {
        eng::BuildScope b;
        eng::newObject("Catalogue")->addComponent<ProductsGame>();
    });
    eng::world().loadScene("A");
    eng::world().flushSceneLoad();
    eng::world().runFrames(1);
    ProductsGame* first = ProductsGame::instance.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->listOfIngridients.size(), 61u);
    EXPECT_EQ(first->spriteLists.size(), 76u);

    eng::world().loadScene("B");
    eng::world().flushSceneLoad();
    // Gives the copy from scene B time to start and go before the count is taken. The instance
    // must still be the object made in scene A, so pointers to it stay good across the load.
    eng::world().runFrames(2);
    EXPECT_EQ(ProductsGame::instance.get(), first);
    EXPECT_EQ(eng::world().findObjectsOfType<ProductsGame>().size(), 1u);
    eng::world().reset();
    ProductsGame::instance = nullptr;
}

/*
 * Turns the names lying on a plate into an order ID, and finds the names behind an ID and the
 * picture for a name. One static table drives it: the constructor copies its lists into the member
 * fields, then start copies those fields into listOfIngridients and gathers the pictures. Lookups
 * by ID go through the row's position in the table. The combo functions instead pass an ordered
 * set of tests to firstPassing, which reads the member fields and so does not depend on start.
 * Matching keeps its marks and count in members shared by all tests, so each test must reset them
 * first.
 */
#include "foundation/ProductsGame.h"

#include <algorithm>

#include "platform/Log.h"

namespace {

namespace N = ItemNames;
using List = ProductsGame::List;

// Answers both an empty plate and a plate that fails every test, so a caller cannot tell the two
// apart by the ID.
const char* const kGarbage = "Garbage";

// One dish of the table. The member pointer lets a single loop reach the right field of whichever
// ProductsGame object it is applied to.
struct Row {
    const char* id;
    List ProductsGame::*field;
    // Starting value of the field, read only by the constructor. Matching and fillLists read the
    // field itself, so a field changed later affects matching at once but getIngridientsList only
    // after fillLists has run again.
    List names;
};

// The dishes. The plainest dish of a family comes first and each richer one
// adds to it, so the subset and count rules read the lists in the right order.
// Lists tested at a fixed width hold at least that many names.
const std::vector<Row>& catalogue() {
    // Built on the first call and kept for the rest of the program, so references to it stay
    // valid. Row position matters: row i is also entry i of orderIds and of listOfIngridients.
    static const std::vector<Row> rows = {
        {"A1", &ProductsGame::A1, {N::PattyPlate, N::Patty}},
        {"A2", &ProductsGame::A2, {N::PattyPlate, N::Patty, N::Tomato}},
        {"A3", &ProductsGame::A3, {N::PattyPlate, N::Patty, N::Tomato, N::Ketchup}},
        {"B1", &ProductsGame::B1, {N::FishPlate, N::Fish}},
        {"B2", &ProductsGame::B2, {N::FishPlate, N::Fish, N::Lettuce}},
        {"B3", &ProductsGame::B3, {N::FishPlate, N::Fish, N::Lettuce, N::HotDogSauce}},
        {"C1", &ProductsGame::C1, {N::CakePlate, N::Cake, N::YellowCream}},
        {"D1", &ProductsGame::D1, {N::Juice}},

        {"A1_0", &ProductsGame::A1_0, {N::ShashlikPlate, N::Shashlik}},
        {"A2_0", &ProductsGame::A2_0, {N::ShashlikPlate, N::Shashlik, N::OnionSalad}},
        {"A3_0", &ProductsGame::A3_0, {N::ShashlikPlate, N::Shashlik, N::OnionSalad, N::BbqSauce}},
        {"B1_0", &ProductsGame::B1_0, {N::FriedRicePlate, N::FriedRice}},
        {"B2_0", &ProductsGame::B2_0, {N::FriedRicePlate, N::FriedRice, N::FriedRiceSauce}},
        {"B3_0", &ProductsGame::B3_0, {N::FriedRicePlate, N::FriedRice, N::FriedRiceSauce, N::FriedRiceSalad}},
        {"C1_0", &ProductsGame::C1_0, {N::Pie}},
        {"D1_0", &ProductsGame::D1_0, {N::Soda}},

        {"A1_1", &ProductsGame::A1_1, {N::DosaPlate, N::Dosa}},
        {"A2_1", &ProductsGame::A2_1, {N::DosaPlate, N::Dosa, N::DosaSalad}},
        {"A3_1", &ProductsGame::A3_1, {N::DosaPlate, N::Dosa, N::DosaSalad, N::DosaSauce}},
        {"B1_1", &ProductsGame::B1_1, {N::PooriPlate, N::Poori, N::Bhaji}},
        {"B2_1", &ProductsGame::B2_1, {N::PooriPlate, N::Poori, N::Bhaji, N::PooriSalad}},
        {"B3_1", &ProductsGame::B3_1, {N::PooriPlate, N::Poori, N::Bhaji, N::PooriSalad, N::PooriSauce}},
        {"C1_1", &ProductsGame::C1_1, {N::Lassi}},
        {"D1_1", &ProductsGame::D1_1, {N::GolGappa}},

        {"A1_2", &ProductsGame::A1_2, {N::JalebiPlate, N::Jalebi}},
        {"A2_2", &ProductsGame::A2_2, {N::JalebiPlate, N::Jalebi, N::Kheer}},
        {"A3_2", &ProductsGame::A3_2, {N::JalebiPlate, N::Jalebi, N::Kheer, N::GulabJamun}},
        {"B1_2", &ProductsGame::B1_2, {N::ParathaPlate, N::Paratha, N::Kebab}},
        {"B2_2", &ProductsGame::B2_2, {N::ParathaPlate, N::Paratha, N::Kebab, N::ParathaSauce}},
        {"B3_2", &ProductsGame::B3_2, {N::ParathaPlate, N::Paratha, N::Kebab, N::ParathaSauce, N::ParathaSalad}},
        {"C1_2", &ProductsGame::C1_2, {N::SugarCaneJuice}},
        {"D1_2", &ProductsGame::D1_2, {N::Naan}},

        // The shawarma and mandi plates never append their own name; it stays
        // in the lists for the bubble picture and the count rule's widths.
        {"A1_3", &ProductsGame::A1_3, {N::ShawarmaPlate, N::ShawarmaBread, N::ShawarmaMeat}},
        {"A2_3", &ProductsGame::A2_3, {N::ShawarmaPlate, N::ShawarmaBread, N::ShawarmaMeat, N::ShawarmaSauce}},
        {"A3_3", &ProductsGame::A3_3, {N::ShawarmaPlate, N::ShawarmaBread, N::ShawarmaMeat, N::ShawarmaSauce, N::ShawarmaFries}},
        {"B1_3", &ProductsGame::B1_3, {N::MandiPlate, N::MandiRice, N::MandiMeat}},
        {"B2_3", &ProductsGame::B2_3, {N::MandiPlate, N::MandiRice, N::MandiMeat, N::MandiSalad}},
        {"B3_3", &ProductsGame::B3_3, {N::MandiPlate, N::MandiRice, N::MandiMeat, N::MandiSalad, N::MandiSauce}},
        {"C1_3", &ProductsGame::C1_3, {N::Hummus}},
        {"D1_3", &ProductsGame::D1_3, {N::CoffeeCup}},

        // Cakes: one cream (C1-C3), or one cream and one fruit or chocolate (C4-C12).
        {"C2", &ProductsGame::C2, {N::CakePlate, N::Cake, N::RedCream}},
        {"C3", &ProductsGame::C3, {N::CakePlate, N::Cake, N::PurpleCream}},
        {"C4", &ProductsGame::C4, {N::CakePlate, N::Cake, N::YellowCream, N::Strawberry}},
        {"C5", &ProductsGame::C5, {N::CakePlate, N::Cake, N::YellowCream, N::PurpleBerry}},
        {"C6", &ProductsGame::C6, {N::CakePlate, N::Cake, N::YellowCream, N::Chocolate}},
        {"C7", &ProductsGame::C7, {N::CakePlate, N::Cake, N::RedCream, N::Strawberry}},
        {"C8", &ProductsGame::C8, {N::CakePlate, N::Cake, N::RedCream, N::PurpleBerry}},
        {"C9", &ProductsGame::C9, {N::CakePlate, N::Cake, N::RedCream, N::Chocolate}},
        {"C10", &ProductsGame::C10, {N::CakePlate, N::Cake, N::PurpleCream, N::Strawberry}},
        {"C11", &ProductsGame::C11, {N::CakePlate, N::Cake, N::PurpleCream, N::PurpleBerry}},
        {"C12", &ProductsGame::C12, {N::CakePlate, N::Cake, N::PurpleCream, N::Chocolate}},

        {"W1", &ProductsGame::W1, {N::Waffle}},
        {"D2", &ProductsGame::D2, {N::CoffeeGlass}},
        {"F1", &ProductsGame::F1, {N::CakeSlice}},
        {"D3", &ProductsGame::D3, {N::BreakfastJuice}},
        {"D4", &ProductsGame::D4, {N::BreakfastCoffee}},
        {"P1", &ProductsGame::P1, {N::PancakePlate, N::Pancake}},
        {"P2", &ProductsGame::P2, {N::PancakePlate, N::Pancake, N::PancakeTopping}},
        {"E1", &ProductsGame::E1, {N::EggPlate, N::FriedEgg, N::Bread}},
        {"E2", &ProductsGame::E2, {N::EggPlate, N::FriedEgg, N::Bread, N::Butter}},
        {"E3", &ProductsGame::E3, {N::EggPlate, N::FriedEgg, N::Bread, N::Butter, N::Chicken}},
    };
    return rows;
}

// Gives the row position of an ID, or -1 when no row has it. The whole ID must match: "A1" is row
// 0 and "A1_0" is row 8, although one begins with the other.
int catalogueIndex(const std::string& id) {
    const auto& rows = catalogue();
    for (size_t i = 0; i < rows.size(); ++i)
        if (id == rows[i].id) return static_cast<int>(i);
    return -1;
}

// A picture stands for an ingredient when it bears its name, tier mark aside.
bool bearsName(const eng::Sprite& s, const std::string& name) {
    // The name must be a prefix, and what follows it decides in the next step. For the name "Tea",
    // a picture called "Tea" or "Tea@2" fits, but "Teapot" does not, because the character after
    // the prefix is neither the end nor '@'.
    if (s.name.size() < name.size() || s.name.compare(0, name.size(), name) != 0) return false;
    return s.name.size() == name.size() || s.name[name.size()] == '@';
}

} // namespace

ProductsGame::ProductsGame() {
    // Runs at construction, so the lists are in place before any combo function or fillLists reads
    // them.
    for (const auto& r : catalogue()) this->*r.field = r.names;
}

const std::vector<std::string>& ProductsGame::orderIds() {
    // The lambda runs once, on the first call. Taking the IDs from the table keeps their order
    // equal to the row order without a second list to maintain.
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> out;
        for (const auto& r : catalogue()) out.emplace_back(r.id);
        return out;
    }();
    return ids;
}

void ProductsGame::awake() {
    if (!eng::registerSingleton(this, instance)) return;
}

void ProductsGame::start() {
    // When another object holds instance, this one leaves its lists and pictures unbuilt. With no
    // instance registered at all, it still builds them.
    if (instance && instance.get() != this) return;
    fillLists();
    loadSprites();
}

void ProductsGame::fillLists() {
    // Without the clear, a second run would append another full set of lists behind the first.
    listOfIngridients.clear();
    // Copies the lists in row order, which is what lets getIngridientsList use a row position as
    // an index here.
    for (const auto& r : catalogue()) listOfIngridients.push_back(this->*r.field);
}

const ProductsGame::List& ProductsGame::getIngridientsList(const std::string& idOfString) const {
    // The function returns a reference, so the empty list has to outlive the call.
    static const List none;
    int i = catalogueIndex(idOfString);
    // The second half of the test covers a known ID asked for before fillLists has run, when the
    // vector is still empty. That case gives the same warning and empty list as an unknown ID.
    if (i < 0 || i >= static_cast<int>(listOfIngridients.size())) {
        eng::log::warn("ProductsGame: no ingredient list for order ID \"", idOfString, "\"");
        return none;
    }
    return listOfIngridients[static_cast<size_t>(i)];
}

std::optional<eng::Sprite> ProductsGame::getSprite(const std::string& spriteName) const {
    // The first fitting picture wins and is returned as a copy, so changing the result does not
    // alter the stored picture.
    for (const auto& s : spriteLists)
        if (bearsName(s, spriteName)) return s;
    return std::nullopt;
}

void ProductsGame::loadSprites() {
    // These are copies, so after a picture field changes this must run again before getSprite can
    // return the new one. Order matters when two pictures bear one name: Drink4Glass and
    // coffeeBreakfastGlass are both declared with BreakfastCoffee, and Drink4Glass is found first.
    spriteLists = {
        plateSprite, SteakSprite, fishSprite, kitchupSprite, fries_L_Sprite, Mix_Vegi_Sprite,
        Rice_S_Sprite, juiceSprite, cakeSprite, wafleSprite, plate2Sprite, pancakeSprite,
        pancakeAddsOnsSprite, creamYellowSprite, creamRedSprite, creamPurpleSprite, strabberySprite,
        purpleBerrySprite, chocolateSprite, CakePlateSprite, shashlikSprite, chinies_Rice_Sprite,
        bbqSauceSprite, chinies_Rice_Salad_Sprite, onion_Salad_Sprite, chinies_Rice_Sauce_Sprite,
        sodaSprite, pieSprite, shashlikPlateSprite, chiniesPlateSprite, fishPlateSprite, dosaPlate,
        dosa, dosaSalad, dosaSauce, pooriPlate, poori, pooriBhaji, pooriSalad, pooriSauce, golGappy,
        lassiGlass, jalaibiPlate, jalaibi, kheer, gulabJaman, prathaPlate, pratha, kabab,
        prathaSalad, prathaSauce, nan, sugerCaneJuiceGlass, shawarmaPlate, shawarmaBread,
        shawarmaMeat, shawarmaSouce, shawarmaFries, mandiPlate, mandiRice, mandiMeat, mandiSalad,
        mandiSouce, hummus, coffee, coffeeGlass, PanCakePlateSprite, TeaCup_0, friesSprite,
        Drink3Glass, Drink4Glass, eggSprite, eggBreadSprite, eggCheeseSprite, eggChickenSprite,
        coffeeBreakfastGlass,
    };
}

// --- matching

void ProductsGame::resetIngridientStatus(int width) {
    // Assigning replaces both length and contents, so no mark from the previous test survives. A
    // negative width is taken as 0, since the cast to size_t would otherwise turn it into a huge
    // length.
    itemIngridientStatus.assign(static_cast<size_t>(std::max(width, 0)), false);
    counterOfItemServing = 0;
}

// Counts the unbroken run of marks from the front, so marks of true, true, false, true give 2. It
// adds to the counter instead of setting it, which is why the reset must come first.
void ProductsGame::checkStatusOfID() {
    for (bool found : itemIngridientStatus) {
        if (!found) break;
        ++counterOfItemServing;
    }
}

// Tests whether the first width names on the plate all occur in the dish. It asks nothing about
// the dish's other names, so a plate may pass while parts of the dish are still lacking.
bool ProductsGame::passes(const List& dish, const List& ingridients, int width) {
    resetIngridientStatus(width);
    // Only the first `width` names decide; later ones have no entry to mark.
    size_t decided = std::min(ingridients.size(), itemIngridientStatus.size());
    // The place of a name within the dish does not matter, and repeats are not noticed: a plate
    // holding Patty twice gets two marks against A1 and passes at width 2.
    for (size_t i = 0; i < decided; ++i)
        if (std::find(dish.begin(), dish.end(), ingridients[i]) != dish.end()) itemIngridientStatus[i] = true;
    checkStatusOfID();
    // A plate shorter than the width cannot pass: three names at width 4 leave the fourth mark
    // false, so the count is at most 3.
    return counterOfItemServing == width;
}

// Needs an ID that is in the table, because the position is used without a test for -1. The combo
// functions meet this by passing literal table IDs.
const ProductsGame::List& ProductsGame::authoredList(const std::string& id) const {
    return this->*catalogue()[static_cast<size_t>(catalogueIndex(id))].field;
}

// Returns the ID of the first test that passes, so the order in which a combo function writes its
// tests is part of its rule.
std::string ProductsGame::firstPassing(std::initializer_list<Test> tests, const List& ingridients) {
    // A plate with nothing on it is no dish (plates never ask before their first name).
    if (ingridients.empty()) return kGarbage;
    // The empty plate has to be turned away before this point. With n at 0, a width-0 test would
    // compare a count of 0 with a width of 0 and pass, so steakComboId would answer A1 for it.
    const int n = static_cast<int>(ingridients.size());
    for (const Test& t : tests)
        if (passes(authoredList(t.id), ingridients, t.width == 0 ? n : t.width)) return t.id;
    return kGarbage;
}

// Subset rule: every name must be in the plainest dish, then the next; the
// richest dish needs its first four names.
std::string ProductsGame::steakComboId(const List& v) { return firstPassing({{"A1", 0}, {"A2", 0}, {"A3", 4}}, v); }
// Traced with FishPlate, Fish, Lettuce, HotDogSauce: B1 counts 2 of 4, B2 counts 3 of 4, and B3
// counts 4 and wins. Without the Lettuce, B1 and B2 stop at 2 of 3 and B3 reaches 3 of its fixed
// 4, so the answer is Garbage.
std::string ProductsGame::fishComboId(const List& v) { return firstPassing({{"B1", 0}, {"B2", 0}, {"B3", 4}}, v); }
std::string ProductsGame::shashlikComboId(const List& v) { return firstPassing({{"A1_0", 0}, {"A2_0", 0}, {"A3_0", 4}}, v); }
std::string ProductsGame::chiniesRiceComboId(const List& v) { return firstPassing({{"B1_0", 0}, {"B2_0", 0}, {"B3_0", 4}}, v); }
std::string ProductsGame::dosaComboId(const List& v) { return firstPassing({{"A1_1", 0}, {"A2_1", 0}, {"A3_1", 4}}, v); }
std::string ProductsGame::jalaibiComboId(const List& v) { return firstPassing({{"A1_2", 0}, {"A2_2", 0}, {"A3_2", 4}}, v); }
// A3_3 lists five names but is tested at width 4, because the plate's own name is not among those
// it holds. Bread, meat, sauce and fries therefore reach 4 of 4 and give A3_3.
std::string ProductsGame::shawarmaComboId(const List& v) { return firstPassing({{"A1_3", 0}, {"A2_3", 0}, {"A3_3", 4}}, v); }
// Reads the same three dishes as mandiComboId but by the subset rule, so MandiRice and MandiMeat
// alone give B1_3 here, while the other function needs at least three names.
std::string ProductsGame::mandiComboId2(const List& v) { return firstPassing({{"B1_3", 0}, {"B2_3", 0}, {"B3_3", 4}}, v); }

// Count rule: the richest dish first, each at its own fixed width.
std::string ProductsGame::pooriComboId(const List& v) { return firstPassing({{"B3_1", 5}, {"B2_1", 4}, {"B1_1", 3}}, v); }
std::string ProductsGame::prathaComboId(const List& v) { return firstPassing({{"B3_2", 5}, {"B2_2", 4}, {"B1_2", 3}}, v); }
std::string ProductsGame::mandiComboId(const List& v) { return firstPassing({{"B3_3", 5}, {"B2_3", 4}, {"B1_3", 3}}, v); }
// Richest first is essential with fixed widths: a full E3 plate starting with EggPlate, FriedEgg,
// Bread would also pass E1 at width 3, so E1 tested first would hide E2 and E3.
std::string ProductsGame::eggComboId(const List& v) { return firstPassing({{"E3", 5}, {"E2", 4}, {"E1", 3}}, v); }
std::string ProductsGame::panCakeComboId(const List& v) { return firstPassing({{"P2", 3}, {"P1", 2}}, v); }
std::string ProductsGame::CakeComboId(const List& v) {
    // The four-name cakes must precede the three-name ones, since CakePlate, Cake, YellowCream,
    // Strawberry also passes C1 on its first three names. With RedCream in place of Strawberry no
    // four-name cake fits, and C1 is the answer. CakePlate, Cake, Strawberry gives Garbage, as no
    // three-name cake holds a fruit.
    return firstPassing({{"C12", 4}, {"C11", 4}, {"C10", 4}, {"C9", 4}, {"C8", 4}, {"C7", 4}, {"C6", 4},
                         {"C5", 4}, {"C4", 4}, {"C3", 3}, {"C2", 3}, {"C1", 3}}, v);
}

// The other kitchens' dishes and the cakes, each order ID served from taps
// alone in the real kitchen scene: raw items, stoves, plate (the jalebi by way
// of a sheera plate), the add-on stations and the carriers (onion, fries),
// then the plate to its customer.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/ItemNames.h"
#include "foundation/ItemsEconomy.h"
#include "kitchen/Customer.h"
#include "kitchen/CustomerManager.h"
#include "kitchen/GameManager.h"
#include "platform/Settings.h"
#include "platform/World.h"
#include "serving/CakePlate.h"
#include "serving/CarrierPlates.h"
#include "serving/DishPlates.h"
#include "serving/PlateManager.h"
#include "serving/Sauce.h"
#include "serving/Sweets.h"
#include "serving/Vegitables.h"
#include "stations/CookingItem.h"
#include "tests/kitchen/KitchenServices.h"
#include "tests/serving/KitchenFixture.h"

using namespace eng;
namespace N = ItemNames;
using Names = std::vector<std::string>;

namespace {

// What a tap adds and what the plate must show after it.
struct Step {
    char what;          // 'C' cook the raw item and tap it, 'S' tap a station, 'K' tap a station and its carrier
    const char* name;   // the station's ingredient name (the cooked item's for 'C')
    const char* id;     // the plate's order ID afterwards
};

struct Case {
    const char* order;
    int gp;
    std::vector<Step> steps;
    bool ownName = true;   // the plate's own name goes in with its first item
};

const std::vector<Case>& cases() {
    static const std::vector<Case> rows = {
        {"A1_0", 2, {{'C', N::Shashlik, "A1_0"}}},
        {"A2_0", 2, {{'C', N::Shashlik, "A1_0"}, {'S', N::OnionSalad, "A2_0"}}},
        {"A3_0", 2, {{'C', N::Shashlik, "A1_0"}, {'S', N::OnionSalad, "A2_0"}, {'S', N::BbqSauce, "A3_0"}}},
        {"B1_0", 2, {{'C', N::FriedRice, "B1_0"}}},
        {"B2_0", 2, {{'C', N::FriedRice, "B1_0"}, {'S', N::FriedRiceSauce, "B2_0"}}},
        {"B3_0", 2, {{'C', N::FriedRice, "B1_0"}, {'S', N::FriedRiceSauce, "B2_0"}, {'S', N::FriedRiceSalad, "B3_0"}}},
        {"A1_1", 3, {{'C', N::Dosa, "A1_1"}}},
        {"A2_1", 3, {{'C', N::Dosa, "A1_1"}, {'S', N::DosaSalad, "A2_1"}}},
        {"A3_1", 3, {{'C', N::Dosa, "A1_1"}, {'S', N::DosaSalad, "A2_1"}, {'S', N::DosaSauce, "A3_1"}}},
        {"A1_2", 1, {{'C', N::Jalebi, "A1_2"}}},
        {"A2_2", 1, {{'C', N::Jalebi, "A1_2"}, {'S', N::Kheer, "A2_2"}}},
        {"A3_2", 1, {{'C', N::Jalebi, "A1_2"}, {'S', N::Kheer, "A2_2"}, {'S', N::GulabJamun, "A3_2"}}},
        {"C1", 0, {{'C', N::Cake, "Garbage"}, {'S', N::YellowCream, "C1"}}},
        {"C2", 2, {{'C', N::Cake, "Garbage"}, {'S', N::RedCream, "C2"}}},
        {"C3", 2, {{'C', N::Cake, "Garbage"}, {'S', N::PurpleCream, "C3"}}},
        {"C4", 2, {{'C', N::Cake, "Garbage"}, {'S', N::YellowCream, "C1"}, {'S', N::Strawberry, "C4"}}},
        {"C5", 2, {{'C', N::Cake, "Garbage"}, {'S', N::PurpleBerry, "Garbage"}, {'S', N::YellowCream, "C5"}}},
        {"C6", 2, {{'C', N::Cake, "Garbage"}, {'S', N::YellowCream, "C1"}, {'S', N::Chocolate, "C6"}}},
        {"C7", 2, {{'C', N::Cake, "Garbage"}, {'S', N::RedCream, "C2"}, {'S', N::Strawberry, "C7"}}},
        {"C8", 2, {{'C', N::Cake, "Garbage"}, {'S', N::RedCream, "C2"}, {'S', N::PurpleBerry, "C8"}}},
        {"C9", 2, {{'C', N::Cake, "Garbage"}, {'S', N::Chocolate, "Garbage"}, {'S', N::RedCream, "C9"}}},
        {"C10", 2, {{'C', N::Cake, "Garbage"}, {'S', N::PurpleCream, "C3"}, {'S', N::Strawberry, "C10"}}},
        {"C11", 2, {{'C', N::Cake, "Garbage"}, {'S', N::PurpleCream, "C3"}, {'S', N::PurpleBerry, "C11"}}},
        {"C12", 2, {{'C', N::Cake, "Garbage"}, {'S', N::PurpleCream, "C3"}, {'S', N::Chocolate, "C12"}}},
        {"B1_1", 3, {{'C', N::Poori, "Garbage"}, {'C', N::Bhaji, "B1_1"}}},
        {"B2_1", 3, {{'C', N::Bhaji, "Garbage"}, {'C', N::Poori, "B1_1"}, {'K', N::PooriSalad, "B2_1"}}},
        {"B3_1", 3, {{'C', N::Poori, "Garbage"}, {'C', N::Bhaji, "B1_1"}, {'K', N::PooriSalad, "B2_1"},
                     {'S', N::PooriSauce, "B3_1"}}},
        {"B1_2", 1, {{'C', N::Paratha, "Garbage"}, {'C', N::Kebab, "B1_2"}}},
        {"B2_2", 1, {{'C', N::Kebab, "Garbage"}, {'C', N::Paratha, "B1_2"}, {'S', N::ParathaSauce, "B2_2"}}},
        {"B3_2", 1, {{'C', N::Paratha, "Garbage"}, {'C', N::Kebab, "B1_2"}, {'S', N::ParathaSauce, "B2_2"},
                     {'S', N::ParathaSalad, "B3_2"}}},
        {"A1_3", 1, {{'C', N::ShawarmaBread, "A1_3"}, {'C', N::ShawarmaMeat, "A1_3"}}, false},
        {"A2_3", 1, {{'C', N::ShawarmaBread, "A1_3"}, {'C', N::ShawarmaMeat, "A1_3"}, {'S', N::ShawarmaSauce, "A2_3"}},
         false},
        // The fries carried over from the fries board, after the sauce...
        {"A3_3", 1, {{'C', N::ShawarmaBread, "A1_3"}, {'C', N::ShawarmaMeat, "A1_3"}, {'S', N::ShawarmaSauce, "A2_3"},
                     {'K', N::ShawarmaFries, "A3_3"}}, false},
        // ...or from the fries sweet, before the meat.
        {"A3_3", 1, {{'C', N::ShawarmaBread, "A1_3"}, {'S', N::ShawarmaFries, "Garbage"}, {'C', N::ShawarmaMeat, "Garbage"},
                     {'S', N::ShawarmaSauce, "A3_3"}}, false},
        {"B1_3", 1, {{'C', N::MandiRice, "B1_3"}, {'C', N::MandiMeat, "B1_3"}}, false},
        {"B2_3", 1, {{'C', N::MandiMeat, "B1_3"}, {'C', N::MandiRice, "B1_3"}, {'S', N::MandiSalad, "B2_3"}}, false},
        {"B3_3", 1, {{'C', N::MandiRice, "B1_3"}, {'S', N::MandiSalad, "B2_3"}, {'C', N::MandiMeat, "B2_3"},
                     {'S', N::MandiSauce, "B3_3"}}, false},
        // Each two-item dish in its other arrival order.
        {"B1_1", 3, {{'C', N::Bhaji, "Garbage"}, {'C', N::Poori, "B1_1"}}},
        {"B2_1", 3, {{'C', N::Poori, "Garbage"}, {'C', N::Bhaji, "B1_1"}, {'K', N::PooriSalad, "B2_1"}}},
        {"B3_1", 3, {{'C', N::Bhaji, "Garbage"}, {'C', N::Poori, "B1_1"}, {'K', N::PooriSalad, "B2_1"},
                     {'S', N::PooriSauce, "B3_1"}}},
        {"B1_2", 1, {{'C', N::Kebab, "Garbage"}, {'C', N::Paratha, "B1_2"}}},
        {"B2_2", 1, {{'C', N::Paratha, "Garbage"}, {'C', N::Kebab, "B1_2"}, {'S', N::ParathaSauce, "B2_2"}}},
        {"B3_2", 1, {{'C', N::Kebab, "Garbage"}, {'C', N::Paratha, "B1_2"}, {'S', N::ParathaSauce, "B2_2"},
                     {'S', N::ParathaSalad, "B3_2"}}},
        {"B1_3", 1, {{'C', N::MandiMeat, "B1_3"}, {'C', N::MandiRice, "B1_3"}}, false},
        {"B2_3", 1, {{'C', N::MandiRice, "B1_3"}, {'C', N::MandiMeat, "B1_3"}, {'S', N::MandiSalad, "B2_3"}}, false},
        {"B3_3", 1, {{'C', N::MandiMeat, "B1_3"}, {'C', N::MandiRice, "B1_3"}, {'S', N::MandiSalad, "B2_3"},
                     {'S', N::MandiSauce, "B3_3"}}, false},
    };
    return rows;
}

// Level kFirstLevel + i orders the i-th case's dish in its kitchen. Past the
// map, so no level-bound hint of the real table is sent.
constexpr int kFirstLevel = 170;

std::vector<servingtest::Dish> dishes() {
    std::vector<servingtest::Dish> out;
    for (const Case& c : cases()) out.push_back({c.order, c.gp});
    return out;
}

class DishKitchen : public servingtest::OrderKitchen {
protected:
    void SetUp() override {
        startServices(5);
        ASSERT_TRUE(economy->loadLevelTable(servingtest::oneCustomerTable(kFirstLevel, dishes())));
        // The first kitchen's cream was shown by the level that first orders the cake.
        Settings::setInt("UnlockItemWithName_CreamYellowAdOn", 1);
    }

    void open(int level) {
        openLevel(level);
        ASSERT_NE(plates, nullptr);
    }

    // The station giving this ingredient; the fries come from a sweet station
    // straight onto the plate, or from the fries board by way of a carrier.
    TappingItems* store(const char* name, bool carried = false) const {
        auto shown = [&](TappingItems* t) { return t && t->nameOfItem == name && t->gameObject()->activeInHierarchy(); };
        if (gm->sweetManager && !carried)
            for (auto& s : gm->sweetManager->sweets)
                if (shown(s.get())) return s.get();
        for (auto& v : gm->vegitableManager->vegitables)
            if (shown(v.get())) return v.get();
        for (auto& s : gm->sauceManager->sauces)
            if (shown(s.get())) return s.get();
        return nullptr;
    }

    std::vector<Plate*> dishPlates() const override {
        std::vector<Plate*> out;
        for (auto& p : plates->shashlikPlates) out.push_back(p.get());
        for (auto& p : plates->chiniesRicePlates) out.push_back(p.get());
        for (auto& p : plates->dosaPlates) out.push_back(p.get());
        for (auto& p : plates->jalaibiPlates) out.push_back(p.get());
        for (auto& p : plates->cakePlates) out.push_back(p.get());
        for (auto& p : plates->pooriPlates) out.push_back(p.get());
        for (auto& p : plates->prathaPlates) out.push_back(p.get());
        for (auto& p : plates->shawarmaPlates) out.push_back(p.get());
        for (auto& p : plates->mandiPlates) out.push_back(p.get());
        return out;
    }

    // A jalebi goes to its sheera plate first, whose tap carries it over.
    void carry(Object* cooked) override {
        for (auto& s : plates->sheeraPlates) {
            if (!s || !cooked->isChildOf(s->gameObject())) continue;
            EXPECT_EQ(s->jalaibiInPlate.get(), cooked);
            EXPECT_TRUE(world().tap(s->gameObject()));
            EXPECT_FALSE(s->isMainItemPlaced);
        }
    }
};

TEST_F(DishKitchen, EveryDishOfTheOtherKitchensAndEveryCakeIsServedFromTaps) {
    for (size_t i = 0; i < cases().size(); ++i) {
        const Case& c = cases()[i];
        SCOPED_TRACE(c.order);
        SetUp();
        open(kFirstLevel + static_cast<int>(i));
        Customer* customer = awaitWaitingCustomer();
        ASSERT_NE(customer, nullptr);

        Plate* plate = nullptr;
        Names names;
        int price = 0;
        for (const Step& s : c.steps) {
            SCOPED_TRACE(s.name);
            if (s.what == 'C') {
                int itemPrice = 0;
                Plate* took = cookAndPlate(s.name, itemPrice);
                ASSERT_NE(took, nullptr);
                if (plate) EXPECT_EQ(took, plate);
                EXPECT_GT(itemPrice, 0);
                // The plate's own name goes in with its first item, or with the
                // poori or pratha when the bhaji or kebab came first.
                const bool second = s.name == std::string(N::Bhaji) || s.name == std::string(N::Kebab);
                if (c.ownName && !second) names.push_back(took->nameOfItem);
                names.push_back(s.name);
                plate = took;
                price += itemPrice;
            } else if (s.what == 'K') {
                TappingItems* station = store(s.name, true);
                ASSERT_NE(station, nullptr);
                EXPECT_TRUE(world().tap(station->gameObject()));
                // The board cuts for five seconds, then its portions land on the carriers.
                CarrierPlate* carrier = nullptr;
                ASSERT_TRUE(krtest::advanceUntil([&] {
                    for (auto& o : plates->onionPlates)
                        if (o && o->isMainItemPlaced) carrier = o.get();
                    for (auto& f : plates->friesPlates)
                        if (f && f->isMainItemPlaced) carrier = f.get();
                    return carrier != nullptr;
                }, 6));
                EXPECT_TRUE(world().tap(carrier->gameObject()));
                EXPECT_FALSE(carrier->isMainItemPlaced);
                names.push_back(s.name);
                price += station->priceOfItem;
            } else {
                TappingItems* station = store(s.name);
                ASSERT_NE(station, nullptr);
                EXPECT_GT(station->priceOfItem, 0);
                // A mixer's sauce follows its run.
                const size_t had = plate->orderNames.size();
                EXPECT_TRUE(world().tap(station->gameObject()));
                EXPECT_TRUE(krtest::advanceUntil([&] { return plate->orderNames.size() > had; }, 3));
                names.push_back(s.name);
                price += station->priceOfItem;
            }
            EXPECT_EQ(plate->orderNames, names);
            EXPECT_EQ(plate->idOfProduct, s.id);
            EXPECT_EQ(plate->PRICE_OF_SERVING_ITEM(), price);
        }

        serve(plate, customer, price);
    }
}

} // namespace

#pragma once
// The real kitchen scenes with a level table of the test's own: each level
// orders one product in its kitchen, customers are found by what they wait
// for, taps land where the object stands on screen, and a cooked item goes
// from its raw store to the plate that takes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kitchen/Customer.h"
#include "kitchen/CustomerManager.h"
#include "kitchen/GameManager.h"
#include "platform/World.h"
#include "serving/PlateManager.h"
#include "stations/CookingItem.h"
#include "tests/kitchen/KitchenServices.h"

namespace servingtest {

constexpr double kFrame = 1.0 / 60.0;

// Level `level` orders `id` in kitchen `gp`.
struct Order {
    int level;
    int gp;
    const char* id;
};

// A long job of eight customers, each ordering `order`.
inline std::string eightCustomerJob(int gp, const std::string& order) {
    std::string customers;
    for (int i = 0; i < 8; ++i) customers += std::string(i ? ", " : "") + "{\"Order 1\": \"" + order + "\"}";
    return "[[{\"Time\": 900, \"Dishes\": 0, \"Thumbs Up\": 0, \"Coins\": 5000, \"Key\": 0, \"Customer Time\": 900, "
           "\"Side Target Number\": 0, \"GP_NO\": " + std::to_string(gp) +
           ", \"Unlock Items\": [], \"Customers\": [" + customers + "]}]]";
}

// Levels 2, 3, ... as `orders` lists them, each an eight-customer job.
inline std::string eightCustomerTable(const std::vector<Order>& orders) {
    std::string s = "[[[], []";
    for (const Order& o : orders) s += ", " + eightCustomerJob(o.gp, o.id);
    return s + "]]";
}

// Level `firstLevel` + i: one customer ordering the i-th dish in its kitchen;
// the earlier levels order a burger and are never opened.
struct Dish {
    const char* id;
    int gp;
};
inline std::string oneCustomerTable(int firstLevel, const std::vector<Dish>& dishes) {
    auto job = [](const char* id, int gp) {
        return std::string("[{\"Time\": 0, \"Dishes\": 1, \"Thumbs Up\": 0, \"Coins\": 0, \"Key\": 0, "
                           "\"Customer Time\": 300, \"Side Target Number\": 0, \"GP_NO\": ") +
               std::to_string(gp) + ", \"Unlock Items\": [], \"Customers\": [{\"Order 1\": \"" + id + "\"}]}]";
    };
    std::string s = "[[";
    for (int level = 0; level < firstLevel + static_cast<int>(dishes.size()); ++level) {
        const int i = level - firstLevel;
        const Dish d = i >= 0 ? dishes[static_cast<size_t>(i)] : Dish{"A1", 0};
        s += (level ? ", [" : "[") + job(d.id, d.gp) + "]";
    }
    return s + "]]";
}

class OrderKitchen : public krtest::KitchenSceneTest {
protected:
    CustomerManager* cm = nullptr;
    PlateManager* plates = nullptr;

    // Opens job 1 of the level and finds its customers and plates.
    void openLevel(int level) {
        cm = nullptr;
        plates = nullptr;
        openJob(level, 1);
        ASSERT_NE(gm, nullptr);
        cm = gm->customerManager.get();
        plates = gm->plateManager.get();
    }

    // The first seated customer waiting with `id` in an open bubble.
    Customer* waitingFor(const std::string& id) const {
        for (auto& ref : cm->customerOnTableList) {
            Customer* c = ref.get();
            if (!c || !c->isWaiting) continue;
            for (auto& o : c->orderID)
                if (o == id) return c;
        }
        return nullptr;
    }
    Customer* awaitCustomer(const std::string& id) {
        Customer* c = nullptr;
        krtest::advanceUntil([&] { return (c = waitingFor(id)) != nullptr; }, 30);
        return c;
    }
    // The last seated customer still waiting for an order.
    Customer* waitingCustomer() const {
        Customer* waiting = nullptr;
        for (auto& ref : cm->customerOnTableList)
            if (ref && ref->isWaiting) waiting = ref.get();
        return waiting;
    }
    Customer* awaitWaitingCustomer() {
        Customer* c = nullptr;
        EXPECT_TRUE(krtest::advanceUntil([&] { return (c = waitingCustomer()) != nullptr; }, 40));
        return c;
    }
    // How many of the customer's orders were served.
    static int served(const Customer* c) {
        int n = 0;
        for (auto& o : c->orderID) n += o == "Garbage_Customer";
        return n;
    }
    // A tap where the object stands on screen, as the player would.
    static void tap(const eng::Object* o) {
        eng::world().tapAt({o->position().x, o->position().y});
        eng::world().runFrames(1);
    }
    static void advance(double s) { eng::world().advance(s); }

    // The shown raw item of that name.
    CookingItem* rawItem(const char* name) const {
        for (auto& item : gm->cookingItemManager->cookingItems)
            if (item && item->nameOfItem == name && item->gameObject()->activeInHierarchy()) return item.get();
        return nullptr;
    }

    // The plates a cooked item may land on; the fixture names its kitchen's.
    virtual std::vector<Plate*> dishPlates() const { return {}; }
    // What the kitchen does with a cooked item after its tap, before it is on its plate.
    virtual void carry(eng::Object* /*cooked*/) {}

    // Raw item to stove, cooked item to a plate: the plate that took it and
    // the item's price.
    Plate* cookAndPlate(const char* name, int& price) {
        CookingItem* raw = rawItem(name);
        EXPECT_NE(raw, nullptr) << name;
        if (!raw) return nullptr;
        EXPECT_TRUE(eng::world().tap(raw->gameObject()));
        eng::Object* clone = raw->itemClone.get();
        EXPECT_NE(clone, nullptr);
        if (!clone) return nullptr;
        auto* cooking = clone->getComponent<CookingItem>();
        EXPECT_TRUE(krtest::advanceUntil([&] { return cooking->isCooked; }, 20));
        price = cooking->priceOfItem;
        eng::world().tap(clone);
        carry(clone);
        for (Plate* p : dishPlates())
            if (clone->isChildOf(p->gameObject())) return p;
        ADD_FAILURE() << "no plate took the " << name;
        return nullptr;
    }

    // Sends the plate to its customer: paid `price`, and the plate is back
    // home, free and empty.
    void serve(Plate* plate, Customer* customer, int price) {
        EXPECT_TRUE(eng::world().tap(plate->gameObject()));
        EXPECT_TRUE(plate->isSentToCustomer);
        ASSERT_TRUE(krtest::advanceUntil([&] { return customer->rewardOfItems > 0; }, 3));
        EXPECT_EQ(customer->rewardOfItems, price);
        ASSERT_TRUE(krtest::advanceUntil([&] { return plate->isFree() && plate->gameObject()->activeSelf(); }, 3));
        EXPECT_TRUE(plate->orderNames.empty());
    }
};

} // namespace servingtest

/*
 * Builds level tables as JSON text from small string helpers, loads them into the economy and
 * opens a kitchen scene to play a job from them. SetUp() starts the services and loads the default
 * table; a derived fixture calls it first and may then load a table of its own. open() or play()
 * fills the controller pointers, and the accessors for seats, clock and target bar go through
 * these, so a job has to be opened before they are used. Each open() replaces the pointers, as a
 * newly loaded scene brings its own controller.
 */
#pragma once
// A kitchen scene on the hand-driven clock with a small level table.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "foundation/GameConstants.h"
#include "foundation/ItemsEconomy.h"
#include "foundation/achievementManager.h"
#include "kitchen/Customer.h"
#include "kitchen/CustomerManager.h"
#include "kitchen/GameComplete.h"
#include "kitchen/GameManager.h"
#include "kitchen/TargetedScript.h"
#include "kitchen/TimerOrCustomer.h"
#include "kitchen/UiMAnager.h"
#include "platform/Settings.h"
#include "platform/World.h"
#include "scenes/KitchenScene.h"
#include "serving/OrderServingScript.h"
#include "tests/kitchen/KitchenServices.h"

namespace levelfixture {

// Level n of the table is position n; every level has two jobs unless noted.
// Levels:  1 tutorial (single customer on job 1), 2..5 task choice, 6 clock,
//          7 unlock numbers, 8 two customers, 9 patience by order size,
//          10 matching, 11 six customers, 12 a kitchen number with no layout,
//          13 one second of patience.
inline std::string job(const std::string& fields, const std::string& customers) {
    // A job is an array holding one object, so level() puts two such arrays side by side in
    // another array.
    return "[{" + fields + ", \"Customers\": [" + customers + "]}]";
}
// The arguments go into the text unchecked: unlocks is a bare list such as "2, 5, 9" that ends up
// between the brackets. The key is written as 0, and a table that needs one edits the finished
// text.
inline std::string fields(int time, int dishes, int thumbs, int coins, int customerTime, int gp = 0,
                          const std::string& unlocks = "", int side = 0) {
    return "\"Time\": " + std::to_string(time) + ", \"Dishes\": " + std::to_string(dishes) +
           ", \"Thumbs Up\": " + std::to_string(thumbs) + ", \"Coins\": " + std::to_string(coins) +
           ", \"Key\": 0, \"Customer Time\": " + std::to_string(customerTime) +
           ", \"Side Target Number\": " + std::to_string(side) + ", \"GP_NO\": " + std::to_string(gp) +
           ", \"Unlock Items\": [" + unlocks + "]";
}
inline std::string level(const std::string& jobA, const std::string& jobB) { return "[" + jobA + ", " + jobB + "]"; }
// Puts the separator before every entry but the first, so one customer gives no stray comma and n
// = 0 gives an empty list.
inline std::string customers(const std::string& one, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += (i ? ", " : "") + one;
    return s;
}

inline std::string table() {
    const std::string a1 = "{\"Order 1\": \"A1\"}";
    const std::string two = "{\"Order 1\": \"A1\", \"Order 2\": \"B1\"}";
    const std::string three = "{\"Order 1\": \"A1\", \"Order 2\": \"B1\", \"Order 3\": \"C1\"}";
    // Index 0 stays unused because the filler below takes position 0 in the table. Adding a level
    // means raising both this size and the loop's bound.
    std::string levels[14];
    levels[1] = level(job(fields(0, 0, 0, 20, 30), customers(a1, 3)), job(fields(0, 0, 0, 20, 300), customers(a1, 6)));
    levels[2] = level(job(fields(0, 3, 2, 50, 300), customers(a1, 5)), job(fields(0, 3, 2, 50, 300), customers(a1, 5)));
    levels[3] = level(job(fields(0, 3, 2, 0, 300), customers(a1, 5)), job(fields(0, 3, 2, 0, 300), customers(a1, 5)));
    levels[4] = level(job(fields(0, 0, 5, 0, 300), customers(a1, 5)), job(fields(0, 0, 5, 0, 300), customers(a1, 5)));
    levels[5] = level(job(fields(0, 0, 0, 0, 300), customers(a1, 5)), job(fields(0, 0, 0, 0, 300), customers(a1, 5)));
    levels[6] = level(job(fields(60, 0, 0, 10, 300), customers(a1, 5)), job(fields(60, 0, 0, 10, 300), customers(a1, 5)));
    levels[7] = level(job(fields(0, 0, 0, 10, 300, 0, "2, 5, 9"), a1), job(fields(0, 0, 0, 10, 300), a1));
    levels[8] = level(job(fields(0, 0, 0, 10, 300), customers(a1, 2)), job(fields(0, 0, 0, 10, 300), customers(a1, 2)));
    levels[9] = level(job(fields(0, 0, 0, 10, 60), a1 + ", " + two + ", " + three),
                      job(fields(0, 0, 0, 10, 60), a1 + ", " + two + ", " + three));
    // The third customer wants the same product twice, while the first two want it once, so a dish
    // has several possible takers.
    levels[10] = level(job(fields(0, 0, 0, 10, 300), a1 + ", " + a1 + ", {\"Order 1\": \"A1\", \"Order 2\": \"A1\"}"),
                       job(fields(0, 0, 0, 10, 300), a1 + ", " + a1 + ", {\"Order 1\": \"A1\", \"Order 2\": \"A1\"}"));
    levels[11] = level(job(fields(0, 0, 0, 10, 300), customers(a1, 6)), job(fields(0, 0, 0, 10, 300), customers(a1, 6)));
    levels[12] = level(job(fields(0, 0, 0, 10, 300, 7), a1), job(fields(0, 0, 0, 10, 300, 7), a1));
    levels[13] = level(job(fields(0, 0, 0, 10, 3), customers(a1, 5)), job(fields(0, 0, 0, 10, 3), customers(a1, 5)));
    std::string s = "[[[[{\"Time\": 0}]]";
    for (int i = 1; i < 14; ++i) s += ", " + levels[i];
    return s + "]]";
}

// A servable thing as a plate hands it over.
class TestDish : public eng::Behaviour<TestDish, OrderServingScript> {
public:
    // Counts how often serving code ran the action on this dish, so a test can tell one hand-over
    // from none or several.
    int servingActions = 0;
    void onServingAction() override {
        ++servingActions;
        gameObject()->setLocalScale(1.0f);
    }
};

class LevelPlay : public ::testing::Test {
protected:
    void SetUp() override {
        // A new player each time, also for the tests that set up again: the
        // record file outlives a store reset.
        dataDir = scratch.path();
        std::filesystem::remove(dataDir + "/" + achievementManager::fileName);
        economy = krtest::startKitchenServices(7, dataDir).economy;
        ASSERT_NE(economy, nullptr);
        ASSERT_TRUE(economy->loadLevelTable(table()));
    }

    // Loads the job and the kitchen; the controller starts at the next frame.
    GameManager* open(int levelNumber, int jobNumber, const std::string& scene = "GamePlay") {
        EXPECT_TRUE(economy->initializeData(levelNumber, jobNumber));
        // The scene is the caller's choice and is not derived from the job's kitchen number, so a
        // job of another kitchen needs its scene name passed in. The flush completes the load
        // here, so the new controller can be fetched on the next line.
        eng::world().loadScene(scene);
        eng::world().flushSceneLoad();
        gm = GameManager::instance.get();
        EXPECT_NE(gm, nullptr);
        cm = gm ? gm->customerManager.get() : nullptr;
        return gm;
    }
    GameManager* play(int levelNumber, int jobNumber) {
        open(levelNumber, jobNumber);
        eng::world().runFrames(1);
        return gm;
    }

    int sentCount() const {
        int n = 0;
        for (auto& c : cm->customer) n += c->isSent;
        return n;
    }
    // Null when nobody sits at that index, so callers can poll from the first frame, before anyone
    // has arrived.
    Customer* seated(size_t i) const { return i < cm->customerOnTableList.size() ? cm->customerOnTableList[i].get() : nullptr; }
    // Advances until the condition holds or the time runs out.
    bool advanceUntil(const std::function<bool()>& cond, double maxSeconds) { return krtest::advanceUntil(cond, maxSeconds); }
    // Makes a finished dish without any cooking. The id is what orders are written in, such as
    // "A1", and the price is set separately from it.
    TestDish* dish(const std::string& id, int price, bool drink = false) {
        eng::Object* o = eng::newObject("Dish " + id);
        o->setLocalPosition({960, 800});
        auto* d = o->addComponent<TestDish>();
        d->idOfProduct = id;
        d->priceOfServingItem = price;
        d->isDrink = drink;
        return d;
    }
    TimerOrCustomer* clock() const { return gm->uiManager->timerOrCustomer.get(); }
    TargetedScript* bar() const { return gm->uiManager->targetedScript.get(); }

    krtest::TempDir scratch;
    std::string dataDir;
    ItemsEconomy* economy = nullptr;
    GameManager* gm = nullptr;
    CustomerManager* cm = nullptr;
};

} // namespace levelfixture

// One frame of kitchen 0 in play: every stove cooking, every customer seated
// and waiting, the level clock running.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <string>

#include "foundation/GameConstants.h"
#include "foundation/ItemsEconomy.h"
#include "foundation/ProductsGame.h"
#include "foundation/achievementManager.h"
#include "kitchen/Customer.h"
#include "kitchen/CustomerManager.h"
#include "kitchen/GameManager.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "platform/World.h"
#include "scenes/KitchenScene.h"
#include "stations/CookingItem.h"
#include "stations/StoveManager.h"
#include "bench/Callgrind.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Level 2 in kitchen 0: a long clock, patient customers, one more in the queue.
const char* kTable = R"([[
  [],
  [],
  [ [{"Time":100000,"Dishes":0,"Thumbs Up":0,"Coins":100000,"Key":1,"Customer Time":100000,"Side Target Number":0,
      "GP_NO":0,"Unlock Items":[],
      "Customers":[{"Order 1":"A1","Order 2":"B1"},{"Order 1":"B1"},{"Order 1":"A1","Order 2":"A1","Order 3":"B1"},
                   {"Order 1":"A1"},{"Order 1":"B1"}]}] ]
]])";

// Finds the first item on the counter that has a component of type T, passing over empty slots;
// null when there is none.
template <class T>
T* counterItem(GameManager* gm) {
    for (auto& item : gm->cookingItemManager->cookingItems)
        if (auto* t = item ? item->gameObject()->getComponent<T>() : nullptr) return t;
    return nullptr;
}

// Brings the kitchen to a fully busy state, checks that it got there, and times single frames from
// then on. The setup runs in order: services, settings, level data, scene, taps, 40 s of play.
void BM_KitchenFrameAllStovesAllCustomers(benchmark::State& state) {
    auto& w = eng::world();
    w.reset();
    eng::Settings::openInMemory();
    // mkdtemp writes the folder's final name over the XXXXXX in place, so the path has to be a
    // string that can be changed.
    std::string dir = (std::filesystem::temp_directory_path() / "kr-kitchen-bench-XXXXXX").string();
    if (!::mkdtemp(dir.data())) {
        state.SkipWithError("no scratch folder");
        return;
    }
    eng::files::setDataDir(dir);
    {
        eng::BuildScope b;
        eng::Object* services = eng::newObject("Services");
        services->addComponent<ItemsEconomy>();
        services->addComponent<ProductsGame>();
        services->addComponent<achievementManager>();
    }
    w.frame(kFrame);
    // Opens three stoves of each kind, 3 + 3 = 6, the number checked before timing. This is done
    // before the scene is built.
    for (int i = 0; i < 3; ++i) {
        eng::Settings::setInt(GameConstants::key(GameConstants::unlockPattyStoves, i), 1);
        eng::Settings::setInt(GameConstants::key(GameConstants::unlockFishStoves, i), 1);
    }
    // Cooking times far beyond the 40 s played below, so the food is still on the stoves when they
    // are counted.
    eng::Settings::setInt(GameConstants::timerOfCookingPattyStove, 100000);
    eng::Settings::setInt(GameConstants::timerOfCookingFishStove, 100000);
    ItemsEconomy::instance->loadLevelTable(kTable);
    // Level 2 is the third entry of kTable; the two before it are empty.
    ItemsEconomy::instance->initializeData(2, 1);
    {
        eng::BuildScope b;
        buildKitchenScene("GamePlay");
    }
    w.frame(kFrame);
    GameManager* gm = GameManager::instance.get();
    if (!gm || !gm->stoveManager || !gm->cookingItemManager) {
        state.SkipWithError("kitchen did not build");
        return;
    }
    // Each turn taps one patty and one fish, so three turns give every opened stove something to
    // cook. The item is looked up anew each time.
    for (int i = 0; i < 3; ++i) {
        w.tap(counterItem<Patty>(gm)->gameObject());
        w.tap(counterItem<Fish>(gm)->gameObject());
    }
    w.advance(40);   // customers at 3, 8, 15 and 24 s, then their walk in

    int cooking = 0;
    // The test yields 0 or 1, so the sum counts the occupied stoves; an empty slot adds nothing.
    for (auto& s : gm->stoveManager->pattyStove) cooking += s && !s->isFree;
    for (auto& s : gm->stoveManager->fishStove) cooking += s && !s->isFree;
    // Every table spot taken by a customer who waits (the pool holds more customers than spots).
    int waiting = 0;
    for (auto& c : gm->customerManager->customer) waiting += c && c->isWaiting;
    // A kitchen that is partly idle would give a time that looks too good, so the run is given up
    // instead. Customers are compared with the number of table spots, not with the five in the
    // level data.
    if (cooking != 6 || waiting != static_cast<int>(gm->customerManager->customerStayPosition.size())) {
        state.SkipWithError(("not all busy: stoves " + std::to_string(cooking) + ", customers waiting " +
                             std::to_string(waiting)).c_str());
        return;
    }
    // Only the frame itself lies between the counting marks; all the setup stays outside the timed
    // loop.
    for (auto _ : state) {
        KR_COUNT_BEGIN();
        w.frame(kFrame);
        KR_COUNT_END();
    }
    state.counters["stoves"] = cooking;
    state.counters["customers"] = waiting;
    w.reset();
    std::error_code ec;
    // The error_code form reports a failed removal through ec instead of throwing, so leftovers do
    // not end the run.
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_KitchenFrameAllStovesAllCustomers)->Unit(benchmark::kMicrosecond);

} // namespace

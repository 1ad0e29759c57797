// Loading a job whose customers have long order lists: the time grows with the
// number of orders, not with its square.
#include <benchmark/benchmark.h>

#include <string>

#include "foundation/ItemsEconomy.h"
#include "platform/Settings.h"
#include "platform/World.h"

namespace {

// The table is put together and parsed once, ahead of the loop, so the measured time is that of
// initializeData alone.
void BM_LoadJobWithLongOrderList(benchmark::State& state) {
    eng::world().reset();
    eng::Settings::openInMemory();
    ItemsEconomy* economy = nullptr;
    {
        eng::BuildScope b;
        economy = eng::newObject("Economy")->addComponent<ItemsEconomy>();
    }
    const int orders = static_cast<int>(state.range(0));
    std::string customer = "{";
    // Counts down so that order 1 comes last and closes the brace: two orders give {"Order
    // 2":"A1","Order 1":"A1"}. At least one order is needed for that.
    for (int i = orders; i >= 1; --i) customer += "\"Order " + std::to_string(i) + "\":\"A1\"" + (i > 1 ? "," : "}");
    const std::string table = R"([[ [], [ [{"Time":0,"Dishes":0,"Thumbs Up":0,"Coins":10,"Key":0,"Customer Time":60,
        "Side Target Number":0,"GP_NO":0,"Unlock Items":[],"Customers":[)" + customer + R"(]}] ] ]])";
    if (!economy->loadLevelTable(table)) state.SkipWithError("table does not parse");
    for (auto _ : state) benchmark::DoNotOptimize(economy->initializeData(1, 1));
    state.SetComplexityN(orders);
    eng::world().reset();
}

} // namespace

// Runs 256, 1024, 4096 and 16384 orders. Complexity() without an argument lets the library choose
// the best-fitting growth curve.
BENCHMARK(BM_LoadJobWithLongOrderList)->RangeMultiplier(4)->Range(256, 16384)->Complexity()->Unit(benchmark::kMicrosecond);

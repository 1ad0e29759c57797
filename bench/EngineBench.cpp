// One frame of 1,000 objects, each with a running tween and a waiting routine.
#include <benchmark/benchmark.h>

#include "platform/Tween.h"
#include "platform/Ui.h"
#include "platform/World.h"

namespace {

struct Waiter : eng::Behaviour<Waiter> {
    int ticks = 0;
    eng::Routine loop() {
        for (;;) {
            co_await eng::wait(0.5);
            ++ticks;
        }
    }
    void start() override { startCoroutine(loop()); }
};

void BM_Frame1000Objects(benchmark::State& state) {
    auto& w = eng::world();
    w.reset();
    {
        eng::BuildScope b;
        for (int i = 0; i < 1000; ++i) {
            auto* o = eng::newObject("o");
            o->addComponent<eng::Image>()->sprite = "dot";
            o->addComponent<Waiter>();
        }
    }
    w.frame(1 / 60.0);
    std::vector<eng::Object*> objs;
    w.forEachObject([&](eng::Object* o) { objs.push_back(o); });
    for (auto* o : objs) eng::tween::moveTo(o, {1000, 1000}, 1e9).setEase(eng::Ease::Linear);
    w.frame(1 / 60.0);
    for (auto _ : state) w.frame(1 / 60.0);
    state.SetItemsProcessed(state.iterations() * 1000);
    w.reset();
}
BENCHMARK(BM_Frame1000Objects)->Unit(benchmark::kMicrosecond);

} // namespace

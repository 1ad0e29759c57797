// Engine frames against the size of the scene, beside a plain loop doing the
// same arithmetic; scene builds and move replacement against the scene's size.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/Tween.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "bench/Callgrind.h"

namespace {

constexpr double kFrame = 1 / 60.0;

struct Waiter : eng::Behaviour<Waiter> {
    int ticks = 0;
    double phase = 0;   // spreads the resumes over the frames
    eng::Routine loop() {
        co_await eng::wait(phase);
        for (;;) {
            co_await eng::wait(0.5);
            ++ticks;
        }
    }
    void start() override { startCoroutine(loop()); }
};

// N objects, each with a picture, a waiting routine and a running move.
void buildScene(int n) {
    auto& w = eng::world();
    w.reset();
    {
        eng::BuildScope b;
        for (int i = 0; i < n; ++i) {
            auto* o = eng::newObject("o");
            o->addComponent<eng::Image>()->sprite = "dot";
            o->addComponent<Waiter>()->phase = 0.5 * (i % 30) / 30;
        }
    }
    w.frame(kFrame);
    std::vector<eng::Object*> objs;
    w.forEachObject([&](eng::Object* o) { objs.push_back(o); });
    for (auto* o : objs) eng::tween::moveTo(o, {1000, 1000}, 1e9).setEase(eng::Ease::Linear);
    w.frame(kFrame);
}

void BM_Frame1000Objects(benchmark::State& state) {
    buildScene(1000);
    for (auto _ : state) {
        KR_COUNT_BEGIN();
        eng::world().frame(kFrame);
        KR_COUNT_END();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    eng::world().reset();
}
BENCHMARK(BM_Frame1000Objects)->Unit(benchmark::kMicrosecond);

// The same per-object work without an engine: a linear move and a countdown
// over a vector of structs.
struct Plain {
    eng::Vec3 pos, from, to;
    double elapsed = 0, duration = 1e9;
    double countdown = 0.5;
    int ticks = 0;
};

double plainNsPerObject(int n) {
    std::vector<Plain> items(static_cast<size_t>(n));
    for (size_t i = 0; i < items.size(); ++i) {
        items[i].to = {1000, 1000, 0};
        items[i].countdown = 0.5 * static_cast<double>(i % 30) / 30 + 0.5;
    }
    double best = 1e30;
    for (int rep = 0; rep < 7; ++rep) {
        const int frames = std::max(3, 2000000 / n);
        const auto t0 = std::chrono::steady_clock::now();
        for (int f = 0; f < frames; ++f) {
            for (auto& p : items) {
                p.elapsed += kFrame;
                const float k = static_cast<float>(std::min(1.0, p.elapsed / p.duration));
                p.pos = eng::lerp(p.from, p.to, k);
                if ((p.countdown -= kFrame) <= 0) { p.countdown += 0.5; ++p.ticks; }
            }
            benchmark::DoNotOptimize(items.data());
            benchmark::ClobberMemory();
        }
        const auto t1 = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::nano>(t1 - t0).count() / frames / n);
    }
    return best;
}

// Reports the engine's cost per object and its ratio to the plain loop,
// measured in the same run.
void BM_EngineFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    buildScene(n);
    auto& w = eng::world();
    double best = 1e30;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        KR_COUNT_BEGIN();
        w.frame(kFrame);
        KR_COUNT_END();
        const auto t1 = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::nano>(t1 - t0).count());
    }
    const double plain = plainNsPerObject(n);
    state.counters["ns_per_object"] = best / n;
    state.counters["plain_ns_per_object"] = plain;
    state.counters["ratio"] = best / n / plain;
    state.SetItemsProcessed(state.iterations() * n);
    w.reset();
}
BENCHMARK(BM_EngineFrame)->Arg(100)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMicrosecond);

// A scene of N objects built in one go, a pair of children each, half of them
// hidden; then its first frame (every start).
void BM_SceneBuild(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto& w = eng::world();
    for (auto _ : state) {
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
        KR_COUNT_BEGIN();
        {
            eng::BuildScope b;
            for (int i = 0; i < n; ++i) {
                auto* o = eng::newObject("o");
                o->addComponent<eng::Image>();
                o->addComponent<Waiter>();
                auto* a = eng::newObject("a", o);
                a->addComponent<eng::Text>();
                eng::newObject("b", o)->addComponent<eng::Image>();
                if (i % 2) o->setActive(false);
            }
        }
        w.frame(kFrame);
        KR_COUNT_END();
    }
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
    w.reset();
}
BENCHMARK(BM_SceneBuild)->RangeMultiplier(4)->Range(256, 16384)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

// A new move on an object whose running move it replaces, with N moves running.
void BM_ReplaceMove(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    buildScene(n);
    std::vector<eng::Object*> objs;
    eng::world().forEachObject([&](eng::Object* o) { objs.push_back(o); });
    size_t i = 0;
    for (auto _ : state) {
        KR_COUNT_BEGIN();
        eng::tween::moveTo(objs[i], {500, 500}, 1e9);
        KR_COUNT_END();
        if (++i == objs.size()) {
            // The replaced moves leave the lists at the next tween step.
            state.PauseTiming();
            eng::world().frame(kFrame);
            state.ResumeTiming();
            i = 0;
        }
    }
    state.SetComplexityN(n);
    eng::world().reset();
}
BENCHMARK(BM_ReplaceMove)->RangeMultiplier(4)->Range(256, 16384)->Complexity(benchmark::o1);

} // namespace

// Whole real levels of the shipped table, played by scripted taps on the
// hand-driven clock: every frame from the first frame of the kitchen to a few
// seconds after its end dialogue is timed. The figures are the worst frame and
// the 99th percentile; each frame's time is the least over the repetitions, so
// a frame slowed by another process on the machine does not count, while a
// frame that is slow every time does.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "foundation/ItemNames.h"
#include "foundation/ItemsEconomy.h"
#include "foundation/ProductsGame.h"
#include "foundation/SoundManager.h"
#include "foundation/TappingItems.h"
#include "foundation/achievementManager.h"
#include "kitchen/Customer.h"
#include "kitchen/CustomerManager.h"
#include "kitchen/GameManager.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/Sound.h"
#include "platform/World.h"
#include "scenes/KitchenScene.h"
#include "serving/Bun.h"
#include "serving/Plate.h"
#include "serving/PlateManager.h"
#include "serving/Sauce.h"
#include "serving/Vegitables.h"
#include "stations/CookingItem.h"
#include "bench/Callgrind.h"


namespace {

namespace N = ItemNames;
constexpr double kFrame = 1.0 / 60.0;

struct Recipe {
    const char* id;
    const char* cooked;                 // the raw item put on a stove, then on a plate
    std::vector<const char*> additions; // stations and bun stores tapped after it
};
const std::vector<Recipe> kRecipes = {
    {"A1", N::Patty, {N::PattyBun}},
    {"A2", N::Patty, {N::PattyBun, N::Tomato}},
    {"A3", N::Patty, {N::Tomato, N::Ketchup}},
    {"B1", N::Fish, {N::SausageBun}},
    {"B2", N::Fish, {N::Lettuce, N::SausageBun}},
    {"B3", N::Fish, {N::SausageBun, N::Lettuce, N::HotDogSauce}},
    {"E1", N::FriedEgg, {N::Bread}},
    {"E2", N::FriedEgg, {N::Bread, N::Butter}},
    {"E3", N::FriedEgg, {N::Bread, N::Butter, N::Chicken}},
};

// Plays one dish at a time: raw item, cooked item to its plate, additions,
// plate to the customer. A tap goes through the frame's own input step at the
// object's centre, as a finger would land; a step that did not take is tried
// again a few frames later (a tutorial may hold taps back for a while).
class ScriptedPlayer {
public:
    explicit ScriptedPlayer(GameManager* gm) : gm_(gm) {}

    // Called between frames: looks at the kitchen and queues at most one tap.
    void act() {
        if (wait_ > 0) { --wait_; return; }
        switch (phase_) {
        case Phase::Idle: pickOrder(); break;
        case Phase::Cook: cook(); break;
        case Phase::Cooking: plateCooked(); break;
        case Phase::Add: add(); break;
        case Phase::Serve: serve(); break;
        case Phase::Served: served(); break;
        }
    }
    int dishes() const { return dishes_; }

private:
    enum class Phase { Idle, Cook, Cooking, Add, Serve, Served };

    void tap(eng::Object* o) {
        wait_ = 6;
        if (!o || !o->activeInHierarchy()) return;
        const eng::Rect r = o->worldRect();
        const eng::Vec2 p{r.x + r.w / 2, r.y + r.h / 2};
        eng::Object* hit = eng::world().hitTest(p);
        if (hit && (hit == o || hit->isChildOf(o))) { eng::world().tapAt(p); return; }
        // Covered by a bigger picture: dispatch inside the next frame all the same.
        eng::Ref<eng::Object> ref(o);
        eng::world().post([ref] { if (ref) eng::world().tap(ref.get()); });
    }

    void pickOrder() {
        for (auto& c : gm_->customerManager->customerOnTableList) {
            if (!c || !c->isWaiting) continue;
            for (auto& id : c->orderID)
                for (auto& r : kRecipes)
                    if (id == r.id) { recipe_ = &r; phase_ = Phase::Cook; return; }
        }
    }
    void cook() {
        for (auto& item : gm_->cookingItemManager->cookingItems) {
            if (!item || item->nameOfItem != recipe_->cooked) continue;
            if (item->itemClone && item->itemClone != before_) {
                clone_ = item->itemClone;
                phase_ = Phase::Cooking;
                return;
            }
            before_ = item->itemClone;
            tap(item->gameObject());
            return;
        }
    }
    void plateCooked() {
        if (!clone_) { phase_ = Phase::Idle; return; }   // binned or burnt away
        auto* ci = clone_->getComponent<CookingItem>();
        if (!ci || !ci->isCooked) return;
        for (Plate* p : dishPlates())
            if (clone_->isChildOf(p->gameObject())) { plate_ = p; next_ = 0; phase_ = Phase::Add; return; }
        tap(clone_.get());
    }
    void add() {
        if (next_ >= recipe_->additions.size()) { phase_ = Phase::Serve; return; }
        const char* name = recipe_->additions[next_];
        if (plate_ && std::find(plate_->orderNames.begin(), plate_->orderNames.end(), name) != plate_->orderNames.end()) {
            ++next_;
            return;
        }
        if (TappingItems* s = store(name)) tap(s->gameObject());
    }
    void serve() {
        if (!plate_) { phase_ = Phase::Idle; return; }
        if (plate_->isSentToCustomer) { phase_ = Phase::Served; return; }
        tap(plate_->gameObject());
    }
    void served() {
        if (plate_ && !(plate_->isFree() && plate_->gameObject()->activeSelf())) return;
        ++dishes_;
        plate_ = nullptr;
        phase_ = Phase::Idle;
    }

    std::vector<Plate*> dishPlates() const {
        std::vector<Plate*> out;
        auto* pm = gm_->plateManager.get();
        for (auto& p : pm->pattyPlates) out.push_back(p.get());
        for (auto& p : pm->fishPlates) out.push_back(p.get());
        for (auto& p : pm->eggPlates) out.push_back(p.get());
        return out;
    }
    TappingItems* store(const char* name) const {
        if (auto* m = gm_->vegitableManager.get())
            for (auto& v : m->vegitables) if (v && v->nameOfItem == name) return v.get();
        if (auto* m = gm_->sauceManager.get())
            for (auto& s : m->sauces) if (s && s->nameOfItem == name) return s.get();
        if (auto* m = gm_->bunManager.get())
            for (auto& b : m->buns) if (b && b->nameOfItem == name) return b.get();
        return nullptr;
    }

    GameManager* gm_;
    Phase phase_ = Phase::Idle;
    const Recipe* recipe_ = nullptr;
    eng::Ref<eng::Object> before_, clone_;
    Plate* plate_ = nullptr;
    size_t next_ = 0;
    int wait_ = 0;
    int dishes_ = 0;
};

struct Run {
    std::vector<double> frames;   // seconds per frame
    int dishes = 0;
    bool completed = false;
};

// One play of the job from a fresh install: the kitchen's build is not timed,
// its first frame (every start) is.
Run playLevel(int level, int job, const std::string& dataDir) {
    auto& w = eng::world();
    w.reset();
    eng::Settings::openInMemory();
    eng::random::seed(7);
    eng::files::setDataDir(dataDir);
    ItemsEconomy* economy = nullptr;
    {
        eng::BuildScope b;
        eng::Object* services = eng::newObject("Services");
        economy = services->addComponent<ItemsEconomy>();
        services->addComponent<ProductsGame>();
        services->addComponent<achievementManager>();
        eng::Object* soundObj = eng::newObject("Sound", services);
        auto* sound = soundObj->addComponent<SoundManager>();
        sound->soundAudioSource = soundObj->addComponent<eng::EffectsSource>();
        sound->musicAudioSource = soundObj->addComponent<eng::MusicSource>();
        sound->gamePlayMusic = {"k0", "k1", "k2", "k3"};
    }
    w.frame(kFrame);
    registerKitchenScenes();
    if (!w.hasScene("Menu")) w.registerScene("Menu", 1, [] { eng::newObject("Menu"); });
    Run run;
    if (!economy->initializeData(level, job)) return run;
    w.loadScene(kitchenSceneFor(economy->gpNumber));
    w.flushSceneLoad();
    GameManager* gm = GameManager::instance.get();
    if (!gm) return run;
    ScriptedPlayer player(gm);
    double after = -1;
    const int maxFrames = 60 * 60 * 4;
    // Under callgrind, KR_TIMELINE_FRAME=N counts frame N alone (else every timed frame).
    const char* only = std::getenv("KR_TIMELINE_FRAME");
    const int collect = only ? std::atoi(only) : -1;
    run.frames.reserve(maxFrames);
    for (int i = 0; i < maxFrames; ++i) {
        const bool counted = collect < 0 || i == collect;
        const auto t0 = std::chrono::steady_clock::now();
        if (counted) KR_COUNT_BEGIN();
        w.frame(kFrame);
        if (counted) KR_COUNT_END();
        const auto t1 = std::chrono::steady_clock::now();
        run.frames.push_back(std::chrono::duration<double>(t1 - t0).count());
        gm = GameManager::instance.get();
        if (!gm) break;
        if (gm->isGameCompleted) {
            if (after < 0) after = 3.0;   // the end dialogue's own animations
            if ((after -= kFrame) <= 0) { run.completed = true; break; }
            continue;
        }
        player.act();
    }
    run.dishes = player.dishes();
    w.reset();
    return run;
}

void levelTimeline(benchmark::State& state, int level, int job) {
    std::string dir = (std::filesystem::temp_directory_path() / "kr-timeline-bench-XXXXXX").string();
    if (!::mkdtemp(dir.data())) { state.SkipWithError("no scratch folder"); return; }
    const eng::LogLevel logLevel = eng::log::minLevel();
    eng::log::setMinLevel(eng::LogLevel::Warning);
    std::vector<double> best;
    Run last;
    int run = 0;
    for (auto _ : state) {
        // A fresh player folder each time: every run is a first play.
        const std::string runDir = dir + "/run-" + std::to_string(run++);
        std::filesystem::create_directories(runDir);
        last = playLevel(level, job, runDir);
        if (best.empty()) best = last.frames;
        const size_t n = std::min(best.size(), last.frames.size());
        best.resize(n);
        for (size_t i = 0; i < n; ++i) best[i] = std::min(best[i], last.frames[i]);
    }
    eng::log::setMinLevel(logLevel);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    if (!last.completed || best.empty()) { state.SkipWithError("the level did not end"); return; }
    std::vector<double> sorted = best;
    std::sort(sorted.begin(), sorted.end());
    const double worst = sorted.back();
    const double p99 = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
    const auto worstAt = std::max_element(best.begin(), best.end()) - best.begin();
    state.counters["frames"] = static_cast<double>(best.size());
    state.counters["dishes"] = last.dishes;
    state.counters["worst_us"] = worst * 1e6;
    state.counters["p99_us"] = p99 * 1e6;
    state.counters["median_us"] = sorted[sorted.size() / 2] * 1e6;
    state.counters["worst_frame"] = static_cast<double>(worstAt);
    if (std::getenv("KR_TIMELINE_TOP")) {
        std::vector<size_t> idx(best.size());
        for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
        std::sort(idx.begin(), idx.end(), [&](size_t a, size_t b) { return best[a] > best[b]; });
        for (size_t k = 0; k < std::min<size_t>(20, idx.size()); ++k)
            std::fprintf(stderr, "frame %zu: %.1f us\n", idx[k], best[idx[k]] * 1e6);
    }
}

void BM_LevelTimeline_1_2(benchmark::State& state) { levelTimeline(state, 1, 2); }
void BM_LevelTimeline_61_1(benchmark::State& state) { levelTimeline(state, 61, 1); }
BENCHMARK(BM_LevelTimeline_1_2)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LevelTimeline_61_1)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

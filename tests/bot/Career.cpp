/*
 * Runs level-table jobs in the kitchen scene on a clock stepped by hand and turns each run into a
 * JobReport. A play seeds the random numbers, loads the job's data and opens the scene. It then
 * repeats a look, an optional bot action and a frame until an end shows, fills the report and goes
 * back to scene 1. The economy, the bot and the player data stay with the Career from job to job,
 * so the order of plays matters. The free functions at the end judge the reports and write them
 * out.
 */
#include "tests/bot/Career.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "foundation/ItemsEconomy.h"
#include "kitchen/GameManager.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "scenes/KitchenScene.h"
#include "tests/kitchen/KitchenServices.h"

namespace bot {

namespace {

// A file that cannot be opened gives an empty string, which `jobs` then turns into an empty list.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The level-end screen's Home button, once it shows.
eng::Object* homeButton() {
    // The first match wins, and null means the button is not there yet, so `leaveKitchen` asks
    // again on each step.
    eng::Object* found = nullptr;
    eng::world().forEachObject([&](eng::Object* o) {
        if (found || o->name != "Home" || !o->has<eng::Button>()) return;
        found = o;
    });
    return found;
}

} // namespace

std::string JobReport::describe() const {
    std::ostringstream out;
    out << "level " << level << " job " << job << " (kitchen " << kitchen << "): " << end << " after " << seconds
        << " s, task " << reached << " of " << target << ", " << coins << " coins\n  orders seen:";
    for (const auto& o : orders) out << ' ' << o;
    if (!unmade.empty()) {
        out << "\n  no way to make:";
        for (const auto& [id, why] : unmade) out << ' ' << id << " (" << why << ')';
    }
    out << "\n  last steps:";
    for (const auto& s : lastSteps) out << "\n    " << s;
    return out.str();
}

Career::Career(const std::string& dataDir, const std::string& levelTable) : table_(levelTable) {
    // `economy_` may stay null here; `play` and `open` test it before use. The custom table is
    // loaded after the services start, because it goes through the economy they return.
    economy_ = krtest::startKitchenServices(1, dataDir).economy;
    krtest::registerMenuStub();
    if (economy_ && !levelTable.empty()) economy_->loadLevelTable(levelTable);
}

std::vector<Career::Job> Career::jobs() const {
    const std::string text = table_.empty() ? readFile(std::string(KR_SOURCE_RESOURCES) + "/GameData.json") : table_;
    std::vector<Job> out;
    // With exceptions off, malformed text comes back as a discarded value and ends in an empty
    // list.
    const auto root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_array() || root.empty() || !root[0].is_array()) return out;
    const auto& list = root[0];
    // Entry 0 of the list is skipped so that the index is the level number. Jobs count from 1: the
    // second record of entry 3 becomes level 3 job 2.
    for (size_t level = 1; level < list.size(); ++level) {
        if (!list[level].is_array()) continue;
        for (size_t j = 0; j < list[level].size(); ++j) {
            const auto& rec = list[level][j];
            const int kitchen = rec.is_array() && !rec.empty() ? rec[0].value("GP_NO", 0) : 0;
            out.push_back({static_cast<int>(level), static_cast<int>(j + 1), kitchen});
        }
    }
    return out;
}

JobReport Career::play(int level, int job, bool withInput) {
    JobReport r;
    r.level = level;
    r.job = job;
    // The seed depends on level and job alone (level 2 job 1 gives 21), so a job draws the same
    // sequence whatever was played before it.
    eng::random::seed(seedOf(level, job));
    if (!economy_ || !economy_->initializeData(level, job)) {
        r.end = "does not load";
        return r;
    }
    r.kitchen = economy_->gpNumber;
    GameManager* gm = openLoaded();
    if (!gm) {
        r.end = "no kitchen";
        return r;
    }
    bot_.newJob();

    double t = 0;
    // Upper bound in game seconds that keeps a job without an end from looping forever. With no
    // level time, two customers and a customer time of 90 it is 2 * 150 + 120 = 420.
    const double limit = gm->targetLTime + gm->totalCustomersOfLevel * (gm->targetLCustomerTime + 60.0) + 120.0;
    bool acting = false;   // the last look ended in a tap
    double nextLook = 0;
    for (;;) {
        if (t >= nextLook) {
            const Sight s = look();
            // With no input nobody can tap the Rate screen away, so reaching it already counts as
            // won; the bot taps on until Won shows.
            if (s.screen == Screen::Won || (!withInput && s.screen == Screen::Rate)) {
                r.won = true;
                r.end = "won";
                break;
            }
            if (s.screen == Screen::Lost) {
                // The text set when the bot refused the continue offer is kept; "failed" only
                // fills an empty one.
                if (r.end.empty()) r.end = "failed";
                break;
            }
            if (!withInput && s.screen == Screen::Offer) {
                r.end = "continue offer";
                break;
            }
            acting = withInput && bot_.act(s, t);
            if (acting && s.screen == Screen::Offer) r.end = "failed, continue offer refused";
            // `t` is a sum of rounded steps and may land just under the planned time. The small
            // margin stops that from delaying the look by a whole frame.
            nextLook = t + (acting ? PlayerBot::kTapGap : kIdleStep) - 1e-6;
        }
        const double dt = acting ? kActingStep : kIdleStep;
        eng::world().frame(dt);
        t += dt;
        // A frame can close the kitchen, which leaves `gm` pointing at nothing usable, so this is
        // checked straight after it.
        if (!GameManager::instance) {
            r.end = "kitchen closed";
            break;
        }
        if (t > limit) {
            r.end = "stuck";
            break;
        }
    }
    // After "kitchen closed" the coins, reached and target stay 0, since `gm` is read only while
    // an instance stands.
    if (gm && GameManager::instance) {
        r.coins = gm->currentCoins;
        const int task = gm->currentTask;
        r.reached = task == 0 ? gm->currentCoins : task == 1 ? gm->serveDishes : gm->thumbsUp;
        r.target = task == 0 ? gm->targetLCoins : task == 1 ? gm->targetLDishes : gm->targetLThumbsUp;
    }
    // Taken before `leaveKitchen`, which adds its own waiting time to `t`.
    r.seconds = t;
    r.orders.assign(bot_.ordersSeen().begin(), bot_.ordersSeen().end());
    r.lastSteps.assign(bot_.lastSteps().begin(), bot_.lastSteps().end());
    r.unmade = bot_.unmade();
    leaveKitchen(withInput, t);
    return r;
}

bool Career::open(int level, int job) {
    eng::random::seed(seedOf(level, job));
    return economy_ && economy_->initializeData(level, job) && openLoaded();
}

// Needs `initializeData` to have succeeded first, because the loaded job's `gpNumber` picks the
// scene. Null means no GameManager came up.
GameManager* Career::openLoaded() {
    eng::world().loadScene(kitchenSceneFor(economy_->gpNumber));
    eng::world().flushSceneLoad();
    eng::world().frame(kActingStep);
    return GameManager::instance.get();
}

void Career::close() {
    double t = 0;
    leaveKitchen(false, t);
}

// A player taps Home once the level-end screen offers it; with no input the
// game is simply closed and started again on the next job.
void Career::leaveKitchen(bool withInput, double& t) {
    if (withInput) {
        // Waits at most 20 game seconds, or 80 idle steps, and taps again on each step that finds
        // the button. If that does not reach scene 1, the code below loads it directly.
        for (double waited = 0; waited < 20 && eng::world().activeSceneIndex() != 1; waited += kIdleStep) {
            if (eng::Object* home = homeButton()) {
                const eng::Rect rc = home->worldRect();
                eng::world().tapAt({rc.x + rc.w / 2, rc.y + rc.h / 2});
            }
            eng::world().frame(kIdleStep);
            t += kIdleStep;
        }
    }
    if (eng::world().activeSceneIndex() != 1) {
        eng::world().loadScene(1);
        eng::world().flushSceneLoad();
    }
    eng::world().frame(kIdleStep);
}

JobFilter JobFilter::fromEnvironment() {
    JobFilter f;
    if (const char* levels = std::getenv("KR_BOT_LEVELS"); levels && *levels) {
        int a = 0, b = 0;
        // "21-40" fills both numbers, while "7" fills one and falls through to the single-level
        // case. Text that matches neither keeps the default of every level.
        if (std::sscanf(levels, "%d-%d", &a, &b) == 2) {
            f.firstLevel = a;
            f.lastLevel = b;
        } else if (std::sscanf(levels, "%d", &a) == 1) {
            f.firstLevel = f.lastLevel = a;
        }
    }
    if (const char* k = std::getenv("KR_BOT_KITCHEN"); k && *k) f.kitchen = std::atoi(k);
    return f;
}

std::vector<std::string> careerFaults(const std::vector<JobReport>& played, const std::vector<JobReport>& idle,
                                      const std::vector<ExpectedFailure>& table) {
    auto listed = [&](const JobReport& r) -> const ExpectedFailure* {
        for (const auto& e : table)
            if (e.level == r.level && e.job == r.job) return &e;
        return nullptr;
    };
    std::vector<std::string> faults;
    for (const auto& r : played) {
        const ExpectedFailure* e = listed(r);
        if (!r.won && !e) faults.push_back("not won: " + r.describe());
        // A listed loss is accepted only if the listed dish is among those the bot found no way to
        // make; otherwise the table gives the wrong reason.
        if (!r.won && e && !r.unmade.count(e->dish))
            faults.push_back("listed as blocked by " + std::string(e->dish) +
                             ", but that dish is not what stops it (the kitchen can make it or nobody ordered it): " +
                             r.describe());
        if (r.won && e)
            faults.push_back("won, but listed as blocked by " + std::string(e->dish) +
                             ": remove it from the expected-failure table: " + r.describe());
    }
    for (const auto& r : idle)
        if (r.won) faults.push_back("won with no input: " + r.describe());
    return faults;
}

// Compares by level, then job: level 3 job 2 leads to a kept level 3 job 3 or level 4 job 1 of the
// same kitchen, but not to itself.
bool JobFilter::leadsTo(const Career::Job& j, const std::vector<Career::Job>& all) const {
    for (const auto& k : all)
        if (keeps(k) && k.kitchen == j.kitchen && (j.level < k.level || (j.level == k.level && j.job < k.job)))
            return true;
    return false;
}

bool writeReport(const std::string& path, const std::vector<JobReport>& reports) {
    std::ostringstream out;
    out << "level,job,kitchen,won,coins,seconds,end\n";
    for (const auto& r : reports) {
        char secs[32];
        std::snprintf(secs, sizeof secs, "%.1f", r.seconds);
        // The end text is quoted because it can hold a comma, as in "failed, continue offer
        // refused".
        out << r.level << ',' << r.job << ',' << r.kitchen << ',' << (r.won ? "yes" : "no") << ',' << r.coins << ','
            << secs << ",\"" << r.end << "\"\n";
    }
    return eng::files::writeTextAtomic(path, out.str());
}

} // namespace bot

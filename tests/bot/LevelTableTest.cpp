// The shipped level table ("GameData") level by level: every job loads, its
// kitchen comes up and shows, at that level, a way to make every dish its
// customers order; the tutorial jobs teach their set with one customer; one
// job of each level carries the key; and the jobs of a run rise.
//
// The kitchens are opened in map order in one player data folder, so the
// objects earlier levels unlocked stand as a player would find them.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/ItemsEconomy.h"
#include "foundation/ProductsGame.h"
#include "foundation/TappingItems.h"
#include "kitchen/GameManager.h"
#include "platform/World.h"
#include "serving/Holders.h"
#include "serving/Plate.h"
#include "serving/PouredGlass.h"
#include "stations/CookingItem.h"
#include "stations/DrinkMachine.h"
#include "stations/Stove.h"
#include "stations/TapMaker.h"
#include "tests/bot/Career.h"
#include "tests/bot/QuietLog.h"
#include "tests/bot/ScratchDir.h"
#include "tests/bot/Sight.h"

namespace {

using eng::Object;
using nlohmann::json;

constexpr int kLastLevel = 160;
// The tutorial levels and the breakfast introduction.
const std::set<int> kTutorialLevels = {1, 21, 41, 61, 81, 121};

json shippedTable() {
    std::ifstream in(std::string(KR_SOURCE_RESOURCES) + "/GameData.json");
    std::stringstream ss;
    ss << in.rdbuf();
    return json::parse(ss.str(), nullptr, false);
}

template <class T>
bool under(const Object& o) {
    for (const Object* p = o.parent(); p; p = p->parent())
        if (p->has<T>()) return true;
    return false;
}

bool shown(const Object* o) { return o && o->activeInHierarchy(); }

// What the built kitchen shows, read once per job: the open dish plates by
// their own name, what the counter gives (raw items and stores), and the
// order IDs its open makers, machines and glasses hand over.
struct Shown {
    std::set<std::string> plates;
    std::set<std::string> gives;
    std::set<std::string> products;

    static Shown ofKitchen() {
        Shown s;
        ProductsGame* products = ProductsGame::instance.get();
        eng::world().forEachObject([&](Object* o) {
            if (auto* p = o->getComponent<Plate>()) {
                if (!p->isLocked && !shown(p->lockOfPlate.get())) s.plates.insert(p->nameOfItem);
            } else if (auto* m = o->getComponent<TapMaker>()) {
                if (const std::string id = bot::productId(m->productTemplate.get()); !id.empty()) s.products.insert(id);
            } else if (auto* item = o->getComponent<CookingItem>()) {
                if (!under<Stove>(*o) && !under<Plate>(*o)) s.gives.insert(item->nameOfItem);
            } else if (auto* store = o->getComponent<TappingItems>()) {
                if (!under<TappingItems>(*o) && !under<Plate>(*o) && !under<Stove>(*o)) s.gives.insert(store->nameOfItem);
            } else if (auto* machine = o->getComponent<DrinkMachine>()) {
                if (const std::string id = bot::productId(machine->glass.get()); !machine->isLocked && !id.empty())
                    s.products.insert(id);
            } else if (auto* glass = o->getComponent<PouredGlass>()) {
                const eng::Component* pourer = glass->juicer.get();
                const bool pours = !pourer || shown(pourer->gameObject());
                if (!glass->isLocked && pours && products && glass->row().orderId)
                    s.products.insert((products->*glass->row().orderId)());
            }
        });
        return s;
    }

    // "" when the dish can be made here, else what is missing.
    std::string missingFor(const std::string& id) const {
        ProductsGame* catalogue = ProductsGame::instance.get();
        const auto& names = catalogue->getIngridientsList(id);
        if (names.empty()) return "not in the catalogue";
        if (names.size() == 1) return products.count(id) ? "" : "nothing that hands over " + id;
        if (!plates.count(names.front())) return "no open " + names.front();
        std::string missing;
        for (size_t i = 1; i < names.size(); ++i)
            if (!gives.count(names[i])) missing += (missing.empty() ? "nothing gives " : ", ") + names[i];
        return missing;
    }
};

std::vector<std::string> ordersOf(const json& rec) {
    std::vector<std::string> out;
    for (const auto& c : rec["Customers"])
        for (const auto& [key, id] : c.items()) out.push_back(id.get<std::string>());
    return out;
}

TEST(ShippedLevelTable, EveryJobOrdersOnlyWhatItsKitchenShowsAtItsLevel) {
    krtest::QuietLog quiet;
    krtest::ScratchDir data;
    bot::Career career(data.path());
    const auto jobs = career.jobs();
    ASSERT_GE(jobs.size(), static_cast<size_t>(kLastLevel));
    for (const auto& j : jobs) {
        const std::string at = "level " + std::to_string(j.level) + " job " + std::to_string(j.job);
        ASSERT_TRUE(career.open(j.level, j.job)) << at << " does not open";
        GameManager* gm = GameManager::instance.get();
        EXPECT_EQ(gm->levelNumber, j.level) << at;
        EXPECT_EQ(gm->gpNumber, j.kitchen) << at;
        ASSERT_TRUE(gm->gplays.size() > static_cast<size_t>(j.kitchen) && shown(gm->gplays[static_cast<size_t>(j.kitchen)].get()))
            << at << ": its kitchen's layout is not shown";
        const Shown kitchen = Shown::ofKitchen();
        std::set<std::string> checked;
        for (const auto& customer : ItemsEconomy::instance->levelDataList)
            for (const std::string& id : customer) {
                if (!checked.insert(id).second) continue;
                EXPECT_EQ(kitchen.missingFor(id), "") << at << " (kitchen " << j.kitchen << ") orders " << id;
            }
        EXPECT_FALSE(checked.empty()) << at << " orders nothing";
        career.close();
    }
}

// ---------------------------------------------------------------- the table's shape

// What a job asks, read from its record.
struct Job {
    int customers = 0;
    int dishes = 0;
    std::string task;        // "dishes", "coins", "clock" (coins against a clock), "thumbs"
    double demand = 0;       // the target in dishes' worth
    double patience = 0;     // the seconds a customer gives for the way the target counts
    double clockPerCustomer = 0;
    int side = 0;
    int key = 0;

    static Job of(const json& rec) {
        Job j;
        j.customers = static_cast<int>(rec["Customers"].size());
        j.dishes = static_cast<int>(ordersOf(rec).size());
        const int coins = rec["Coins"].get<int>();
        const double total = j.dishes;
        if (coins > 0) {
            j.task = rec["Time"].get<int>() > 0 ? "clock" : "coins";
            j.demand = coins * total / coinsOfOrders(rec);
        } else if (rec["Dishes"].get<int>() > 0) {
            j.task = "dishes";
            j.demand = rec["Dishes"].get<int>();
        } else {
            j.task = "thumbs";
            j.demand = rec["Thumbs Up"].get<int>() * total / j.customers;
        }
        j.side = rec["Side Target Number"].get<int>();
        j.key = rec["Key"].get<int>();
        // A customer turns angry at half its patience: where happy customers
        // count, or an angry one is forbidden, that half is what it gives.
        j.patience = rec["Customer Time"].get<int>() * (j.task == "thumbs" || j.side == 3 ? 0.5 : 1.0);
        if (j.task == "clock") j.clockPerCustomer = rec["Time"].get<double>() / j.customers;
        return j;
    }

    double perCustomer() const { return static_cast<double>(dishes) / customers; }

    // The coins the orders are worth on the table's own scale (the prices
    // paid grow with upgrades; the targets are set against a rough price).
    static double coinsOfOrders(const json& rec);
};

// The table's coin targets follow a rough price per dish (a drink or small
// product 9, a cake or pie 12, a main dish 12 to 17 by its add-ons).
double dishCoins(const std::string& id) {
    if (id[0] == 'D' || id == "C1_1" || id == "C1_2" || id == "C1_3" || id == "W1") return 9;
    if (id[0] == 'C') return 12;
    if (id.size() >= 2 && (id[0] == 'A' || id[0] == 'B' || id[0] == 'E' || id[0] == 'P'))
        return id[1] == '2' ? 15 : id[1] == '3' ? 17 : 12;
    return 12;
}

double Job::coinsOfOrders(const json& rec) {
    double sum = 0;
    for (const std::string& id : ordersOf(rec)) sum += dishCoins(id);
    return sum;
}

std::vector<Job> levelOf(const json& table, int level) {
    std::vector<Job> out;
    for (const auto& rec : table[0][static_cast<size_t>(level)]) out.push_back(Job::of(rec[0]));
    return out;
}

// Runs of twenty levels, each a kitchen's dish set (the last over every kitchen).
int runStart(int level) { return (level - 1) / 20 * 20 + 1; }

constexpr double kEps = 1e-9;

TEST(ShippedLevelTable, EveryLevelHasOneKeyJobAndTheBonusLevelNone) {
    const json table = shippedTable();
    ASSERT_FALSE(table.is_discarded());
    ASSERT_GE(table[0].size(), static_cast<size_t>(kLastLevel + 1));
    for (int level = 1; level <= kLastLevel; ++level) {
        int keys = 0;
        for (const Job& j : levelOf(table, level)) keys += j.key;
        EXPECT_EQ(keys, 1) << "level " << level;
    }
    for (size_t level = kLastLevel + 1; level < table[0].size(); ++level)
        for (const Job& j : levelOf(table, static_cast<int>(level))) EXPECT_EQ(j.key, 0) << "bonus level " << level;
}

// The first job of a tutorial level (and of the breakfast introduction) is
// one customer ordering from the set the level teaches.
TEST(ShippedLevelTable, TutorialJobsAreOneCustomerOrderingTheTaughtSet) {
    auto set = [](const std::string& suffix) {
        std::set<std::string> ids;
        for (const char* d : {"A1", "A2", "A3", "B1", "B2", "B3", "C1", "D1"}) ids.insert(d + suffix);
        return ids;
    };
    const std::map<int, std::set<std::string>> taught = {
        {1, set("")},     {21, set("_0")}, {41, set("_1")},
        {61, {"E1", "E2", "E3", "P1", "P2", "D3", "D4"}}, {81, set("_2")}, {121, set("_3")},
    };
    const json table = shippedTable();
    ASSERT_FALSE(table.is_discarded());
    for (const auto& [level, ids] : taught) {
        const json& rec = table[0][static_cast<size_t>(level)][0][0];
        EXPECT_EQ(rec["Customers"].size(), 1u) << "level " << level;
        for (const std::string& id : ordersOf(rec)) EXPECT_TRUE(ids.count(id)) << "level " << level << " teaches " << id;
    }
}

// A dish whose hint is sent on one level only is first ordered there: the
// add-ons on the levels their plates send them (as kitchens.md lists them),
// the drinks and products, whose hints come only with a customer's order on
// a tutorial level, on that tutorial level.
TEST(ShippedLevelTable, DishesAreFirstOrderedWhereTheirHintsAreSent) {
    const std::map<std::string, int> firstOn = {
        {"A2", 3},     {"B2", 4},     {"A3", 5},     {"B3", 7},     {"A2_0", 23},  {"B2_0", 24},
        {"A3_0", 25},  {"B3_0", 27},  {"A2_1", 46},  {"A3_1", 50},  {"B3_1", 52},  {"A2_2", 86},
        {"B2_2", 87},  {"A3_2", 90},  {"B3_2", 92},  {"A2_3", 123}, {"B2_3", 124}, {"A3_3", 125},
        {"B3_3", 127}, {"D1", 1},     {"C1_0", 21},  {"D1_0", 21},  {"C1_1", 41},  {"D1_1", 41},
        {"C1_2", 81},  {"D1_2", 81},  {"D1_3", 121},
    };
    const json table = shippedTable();
    ASSERT_FALSE(table.is_discarded());
    std::map<std::string, int> first;
    for (int level = kLastLevel; level >= 1; --level)
        for (const auto& rec : table[0][static_cast<size_t>(level)])
            for (const std::string& id : ordersOf(rec[0])) first[id] = level;
    for (const auto& [id, level] : firstOn) {
        EXPECT_EQ(first.count(id) ? first[id] : 0, level) << id;
    }
}

// Within a level each job has more customers, no fewer dishes per customer,
// a target of no fewer dishes' worth and a pace no slower than the job
// before; along a run each job rises the same way level by level (its target
// against the same task's on earlier levels).
TEST(ShippedLevelTable, JobsRiseWithinALevelAndAlongARun) {
    const json table = shippedTable();
    ASSERT_FALSE(table.is_discarded());
    std::map<int, Job> lastOfJob;                      // the run's previous level, by job
    std::map<std::pair<int, std::string>, double> lastDemand;   // by job and task
    for (int level = 1; level <= kLastLevel; ++level) {
        if (level == runStart(level)) {
            lastOfJob.clear();
            lastDemand.clear();
        }
        const std::vector<Job> jobs = levelOf(table, level);
        for (size_t n = 0; n < jobs.size(); ++n) {
            const Job& j = jobs[n];
            const std::string at = "level " + std::to_string(level) + " job " + std::to_string(n + 1);
            auto rises = [&](const Job& before, const std::string& than) {
                EXPECT_GE(j.customers, before.customers) << at << " than " << than;
                EXPECT_GE(j.perCustomer() + kEps, before.perCustomer()) << at << " than " << than;
                EXPECT_LE(j.patience, before.patience) << at << " than " << than;
                if (j.task == "clock" && before.task == "clock") {
                    EXPECT_LE(j.clockPerCustomer, before.clockPerCustomer) << at << " than " << than;
                }
            };
            if (n > 0) {
                const Job& before = jobs[n - 1];
                rises(before, "job " + std::to_string(n));
                EXPECT_GT(j.customers, before.customers) << at;
                EXPECT_GE(j.demand + kEps, before.demand) << at << ": target below job " << n << "'s";
            }
            if (auto it = lastOfJob.find(static_cast<int>(n)); it != lastOfJob.end())
                rises(it->second, "the level before");
            const auto key = std::make_pair(static_cast<int>(n), j.task);
            if (auto it = lastDemand.find(key); it != lastDemand.end()) {
                EXPECT_GE(j.demand + kEps, it->second) << at << ": " << j.task << " target below an earlier level's";
            }
            lastDemand[key] = j.demand;
            lastOfJob[static_cast<int>(n)] = j;
        }
    }
}

// Side targets come on later jobs only, never on a teaching level, and every
// kind of them is played.
TEST(ShippedLevelTable, SideTargetsComeOnLaterJobsOnly) {
    const json table = shippedTable();
    ASSERT_FALSE(table.is_discarded());
    std::set<int> kinds;
    for (int level = 1; level <= kLastLevel; ++level) {
        const std::vector<Job> jobs = levelOf(table, level);
        for (size_t n = 0; n < jobs.size(); ++n) {
            if (jobs[n].side == 0) continue;
            kinds.insert(jobs[n].side);
            EXPECT_GT(n, 0u) << "level " << level << " job " << n + 1;
            EXPECT_FALSE(kTutorialLevels.count(level)) << "level " << level;
        }
    }
    EXPECT_EQ(kinds, (std::set<int>{1, 2, 3}));
}

} // namespace

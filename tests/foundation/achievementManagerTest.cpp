// The statistics and achievements record and its file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include "foundation/GameConstants.h"
#include "foundation/achievementManager.h"
#include "kitchen/CustomerManager.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "tests/foundation/FoundationFixture.h"

namespace {

// Drives achievementManager against a real file in the fixture's folder. The tests compare three
// things that have to agree: the record in memory, the text on disk and the flag in the settings.
class AchievementsRecord : public krtest::FoundationFixture {
protected:
    // Leaves the world as it is, so a second call in the same run builds a later copy rather than
    // a fresh start.
    achievementManager* start() { return build<achievementManager>("achievementManager"); }
    // A new run: fresh objects, same settings store and data folder.
    achievementManager* restart() {
        // Pointers and references into the old manager must not be used after this, so callers
        // assign the result back or copy the data first.
        eng::world().reset();
        return start();
    }
    // A missing file reads as an empty string instead of failing.
    std::string fileText() { return eng::files::readText(achievementManager::filePath()).value_or(""); }
    std::string templateText() { return eng::resources::loadText("CookingAchievements").value_or(""); }
    int flag() { return eng::Settings::getInt(GameConstants::isDataLoadedForPlayerAchievements, 0); }
    // Counts files in the data folder whose name contains ".corrupt". The folder is kept across
    // restarts, so compare with an earlier count when one test damages several files.
    int asideCount() {
        int n = 0;
        for (auto& e : std::filesystem::directory_iterator(dir.path()))
            if (e.path().filename().string().find(".corrupt") != std::string::npos) ++n;
        return n;
    }
};

} // namespace

TEST_F(AchievementsRecord, TheShippedTemplateHoldsTheWholeRecord) {
    Player_Data seed;
    ASSERT_TRUE(eng::fromJson(templateText(), seed));
    // Checked with ASSERT because the loops below index rows and stage targets directly.
    ASSERT_TRUE(achievementManager::isComplete(seed));
    ASSERT_EQ(seed.achievements.size(), 13u);
    EXPECT_EQ(seed.statistics, Player_Stat{});
    for (const auto& a : seed.achievements) {
        EXPECT_EQ(a.status, 0);
        EXPECT_EQ(a.stage, 0);
        EXPECT_EQ(a.bar_filling, 0.0f);
        EXPECT_EQ(a.collect_achive, 0);
        EXPECT_EQ(a.no_collection, 0);
        EXPECT_FALSE(a.id.empty());
    }
    // Pairs a row index with its targets in stage order. Targets need not rise at every stage: row
    // 10 goes 28, 28, 34, 34.
    const std::vector<std::pair<int, std::vector<int>>> targets = {
        {3, {500, 1000, 2000, 5000}}, {4, {500, 1500, 2500, 5000}}, {5, {300, 900, 1500, 2000}},
        {6, {3, 8, 15, 25}},          {10, {28, 28, 34, 34}},       {11, {2, 6, 15, 25}},
    };
    for (const auto& [row, want] : targets) {
        std::vector<int> got;
        for (const auto& t : seed.achievements[static_cast<size_t>(row)].stage_targets) got.push_back(t.target);
        EXPECT_EQ(got, want) << "row " << row;
    }
}

TEST_F(AchievementsRecord, FirstRunSeedsTheFileWithTheTemplateTextAndSetsTheFlag) {
    ASSERT_EQ(flag(), 0);
    achievementManager* m = start();
    EXPECT_EQ(achievementManager::instance.get(), m);
    EXPECT_TRUE(m->isReady);
    // Seeding writes the template text unchanged. It is not parsed and written again, which would
    // give the compact form that saveData produces.
    EXPECT_EQ(fileText(), templateText());
    EXPECT_EQ(m->dataAsJson, templateText());
    EXPECT_EQ(flag(), 1);
    EXPECT_EQ(m->data.achievements.size(), 13u);
}

TEST_F(AchievementsRecord, ChangesSurviveARestartAndTheTemplateNoLongerMatters) {
    achievementManager* m = start();
    m->data.statistics.customer_served = 42;
    // Rewards come from the template, so a changed one that survives shows that the template is
    // not merged over the saved file.
    m->data.achievements[3].stage_targets[0].reward = 77;
    m->saveData();
    // A copy, because the restart destroys the manager that owns the original.
    const Player_Data saved = m->data;

    m = restart();
    EXPECT_EQ(m->data, saved);
    EXPECT_EQ(m->data.statistics.customer_served, 42);
    // After a restart dataAsJson holds what was read from the file, here the saved text.
    EXPECT_NE(m->dataAsJson, templateText());

    // The saved text is compact and complete, template-only texts included.
    const std::string text = fileText();
    EXPECT_EQ(text.find('\n'), std::string::npos);
    for (const char* key : {"\"statistics\"", "\"customer_likes\"", "\"id\"", "\"started_at\"", "\"rank\"",
                            "\"bar_filling\"", "\"collect_achive\"", "\"no_collection\"", "\"stage_targets\""})
        EXPECT_NE(text.find(key), std::string::npos) << key;
    EXPECT_LT(text.find("\"statistics\""), text.find("\"achievements\""));
}

TEST_F(AchievementsRecord, GetLatestDataReplacesTheRecordWithWhatWasSaved) {
    achievementManager* m = start();
    m->data.achievements[0].status = 2;
    m->data.achievements[0].bar_filling = 1;
    m->saveData();
    const Player_Data saved = m->data;
    // Comparing the whole record with saved proves that this 9 is dropped and not merged in.
    m->data.statistics.items_burned = 9;  // not saved
    m->getLatestData();
    EXPECT_EQ(m->data, saved);
}

TEST_F(AchievementsRecord, ADamagedFileIsKeptAsideAndTheRecordStartsFromTheTemplate) {
    // Entries with empty text are built in the loop below, which picks the damage by comparing
    // this label. A label renamed here has to be renamed there too, or the case would write an
    // undamaged record.
    const std::vector<std::pair<const char*, std::string>> damaged = {
        {"not JSON", "{\"statistics\": {\"customer_served\": 3"},
        {"wrong kind", R"({"statistics":{"customer_served":"many"},"achievements":[]})"},
        {"twelve achievements", ""},
        {"three stage targets on row 7", ""},
        {"status 3", ""},
        {"status -1", ""},
        {"stage 4 on a staged row", ""},
        {"stage 1 on a one-step row", ""},
        {"a counter past 32 bits", ""},
        {"a counter that would wrap", ""},
        {"a bar beyond a float", ""},
    };
    for (const auto& [what, given] : damaged) {
        SCOPED_TRACE(what);
        // World and settings start fresh for each case, but the data folder does not, so files set
        // aside pile up from case to case.
        eng::world().reset();
        eng::Settings::openInMemory();
        std::string text = given;
        if (text.empty()) {
            Player_Data d;
            ASSERT_TRUE(eng::fromJson(templateText(), d));
            // Serves twice: a nonzero value shows up if the damaged record is kept, since 0 is
            // expected afterwards, and it is the text the swaps below look for.
            d.statistics.customer_served = 5;
            const std::string w = what;
            if (w == "twelve achievements") d.achievements.pop_back();
            else if (w == "three stage targets on row 7") d.achievements[7].stage_targets.pop_back();
            else if (w == "status 3") d.achievements[4].status = 3;
            else if (w == "status -1") d.achievements[0].status = -1;
            else if (w == "stage 4 on a staged row") d.achievements[5].stage = 4;
            else if (w == "stage 1 on a one-step row") d.achievements[1].stage = 1;
            text = eng::toJson(d);
            // Edits the JSON text because these numbers do not fit the struct's fields. It changes
            // the first match only. A failed ASSERT leaves just the lambda, so the case goes on
            // with the text unedited and the failure recorded.
            auto swap = [&text](const std::string& from, const std::string& to) {
                const auto at = text.find(from);
                ASSERT_NE(at, std::string::npos) << from;
                text.replace(at, from.size(), to);
            };
            if (w == "a counter past 32 bits") swap("\"customer_served\":5", "\"customer_served\":1e300");
            // 4294967295 is 2^32 - 1, which becomes -1 if it is cut down to a signed 32-bit value.
            // It has to be refused before any such conversion.
            if (w == "a counter that would wrap") swap("\"customer_served\":5", "\"customer_served\":4294967295");
            // 1e300 is a valid double, but the largest float is about 3.4e38.
            if (w == "a bar beyond a float") swap("\"bar_filling\":0.0", "\"bar_filling\":1e300");
        }
        ASSERT_TRUE(eng::files::writeTextAtomic(achievementManager::filePath(), text));
        // With the flag set, the start looks like a later run whose file went bad, not like a
        // first run.
        eng::Settings::setInt(GameConstants::isDataLoadedForPlayerAchievements, 1);
        const int before = asideCount();

        eng::LogCapture log;
        achievementManager* m = start();
        EXPECT_TRUE(log.contains("achievements"));
        // Exactly one more file set aside: the damaged text is kept, and kept once.
        EXPECT_EQ(asideCount(), before + 1);
        EXPECT_EQ(m->data.statistics.customer_served, 0);
        EXPECT_TRUE(achievementManager::isComplete(m->data));
        EXPECT_EQ(fileText(), templateText());
        EXPECT_EQ(flag(), 1);
    }
}

TEST_F(AchievementsRecord, AMissingFileWithTheFlagSetIsReseeded) {
    // The flag alone does not prove that the file exists. Nothing was written here, so the start
    // has to look at the disk as well.
    eng::Settings::setInt(GameConstants::isDataLoadedForPlayerAchievements, 1);
    achievementManager* m = start();
    EXPECT_TRUE(achievementManager::isComplete(m->data));
    EXPECT_EQ(fileText(), templateText());
}

TEST_F(AchievementsRecord, TheFlagIsStoredOnlyAfterTheSeedWasWritten) {
    // A data "folder" that is a file: nothing can be written under it.
    const std::string blocked = dir / "blocked";
    ASSERT_TRUE(eng::files::writeTextAtomic(blocked, "x"));
    ::setenv("KR_DATA_DIR", blocked.c_str(), 1);
    achievementManager* m = start();
    // A flag set here would claim a seed that is not on disk. Left at 0, it lets the restart below
    // seed the real folder.
    EXPECT_EQ(flag(), 0);
    EXPECT_TRUE(achievementManager::isComplete(m->data)) << "the record is still usable";
    m->data.statistics.levels_tried = 1;
    m->saveData();  // fails, logged, no crash

    ::setenv("KR_DATA_DIR", dir.path().c_str(), 1);
    m = restart();
    EXPECT_EQ(flag(), 1);
    EXPECT_EQ(fileText(), templateText());
}

TEST_F(AchievementsRecord, WithoutATemplateTheWritersStillFindEveryRow) {
    // Points the resource loader at a folder that was never created, so the template cannot be
    // read.
    eng::resources::setDir(dir / "no-resources");
    achievementManager* m = start();
    eng::resources::setDir("");
    // The record still has all its rows, so code that indexes achievements by row stays in bounds
    // without a template.
    EXPECT_TRUE(achievementManager::isComplete(m->data));
    EXPECT_EQ(flag(), 0) << "tried again at the next start";
    EXPECT_FALSE(eng::files::exists(achievementManager::filePath()));
}

TEST_F(AchievementsRecord, StagedAndOneStepChangesStopAtFinished) {
    achievementManager* m = start();
    struct Step {
        int step;
        int32_t status, stage;
        float bar;
    };
    // Steps 1 to 3 set the stage to the step and the bar to a quarter per step, so step 3 gives
    // stage 3 and 0.75. Step 4 leaves the stage at 3 and moves status to 2 with a full bar;
    // status, not stage, marks a finished row.
    for (const Step& s : {Step{1, 1, 1, 0.25f}, Step{2, 1, 2, 0.5f}, Step{3, 1, 3, 0.75f}, Step{4, 2, 3, 1.0f}}) {
        // Cleared before each step so that the 1 expected below comes from that step and not from
        // the one before.
        m->data.achievements[4].no_collection = 0;
        m->advanceStaged(4, s.step);
        const Achievement& a = m->data.achievements[4];
        EXPECT_EQ(a.status, s.status);
        EXPECT_EQ(a.stage, s.stage);
        EXPECT_EQ(a.bar_filling, s.bar);
        EXPECT_EQ(a.no_collection, 1);
    }
    m->data.achievements[4].no_collection = 0;
    // Row 4 now has status 2, so an earlier step must neither pull it back nor raise no_collection
    // again.
    m->advanceStaged(4, 1);
    EXPECT_EQ(m->data.achievements[4].stage, 3) << "finished stays finished";
    EXPECT_EQ(m->data.achievements[4].no_collection, 0);

    m->finishOneStep(0);
    EXPECT_EQ(m->data.achievements[0].status, 2);
    EXPECT_EQ(m->data.achievements[0].bar_filling, 1.0f);
    // This test never calls saveData, so what the restart finds was written by advanceStaged and
    // finishOneStep themselves.
    m = restart();
    EXPECT_EQ(m->data.achievements[0].status, 2) << "each change is saved";
    EXPECT_EQ(m->data.achievements[4].status, 2);
}

TEST_F(AchievementsRecord, ALaterCopyDestroysItselfAndKeepsTheFirstRecord) {
    achievementManager* first = start();
    // Not saved, so if the copy loaded the file over the first record, this 3 would fall back to
    // 0.
    first->data.statistics.boosts_used = 3;
    achievementManager* copy = start();
    EXPECT_EQ(achievementManager::instance.get(), first);
    EXPECT_TRUE(copy->gameObject()->isDestroyed());
    EXPECT_EQ(first->data.statistics.boosts_used, 3);
}

TEST_F(AchievementsRecord, AWholeFileOutlivesAStoreReset) {
    achievementManager* m = start();
    m->data.statistics.customer_served = 42;
    // Saves the whole record, so the 42 set in memory just above reaches the file with it.
    m->advanceStaged(3, 2);
    const Player_Data saved = m->data;
    const std::string text = fileText();

    // The store starts again from nothing (moved aside, deleted, another device's copy):
    // the flag is gone but the record on disk is the player's.
    eng::Settings::openInMemory();
    ASSERT_EQ(flag(), 0);
    // With no flag but a complete file, the file wins: it is not reseeded or set aside, and the
    // flag is set again.
    m = restart();
    EXPECT_EQ(m->data, saved);
    EXPECT_EQ(fileText(), text);
    EXPECT_EQ(asideCount(), 0);
    EXPECT_EQ(flag(), 1);
}

TEST_F(AchievementsRecord, CountersStopAtThe32BitLimit) {
    // The result is not needed, as addToStatistic finds the record through
    // achievementManager::instance.
    start();
    // Pointers to members let one loop cover every counter listed here. A counter added to
    // Player_Stat is tested only once it is added to this list.
    static constexpr int32_t Player_Stat::*counters[] = {
        &Player_Stat::customer_served, &Player_Stat::coins_earned,  &Player_Stat::gems_earned,
        &Player_Stat::levels_tried,    &Player_Stat::levels_failed, &Player_Stat::angry_customers,
        &Player_Stat::boosts_used,     &Player_Stat::items_burned,  &Player_Stat::items_trashed,
        &Player_Stat::customer_likes,
    };
    Player_Stat& stats = achievementManager::instance->data.statistics;
    for (auto counter : counters) {
        // One below the limit: the first add reaches 2147483647 and the second has to leave it
        // there. Plain signed addition past that point is undefined behaviour in C++.
        stats.*counter = std::numeric_limits<int32_t>::max() - 1;
        achievementManager::addToStatistic(counter);
        achievementManager::addToStatistic(counter);
        EXPECT_EQ(stats.*counter, std::numeric_limits<int32_t>::max());
    }
    // Through the writers themselves, and the record saved stays readable.
    CustomerManager* customers = eng::newObject("Customers")->addComponent<CustomerManager>();
    // Both counters are already at the limit from the loop, so one more customer of each kind must
    // not change them.
    customers->customerServed();
    customers->customerIsAngry(0);
    EXPECT_EQ(stats.customer_served, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(stats.angry_customers, std::numeric_limits<int32_t>::max());
    // Counts kept in the settings store follow the same limit as those in the record.
    eng::Settings::setInt(GameConstants::customerServingCounter, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(GameConstants::addToStoredCount(GameConstants::customerServingCounter), std::numeric_limits<int32_t>::max());
    // stats refers into the old manager's record, so the check after the restart reads through
    // again. A wrapped, negative count would not come back as the maximum here.
    achievementManager* again = restart();
    EXPECT_EQ(again->data.statistics.customer_served, std::numeric_limits<int32_t>::max());
}

TEST_F(AchievementsRecord, EverySaveIsOnDiskWhenTheAppGoesToTheBackgroundOrQuits) {
    achievementManager* m = start();
    // Read past the files layer, as another process or the next start after a kill would.
    auto onDisk = [] {
        std::ifstream in(achievementManager::filePath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // The steps run 2, 3, 4 for i = 1, 2, 3, so row 3 is finished on the third pass. The later
    // passes change just the counter, which ends at 20.
    for (int i = 1; i <= 20; ++i) {
        achievementManager::addToStatistic(&Player_Stat::customer_served);
        m->advanceStaged(3, 1 + i % 4);
    }
    eng::world().appBackground();
    // Compares exact text, so the file must hold the latest record by the time appBackground
    // returns.
    EXPECT_EQ(onDisk(), eng::toJson(m->data));
    // A further change after the background check gives appQuit something newer to have on disk.
    m->finishOneStep(1);
    eng::world().appQuit();
    Player_Data back;
    ASSERT_TRUE(eng::fromJson(onDisk(), back));
    EXPECT_EQ(back, m->data);
    EXPECT_EQ(back.statistics.customer_served, 20);
}

#pragma once
// The player's lifetime statistics and the thirteen achievements, kept in one
// record and in "CookingAchievements.json" in the data folder. Writers change
// `data` in place and call saveData() right after.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/Json.h"
#include "platform/Ui.h"
#include "platform/World.h"

struct Player_Stat {
    int32_t customer_served = 0;
    int32_t coins_earned = 0;
    int32_t gems_earned = 0;
    int32_t levels_tried = 0;
    int32_t levels_failed = 0;
    int32_t angry_customers = 0;
    int32_t boosts_used = 0;
    int32_t items_burned = 0;
    int32_t items_trashed = 0;
    int32_t customer_likes = 0;
    bool operator==(const Player_Stat&) const = default;
    ENG_JSON_RECORD(Player_Stat, customer_served, coins_earned, gems_earned, levels_tried, levels_failed,
                    angry_customers, boosts_used, items_burned, items_trashed, customer_likes)
};

struct Stage_targets {
    int32_t target = 0;
    int32_t reward = 0;
    bool operator==(const Stage_targets&) const = default;
    ENG_JSON_RECORD(Stage_targets, target, reward)
};

struct Achievement {
    std::string id;
    std::string started_at;
    int32_t status = 0;          // 0 not reached, 1 under way, 2 finished
    int32_t stage = 0;           // 0 to 3
    float bar_filling = 0;       // 0 to 1
    int32_t collect_achive = 0;  // 1 once the last reward was collected
    int32_t no_collection = 0;   // 1 while a stage reward waits
    std::vector<Stage_targets> stage_targets;
    std::string rank;
    bool operator==(const Achievement&) const = default;
    ENG_JSON_RECORD(Achievement, id, started_at, status, stage, bar_filling, collect_achive, no_collection,
                    stage_targets, rank)
};

struct Player_Data {
    Player_Stat statistics;
    std::vector<Achievement> achievements;
    bool operator==(const Player_Data&) const = default;
    ENG_JSON_RECORD(Player_Data, statistics, achievements)
};

class achievementManager : public eng::Behaviour<achievementManager> {
public:
    static inline eng::Ref<achievementManager> instance;

    static constexpr const char* fileName = "CookingAchievements.json";
    static constexpr const char* templateResource = "CookingAchievements";
    static constexpr int achievementCount = 13;

    Player_Data data;
    std::string dataAsJson;
    std::map<std::string, std::string> achievementInfo;
    bool isReady = false;
    eng::Ref<eng::Text> tempText;

    void awake() override;

    // Rewrites the whole file from `data`.
    void saveData();
    // Loads the record again as at start-up; `data` is replaced.
    void getLatestData();
    // Template resource into dataAsJson and data.
    void LoadAndStorDataToDevice();
    // dataAsJson, unchanged, to the file. False when the write failed.
    bool writeDataOnNewCreateFile();
    // The file into dataAsJson and data. False when it is missing, unreadable,
    // does not parse or lacks rows the writers index.
    bool LoadAchievementsData();

    // The writers' two kinds of change, each skipped once the achievement is
    // finished (status 2) and followed by saveData().
    // step 1..4: (1,1,.25), (1,2,.5), (1,3,.75), (2,3,1), with a reward waiting.
    void advanceStaged(int position, int step);
    void finishOneStep(int position);

    // Adds to one of the ten counters of the registered record, stopping at the
    // 32-bit limit, and saves. Nothing happens without a record.
    static void addToStatistic(int32_t Player_Stat::*counter, int64_t amount = 1);

    // Thirteen achievements, at least one stage target on rows 0 to 2 and four on
    // rows 3 to 12, every status 0 to 2 and every stage 0 (rows 0 to 2) or 0 to 3.
    static bool isComplete(const Player_Data& d);
    static std::string filePath();

private:
    void load();
    void seed();
};

#include "foundation/achievementManager.h"

#include <algorithm>
#include <limits>

#include "foundation/GameConstants.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Settings.h"

namespace {

// Rows the writers index even when no template can be read.
Player_Data emptyRecord() {
    Player_Data d;
    d.achievements.resize(achievementManager::achievementCount);
    for (auto& a : d.achievements) a.stage_targets.resize(4);
    return d;
}

} // namespace

void achievementManager::awake() {
    if (!eng::registerSingleton(this, instance)) return;
    load();
}

std::string achievementManager::filePath() { return eng::files::dataPath(fileName); }

bool achievementManager::isComplete(const Player_Data& d) {
    if (static_cast<int>(d.achievements.size()) < achievementCount) return false;
    for (int i = 0; i < achievementCount; ++i) {
        const Achievement& a = d.achievements[static_cast<size_t>(i)];
        const bool oneStep = i < 3;
        if (a.stage_targets.size() < (oneStep ? 1u : 4u)) return false;
        // The profile shows stage_targets[stage]: a stage outside its row would read past it.
        if (a.status < 0 || a.status > 2 || a.stage < 0 || a.stage > (oneStep ? 0 : 3)) return false;
    }
    return true;
}

void achievementManager::addToStatistic(int32_t Player_Stat::*counter, int64_t amount) {
    achievementManager* record = instance.get();
    if (!record) return;
    int32_t& value = record->data.statistics.*counter;
    value = static_cast<int32_t>(std::clamp<int64_t>(int64_t{value} + amount, std::numeric_limits<int32_t>::min(),
                                                     std::numeric_limits<int32_t>::max()));
    record->saveData();
}

void achievementManager::load() {
    achievementInfo.clear();
    // A whole file is the player's record whatever the store says: a store that
    // was reset (flag gone) must not reset the achievements with it.
    const std::string path = filePath();
    if (eng::files::exists(path)) {
        if (LoadAchievementsData()) {
            eng::Settings::setInt(GameConstants::isDataLoadedForPlayerAchievements, 1);
            isReady = true;
            return;
        }
        // A damaged record is kept for inspection and the player starts again from the template.
        const std::string aside = eng::files::moveAside(path);
        eng::log::warn("achievements: ", path, " is damaged; kept as ", aside, ", starting from the template");
    } else if (eng::Settings::getInt(GameConstants::isDataLoadedForPlayerAchievements, 0) != 0) {
        eng::log::warn("achievements: ", path, " is missing; starting from the template");
    }
    seed();
    isReady = true;
}

void achievementManager::seed() {
    LoadAndStorDataToDevice();
    if (dataAsJson.empty()) return;  // no template: kept in memory only, tried again next start
    if (writeDataOnNewCreateFile())
        eng::Settings::setInt(GameConstants::isDataLoadedForPlayerAchievements, 1);
}

void achievementManager::LoadAndStorDataToDevice() {
    auto text = eng::resources::loadText(templateResource);
    Player_Data parsed;
    if (!text || !eng::fromJson(*text, parsed) || !isComplete(parsed)) {
        eng::log::error("achievements: the template \"", templateResource, "\" is missing or incomplete");
        dataAsJson.clear();
        data = emptyRecord();
        return;
    }
    dataAsJson = *text;
    data = std::move(parsed);
}

bool achievementManager::writeDataOnNewCreateFile() {
    const std::string path = filePath();
    if (path.empty() || !eng::files::writeTextAtomic(path, dataAsJson)) {
        eng::log::error("achievements: cannot write ", path);
        return false;
    }
    return true;
}

bool achievementManager::LoadAchievementsData() {
    const std::string path = filePath();
    auto text = eng::files::readText(path);
    if (!text) return false;
    Player_Data parsed;
    if (!eng::fromJson(*text, parsed)) {
        eng::log::warn("achievements: ", path, " does not parse");
        return false;
    }
    if (!isComplete(parsed)) {
        eng::log::warn("achievements: ", path, " lacks achievements or stage targets, or holds a status or stage out of range");
        return false;
    }
    dataAsJson = std::move(*text);
    data = std::move(parsed);
    return true;
}

void achievementManager::saveData() {
    // The text is taken now, so the file gets exactly this change; its fsyncs
    // run behind the frame, and every later read of the file waits for them.
    const std::string path = filePath();
    if (path.empty()) {
        eng::log::error("achievements: cannot save ", path);
        return;
    }
    eng::files::writeTextAtomicLater(path, eng::toJson(data), "achievements: cannot save " + path);
}

void achievementManager::getLatestData() { load(); }

void achievementManager::advanceStaged(int position, int step) {
    if (position < 0 || position >= static_cast<int>(data.achievements.size()) || step < 1 || step > 4) return;
    Achievement& a = data.achievements[static_cast<size_t>(position)];
    if (a.status == 2) return;
    static constexpr int32_t status[] = {1, 1, 1, 2};
    static constexpr int32_t stage[] = {1, 2, 3, 3};
    static constexpr float bar[] = {0.25f, 0.5f, 0.75f, 1.0f};
    a.status = status[step - 1];
    a.stage = stage[step - 1];
    a.no_collection = 1;
    a.bar_filling = bar[step - 1];
    saveData();
}

void achievementManager::finishOneStep(int position) {
    if (position < 0 || position >= static_cast<int>(data.achievements.size())) return;
    Achievement& a = data.achievements[static_cast<size_t>(position)];
    if (a.status == 2) return;
    a.status = 2;
    a.bar_filling = 1;
    saveData();
}

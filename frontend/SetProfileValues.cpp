/*
 * Fills the profile screen from achievementManager's record and from counters kept in Settings,
 * and pays out achievement rewards. refresh draws the statistics and the rows, then leaves the
 * bars to showBarFillingValue and the badge to updateNotificationText. A tap enters
 * btnCollectReward, which starts two coroutines side by side: startAnimation flies the gems, while
 * waitForAnim pays after 1 s, moves the row on through CheckingAchievementCollectionNo, then saves
 * and reloads the record. The record's rows, the scene's row objects and rowRules share one index,
 * so their orders must match.
 */
#include "frontend/SetProfileValues.h"

#include <algorithm>

#include "foundation/ItemsEconomy.h"
#include "foundation/LocalizationManager.h"
#include "foundation/Shown.h"
#include "foundation/SoundManager.h"
#include "foundation/achievementManager.h"
#include "platform/Anim.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/Tween.h"
#include "services/CustomAnalytics.h"

using eng::Settings;
using shown::setShown;

namespace {
std::string number(float v) {
    // The one-step bars read 0 or 1: shown as whole numbers when they are.
    if (v == static_cast<float>(static_cast<int>(v))) return std::to_string(static_cast<int>(v));
    // to_string writes six decimals, so 0.5 arrives as 0.500000 and leaves as 0.5.
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    return s;
}
} // namespace

// barCount and CheckingAchievementCollectionNo read this table by position, so an entry can't move
// unless its row moves in the record and in the scene too.
const std::array<SetProfileValues::RowRule, 13>& SetProfileValues::rowRules() {
    static const std::array<RowRule, 13> rules = {{
        {nullptr, false, false, 1},
        {nullptr, false, false, 1},
        {nullptr, false, false, 1},
        {nullptr, true, false, 4},
        {"dishServingCounterForAchive", false, false, 4},
        {"drinkServingCounterForAchive", false, false, 4},
        {"instantCookingBoostCounter", false, false, 4},
        {"noBurnBoostCounter", false, false, 4},
        {"doubleCoinsBoostCounter", false, false, 4},
        {"noAngryBoostCounter", false, false, 6},
        {nullptr, false, true, 6},
        {"wantMoreTimeCounter", false, false, 6},
        {"wantMoreCustomersCounter", false, false, 6},
    }};
    return rules;
}

// Takes the first source that applies: the served statistic, the table counter of the stage, then
// the stored key. Rows 0 to 2 must leave before that last step, since their counterKey is null.
int SetProfileValues::barCount(int n, const Achievement& a) {
    if (n < 3 || n > 12) return -1;
    const RowRule& r = rowRules()[n];
    if (r.servedStatistic)
        return achievementManager::instance ? achievementManager::instance->data.statistics.customer_served : 0;
    if (r.tableByStage) {
        if (a.stage < 0 || a.stage > 3) return -1;
        // Stages count from 0 and the keys from 1: stage 2 reads table3UpgradeCounts.
        return Settings::getInt("table" + std::to_string(a.stage + 1) + "UpgradeCounts", 0);
    }
    return Settings::getInt(r.counterKey, 0);
}

// The pointer leads into the manager's own list, so it has to be fetched again after a reload of
// the record. With no manager the result is null without a log line.
Achievement* SetProfileValues::row(int n) const {
    if (!achievementManager::instance) return nullptr;
    auto& list = achievementManager::instance->data.achievements;
    if (n < 0 || n >= static_cast<int>(list.size())) {
        eng::log::warn("Profile: the achievements record has no row " + std::to_string(n) + "; skipped");
        return nullptr;
    }
    return &list[n];
}

// Children are found by position, which fixes the row's layout in the scene: 1 label, 2 icon, 4
// reward amount, 5 start of the gem flight, 6 bar (its child 0 the fill, child 1 the text), 7
// collect button, 8 the mark of a finished row.
eng::Object* SetProfileValues::rowChild(int n, int child) const {
    if (n < 0 || n >= static_cast<int>(achievements.size()) || !achievements[n]) return nullptr;
    eng::Object* o = achievements[n].get();
    return child < o->childCount() ? o->child(child) : nullptr;
}

void SetProfileValues::start() { refresh(); }
// Reopening the screen redraws it; until start has run, the drawing is left to start.
void SetProfileValues::onEnable() {
    if (isStarted()) refresh();
}

void SetProfileValues::refresh() {
    if (!achievementManager::instance) return;
    const Player_Stat& s = achievementManager::instance->data.statistics;
    const std::pair<eng::Ref<eng::Text>*, int32_t> stats[] = {
        {&customer_served, s.customer_served}, {&coins_earned, s.coins_earned},   {&gems_earned, s.gems_earned},
        {&levels_tried, s.levels_tried},       {&levels_failed, s.levels_failed}, {&angry_customers, s.angry_customers},
        {&boosts_used, s.boosts_used},         {&items_burned, s.items_burned},   {&items_trashed, s.items_trashed},
        {&customer_likes, s.customer_likes},
    };
    for (auto& [text, value] : stats)
        if (*text) (*text)->text = std::to_string(value);

    for (int i = 0; i < static_cast<int>(achievements.size()); ++i) {
        Achievement* a = row(i);
        if (!a) continue;
        // A reward waits when status is 2 or no_collection is 1. updateNotificationText repeats
        // this test for the badge, so the two must change together.
        if (a->status == 2 || a->no_collection == 1) {
            setShown(rowChild(i, 7), true);
            // A payment cut short by closing the screen leaves the button usable again.
            if (auto* b = rowChild(i, 7))
                if (auto* button = b->getComponent<eng::Button>()) button->interactable = true;
        }
        // Has to follow the step above: a finished row may still pass the waiting test, and
        // hideExtraThings then takes its button away again.
        if (a->collect_achive == 1) {
            if (auto* icon = rowChild(i, 2)) {
                if (auto* img = icon->getComponent<eng::Image>()) img->sprite = trophyImage;
            }
            setShown(rowChild(i, 8), true);
            hideExtraThings(i);
        }
        // Stays 0 when the stage lies outside the row's list; the label then shows no number and
        // the bar keeps the record's fill.
        int target = 0;
        if (a->stage >= 0 && a->stage < static_cast<int>(a->stage_targets.size())) {
            const Stage_targets& st = a->stage_targets[a->stage];
            target = st.target;
            if (auto* r = rowChild(i, 4))
                if (auto* t = r->getComponent<eng::Text>()) t->text = std::to_string(st.reward);
        }
        if (auto* bar = rowChild(i, 6))
            if (bar->childCount() > 0)
                if (auto* fill = bar->child(0)->getComponent<eng::Image>()) fill->fillAmount = a->bar_filling;
        const std::string left =
            i < static_cast<int>(leftTargetText.size()) ? LocalizationManager::translate(leftTargetText[i]) : "";
        std::string right;
        if (i < static_cast<int>(rightTargetText.size()) && !rightTargetText[i].empty())
            right = LocalizationManager::translate(rightTargetText[i]);
        if (i == 10)
            right = LocalizationManager::translate("Table No ") +
                    std::to_string(Settings::getInt(StoreCompleteCollectCounter, 1)) + " " + right;
        showBarFillingValue(i, target);
        // A target below 2 is left out together with the spaces: 5 gives left, 5 and right with
        // spaces between, 1 gives the two texts joined directly.
        if (auto* l = rowChild(i, 1))
            if (auto* t = l->getComponent<eng::Text>())
                t->text = target >= 2 ? left + " " + std::to_string(target) + " " + right : left + right;
    }
    updateNotificationText();
}

void SetProfileValues::showBarFillingValue(int index, int targetValue) {
    Achievement* a = row(index);
    eng::Object* bar = rowChild(index, 6);
    if (!a || !bar || bar->childCount() < 2) return;
    auto* text = bar->child(1)->getComponent<eng::Text>();
    auto* fill = bar->child(0)->getComponent<eng::Image>();
    if (index < 3) {
        if (text) text->text = number(a->bar_filling) + " / " + std::to_string(targetValue);
        return;
    }
    const int count = barCount(index, *a);
    if (count < 0) return;
    if (text) text->text = std::to_string(count) + " / " + std::to_string(targetValue);
    // A count past the target fills the bar while the text keeps the real figure: 3 of 4 gives
    // 0.75, 5 of 4 gives 1 beside "5 / 4".
    if (fill && targetValue > 0)
        fill->fillAmount = std::min(1.0f, static_cast<float>(count) / static_cast<float>(targetValue));
}

void SetProfileValues::updateNotificationText() {
    int count = 0;
    for (int i = 0; i <= 12; ++i) {
        const Achievement* a = row(i);
        if (a && a->collect_achive == 0 && (a->status == 2 || a->no_collection == 1)) ++count;
    }
    for (auto* t : {notificationText.get(), notificationInDialogueText.get()}) {
        if (!t) continue;
        t->text = std::to_string(count);
        setShown(t->gameObject()->parent(), count > 0);
    }
    if (StatsButton)
        if (auto* anim = StatsButton->getComponent<eng::Animation>()) {
            if (count > 0) anim->play();
            else anim->stop();
        }
}

void SetProfileValues::btnCollectReward(int n) {
    // The button goes off at the tap: one payment per collection.
    if (auto* b = rowChild(n, 7)) {
        if (auto* button = b->getComponent<eng::Button>()) {
            if (!button->interactable) return;
            button->interactable = false;
        }
    }
    CustomAnalytics::logDesignEvent("Collect Reward " + std::to_string(n));
    SoundManager::play(&SoundManager::coinsAddSound);
    if (eng::Object* from = rowChild(n, 5)) {
        for (auto& g : gems) {
            if (!g) continue;
            eng::Vec3 p = from->position();
            // range leaves out its upper end, so the gems scatter by whole steps from -2 to 1 on
            // both axes.
            p.x += static_cast<float>(eng::random::range(-2, 2));
            p.y += static_cast<float>(eng::random::range(-2, 2));
            g->setPosition(p);
        }
    }
    startCoroutine(waitForAnim(n));
    startCoroutine(startAnimation());
    if (n == 10) Settings::setInt(StoreCompleteCollectCounter, Settings::getInt(StoreCompleteCollectCounter, 1) + 1);
}

// The gaps add up, since each wait follows the last: the first five gems start at about 0, 0.05,
// 0.15, 0.3 and 0.5 s. One gem takes 0.8 s to grow, settle, fly and shrink, so the fifth is still
// in flight when waitForAnim pays at 1 s.
eng::Routine SetProfileValues::startAnimation() {
    static constexpr double gaps[] = {0, 0.05, 0.1, 0.15, 0.2};
    for (size_t i = 0; i < gems.size(); ++i) {
        const double gap = i < std::size(gaps) ? gaps[i] : 0.2;
        if (gap > 0) co_await eng::wait(gap);
        eng::Ref<eng::Object> g = gems[i];
        if (!g) continue;
        g->setActive(true);
        eng::Ref<eng::Object> to = position2;
        eng::tween::scaleTo(g.get(), 1.1f, 0.05).onComplete([g, to] {
            if (!g) return;
            SoundManager::play(&SoundManager::coinsCollectRewardSound);
            eng::tween::scaleTo(g.get(), 1.0f, 0.15).onComplete([g, to] {
                if (!g || !to) return;
                eng::tween::moveTo(g.get(), to->position(), 0.5).onComplete([g] {
                    if (g) eng::tween::scaleTo(g.get(), 0.0f, 0.1);
                });
            });
        });
    }
}

// The order matters: the reward is read from the current stage before the row moves on and the
// record is reloaded, and the gems are paid before diamondText reads the total.
eng::Routine SetProfileValues::waitForAnim(int n) {
    co_await eng::wait(1.0);
    if (auto* icon = rowChild(n, 2))
        if (auto* img = icon->getComponent<eng::Image>()) img->sprite = trophyImage;
    if (Achievement* a = row(n)) {
        if (a->stage >= 0 && a->stage < static_cast<int>(a->stage_targets.size()) && ItemsEconomy::instance)
            ItemsEconomy::instance->SET_GET_TOTAL_GEMS_OF_GAME(a->stage_targets[a->stage].reward);
    }
    CheckingAchievementCollectionNo(n);
    if (diamondText && ItemsEconomy::instance)
        diamondText->text = std::to_string(ItemsEconomy::instance->SET_GET_TOTAL_GEMS_OF_GAME());
    Settings::setInt(achievementCollectCounter, Settings::getInt(achievementCollectCounter, 0) + 1);
    if (achievementManager::instance) {
        achievementManager::instance->saveData();
        // The reload replaces the record: no row pointer is kept across it.
        achievementManager::instance->getLatestData();
        if (gems_earned) gems_earned->text = std::to_string(achievementManager::instance->data.statistics.gems_earned);
    }
    updateNotificationText();
    if (auto* b = rowChild(n, 7))
        if (auto* button = b->getComponent<eng::Button>()) button->interactable = true;
}

// Counts this collection and decides whether it finishes the row. The stored count is read before
// it is raised, so the limit is one less: with collectionsToFinish 4, counts 0, 1 and 2 hide the
// button and clear no_collection, while 3, the fourth collection, sets collect_achive. With 1, the
// first collection finishes the row.
void SetProfileValues::CheckingAchievementCollectionNo(int n) {
    const std::string key = achievementCounterPrefix + std::to_string(n);
    const int c = Settings::getInt(key, 0);
    if (n >= 0 && n <= 12) {
        Achievement* a = row(n);
        const int needBefore = rowRules()[n].collectionsToFinish - 1;
        if (a) {
            if (c >= needBefore) {
                a->collect_achive = 1;
                setShown(rowChild(n, 8), true);
                hideExtraThings(n);
            } else {
                setShown(rowChild(n, 7), false);
                a->no_collection = 0;
            }
        }
    }
    Settings::setInt(key, c + 1);
    if (achievementManager::instance) achievementManager::instance->saveData();
}

void SetProfileValues::hideExtraThings(int n) {
    for (int c : {7, 6, 5, 4, 3}) setShown(rowChild(n, c), false);
}

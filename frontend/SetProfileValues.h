#pragma once
// The profile screen: the ten statistics and the thirteen achievement rows
// of the achievements record, each row's bar, the collect button of a waiting
// reward (a gem flight, then the payment 1 s later) and the badge counting
// the rows with a reward waiting.
#include <array>
#include <string>
#include <vector>

#include "platform/Routine.h"
#include "platform/Ui.h"
#include "platform/World.h"

struct Achievement;

class SetProfileValues : public eng::Behaviour<SetProfileValues> {
public:
    static inline const std::string achievementCollectCounter = "achievementCollectCounter";
    static inline const std::string StoreCompleteCollectCounter = "StoreCompleteCollectCounter";
    static inline const std::string achievementCounterPrefix = "achievementCounter_";

    eng::Ref<eng::Text> customer_served, coins_earned, gems_earned, levels_tried, levels_failed, angry_customers,
        boosts_used, items_burned, items_trashed, customer_likes;
    eng::Sprite trophyImage;
    eng::Ref<eng::Text> diamondText;
    eng::Ref<eng::Object> position1;
    eng::Ref<eng::Object> position2;
    eng::Ref<eng::Text> notificationText;
    eng::Ref<eng::Text> notificationInDialogueText;
    std::vector<eng::Ref<eng::Object>> achievements;
    std::vector<eng::Ref<eng::Object>> gems;
    std::vector<std::string> leftTargetText;
    std::vector<std::string> rightTargetText;
    eng::Ref<eng::Object> StatsButton;

    void onEnable() override;
    void start() override;

    void refresh();
    void showBarFillingValue(int index, int targetValue);
    void updateNotificationText();
    void btnCollectReward(int achievementNo);
    void CheckingAchievementCollectionNo(int achievementNo);
    void hideExtraThings(int achievementNo);
    eng::Routine waitForAnim(int achievementNo);
    eng::Routine startAnimation();

    // What each row's bar counts and how many collections finish it.
    struct RowRule {
        const char* counterKey;  // stored key; null: the record's bar (rows 0 to 2) or a statistic
        bool servedStatistic;    // row 3 counts the customer_served statistic
        bool tableByStage;       // row 10: "table<stage+1>UpgradeCounts"
        int collectionsToFinish;
    };
    static const std::array<RowRule, 13>& rowRules();
    // The count a row's bar shows (-1 when the row has none: rows 0 to 2, row 10 off its stages).
    static int barCount(int row, const Achievement& a);

private:
    Achievement* row(int n) const;   // null, with a log line, when the record lacks it
    eng::Object* rowChild(int n, int child) const;
};

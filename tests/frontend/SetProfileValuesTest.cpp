/*
 * Tests the profile panel's achievement rows against the real record and the stored counters. A
 * test changes the record or a setting, reopens the panel so that it reads them again, and then
 * checks the texts, bars and buttons. To collect a reward it also taps the row's button and moves
 * the clock past the one-second delay before looking at gems and counters.
 */
#include <string>

#include "foundation/achievementManager.h"
#include "frontend/SetProfileValues.h"
#include "scenes/MenuPanels.h"
#include "tests/frontend/MenuFixture.h"

namespace {

using P = SetProfileValues;

class ProfileTest : public menutest::MenuTest {
protected:
    SetProfileValues* p = nullptr;
    void SetUp() override {
        MenuTest::SetUp();
        {
            eng::BuildScope b;
            p = menu::buildProfile(nullptr, {100, 60, 0});
        }
        eng::world().runFrames(1);
        openScreen();
    }
    void openScreen() {
        p->gameObject()->parent()->setActive(true);
        p->gameObject()->setActive(true);
        eng::world().runFrames(1);
    }
    // Switching the panel off and on makes it read the record again. This happens on activation
    // itself, so the texts can be checked without running a frame.
    void reopen() {
        p->gameObject()->setActive(false);
        p->gameObject()->setActive(true);
    }
    // Looks the row up afresh on each call. A payment reads the record back and one test resizes
    // the list, so a reference should not be kept across either.
    Achievement& a(int n) { return record->data.achievements[n]; }
    // Parts of a row are found by position: 6 is the bar with its fill and text, 7 the collect
    // button and 8 the finished mark. Reordering a row's children breaks these helpers.
    eng::Object* child(int n, int c) const { return p->achievements[n]->child(c); }
    std::string text(int n, int c) const { return child(n, c)->getComponent<eng::Text>()->text; }
    std::string barText(int n) const { return child(n, 6)->child(1)->getComponent<eng::Text>()->text; }
    float fill(int n) const { return child(n, 6)->child(0)->getComponent<eng::Image>()->fillAmount; }
    bool collectShown(int n) const { return child(n, 7)->activeSelf(); }
    bool badgeShown() const { return p->notificationText->gameObject()->parent()->activeSelf(); }
    // A reward waiting on row n, then its collect button and the payment.
    void collect(int n) {
        a(n).no_collection = 1;
        record->saveData();
        reopen();
        ASSERT_TRUE(eng::world().tap(child(n, 7)));
        seconds(1.25);
    }
};

TEST_F(ProfileTest, FreshRecordShowsFirstStagesAndNoRewards) {
    for (int n = 0; n < 3; ++n) EXPECT_EQ(barText(n), "0 / 1") << n;
    EXPECT_EQ(barText(3), "0 / 500");
    for (int n = 0; n < 13; ++n) EXPECT_FALSE(collectShown(n)) << n;
    EXPECT_FALSE(badgeShown());
    EXPECT_EQ(text(6, 4), "5");
}

TEST_F(ProfileTest, RowSevenAtFiveOfEightPaysItsStageAndRearms) {
    a(7).stage = 1;
    a(7).no_collection = 1;
    // At stage 1 the row aims at 8 uses, so 5 fill 0.625 of the bar.
    store("noBurnBoostCounter", 5);
    reopen();
    EXPECT_EQ(barText(7), "5 / 8");
    EXPECT_FLOAT_EQ(fill(7), 5.0f / 8.0f);
    EXPECT_TRUE(collectShown(7));
    EXPECT_EQ(p->notificationText->text, "1");
    EXPECT_TRUE(badgeShown());
    const int before = gems();
    ASSERT_TRUE(eng::world().tap(child(7, 7)));
    EXPECT_EQ(events().back(), "Collect Reward 7");
    EXPECT_EQ(gems(), before); // paid 1 s after the tap
    seconds(1.25);
    EXPECT_EQ(gems(), before + 10);
    EXPECT_EQ(stored("achievementCounter_7"), 1);
    EXPECT_FALSE(collectShown(7));
    EXPECT_EQ(p->notificationText->text, "0");
    EXPECT_FALSE(badgeShown());
    EXPECT_EQ(record->data.achievements[7].no_collection, 0); // saved, then read back
}

TEST_F(ProfileTest, ADoubleTapPaysOnce) {
    a(0).status = 2;
    reopen();
    const int before = gems();
    ASSERT_TRUE(eng::world().tap(child(0, 7)));
    eng::world().tap(child(0, 7));
    // Calls the method directly, past the button, so the guard against paying twice has to be in
    // the method too.
    p->btnCollectReward(0);
    seconds(1.5);
    EXPECT_EQ(gems(), before + 5);
    EXPECT_EQ(stored("achievementCollectCounter"), 1);
}

TEST_F(ProfileTest, RowsFinishAfterTheirNumberOfCollections) {
    struct Case { int row; int before; bool finishes; };
    // Row 0 finishes with its first collection, rows 3 and 8 with their fourth, and rows 11 and 12
    // with their sixth.
    const Case cases[] = {
        {0, 0, true}, {3, 2, false}, {3, 3, true}, {8, 3, true}, {11, 4, false}, {11, 5, true}, {12, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row) + " after " + std::to_string(c.before));
        store("achievementCounter_" + std::to_string(c.row), c.before);
        a(c.row).collect_achive = 0;
        collect(c.row);
        EXPECT_EQ(a(c.row).collect_achive, c.finishes ? 1 : 0);
        EXPECT_EQ(child(c.row, 8)->activeSelf(), c.finishes);
        if (c.finishes)
            for (int k = 3; k <= 7; ++k) EXPECT_FALSE(child(c.row, k)->activeSelf()) << k;
        EXPECT_EQ(stored("achievementCounter_" + std::to_string(c.row)), c.before + 1);
    }
    // A finished row is no longer counted, whatever a producer raises.
    a(3).no_collection = 1;
    reopen();
    EXPECT_EQ(p->notificationText->text, "0");
}

TEST_F(ProfileTest, RowTenNamesItsTableAndCountsItsStagesUpgrades) {
    EXPECT_NE(text(10, 1).find("Table No 1"), std::string::npos) << text(10, 1);
    collect(10);
    // The counter starts at 1 when nothing is stored, so one collection makes it 2 and the row
    // moves on to the second table.
    EXPECT_EQ(stored("StoreCompleteCollectCounter", 1), 2);
    a(10).stage = 1;
    store("table2UpgradeCounts", 7);
    reopen();
    EXPECT_NE(text(10, 1).find("Table No 2"), std::string::npos) << text(10, 1);
    EXPECT_EQ(barText(10), "7 / 28");
}

TEST_F(ProfileTest, ARecordShortOfRowsIsSkippedRowByRow) {
    // Rows 0 to 4 remain. Row 3 must still be drawn, and collecting row 9 raises its counter
    // although it has no record entry.
    record->data.achievements.resize(5);
    reopen();
    EXPECT_EQ(barText(3), "0 / 500");
    p->btnCollectReward(9);
    seconds(1.5); // nothing to pay, no crash
    EXPECT_EQ(stored("achievementCounter_9"), 1);
}

} // namespace

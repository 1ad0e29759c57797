// Side targets and thrown-away dishes: a forbidden event decides the level
// once, and the bonus level ends on its third thrown-away dish.
#include <gtest/gtest.h>

#include "foundation/ItemNames.h"
#include "foundation/ProductsGame.h"
#include "platform/Log.h"
#include "serving/PattyPlate.h"
#include "tests/stations/StationsFixture.h"

using namespace eng;
using stations_test::StationsKitchen;
using stations_test::tapRaw;

namespace {

// A stations kitchen with one hand-built patty plate and the bin marks, enough to burn items and
// throw dishes away without loading a level. Reports reach k.gm from the stations or directly from
// the tests, and k.complete shows how the level ended.
class SideTargetTest : public ::testing::Test {
protected:
    StationsKitchen k;
    PattyPlate* plate = nullptr;
    Object* trashMarks = nullptr;

    // The world is reset before anything is built, and the settings start empty in memory. One
    // test calls this again for each of its cases, so it must rebuild everything that a case may
    // have changed.
    void SetUp() override {
        world().reset();
        Settings::openInMemory();
        k.build({false, false, true});
        BuildScope b;
        newObject("ProductsGame")->addComponent<ProductsGame>();
        Object* holder = newObject("PattyPlates0", k.counter);
        Object* plateObj = newObject("PattyPlate", holder);
        plateObj->setPosition({900, 850, 0});
        plateObj->addComponent<Image>()->sprite = "Plate";
        plate = plateObj->addComponent<PattyPlate>();
        plate->plateManager = k.plates;
        plate->originalPosition = newObject("Home", holder);
        plate->originalPosition->setPosition({900, 850, 0});
        plate->parentOfItems = newObject("Items", plateObj);
        plate->positionOfItems = newObject("ItemsAt", plateObj);
        plate->trash = k.bin;
        plate->nameOfItem = ItemNames::PattyPlate;
        plate->isClickable = true;
        // The plate has to be in the manager's list, through which the kitchen knows its plates,
        // before a cooked patty is tapped.
        k.plates->pattyPlates.push_back(plate);
        // One mark for each dish that may be thrown away in the bonus level; the manager swaps
        // their sprites to iconTrash_off one by one.
        trashMarks = newObject("TrashUI", k.counter);
        for (int i = 0; i < 3; ++i) newObject("Mark" + std::to_string(i), trashMarks)->addComponent<Image>()->sprite = "bin_on";
        k.gm->trashUI = trashMarks;
        k.gm->iconTrash_off = "bin_off";
    }

    // A patty cooked on the first stove, then put on the plate and thrown away.
    void binAPlate() {
        // From tap to cooked takes 0.25 + 5 s. The two counter calls 0.1 s apart make the double
        // tap that throws the dish away, and the last wait lets it reach the bin. The plate must
        // be empty on entry and is so again afterwards, which is why the helper can be repeated.
        Object* clone = tapRaw(k.rawPatty);
        ASSERT_NE(clone, nullptr);
        world().advance(0.25 + 5);
        world().tap(clone);
        ASSERT_TRUE(plate->isMainItemPlaced);
        plate->increaseDoubleTapCounter();
        world().advance(0.1);
        plate->increaseDoubleTapCounter();
        world().advance(0.35 + 0.35);
    }

    // The shown face looks the same after one failure or two, so deciding a level twice is only
    // noticed by counting these log lines.
    static int failures(const LogCapture& log) {
        int n = 0;
        for (const auto& line : log.lines()) n += line.find("Level end: failed") != std::string::npos;
        return n;
    }
};

TEST_F(SideTargetTest, TwoBurnsInARowFailTheLevelOnce) {
    LogCapture log;
    k.gm->sideTarget = 1;
    tapRaw(k.rawPatty);
    world().advance(0.5);
    tapRaw(k.rawPatty);   // the second stove, burning half a second later
    // Burnt means 8 s beyond cooked. The first patty gets there at 13.25 s and the second at 13.75
    // s, so the second report arrives when the level is already decided.
    world().advance(0.25 + 5 + 8);
    ASSERT_TRUE(stations_test::itemOn(k.patty[1])->isBurnt);
    EXPECT_TRUE(k.gm->isGameCompleted);
    world().advance(5);
    EXPECT_EQ(k.complete->shownFace, "failed");
    EXPECT_EQ(failures(log), 1);
}

TEST_F(SideTargetTest, AMatchingReportDecidesTheLevelAtOnce) {
    LogCapture log;
    k.gm->sideTarget = 3;
    // An end check is pending that would win this level (nobody is left to come).
    k.gm->commonThingsOnGameComplete(2.0f);
    // No time passes between the report and the checks: the level is decided within the call, and
    // only the failed face comes later.
    k.gm->setSideTargetStatus(3);
    EXPECT_TRUE(k.gm->isGameCompleted);
    EXPECT_TRUE(k.gm->sideTargetStatus);

    // Sending has stopped, and an unrelated report does not clear the failure.
    const int departures = k.gm->customersInOut;
    k.gm->sendNextCustomer();
    EXPECT_EQ(k.gm->customersInOut, departures);
    // Report 1 does not match side target 3. It must leave the status alone rather than store the
    // result of its own comparison, which would be false.
    k.gm->setSideTargetStatus(1);
    EXPECT_TRUE(k.gm->sideTargetStatus);

    world().advance(3);
    EXPECT_TRUE(k.complete->shownFace.empty());   // the end check found it decided
    // 4.2 s after the report in total. The face was still empty at 3 s, although the end check set
    // for 2 s had passed.
    world().advance(1.2);
    EXPECT_EQ(k.complete->shownFace, "failed");
    EXPECT_FALSE(k.gm->isSucceeded);
    k.gm->setSideTargetStatus(3);
    k.gm->bunusLevelOver();
    world().advance(5);
    EXPECT_EQ(failures(log), 1);
    EXPECT_EQ(k.complete->shownFace, "failed");
}

TEST_F(SideTargetTest, ReportsWithoutAMatchingSideTargetChangeNothing) {
    // 0 means no side target, yet report 0 equals it, so equality alone must not decide the level.
    // With 2, reports 0 and 1 simply do not match.
    for (int sideTarget : {0, 2}) {
        SCOPED_TRACE(sideTarget);
        k.gm->sideTarget = sideTarget;
        k.gm->setSideTargetStatus(0);
        k.gm->setSideTargetStatus(1);
        EXPECT_FALSE(k.gm->sideTargetStatus);
        EXPECT_FALSE(k.gm->isGameCompleted);
    }
    world().advance(5);
    EXPECT_TRUE(k.complete->shownFace.empty());
}

TEST_F(SideTargetTest, AThrownAwayDishReportsTheBinAndCountsOnce) {
    k.gm->sideTarget = 2;
    // The statistic is compared with its value beforehand, so exactly one dish must be added
    // whatever it held.
    const int trashed = k.record->data.statistics.items_trashed;
    binAPlate();
    EXPECT_EQ(k.record->data.statistics.items_trashed, trashed + 1);
    EXPECT_TRUE(k.gm->sideTargetStatus);
    EXPECT_FALSE(plate->isMainItemPlaced);
    world().advance(4);
    EXPECT_EQ(k.complete->shownFace, "failed");
}

TEST_F(SideTargetTest, TheBonusLevelEndsOnTheThirdThrownAwayDish) {
    Settings::setInt("BonusLevel", 1);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        binAPlate();
        // After n dishes the first n marks are off: for n = 2, marks 0 and 1 are off and mark 2 is
        // still on.
        for (int i = 0; i < 3; ++i) {
            const auto& sprite = trashMarks->child(i)->getComponent<Image>()->sprite.name;
            EXPECT_EQ(sprite, i < n ? "bin_off" : "bin_on");
        }
        EXPECT_EQ(k.complete->shownFace, n < 3 ? "" : "bonusOver");
    }
    // Both counters return to 0 when the bonus level ends, so the next one starts with its full
    // number of dishes.
    EXPECT_EQ(k.gm->itemIsInBinCount, 0);
    EXPECT_EQ(k.gm->itemIsInBinIcon, 0);
}

using KitchenPlates = SideTargetTest;

TEST_F(KitchenPlates, APattyPlacedOnLevelThreeSendsTheSecondBurgerStep) {
    // Checked first because front() on an empty chain is undefined.
    ASSERT_FALSE(Tutorial::chainOf("A2").empty());
    const std::string flag = Tutorial::flagOf(*Tutorial::chainOf("A2").front());
    for (int level : {3, 5}) {
        SCOPED_TRACE(level);
        // Empties the settings, so a flag set on level 3 cannot show up in the round for level 5.
        // The level number is set afterwards, since the kitchen is built anew here.
        SetUp();
        k.gm->levelNumber = level;
        Object* clone = tapRaw(k.rawPatty);
        world().advance(0.25 + 5);
        world().tap(clone);
        ASSERT_TRUE(plate->isMainItemPlaced);
        EXPECT_EQ(Settings::getInt(flag, 0), level == 3 ? 1 : 0);
    }
}

} // namespace

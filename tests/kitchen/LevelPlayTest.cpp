// Level set-up and the sending of customers, on the hand-driven clock.
#include "tests/kitchen/LevelFixture.h"

#include "platform/Log.h"

using namespace levelfixture;

namespace {

// Advances to `t` seconds after the controller's first frame.
struct Timeline {
    double now = 0;
    void to(double t) {
        eng::world().advance(t - now);
        now = t;
    }
};

} // namespace

TEST_F(LevelPlay, TutorialJobSendsOneCustomerThenOneAtEachDeparture) {
    play(1, 1);
    Timeline t;
    t.to(2.9);
    EXPECT_EQ(sentCount(), 0);
    t.to(3.1);
    EXPECT_EQ(sentCount(), 1);
    EXPECT_EQ(gm->customerCounter, 1);
    // The schedule's later marks pass without anyone new.
    t.to(8.5);
    EXPECT_EQ(sentCount(), 1);
    Customer* first = seated(0);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->isWaiting);
    gm->clickedOnItemForServing(dish("A1", 12));
    t.to(9.3);   // flight 0.4 s, payout flights 0.6 s: not yet walking out
    EXPECT_EQ(gm->customerCounter, 1);
    t.to(9.6);
    EXPECT_EQ(gm->customersInOut, 1);
    EXPECT_EQ(gm->customerCounter, 2);
    EXPECT_EQ(cm->customerOnTableList.size(), 1u);
    EXPECT_NE(seated(0), first);
}

TEST_F(LevelPlay, LaterJobSendsAtThreeEightFifteenAndTwentyFourSeconds) {
    play(1, 2);
    Timeline t;
    const std::pair<double, int> marks[] = {{2.9, 0}, {3.1, 1}, {7.9, 1}, {8.1, 2}, {14.9, 2}, {15.1, 3}, {23.9, 3}, {24.1, 4}, {40, 4}};
    for (auto [at, sent] : marks) {
        t.to(at);
        EXPECT_EQ(sentCount(), sent) << "at " << at << " s";
    }
}

TEST_F(LevelPlay, TaskIsCoinsElseDishesElseHappyCustomers) {
    struct Case { int level; int task; const char* total; };
    const Case cases[] = {{2, 0, "/50"}, {3, 1, "/3"}, {4, 2, "/5"}, {5, 0, "/0"}};
    for (const Case& c : cases) {
        SetUp();
        play(c.level, 2);
        EXPECT_EQ(gm->currentTask, c.task) << "level " << c.level;
        EXPECT_EQ(bar()->targetTotalText->text, c.total) << "level " << c.level;
    }
    // No target at all: the bar keeps its blank state.
    EXPECT_EQ(bar()->totalTargetSet, 0.0f);
}

TEST_F(LevelPlay, ClockLevelTicksAndCustomersLevelCountsSends) {
    play(6, 2);
    EXPECT_EQ(gm->warningNumber, 0);
    EXPECT_TRUE(clock()->isTimeRunning);
    EXPECT_EQ(clock()->textOfTask->text, "60");
    eng::world().advance(1.05);
    EXPECT_EQ(clock()->textOfTask->text, "59");
    eng::world().advance(2.1);   // a send at 3 s leaves the clock alone
    EXPECT_EQ(clock()->textOfTask->text, "57");

    SetUp();
    play(2, 2);
    EXPECT_EQ(gm->warningNumber, 1);
    EXPECT_FALSE(clock()->isTimeRunning);
    EXPECT_EQ(clock()->textOfTask->text, "5");
    eng::world().advance(3.1);
    EXPECT_EQ(clock()->textOfTask->text, "4");
}

TEST_F(LevelPlay, ClockRunningOutSendsCustomersAwayAndDecidesFiveSecondsLater) {
    play(6, 2);
    eng::world().advance(59.5);
    EXPECT_GT(cm->customerOnTableList.size(), 0u);
    eng::world().advance(0.6);
    EXPECT_TRUE(gm->isTimeOut);
    EXPECT_TRUE(cm->customerOnTableList.empty());
    int attempts = gm->customerCounter;
    eng::world().advance(4.8);
    EXPECT_TRUE(gm->gameComplete->shownFace.empty());
    eng::world().advance(0.4);
    // The target was missed: the continue offer comes first.
    EXPECT_TRUE(gm->isGameCompleted);
    EXPECT_TRUE(gm->warningDialogue->activeInHierarchy());
    EXPECT_TRUE(gm->gameComplete->shownFace.empty());
    // Departures after the clock ran out brought nobody.
    EXPECT_EQ(gm->customerCounter, attempts);
}

TEST_F(LevelPlay, UnlockNumbersStoreTheNameKeyAndShowTheObjects) {
    open(7, 1);
    gm->unlockItemsbyLevel.clear();   // the kitchen's own are replaced by six test objects
    for (int i = 0; i < 6; ++i) {
        eng::Object* o = eng::newObject("Unlockable" + std::to_string(i));
        o->setActive(false);
        gm->unlockItemsbyLevel.push_back(o);
    }
    eng::LogCapture log;
    eng::world().runFrames(1);
    for (int i = 0; i < 6; ++i) {
        bool unlocked = i == 2 || i == 5;
        EXPECT_EQ(eng::Settings::getInt("UnlockItemWithName_Unlockable" + std::to_string(i), 0), unlocked ? 1 : 0);
        EXPECT_EQ(gm->unlockItemsbyLevel[i]->activeSelf(), unlocked);
    }
    EXPECT_EQ(gm->unlockItemNumber, (std::vector<int32_t>{2, 5, 9}));
    // 9 is past the scene's list: logged and skipped.
    EXPECT_TRUE(log.contains("unlock item 9"));
}

TEST_F(LevelPlay, KitchenNumberWithoutLayoutIsLoggedAndShowsNone) {
    eng::LogCapture log;
    play(12, 2);
    EXPECT_TRUE(log.contains("kitchen 7"));
    for (auto& layout : gm->gplays) EXPECT_FALSE(layout->activeSelf());
    eng::world().advance(3.1);
    EXPECT_EQ(sentCount(), 1);
}

TEST_F(LevelPlay, LayoutAndBackgroundOfTheLevelsKitchenOnly) {
    play(2, 2);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(gm->gplays[i]->activeSelf(), i == 0);
        EXPECT_EQ(gm->bg[i]->activeSelf(), i == 0);
    }
    EXPECT_EQ(eng::Settings::getInt("isLevelCompleted", -1), 0);
}

// Serves every waiting customer as soon as it waits.
static void serveAllWaiting(LevelPlay* /*fixture*/, CustomerManager* cm, const std::function<TestDish*()>& make) {
    for (auto& ref : cm->customerOnTableList) {
        Customer* c = ref.get();
        if (!c || !c->isWaiting) continue;
        for (auto& id : c->orderID)
            if (id == "A1") cm->gameManager->clickedOnItemForServing(make());
    }
}

TEST_F(LevelPlay, BonusLevelRepeatsItsListsAndNeverDecides) {
    for (bool bonus : {false, true}) {
        SetUp();
        eng::Settings::setInt("BonusLevel", bonus ? 1 : 0);
        play(8, 2);
        int seatings = 0;
        std::vector<Customer*> seen;
        for (double t = 0; t < 40; t += 0.25) {
            serveAllWaiting(this, cm, [this] { return dish("A1", 5); });
            eng::world().advance(0.25);
        }
        seatings = gm->customersInOut;
        if (bonus) {
            EXPECT_TRUE(gm->gameComplete->shownFace.empty());
            EXPECT_GT(seatings, 2);   // the two lists came again
            EXPECT_TRUE(gm->bonusLevelHeader->activeSelf());
        } else {
            EXPECT_EQ(gm->gameComplete->shownFace, "completed");
            EXPECT_EQ(seatings, 2);
        }
    }
}

TEST_F(LevelPlay, BonusLevelCostsEnergyFirstThenGems) {
    eng::Settings::setInt("BonusLevel", 1);
    eng::Settings::setInt("TotalEnergyOfTheGame", 5);
    eng::Settings::setInt("TotalGemsOfTheGame", 20);
    play(8, 2);
    EXPECT_EQ(eng::Settings::getInt("TotalEnergyOfTheGame", 0), 4);
    EXPECT_EQ(eng::Settings::getInt("GemsForBunusLevelPlay", 0), 1);
    open(8, 2);
    eng::world().runFrames(1);
    EXPECT_EQ(eng::Settings::getInt("TotalEnergyOfTheGame", 0), 4);
    EXPECT_EQ(eng::Settings::getInt("TotalGemsOfTheGame", 0), 15);
}

TEST_F(LevelPlay, BonusCounterShowsDashes) {
    eng::Settings::setInt("BonusLevel", 1);
    play(8, 2);
    EXPECT_EQ(clock()->textOfTask->text, "--");
    eng::world().advance(3.1);
    EXPECT_EQ(clock()->textOfTask->text, "--");
}

TEST_F(LevelPlay, OrderIndexBeforeTheFirstListUsesTheFirst) {
    play(10, 2);
    // As after a customers offer on a level with fewer than four customers.
    gm->customerCounter = -7;
    gm->commonThingsOnCustomerSend();
    EXPECT_EQ(gm->customerCounter, -6);
    EXPECT_EQ(gm->idsOfOrders, (std::vector<std::string>{"A1"}));
    EXPECT_EQ(sentCount(), 1);
}

TEST_F(LevelPlay, TheKitchenStaysFullWhileCustomersAreDue) {
    play(11, 2);
    EXPECT_GT(cm->customer.size(), cm->customerStayPosition.size());
    eng::world().advance(28);   // four seated and waiting
    ASSERT_EQ(cm->customerOnTableList.size(), 4u);
    // As the served one starts to walk out, the next one takes the spot it left.
    gm->clickedOnItemForServing(dish("A1", 5));
    eng::world().advance(1.1);
    EXPECT_EQ(gm->customersInOut, 1);
    EXPECT_EQ(gm->customerCounter, 5);
    EXPECT_EQ(sentCount(), 5);   // the leaver is still on its way out
    for (const auto& spot : cm->customerStayPosition) EXPECT_TRUE(spot->isOccupied);
    // And again for the last list of the level.
    eng::world().advance(4);
    gm->clickedOnItemForServing(dish("A1", 5));
    eng::world().advance(1.1);
    EXPECT_EQ(gm->customerCounter, 6);
    for (const auto& spot : cm->customerStayPosition) EXPECT_TRUE(spot->isOccupied);
}

TEST_F(LevelPlay, AttemptWithEveryCustomerBusyIsTakenBackAndItsListComesLater) {
    open(11, 2);
    cm->customer.resize(cm->customerStayPosition.size());   // a pool no larger than the spots
    eng::world().runFrames(1);
    eng::world().advance(28);   // four seated and waiting
    ASSERT_EQ(cm->customerOnTableList.size(), 4u);
    for (size_t i = 0; i < 4; ++i) ASSERT_TRUE(seated(i)->isWaiting);
    // Serve the first only: its departure finds no free pooled customer.
    gm->clickedOnItemForServing(dish("A1", 5));
    eng::world().advance(1.1);
    EXPECT_EQ(gm->customersInOut, 1);
    EXPECT_EQ(gm->customerCounter, 4);   // attempt 5 taken back
    EXPECT_EQ(clock()->textOfTask->text, "1");   // the count dropped for the attempt anyway
    // The next departure, once the leaver is out, brings list 5.
    eng::world().advance(4);
    gm->clickedOnItemForServing(dish("A1", 5));
    eng::world().advance(1.1);
    EXPECT_EQ(gm->customerCounter, 5);
    EXPECT_EQ(cm->customerOnTableList.size(), 3u);
}

TEST_F(LevelPlay, SendingDoesNotStallWhenEveryoneLeavesTogether) {
    open(11, 2);
    cm->customer.resize(cm->customerStayPosition.size());   // every leaver's attempt finds nobody free
    eng::world().runFrames(1);
    eng::world().advance(28);
    ASSERT_EQ(cm->customerOnTableList.size(), 4u);
    for (int i = 0; i < 4; ++i) gm->clickedOnItemForServing(dish("A1", 5));
    eng::world().advance(1.2);
    // Every departure's attempt was taken back: nobody is left to depart.
    EXPECT_EQ(gm->customersInOut, 4);
    EXPECT_EQ(gm->customerCounter, 4);
    EXPECT_FALSE(cm->anySpotOccupied());
    // The first leaver to reach the exit brings one more, without a departure counted.
    eng::world().advance(3);
    EXPECT_EQ(gm->customerCounter, 5);
    EXPECT_EQ(gm->customersInOut, 4);
    for (double t = 0; t < 30 && gm->gameComplete->shownFace.empty(); t += 0.25) {
        serveAllWaiting(this, cm, [this] { return dish("A1", 5); });
        eng::world().advance(0.25);
    }
    EXPECT_EQ(gm->customersInOut, 6);
    EXPECT_EQ(gm->gameComplete->shownFace, "completed");
}

TEST_F(LevelPlay, CustomerLeavesThePoolOnlyWhenASpotIsFree) {
    open(11, 2);
    // A pool larger than the spots.
    cm->customerStayPosition.resize(2);
    eng::world().runFrames(1);
    eng::world().advance(16);
    EXPECT_EQ(cm->customerOnTableList.size(), 2u);
    EXPECT_EQ(sentCount(), 2);             // no third customer marked sent and left unseated
    EXPECT_EQ(gm->customerCounter, 2);     // the third attempt was taken back
    gm->clickedOnItemForServing(dish("A1", 5));
    eng::world().advance(1.1);
    EXPECT_EQ(sentCount(), 3);             // the leaver's spot went to the next one at once
    EXPECT_EQ(gm->customerCounter, 3);
}

TEST_F(LevelPlay, ControllerWiringOfTheThreeKitchenScenes) {
    for (const char* scene : {"GamePlay", "GamePlay (TableSecond)", "GamePlayBakery"}) {
        EXPECT_TRUE(eng::world().hasScene(scene));
        open(2, 2, scene);
        ASSERT_NE(gm, nullptr) << scene;
        EXPECT_TRUE(gm->customerManager && gm->uiManager && gm->gameComplete && gm->powerUps && gm->gamePlayUI) << scene;
        EXPECT_EQ(gm->gplays.size(), 4u);
        EXPECT_EQ(gm->bg.size(), 4u);
        EXPECT_EQ(cm->customerStayPosition.size(), 4u);
        EXPECT_EQ(cm->customer.size(), 6u) << "more customers than spots";
        EXPECT_TRUE(gm->uiManager->timerOrCustomer && gm->uiManager->targetedScript && gm->uiManager->combo);
        eng::world().runFrames(1);
    }
    EXPECT_EQ(kitchenSceneFor(0), "GamePlay");
    EXPECT_EQ(kitchenSceneFor(1), "GamePlay (TableSecond)");
    EXPECT_EQ(kitchenSceneFor(2), "GamePlayBakery");
    EXPECT_EQ(kitchenSceneFor(3), "GamePlayBakery");
}

TEST_F(LevelPlay, TutorialJobLocksTheTutorialObjectsOnItsFirstPlayOnly) {
    for (int play = 0; play < 2; ++play) {
        open(1, 1);
        eng::Object* o = eng::newObject("Tappable");
        o->addComponent<eng::Image>();
        gm->objectsForTutorial.push_back(o);
        eng::world().runFrames(1);
        EXPECT_EQ(o->getComponent<eng::Image>()->raycastTarget, play != 0) << "play " << play;
        EXPECT_EQ(eng::Settings::getInt("TutorialLevel1Status1", 0), 1);
    }
}

// Level 1, job 1 of the shipped level table as a first-time player meets it:
// every tutorial object locked, the hints of the burger in order, each once,
// played by tapping where the hand points on the hand-driven clock; then a
// replay with nothing locked and no hint at all.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/ItemsEconomy.h"
#include "kitchen/Customer.h"
#include "kitchen/CustomerManager.h"
#include "kitchen/GameManager.h"
#include "kitchen/Tutorial.h"
#include "platform/Settings.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "serving/FishPlate.h"
#include "serving/PattyPlate.h"
#include "serving/PlateManager.h"
#include "serving/Sauce.h"
#include "serving/TwoItemPlates.h"
#include "serving/Vegitables.h"
#include "stations/CookingItem.h"
#include "stations/Stove.h"
#include "stations/StoveManager.h"
#include "tests/kitchen/KitchenServices.h"

using namespace eng;

namespace {

class TutorialLevel : public krtest::KitchenSceneTest {
protected:
    Tutorial* tutorial = nullptr;
    Object* rawPatty = nullptr;
    Object* rawFish = nullptr;
    Object* grill = nullptr;
    Object* plate = nullptr;

    void SetUp() override {
        startServices(17);   // a fresh install
        krtest::registerMenuStub();
    }

    void open(int level, int job) {
        openJob(level, job);
        ASSERT_NE(gm, nullptr);
        tutorial = Tutorial::instance.get();
        ASSERT_NE(tutorial, nullptr);
        if (economy->gpNumber != 0) return;
        for (auto& item : gm->cookingItemManager->cookingItems) {
            if (item->gameObject()->has<Patty>()) rawPatty = item->gameObject();
            if (item->gameObject()->has<Fish>()) rawFish = item->gameObject();
        }
        grill = gm->stoveManager->pattyStove.at(0)->gameObject();
        plate = gm->plateManager->pattyPlates.at(0)->gameObject();
        ASSERT_NE(rawPatty, nullptr);
        ASSERT_NE(rawFish, nullptr);
    }

    bool handShown() const { return tutorial->hand && tutorial->hand->activeInHierarchy(); }
    bool barShown() const { return tutorial->dialogueBar && tutorial->dialogueBar->activeInHierarchy(); }
    static bool takesTaps(Object* o) { return o->getComponent<Image>()->raycastTarget; }

    // Advances frame by frame until the condition holds; counts frames with a hint on screen.
    bool advanceUntil(const std::function<bool()>& cond, double maxSeconds, int* hintFrames = nullptr) {
        return krtest::advanceUntil(cond, maxSeconds, [&] {
            if (hintFrames && (handShown() || barShown())) ++*hintFrames;
        });
    }

    int indexUnderHand() const {
        for (size_t k = 0; k < gm->objectsForTutorial.size(); ++k) {
            Object* o = gm->objectsForTutorial[k].get();
            if (o && o->position().x == tutorial->hand->position().x && o->position().y == tutorial->hand->position().y)
                return static_cast<int>(k);
        }
        return -1;
    }
    std::vector<int> shownBgs() const {
        std::vector<int> out;
        for (size_t i = 0; i < tutorial->bgsForTutorial.size(); ++i)
            if (tutorial->bgsForTutorial[i]->activeSelf()) out.push_back(static_cast<int>(i));
        return out;
    }
    Customer* seatedCustomer() const {
        auto& list = gm->customerManager->customerOnTableList;
        return list.empty() ? nullptr : list.front().get();
    }
    // A tap on the screen where the hand points, as a player's finger would land.
    void tapUnderHand() {
        const Vec3 p = tutorial->hand->position();
        world().tapAt({p.x, p.y});
        world().runFrames(1);
    }
};

TEST_F(TutorialLevel, KitchenZeroWiresTheBurgerAndHotDogObjectsAtTheirIndices) {
    open(1, 1);
    ASSERT_GE(gm->objectsForTutorial.size(), 12u);
    EXPECT_EQ(gm->objectsForTutorial[0].get(), rawPatty);
    EXPECT_EQ(gm->objectsForTutorial[1].get(), grill);
    EXPECT_EQ(gm->objectsForTutorial[2].get(), plate);
    EXPECT_EQ(gm->objectsForTutorial[3].get(), rawFish);
    EXPECT_EQ(gm->objectsForTutorial[4].get(), gm->stoveManager->fishStove.at(0)->gameObject());
    EXPECT_EQ(gm->objectsForTutorial[5].get(), gm->plateManager->fishPlates.at(0)->gameObject());
    EXPECT_TRUE(gm->objectsForTutorial[8]->has<AdOn1>());    // tomato, for "A2"
    EXPECT_TRUE(gm->objectsForTutorial[9]->has<AdOn2>());    // lettuce, for "B2"
    EXPECT_TRUE(gm->objectsForTutorial[10]->has<AdOn3>());   // ketchup, for "A3"
    EXPECT_TRUE(gm->objectsForTutorial[11]->has<AdOn4>());   // hot-dog sauce, for "B3"
    EXPECT_EQ(tutorial->bgsForTutorial.size(), 43u);
    EXPECT_EQ(tutorial->dialogueBarPositions.size(), 3u);
    EXPECT_EQ(tutorial->gameManager.get(), gm);
}

TEST_F(TutorialLevel, FirstPlayFollowsTheHandThroughTheBurgerThenTheReplayShowsNoHints) {
    open(1, 1);
    ASSERT_EQ(gm->totalCustomersOfLevel, 1);

    // Locked: no tutorial object takes taps, so a tap before any hint does nothing.
    for (auto& o : gm->objectsForTutorial) {
        if (!o) continue;
        EXPECT_FALSE(takesTaps(o.get())) << o->name;
    }
    EXPECT_FALSE(world().tap(rawPatty));
    EXPECT_FALSE(world().tap(rawFish));
    EXPECT_EQ(rawPatty->getComponent<CookingItem>()->itemClone.get(), nullptr);

    // Hints in order, each once: patty, grill, plate.
    struct Hint { int object; int bg; const char* flag; };
    const Hint hints[] = {{0, 0, "isPattyTutorialPlayed"}, {1, 1, "isPattyStoveTutorialPlayed"},
                          {2, 2, "isPattyPlateTutorialPlayed"}};
    for (const Hint& h : hints) {
        SCOPED_TRACE(h.object);
        ASSERT_TRUE(advanceUntil([&] { return handShown(); }, 40));
        EXPECT_EQ(indexUnderHand(), h.object);
        EXPECT_EQ(shownBgs(), std::vector<int>{h.bg});
        EXPECT_TRUE(barShown());
        EXPECT_EQ(tutorial->textOfCharecter->text, "Tap Here");
        EXPECT_EQ(Settings::getInt(h.flag, 0), 1);
        EXPECT_TRUE(takesTaps(gm->objectsForTutorial[static_cast<size_t>(h.object)].get()));
        tapUnderHand();
        // The tap hides the hint; the patty landing on the plate brings the next one at once.
        EXPECT_TRUE(!handShown() || indexUnderHand() != h.object);
    }
    EXPECT_FALSE(handShown());

    // The plate went to the customer: served, paid, gone, and the job is won.
    Customer* customer = seatedCustomer();
    ASSERT_NE(customer, nullptr);
    EXPECT_TRUE(gm->plateManager->pattyPlates[0]->isSentToCustomer);

    // Free play: the patty and the grill take taps, and cooking again brings no hint.
    ASSERT_TRUE(world().tap(rawPatty));
    auto* cooking = rawPatty->getComponent<CookingItem>()->itemClone->getComponent<CookingItem>();
    int hintFrames = 0;
    EXPECT_TRUE(advanceUntil([&] { return cooking->isCooked; }, 20, &hintFrames));
    EXPECT_TRUE(advanceUntil([&] { return gm->isGameCompleted; }, 30, &hintFrames));
    EXPECT_EQ(hintFrames, 0);
    EXPECT_TRUE(gm->isSucceeded);
    EXPECT_EQ(gm->serveDishes, 1);
    // The hot dog is not taught in this job; its objects stay locked.
    EXPECT_FALSE(takesTaps(rawFish));

    krtest::leaveKitchen();
    EXPECT_EQ(Settings::getInt("TutorialLevel1Status1", 0), 1);
    EXPECT_EQ(Settings::getInt("isFishTutorialPlayed", 0), 1);   // the kitchen's end marks the hot dog taught

    // The replay: nothing locked, no hint at any moment of the burger.
    open(1, 1);
    for (Object* o : {rawPatty, rawFish, plate}) EXPECT_TRUE(takesTaps(o)) << o->name;
    hintFrames = 0;
    ASSERT_TRUE(advanceUntil([&] { Customer* c = seatedCustomer(); return c && c->isWaiting; }, 40, &hintFrames));
    ASSERT_TRUE(world().tap(rawPatty));
    Object* clone = rawPatty->getComponent<CookingItem>()->itemClone.get();
    ASSERT_NE(clone, nullptr);
    ASSERT_TRUE(advanceUntil([&] { return clone->getComponent<CookingItem>()->isCooked; }, 20, &hintFrames));
    ASSERT_TRUE(world().tap(clone));
    ASSERT_TRUE(clone->isChildOf(plate));
    ASSERT_TRUE(world().tap(plate));
    EXPECT_TRUE(advanceUntil([&] { return gm->isGameCompleted; }, 30, &hintFrames));
    EXPECT_TRUE(gm->isSucceeded);
    EXPECT_EQ(hintFrames, 0);
    EXPECT_FALSE(handShown());
}

TEST_F(TutorialLevel, TheShawarmaJobAfterAVisitToItsKitchenOpensItsTapsAndIsWonWithoutHints) {
    // The kitchen's end marks its main dishes taught, shawarma among them.
    open(85, 1);
    krtest::leaveKitchen();
    ASSERT_EQ(Settings::getInt("isShawarmaPlateTutorialPlayed", 0), 1);

    open(121, 1);
    ASSERT_EQ(gm->totalCustomersOfLevel, 1);
    Object* bread = nullptr;
    Object* meat = nullptr;
    for (auto& item : gm->cookingItemManager->cookingItems) {
        if (item->gameObject()->has<ShawarmaBread>()) bread = item->gameObject();
        if (item->gameObject()->has<ShawarmaMeat>()) meat = item->gameObject();
    }
    ASSERT_NE(bread, nullptr);
    ASSERT_NE(meat, nullptr);
    EXPECT_FALSE(takesTaps(bread));   // the tutorial job's lock
    int hintFrames = 0;
    ASSERT_TRUE(advanceUntil([&] { Customer* c = seatedCustomer(); return c && c->isWaiting; }, 40, &hintFrames));
    Object* plate = gm->plateManager->shawarmaPlates.at(0)->gameObject();
    for (Object* o : {bread, meat, plate}) EXPECT_TRUE(takesTaps(o)) << o->name;

    for (Object* raw : {bread, meat}) {
        ASSERT_TRUE(world().tap(raw)) << raw->name;
        Object* clone = raw->getComponent<CookingItem>()->itemClone.get();
        ASSERT_NE(clone, nullptr);
        ASSERT_TRUE(advanceUntil([&] { return clone->getComponent<CookingItem>()->isCooked; }, 20, &hintFrames));
        ASSERT_TRUE(world().tap(clone));
        ASSERT_TRUE(clone->isChildOf(plate));
    }
    EXPECT_EQ(gm->plateManager->shawarmaPlates[0]->idOfProduct, "A1_3");
    ASSERT_TRUE(world().tap(plate));
    EXPECT_TRUE(advanceUntil([&] { return gm->isGameCompleted; }, 30, &hintFrames));
    EXPECT_TRUE(gm->isSucceeded);
    EXPECT_EQ(hintFrames, 0);   // taught on the first visit, so never shown
}

TEST_F(TutorialLevel, SideTargetJobShowsItsRuleOnceEver) {
    // Level 17, job 3: nothing may be thrown away.
    open(17, 3);
    ASSERT_EQ(gm->sideTarget, 2);
    EXPECT_TRUE(barShown());
    EXPECT_EQ(tutorial->textOfCharecter->text, "Don't DISPOSE any item!");
    EXPECT_EQ(shownBgs(), std::vector<int>{12});
    EXPECT_FALSE(handShown());
    // The rule points at nothing: its highlight dims the screen rather than lighting a station.
    EXPECT_EQ(tutorial->bgsForTutorial[12]->getComponent<Image>()->sprite.name, "panel_dim");
    EXPECT_EQ(Settings::getInt("RunTutorialForSideTarget_2", 0), 1);
    krtest::leaveKitchen();
    open(17, 3);
    world().runFrames(5);
    EXPECT_FALSE(barShown());
}

TEST_F(TutorialLevel, BreakfastIntroductionLocksTheFirstTenThenTeachesTheEggWithItsFrame) {
    open(61, 1);
    ASSERT_EQ(gm->gpNumber, 3);
    Object* egg = gm->objectsForTutorial.at(0).get();
    Object* pan = gm->objectsForTutorial.at(1).get();
    ASSERT_NE(egg, nullptr);
    ASSERT_NE(pan, nullptr);
    EXPECT_TRUE(egg->has<Egg>());
    EXPECT_TRUE(pan->has<EggStove>());
    ASSERT_NE(tutorial->dialogueBreakfast.get(), nullptr);
    EXPECT_TRUE(takesTaps(egg));   // level 61 is no tap-lock level; the introduction locks later

    world().advance(1.1);
    EXPECT_FALSE(takesTaps(egg));
    world().advance(4.0);
    EXPECT_EQ(Settings::getInt("isEggButtonTutorialPlayed", 0), 1);
    EXPECT_EQ(shownBgs(), std::vector<int>{12});
    EXPECT_TRUE(tutorial->dialogueBreakfast->activeSelf());
    EXPECT_FALSE(barShown());    // the breakfast steps keep the bar away
    EXPECT_FALSE(handShown());   // and point with their highlight only
    EXPECT_TRUE(takesTaps(egg));
    EXPECT_TRUE(gm->objectsForTutorial[2] && !takesTaps(gm->objectsForTutorial[2].get()));

    // The egg cooks: the pan is next.
    ASSERT_TRUE(world().tap(egg));
    EXPECT_FALSE(tutorial->dialogueBreakfast->activeSelf());
    auto* cooking = egg->getComponent<CookingItem>()->itemClone->getComponent<CookingItem>();
    ASSERT_TRUE(advanceUntil([&] { return cooking->isCooked; }, 20));
    EXPECT_EQ(Settings::getInt("isEggCookedTutorialPlayed", 0), 1);
    EXPECT_EQ(shownBgs(), std::vector<int>{13});
    EXPECT_TRUE(tutorial->dialogueBreakfast->activeSelf());
    EXPECT_EQ(tutorial->bgsForTutorial[13]->position().x, pan->position().x);
}

} // namespace

/*
 * Taps the boosts of the menu and checks what happens to stock, gems, armed flags and the shared
 * dialogue. The fixture opens part of the map, builds a small menu and shows its target screen,
 * which starts the boosts; a test then taps and reads back both the widgets and the stored values.
 * Settings outlive a menu start, so anything the boosts should find at their start has to be
 * stored before openMenu(). Arming takes one boost from the stock and sets its flag, and a second
 * tap undoes both. The last test carries an armed flag on into a kitchen.
 */
#include <string>

#include "frontend/Boosts.h"
#include "scenes/MenuPanels.h"
#include "scenes/SceneKit.h"
#include "tests/frontend/MenuFixture.h"

namespace {

class BoostsTest : public menutest::MenuTest {
protected:
    BoostsManager* m = nullptr;
    eng::Object* target = nullptr;
    eng::Object* shop = nullptr;

    void SetUp() override {
        MenuTest::SetUp();
        // Ten open levels are enough for boost 1 and too few for boost 2, which needs level 12, so
        // both states can be seen in one menu.
        openMapTo(10);
    }
    // Marks levels 1 to n as open and leaves higher ones alone, so a later call with a smaller n
    // would not close any.
    static void openMapTo(int n) {
        for (int l = 1; l <= n; ++l) store(GameConstants::key(GameConstants::levelNumber, l), 1);
    }
    // A menu start: the boosts start at the target screen's first show.
    void openMenu() {
        {
            eng::BuildScope b;
            eng::Object* root = eng::newObject("Menu");
            // Built hidden, so that activating it further down really is its first show.
            target = kit::node("TargetScreen", root, {960, 540, 0}, {1200, 800}, false);
            eng::Object* dialogues = kit::node("Dialogues", root, {0, 0}, {0, 0});
            shop = kit::node("Shop", kit::node("ShopBackdrop", dialogues, {0, 0}, {0, 0}, false), {0, 0}, {900, 600},
                             false);
            m = menu::buildBoosts(target, dialogues, shop);
            // Each menu's callbacks hold their own reference. The target member is overwritten
            // when a test calls openMenu() again, and capturing it through the fixture would point
            // an old menu at the new screen.
            eng::Ref<eng::Object> t = target;
            m->hideTargetScreen = [t] { t->setActive(false); };
            m->showTargetScreen = [t] { t->setActive(true); };
        }
        eng::world().runFrames(1);
        target->setActive(true);
        eng::world().runFrames(1);
    }
    // Gives null for a number no boost has; the helpers below use the result directly, so they are
    // meant for 1 to 4.
    Boosts* boost(int number) const {
        for (auto& b : m->boosts)
            if (b->boostNumber == number) return b.get();
        return nullptr;
    }
    std::string badge(int number) const { return boost(number)->textForNumberOfBoosts->text; }
    // The armed mark is found by position, as the first child of the boost's object. Putting
    // another child before it would make this read the wrong one.
    bool armedMark(int number) const { return boost(number)->gameObject()->child(0)->activeSelf(); }
    // A tap that does not land is recorded as a fatal failure, but it leaves only this helper; the
    // calling test runs on.
    void tapBoost(int number) { ASSERT_TRUE(eng::world().tap(boost(number)->gameObject())); }
};

TEST_F(BoostsTest, EachKindIsBoundToItsRow) {
    struct Case { const char* cls; int number; const char* flag; int price; };
    const Case cases[] = {{"StoveBoost", 1, "isAutoOnOfStove", 25},
                          {"StoveInstantBoost", 2, "isInstantCookingOn", 27},
                          {"CustomerBoost", 3, "isAutoOnOfCustomer", 30},
                          {"DoubleCoinsBoost", 4, "isDoubleCoinsOn", 35}};
    openMenu();
    EXPECT_NE(boost(1)->gameObject()->getComponent<StoveBoost>(), nullptr);
    EXPECT_NE(boost(2)->gameObject()->getComponent<StoveInstantBoost>(), nullptr);
    EXPECT_NE(boost(3)->gameObject()->getComponent<CustomerBoost>(), nullptr);
    EXPECT_NE(boost(4)->gameObject()->getComponent<DoubleCoinsBoost>(), nullptr);
    // Class name and flag come from the static table, the price from the boost in the scene. The
    // component types are checked one by one above, because a C++ type cannot be a value in the
    // case table.
    for (const Case& c : cases) {
        const BoostKind* k = BoostKind::byNumber(c.number);
        ASSERT_NE(k, nullptr);
        EXPECT_STREQ(k->className, c.cls);
        EXPECT_STREQ(k->armedFlag, c.flag);
        EXPECT_EQ(boost(c.number)->priceOfBoost, c.price);
    }
    EXPECT_STREQ(BoostKind::byNumber(1)->dialogueEvent, "NoBurnBoostDialogOpen");
}

TEST_F(BoostsTest, FreshInstallWithLevelTenOpen) {
    store("isAutoOnOfStove", 1); // a flag left from before is cleared at the start
    openMenu();
    Boosts* noBurn = boost(1);
    EXPECT_TRUE(noBurn->unlocked);
    EXPECT_TRUE(noBurn->isFirstTry);
    EXPECT_EQ(badge(1), "+");
    EXPECT_EQ(noBurn->gameObject()->getComponent<eng::Image>()->color, eng::Color::white());
    // The start itself already marks the first use as spent. The free offer lives on only in
    // isFirstTry for this menu, which is why tests that do not want it store this key before
    // openMenu().
    EXPECT_EQ(stored("noBurnStoveBoostFirstUse"), 1);
    EXPECT_EQ(stored("isAutoOnOfStove"), 0);

    // Level 12 is not open: a tap shows the locked notice.
    EXPECT_FALSE(boost(2)->unlocked);
    tapBoost(2);
    EXPECT_TRUE(m->dialogueInformation->activeSelf());
    EXPECT_FALSE(target->activeSelf());
    m->clickOnCrossButtn(m->dialogueInformation.get());

    // The first dialogue is free and only free.
    store(GameConstants::totalGems, 0);
    tapBoost(1);
    EXPECT_TRUE(m->getFreeButton->activeSelf());
    EXPECT_FALSE(m->buyGemsButton->activeSelf());
    EXPECT_FALSE(m->buyBoostButton->activeSelf());
    ASSERT_TRUE(eng::world().tap(m->getFreeButton.get()));
    EXPECT_EQ(stored("isAutoOnOfStove"), 1);
    // The free boost is armed directly and never enters the stock.
    EXPECT_EQ(stored("TotalNumberOFNoBurnBoosts"), 0);
    EXPECT_EQ(gems(), 0);
    EXPECT_TRUE(target->activeSelf());

    // The next dialogue asks for gems again.
    tapBoost(1); // disarm
    // Disarming adds one to the stock even though this boost cost nothing.
    EXPECT_EQ(stored("TotalNumberOFNoBurnBoosts"), 1);
    store("TotalNumberOFNoBurnBoosts", 0);
    // The boost keeps its own copy of the stock. With only the stored number zeroed, the tap could
    // arm from the old count and the dialogue would not open.
    boost(1)->numberOfBoostsAvailable = 0;
    tapBoost(1);
    EXPECT_FALSE(m->getFreeButton->activeSelf());
    EXPECT_EQ(m->okStatus, 2);
}

TEST_F(BoostsTest, ArmAndDisarmFromStock) {
    store("noBurnStoveBoostFirstUse", 1);
    store("TotalNumberOFNoBurnBoosts", 2);
    openMenu();
    tapBoost(1);
    EXPECT_EQ(stored("TotalNumberOFNoBurnBoosts"), 1);
    EXPECT_EQ(stored("isAutoOnOfStove"), 1);
    EXPECT_TRUE(armedMark(1));
    EXPECT_EQ(badge(1), "2"); // not read again while armed
    // Arming from stock sends the purchase event too, followed by the enable event.
    EXPECT_EQ(events(), (std::vector<std::string>{"noburn_boost_purchased", "noburn_boost_enable"}));
    tapBoost(1);
    EXPECT_EQ(stored("TotalNumberOFNoBurnBoosts"), 2);
    EXPECT_EQ(stored("isAutoOnOfStove"), 0);
    EXPECT_FALSE(armedMark(1));
    EXPECT_EQ(badge(1), "2");
}

TEST_F(BoostsTest, BuyingForGems) {
    store("noBurnStoveBoostFirstUse", 1);
    openMenu();
    store(GameConstants::totalGems, 20);
    tapBoost(1);
    // The price is 25 and there are 20 gems, so the dialogue shows the 5 that are missing.
    EXPECT_EQ(m->textOfInformation->text, "5");
    EXPECT_TRUE(m->buyGemsButton->activeSelf());
    EXPECT_FALSE(m->getFreeButton->activeSelf());
    // Drops the events of opening the menu and the dialogue, leaving just those of the next tap to
    // compare.
    eng::analytics::clearRecorded();
    ASSERT_TRUE(eng::world().tap(m->buyGemsButton.get()));
    EXPECT_TRUE(shop->activeSelf());
    EXPECT_EQ(events(), (std::vector<std::string>{"open_shop_from_boost_ui"}));
    EXPECT_EQ(gems(), 20);
    EXPECT_EQ(stored("TotalNumberOFNoBurnBoosts"), 0);
    EXPECT_EQ(stored("isAutoOnOfStove"), 0);

    store(GameConstants::totalGems, 40);
    tapBoost(1);
    eng::analytics::clearRecorded();
    ASSERT_TRUE(eng::world().tap(m->buyBoostButton.get()));
    // 40 gems less the price of 25. A bought boost is armed at once, so the stock below stays at
    // 0.
    EXPECT_EQ(gems(), 15);
    EXPECT_EQ(stored("TotalNumberOFNoBurnBoosts"), 0);
    EXPECT_EQ(stored("isAutoOnOfStove"), 1);
    EXPECT_TRUE(boost(1)->isBuy);
    bool spent = false;
    for (const auto& e : eng::analytics::recorded())
        spent |= e.value == decltype(e.value){int64_t{25}};
    EXPECT_TRUE(spent);
}

TEST_F(BoostsTest, ArmedAcrossTargetScreenReopeningsAndClearedByARestart) {
    store("noBurnStoveBoostFirstUse", 1);
    store("TotalNumberOFNoBurnBoosts", 1);
    openMenu();
    tapBoost(1);
    // Hiding and showing the screen is not a new start: the boost keeps its armed state and its
    // flag.
    target->setActive(false);
    eng::world().runFrames(1);
    target->setActive(true);
    eng::world().runFrames(1);
    EXPECT_TRUE(boost(1)->isBuy);
    EXPECT_EQ(stored("isAutoOnOfStove"), 1);
    // The app closed on the target screen: the next menu start clears the flag
    // and the boost is not given back.
    eng::world().destroy(target->parent());
    eng::world().runFrames(1);
    openMenu();
    EXPECT_FALSE(boost(1)->isBuy);
    EXPECT_EQ(stored("isAutoOnOfStove"), 0);
    // The single boost was taken from the stock when it was armed, and clearing the flag does not
    // add it again.
    EXPECT_EQ(stored("TotalNumberOFNoBurnBoosts"), 0);
}

} // namespace

#include "kitchen/GameManager.h"
#include "kitchen/PowerUp.h"

namespace {

TEST_F(BoostsTest, AnArmedNoBurnBoostTurnsOnTheNextKitchensNoBurning) {
    store("noBurnStoveBoostFirstUse", 1);
    store("TotalNumberOFNoBurnBoosts", 1);
    openMenu();
    tapBoost(1);
    // The kitchen opens while the flag is still set and turns it into its own isBurntSave. Instant
    // cooking staying off shows that each flag reaches only its own effect.
    openJob(1, 1, 3);
    ASSERT_TRUE(gm->powerUps);
    EXPECT_TRUE(gm->powerUps->isBurntSave);
    EXPECT_FALSE(gm->powerUps->isInstantCooking);
}

} // namespace

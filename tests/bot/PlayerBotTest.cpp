// The bot's choices on a screen described by hand: which one tap it makes.
#include <gtest/gtest.h>

#include <string>

#include "foundation/ItemNames.h"
#include "platform/Log.h"
#include "tests/bot/PlayerBot.h"
#include "tests/bot/QuietLog.h"
#include "tests/bot/ScratchDir.h"
#include "tests/kitchen/KitchenServices.h"

namespace {

using bot::PlayerBot;
using bot::Progress;
using bot::SeenServable;
using bot::Sight;

class PlayerBotChoice : public ::testing::Test {
protected:
    krtest::QuietLog quiet;
    krtest::ScratchDir data;
    PlayerBot player;

    void SetUp() override { krtest::startKitchenServices(1, data.path()); }   // the order catalogue

    eng::Object* thing(const std::string& name) {
        eng::Object* o = eng::newObject(name);
        o->setLocalPosition({500, 500});
        o->setSize({100, 100});
        return o;
    }
    static SeenServable plate(eng::Object* o, std::vector<std::string> holds) {
        SeenServable p;
        p.object = o;
        p.base = ItemNames::PattyPlate;
        p.holds = std::move(holds);
        p.hasMain = p.holds.size() > 1;
        p.takes = bot::plateTakes;
        return p;
    }
    // The tap made at `now`, "" when none.
    std::string tapAt(const Sight& s, double now) {
        const size_t before = player.lastSteps().size();
        if (!player.act(s, now)) return "";
        EXPECT_EQ(player.lastSteps().size(), before + 1);
        const std::string& step = player.lastSteps().back();
        return step.substr(step.find("tap "));
    }
};

TEST_F(PlayerBotChoice, AMakerIsStartedForAThingNoHolderShowsAndTheThingIsServedOnceShown) {
    eng::Object* maker = thing("PieMaker");
    Sight s;
    s.orders.push_back({"C1_0", 0.8f, 0, thing("Customer")});
    s.sources.push_back({maker, ItemNames::Pie, true});
    s.stations.push_back({maker, "", nullptr, Progress::Empty, false, false});
    EXPECT_EQ(tapAt(s, 0), "tap PieMaker (make Pie)");
    EXPECT_EQ(player.unmade().count("C1_0"), 1u);   // nothing has shown a pie yet

    // Working on it: nothing more to do.
    s.stations[0] = {maker, ItemNames::Pie, nullptr, Progress::Working, false, false};
    EXPECT_EQ(tapAt(s, 0.4), "");

    // The pie waits on its holder: it is handed over, and the dish counts as made.
    SeenServable pie;
    pie.object = thing("Pie");
    pie.shows = "C1_0";
    s.servables.push_back(pie);
    s.stations[0] = {maker, "", nullptr, Progress::Empty, false, false};
    EXPECT_EQ(tapAt(s, 0.8), "tap Pie (serve C1_0)");
    EXPECT_EQ(player.unmade().count("C1_0"), 0u);
}

TEST_F(PlayerBotChoice, AnAddOnIsTappedOnlyWhenTheDishItLandsOnIsTheOneBeingMade) {
    eng::Object* tomato = thing("Tomato");
    eng::Object* first = thing("PattyPlate 1");
    eng::Object* second = thing("PattyPlate 2");
    Sight s;
    s.orders.push_back({"A2", 0.5f, 0, thing("Customer")});
    s.sources.push_back({tomato, ItemNames::Tomato, false});
    // The first plate holds a ketchup burger that is no "A2": the tomato would land there.
    s.servables = {plate(first, {ItemNames::PattyPlate, ItemNames::Patty, ItemNames::Ketchup}),
                   plate(second, {ItemNames::PattyPlate, ItemNames::Patty})};
    EXPECT_EQ(tapAt(s, 0), "");
    // Two plain burgers: either way one becomes the "A2".
    s.servables[0] = plate(first, {ItemNames::PattyPlate, ItemNames::Patty});
    EXPECT_EQ(tapAt(s, 1), "tap Tomato (Tomato for A2)");
}

TEST_F(PlayerBotChoice, APlateIsNeverTappedTwiceWithinHalfASecond) {
    eng::Object* burger = thing("PattyPlate");
    Sight s;
    s.orders.push_back({"A1", 0.5f, 0, thing("Customer")});
    s.servables = {plate(burger, {ItemNames::PattyPlate, ItemNames::Patty})};
    struct Case { double at; const char* tap; };
    const Case cases[] = {{0, "tap PattyPlate (serve A1)"}, {0.35, ""}, {0.5, ""}, {0.6, "tap PattyPlate (serve A1)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        EXPECT_EQ(tapAt(s, c.at), c.tap);
    }
}

TEST_F(PlayerBotChoice, TheCustomerWhoWillLeaveFirstIsServedFirst) {
    eng::Object* burger = thing("PattyPlate");
    eng::Object* calm = thing("Customer of three");
    eng::Object* hasty = thing("Customer of one");
    Sight s;
    // The bars empty at their own pace: watched for a second, the fuller bar is the shorter wait.
    s.orders = {{"A1", 0.5f, 0, calm}, {"A2", 0.6f, 1, hasty}};
    s.servables = {plate(burger, {ItemNames::PattyPlate, ItemNames::Patty})};
    s.sources.push_back({thing("Tomato"), ItemNames::Tomato, false});
    player.act(Sight{.orders = s.orders}, 0);
    s.orders = {{"A1", 0.49f, 0, calm}, {"A2", 0.55f, 1, hasty}};
    EXPECT_EQ(tapAt(s, 1), "tap Tomato (Tomato for A2)");
}

} // namespace

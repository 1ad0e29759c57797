// The game in a real window under X: what it draws and how it takes clicks.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/desktop/WindowRun.h"

using krtest::Shot;
using nlohmann::json;

namespace {

class DesktopWindow : public krtest::WindowRun {
protected:
    // Every picture the scene shows (not hidden under a later flat panel) is in
    // its place: a picture is never one flat colour. Returns how many were seen.
    int checkPictures(const Shot& s, const json& pictures) {
        const double k = s.w / 1920.0;
        auto rectOf = [&](const json& p) {
            const auto& r = p["rect"];
            return std::array<double, 4>{r[0].get<double>() * k, r[1].get<double>() * k,
                                         (r[0].get<double>() + r[2].get<double>()) * k,
                                         (r[1].get<double>() + r[3].get<double>()) * k};
        };
        int seen = 0;
        for (size_t i = 0; i < pictures.size(); ++i) {
            const auto& p = pictures[i];
            if (p["look"] == "flat") continue;
            const auto r = rectOf(p);
            if (r[2] - r[0] < 16 || r[3] - r[1] < 16 || r[0] < 0 || r[1] < 0 || r[2] > s.w || r[3] > s.h) continue;
            const double cx = (r[0] + r[2]) / 2, cy = (r[1] + r[3]) / 2;
            bool covered = false;
            for (size_t j = i + 1; j < pictures.size() && !covered; ++j) {
                const auto q = rectOf(pictures[j]);
                covered = pictures[j]["look"] == "flat" && q[0] <= cx && cx <= q[2] && q[1] <= cy && cy <= q[3];
            }
            if (covered) continue;
            EXPECT_GE(s.colours(static_cast<int>(r[0]), static_cast<int>(r[1]), static_cast<int>(r[2]),
                                static_cast<int>(r[3]), 0.01), 3)
                << p["name"] << " (" << p["sprite"] << ")";
            ++seen;
        }
        return seen;
    }
};

} // namespace

// A start job opens its kitchen straight from the splash.
TEST_F(DesktopWindow, OpensTheFirstKitchenWithEveryPictureInItsPlace) {
    const std::string shot = dir_ / "start.png", dump = dir_ / "start.json";
    ASSERT_EQ(run({"--level", "1", "--screenshot", shot, "--after", "1.5", "--dump-state", dump}), 0);
    Shot s(shot);
    ASSERT_TRUE(s.ok());
    EXPECT_EQ(s.w, 960);
    EXPECT_EQ(s.h, 540);
    EXPECT_LT(s.largestShare(), 0.8) << "mostly one colour";
    EXPECT_GE(s.colours(0, 0, s.w, s.h, 0.001), 10);
    EXPECT_GE(s.shapes(150), 15);

    auto st = state(dump);
    ASSERT_TRUE(st.is_object());
    EXPECT_EQ(st["scene"], "GamePlay");
    EXPECT_TRUE(st["screenshot"].get<bool>());
    // Raw items, stoves, plates, bun store, bin, locks and the HUD's icons.
    EXPECT_GE(checkPictures(s, st["pictures"]), 12);
}

// Mouse clicks through SDL's queue make the first customer's burger: the patty
// onto the grill, the cooked patty onto the plate, the bun, the plate to the customer.
TEST_F(DesktopWindow, ClicksServeTheFirstCustomersBurger) {
    const std::string script = dir_ / "burger.txt", shot = dir_ / "served.png", dump = dir_ / "served.json";
    {
        std::ofstream out(script);
        out << "0.5 click Patty\n"          // cooks for 5 s, burns 8 s later
               "6.5 click PattyStove0\n"
               "7.0 click PattyStove0\n"    // a second click finds the grill empty
               "7.6 click PattyBunStore\n"
               "8.4 click PattyPlate\n";    // the first customer sits from about 4 s
    }
    ASSERT_EQ(run({"--level", "1", "--job", "2", "--script", script, "--screenshot", shot, "--after", "10",
                   "--dump-state", dump}), 0);
    auto st = state(dump);
    ASSERT_TRUE(st.is_object());
    ASSERT_TRUE(st.contains("kitchen"));
    const json& k = st["kitchen"];
    EXPECT_EQ(k["level"], 1);
    EXPECT_EQ(k["dishesServed"], 1);
    EXPECT_GT(k["coins"].get<int>(), 0);
    const json* first = nullptr;
    for (auto& c : k["customers"]) if (c["name"] == "Customer 1") first = &c;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ((*first)["dishesServed"], 1);
    EXPECT_EQ((*first)["reward"], k["coins"]);
    EXPECT_FALSE((*first)["angry"].get<bool>());
    EXPECT_EQ(st["texts"]["CoinsText"], std::to_string(k["coins"].get<int>()));

    Shot s(shot);
    ASSERT_TRUE(s.ok());
    EXPECT_LT(s.largestShare(), 0.8);
    EXPECT_GE(s.shapes(150), 15);
    EXPECT_GE(checkPictures(s, st["pictures"]), 12);
}

// The README's run command on a fresh player folder: the splash waits on its popup.
TEST_F(DesktopWindow, AFreshStartWaitsOnTheSplashPopup) {
    const std::string shot = dir_ / "splash.png", dump = dir_ / "splash.json";
    ASSERT_EQ(run({"--screenshot", shot, "--after", "4", "--dump-state", dump}), 0);
    auto st = state(dump);
    ASSERT_TRUE(st.is_object());
    EXPECT_EQ(st["scene"], "Splash");
    EXPECT_EQ(st["texts"]["Label"], "Accept");
    Shot s(shot);
    ASSERT_TRUE(s.ok());
    EXPECT_LT(s.largestShare(), 0.9);
    EXPECT_GE(s.shapes(150), 3);
}

// Clicks through SDL's queue: Accept, the first language, the consent panel's
// Accept, the daily wheel (open on a first day) closed, then the settings
// button folds its buttons out over the menu.
TEST_F(DesktopWindow, TheMenuFoldsOutItsSettingsOnAClick) {
    const std::string script = dir_ / "menu.txt", shot = dir_ / "menu.png", dump = dir_ / "menu.json";
    {
        std::ofstream out(script);
        out << "0.5 click Accept\n"
               "6.5 click Language_localizedText_en\n"
               "7.0 click Accept\n"            // the consent panel
               "7.5 click Cross\n"             // the daily wheel
               "8.5 click SettingsButton\n";   // once the wheel has gone
    }
    ASSERT_EQ(run({"--script", script, "--screenshot", shot, "--after", "9.5", "--dump-state", dump}), 0);
    auto st = state(dump);
    ASSERT_TRUE(st.is_object());
    EXPECT_EQ(st["scene"], "Main Menu");
    EXPECT_EQ(st["texts"]["Title"], "Kitchen Rush");
    EXPECT_TRUE(st["texts"].contains("Label")) << st["texts"].dump();
    bool foldedOut = false;
    for (auto& p : st["pictures"])
        if (p["name"] == "MoreGames") foldedOut = p["rect"][0].get<double>() > 1200;
    EXPECT_TRUE(foldedOut) << "the last fold-out button is at its place";
    Shot s(shot);
    ASSERT_TRUE(s.ok());
    EXPECT_LT(s.largestShare(), 0.9);   // the menu stands on a plain wall
    EXPECT_GE(s.shapes(150), 8);
}

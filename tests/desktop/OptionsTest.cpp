// Flags and input scripts of the desktop app; fill shapes of images.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Ui.h"
#include "platform/desktop/Options.h"
#include "platform/desktop/Painter.h"
#include "platform/desktop/Script.h"

using namespace eng::desktop;

// Values are given both as the next argument and joined with an equals sign, as in
// --datadir=/tmp/d, so the parser must accept either form.
TEST(DesktopOptions, ReadsEveryFlag) {
    auto r = parseOptions({"--window", "800x600", "--fullscreen", "--userdir", "/tmp/u", "--datadir=/tmp/d", "--mute",
                           "--level", "3", "--job", "2", "--screenshot", "s.png", "--after", "1.5", "--script", "x.txt",
                           "--dump-state", "st.json", "--no-vsync"});
    ASSERT_TRUE(r.ok()) << r.error;
    const Options& o = r.options;
    EXPECT_EQ(o.windowW, 800);
    EXPECT_EQ(o.windowH, 600);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_EQ(o.userDir, "/tmp/u");
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_TRUE(o.mute);
    EXPECT_EQ(o.level, 3);
    EXPECT_EQ(o.job, 2);
    EXPECT_EQ(o.screenshot, "s.png");
    EXPECT_DOUBLE_EQ(o.after, 1.5);
    EXPECT_EQ(o.script, "x.txt");
    EXPECT_EQ(o.dumpState, "st.json");
    EXPECT_FALSE(o.vsync);
}

TEST(DesktopOptions, DefaultsAndHelp) {
    auto r = parseOptions(std::vector<std::string>{});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.options.windowW, 1280);
    EXPECT_FALSE(r.options.headless);
    // A negative time stands for no time limit. It cannot come from the command line, since
    // --after -1 is among the refused lines below.
    EXPECT_LT(r.options.after, 0);   // runs until closed
    EXPECT_TRUE(parseOptions({"--help"}).options.help);
    EXPECT_TRUE(parseOptions({"--version"}).options.version);
    // A screenshot without a time is taken after a few seconds.
    EXPECT_GT(parseOptions({"--screenshot", "a.png"}).options.after, 0);
    EXPECT_NE(usage("kr").find("--window WxH"), std::string::npos);
}

TEST(DesktopOptions, RefusesBadLines) {
    // Besides missing and malformed values, these cover lines whose flags are wrong only in
    // combination: --job needs a --level, and --headless excludes --screenshot. The nan case
    // matters because a plain "less than zero" test is false for it.
    const std::vector<std::vector<std::string>> bad = {
        {"--window"}, {"--window", "800"}, {"--window", "0x600"}, {"--window", "800x-1"}, {"--window", "axb"},
        {"--level", "0"}, {"--level", "two"}, {"--job", "1"}, {"--after", "-1"}, {"--after", "soon"},
        {"--after", "nan"}, {"--userdir", ""}, {"--frobnicate"}, {"--headless", "--screenshot", "a.png"},
    };
    for (auto& args : bad) {
        auto r = parseOptions(args);
        EXPECT_FALSE(r.ok()) << args[0];
    }
}

// Steps are sorted by time with ties left in file order. The times 2.5, 1, 3, 1, 4 come out as tap
// 1, touch 1, click 2.5, back 3, quit 4.
TEST(DesktopScript, ParsesStepsInTimeOrder) {
    // Comment lines, blank lines and a comment after a step are skipped. A click's name runs to
    // the end of its line, inner space kept and trailing spaces dropped.
    auto s = parseScript("# taps\n2.5 click Patty Stove  \n1 tap 960 540\n\n3 back\n1 touch 10 20 # finger\n4 quit\n");
    ASSERT_TRUE(s.ok()) << s.error;
    ASSERT_EQ(s.steps.size(), 5u);
    EXPECT_EQ(s.steps[0].kind, ScriptStep::Kind::Tap);
    EXPECT_FLOAT_EQ(s.steps[0].point.x, 960);
    EXPECT_EQ(s.steps[1].kind, ScriptStep::Kind::Touch);   // same time: file order kept
    EXPECT_EQ(s.steps[2].kind, ScriptStep::Kind::Click);
    EXPECT_EQ(s.steps[2].name, "Patty Stove");
    EXPECT_DOUBLE_EQ(s.steps[2].at, 2.5);
    EXPECT_EQ(s.steps[3].kind, ScriptStep::Kind::Back);
    EXPECT_EQ(s.steps[4].kind, ScriptStep::Kind::Quit);
}

TEST(DesktopScript, ReportsTheFirstBadLine) {
    for (const char* text : {"1 tap 5\n", "x tap 1 2\n", "-1 back\n", "1 jump\n", "1 click\n", "2\n"}) {
        auto s = parseScript(std::string("0 back\n") + text);
        EXPECT_FALSE(s.ok()) << text;
        EXPECT_NE(s.error.find("line 2"), std::string::npos) << s.error;
        // A failed parse yields no steps at all, not even the valid one before the bad line.
        EXPECT_TRUE(s.steps.empty());
    }
}

namespace {
// Shoelace formula: the cross products of neighbouring corners sum to twice the area. The absolute
// value makes the winding direction irrelevant, and an empty polygon gives 0.
double area(const std::vector<eng::Vec2>& p) {
    double a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const auto& u = p[i];
        const auto& v = p[(i + 1) % p.size()];
        a += static_cast<double>(u.x) * v.y - static_cast<double>(v.x) * u.y;
    }
    return std::abs(a) / 2;
}
// Even-odd test: a ray towards larger x flips the answer at each edge it crosses. The height
// comparison comes first, so a level edge never reaches the division. For a rectangle from x 0 to
// 0.2, a point at x 0.1 crosses only the right edge and is inside.
bool inside(const std::vector<eng::Vec2>& p, eng::Vec2 q) {
    bool in = false;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
        if ((p[i].y > q.y) != (p[j].y > q.y) && q.x < (p[j].x - p[i].x) * (q.y - p[i].y) / (p[j].y - p[i].y) + p[i].x) in = !in;
    return in;
}
} // namespace

TEST(DesktopFill, ShowsTheFilledShareOfThePicture) {
    using eng::FillMethod;
    for (auto m : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial90, FillMethod::Radial180, FillMethod::Radial360}) {
        EXPECT_TRUE(fillPolygon(static_cast<int>(m), 0).empty());
        EXPECT_TRUE(fillPolygon(static_cast<int>(m), -0.5f).empty());
        // Polygons are in unit coordinates, so the area is itself the filled share.
        EXPECT_NEAR(area(fillPolygon(static_cast<int>(m), 1)), 1.0, 1e-3);
        EXPECT_NEAR(area(fillPolygon(static_cast<int>(m), 7)), 1.0, 1e-3);   // clamped
    }
    // Linear fills are exact; radial ones grow with the amount (a half sweeps half the square).
    EXPECT_NEAR(area(fillPolygon(static_cast<int>(FillMethod::Horizontal), 0.3f)), 0.3, 1e-5);
    EXPECT_NEAR(area(fillPolygon(static_cast<int>(FillMethod::Vertical), 0.3f)), 0.3, 1e-5);
    for (auto m : {FillMethod::Radial90, FillMethod::Radial180, FillMethod::Radial360})
        EXPECT_NEAR(area(fillPolygon(static_cast<int>(m), 0.5f)), 0.5, 1e-3);
    // Where each fill starts: horizontal from the left, vertical from the bottom,
    // the full circle clockwise from the bottom (so the left half goes first).
    EXPECT_TRUE(inside(fillPolygon(static_cast<int>(FillMethod::Horizontal), 0.2f), {0.1f, 0.5f}));
    EXPECT_FALSE(inside(fillPolygon(static_cast<int>(FillMethod::Horizontal), 0.2f), {0.9f, 0.5f}));
    // Y grows downwards here, so 0.9 is near the bottom edge.
    EXPECT_TRUE(inside(fillPolygon(static_cast<int>(FillMethod::Vertical), 0.2f), {0.5f, 0.9f}));
    EXPECT_FALSE(inside(fillPolygon(static_cast<int>(FillMethod::Vertical), 0.2f), {0.5f, 0.1f}));
    const auto half = fillPolygon(static_cast<int>(FillMethod::Radial360), 0.5f);
    EXPECT_TRUE(inside(half, {0.2f, 0.5f}));
    EXPECT_FALSE(inside(half, {0.8f, 0.5f}));
    // A quarter turn clockwise from the bottom covers only the lower left, so the upper left is
    // still empty.
    const auto quarter = fillPolygon(static_cast<int>(FillMethod::Radial360), 0.25f);
    EXPECT_TRUE(inside(quarter, {0.2f, 0.8f}));
    EXPECT_FALSE(inside(quarter, {0.2f, 0.2f}));
}

TEST(DesktopPlacement, TurnsAboutThePivotLikeTheEngine) {
    Placement p;
    p.rect = {100, 100, 200, 100};
    p.pivot = {200, 150};
    EXPECT_FLOAT_EQ(p.toScreen({0, 0}).x, 100);
    p.degrees = 90;   // counter-clockwise on screen: the right edge goes up
    // Unturned, this point is at (300, 150), 100 to the right of the pivot. The quarter turn puts
    // it 100 above, at (200, 50).
    const auto right = p.toScreen({1, 0.5f});
    EXPECT_NEAR(right.x, 200, 1e-3);
    EXPECT_NEAR(right.y, 50, 1e-3);
    // The flip applies before the turn: the left edge's middle moves from x 100 to 300, then turns
    // up to y 50. Turning first would leave it at y 250.
    p.flipX = true;
    const auto mirrored = p.toScreen({0, 0.5f});
    EXPECT_NEAR(mirrored.y, 50, 1e-3);
}

/*
 * Runs the shop on the hand-driven clock against a fake ad service, checking the tabs and the
 * coins paid for a watched video. SetUp installs the fake before it creates the ads manager, then
 * builds and opens the shop on tab 1, so each test starts from there. Payment depends on
 * GameConstants::checkForWatchVideo, a shared string that SetUp sets again before each test.
 */
#include "frontend/Shop.h"
#include "platform/FakeAds.h"
#include "scenes/MenuPanels.h"
#include "services/AdsManagerWrapper.h"
#include "tests/frontend/MenuFixture.h"

namespace {

class ShopTest : public menutest::MenuTest {
protected:
    Shop* shop = nullptr;
    int refreshed = 0;
    std::shared_ptr<eng::ads::FakeAds> fake;

    void SetUp() override {
        MenuTest::SetUp();
        GameConstants::checkForWatchVideo = "CheckForRewardedVideo";
        fake = std::make_shared<eng::ads::FakeAds>();
        eng::ads::install(fake);
        AdsManagerWrapper::Instance = nullptr;
        {
            eng::BuildScope b;
            AdsManagerWrapper::create({});
            shop = menu::buildShop(nullptr);
        }
        shop->refreshCounters = [this] { ++refreshed; };
        // Lets the ads manager finish starting up on the fake before a test asks for a video.
        eng::world().advance(2.5);
        shop->gameObject()->parent()->setActive(true);
        shop->gameObject()->setActive(true);
        shop->clickOnEnableMode(1);
    }
    void TearDown() override {
        MenuTest::TearDown();
        eng::ads::install(nullptr);
    }
    int earnEvents() const {
        int n = 0;
        // An event adds one even if both its name and its parameter name match.
        for (const auto& e : eng::analytics::recorded())
            if (e.name.find("earn") != std::string::npos || e.paramName.find("coins") != std::string::npos) ++n;
        return n;
    }
};

TEST_F(ShopTest, TabsShowOnePageAndMarkItsButton) {
    EXPECT_FALSE(shop->gemsAndCoins[0]->activeSelf());
    EXPECT_TRUE(shop->gemsAndCoins[1]->activeSelf());
    EXPECT_EQ(shop->coinsAndGemsImages[1]->sprite.name, "tab_selected");
    EXPECT_EQ(shop->coinsAndGemsImages[0]->sprite.name, "tab_plain");
}

TEST_F(ShopTest, AWatchedVideoPaysAHundredCoinsOncePerVisit) {
    const int before = coins();
    shop->clickOnGetFreeCoins();
    eng::world().advance(6);
    EXPECT_EQ(coins(), before + 100);
    EXPECT_FALSE(shop->freeCoinsButton->activeSelf());
    EXPECT_FALSE(shop->panel_Coins->activeSelf());
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(earnEvents(), 1);
    shop->onRewardedVideoCompleted(); // a second completion in the same visit
    EXPECT_EQ(coins(), before + 100);
}

TEST_F(ShopTest, ALateCompletionAfterAnotherReasonPaysNothing) {
    const int before = coins();
    shop->clickOnGetFreeCoins();
    // Changed while the video is still running: the completion then finds a reason that is not the
    // shop's, so it neither pays nor hides the button.
    GameConstants::checkForWatchVideo = "GameComplete";
    eng::world().advance(6);
    EXPECT_EQ(coins(), before);
    EXPECT_TRUE(shop->freeCoinsButton->activeSelf());
    EXPECT_EQ(earnEvents(), 0);
}

TEST_F(ShopTest, NoVideoLeavesTheButton) {
    fake->knobs().networkAvailable = false;
    AdsManagerWrapper::Instance->HideBannerAds();
    eng::world().advance(1);
    // With the network down and shows set to be skipped, no completion comes, so balance and
    // button stay as they were.
    fake->knobs().defaultShow = eng::ads::ShowOutcome::Skipped;
    const int before = coins();
    shop->clickOnGetFreeCoins();
    eng::world().advance(6);
    EXPECT_EQ(coins(), before);
    EXPECT_TRUE(shop->freeCoinsButton->activeSelf());
}

} // namespace

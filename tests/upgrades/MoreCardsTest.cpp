// The machine, add-on, cupcake and serving-price cards: their worked
// examples, the machine cards' glass on the price cards, the add-ons' picture
// sets by their dish's tier, the hummus counters, the menu's refresh and a
// whole window bought.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/ProductsGame.h"
#include "foundation/achievementManager.h"
#include "platform/Log.h"
#include "tests/upgrades/UpgradeFixture.h"
#include "upgrades/UpgradeAllImagesOnPlay.h"

namespace {

class MoreCards : public upgradetest::UpgradeScreenTest {
protected:
    void SetUp() override {
        UpgradeScreenTest::SetUp();
        // Enough for a run of purchases, so most tests need not think about coins. Tests that
        // depend on the balance set or measure it themselves.
        setCoins(100000);
    }
    ProductsGame* catalogue() const { return ProductsGame::instance.get(); }
    // This card is not in screen->upgradeItems, so it is searched for by object name under the
    // screen. Returns null when absent, which the caller must check.
    UpgradeItems* unplacedIceCream() const {
        for (auto* c : screen->gameObject()->getComponentsInChildren<UpgradeItems>(true))
            if (c->gameObject()->name == "IceCreamMachineUpgrade") return c;
        return nullptr;
    }
};

// --- machines

TEST_F(MoreCards, DrinkMachineTutorialPricesOnLevelEightThenTheirOwnPrices) {
    openMapTo(9);
    // 100 coins cover every level 8 price below, the dearest being 93, while most of the level 9
    // prices are out of reach.
    setCoins(100);
    struct Case { const char* name; int onEight; int onNine; };
    const Case cases[] = {{"JuicerMachineUpgrade", 93, 350},      {"TurkishTeaUpgrade", 93, 400},
                          {"WafleMachineUpgrade", 0, 150},        {"CoffeeBreakfastUpdate", 0, 150},
                          {"JuicerPancakeMachineUpgrade", 0, 100}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        UpgradeItems* c = onLevel(k.name, 8);
        EXPECT_EQ(c->priceOfUpgrade, k.onEight);
        EXPECT_TRUE(markerShown(c));
        // The card is brought up again for level 9, because its price is worked out for the level
        // it is shown on.
        EXPECT_EQ(onLevel(k.name, 9)->priceOfUpgrade, k.onNine);
    }
}

TEST_F(MoreCards, TheJuicerPushesItsGlassToThePriceCardAndShortensEveryJug) {
    openMapTo(1);
    // A known start of 10 lets the later values be followed: 9 after the juicer, then 8 and 7
    // after two waffle purchases.
    setValue("TIMER_OF_JUICER", 10);
    const int waffleTime = value("TIMER_OF_WAFLE");
    UpgradeItems* glassCard = onLevel("GlassCoinsUpgrade", 0);
    // A copy, not a reference, because the push overwrites the card's own list.
    const std::vector<eng::Sprite> ownPictures = glassCard->upgradeImages;
    UpgradeItems* juicer = onLevel("JuicerMachineUpgrade", 0);
    // Tier 1 records its glass and pushes nothing.
    EXPECT_EQ(juicer->upgradedGlass, juicer->upgradedGlassImages[0]);
    EXPECT_EQ(glassCard->upgradeImages, ownPictures);

    buy(juicer);
    EXPECT_EQ(value("TIMER_OF_JUICER"), 9);
    // After a purchase the card already shows the next step: the stored time is 9, and the row
    // offers 9 to 8.
    EXPECT_EQ(juicer->advantageFrom, 9);
    EXPECT_EQ(juicer->advantageTo, 8);
    EXPECT_EQ(juicer->quantityFrom, 2);
    EXPECT_EQ(juicer->quantityTo, 3);
    const eng::Sprite pushed = juicer->upgradedGlassImages[1];
    EXPECT_EQ(pictureOf(glassCard), pushed);
    // Every slot of the price card takes the pushed glass, not just the picture now showing, so a
    // later tier of that card shows it too.
    for (const auto& p : glassCard->upgradeImages) EXPECT_EQ(p, pushed);
    // The order picture has the same index as the glass, 1 after the first purchase.
    EXPECT_EQ(catalogue()->juiceSprite, juicer->upgradeOrderImages[1]);

    // The waffle card shows and lowers the same jug time; the waffle maker's own time stays.
    UpgradeItems* waffle = onLevel("WafleMachineUpgrade", 0);
    EXPECT_EQ(waffle->advantageFrom, 9);
    buy(waffle);
    buy(waffle);
    EXPECT_EQ(value("TIMER_OF_JUICER"), 7);
    // Compared with the value read before any purchase, as the waffle card lowers the juicer's
    // time and not this one.
    EXPECT_EQ(value("TIMER_OF_WAFLE"), waffleTime);
}

TEST_F(MoreCards, AJuicerWithoutItsPriceCardOrGlassesLogsAndStillSells) {
    openMapTo(1);
    setValue("TIMER_OF_JUICER", 10);
    UpgradeItems* glassCard = onLevel("GlassCoinsUpgrade", 0);
    const std::vector<eng::Sprite> ownPictures = glassCard->upgradeImages;
    UpgradeItems* juicer = onLevel("JuicerMachineUpgrade", 0);
    eng::LogCapture log;
    // The link is cut after the card is shown and before the purchase, so it is the push that
    // finds no target.
    juicer->linkedCoinsCard = nullptr;
    buy(juicer);
    EXPECT_TRUE(log.contains("no linked card"));
    // The purchase goes through without the link: the time drops from 10 to 9 and the price card
    // keeps its pictures.
    EXPECT_EQ(value("TIMER_OF_JUICER"), 9);
    EXPECT_EQ(glassCard->upgradeImages, ownPictures);

    // No glass pictures at all: the tier shows and completes, no glass is read.
    juicer->upgradedGlassImages.clear();
    // The link is still null here, so the log is searched for a different message. This second
    // purchase completes the card and takes the time to 8.
    buy(juicer);
    EXPECT_TRUE(log.contains("no glass picture"));
    EXPECT_TRUE(juicer->isUpgradedComplete);
    EXPECT_EQ(value("TIMER_OF_JUICER"), 8);
}

TEST_F(MoreCards, HummusMakerCountsBowlsAndTheIceCreamCardTakesTwoSecondsAPurchase) {
    openMapTo(1);
    UpgradeItems* hummus = onLevel("HummusMakerUpgrade", 0);
    buy(hummus);
    // The counter holds bowls and not purchases, so it reads 2 after the first purchase and 3
    // after the second.
    EXPECT_EQ(eng::Settings::getInt("UPGRADE_HUMMUS_MAKING_COUNT", 0), 2);
    EXPECT_TRUE(stored("UPGRADE_HUMMUS_MAKING_1"));
    buy(hummus);
    EXPECT_EQ(eng::Settings::getInt("UPGRADE_HUMMUS_MAKING_COUNT", 0), 3);

    UpgradeItems* ice = unplacedIceCream();
    // Asserted, because everything below dereferences the card.
    ASSERT_NE(ice, nullptr);
    EXPECT_TRUE(ice->isConfigured());
    for (auto& c : screen->upgradeItems) EXPECT_NE(c.get(), ice);   // in no window and not on the screen's list
    setValue("TIMER_OF_ICE_CREAM", 20);
    // The row's target and the stored time are separate numbers. Three purchases take 2 s each, 20
    // to 18 to 16 to 14, while the last row shows 15.
    const int shownTo[] = {18, 16, 15};
    const int quantity[][2] = {{1, 2}, {2, 3}, {2, 3}};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // Refreshed by hand before each purchase, so that the row is checked in the state the
        // purchase starts from.
        ice->updateStatusOfUpgrade();
        EXPECT_EQ(ice->advantageTo, shownTo[k]);
        EXPECT_EQ(ice->quantityFrom, quantity[k][0]);
        EXPECT_EQ(ice->quantityTo, quantity[k][1]);
        buy(ice);
    }
    EXPECT_EQ(value("TIMER_OF_ICE_CREAM"), 14);
    EXPECT_TRUE(ice->isUpgradedComplete);
    // The number runs one ahead of the purchases: three of them give 4, and the picture shown is
    // at index 3.
    EXPECT_EQ(ice->unlockedNumber, 4);
    EXPECT_EQ(pictureOf(ice), ice->upgradeImages[3]);
}

TEST_F(MoreCards, TheTandoorWaitsForLevelEightyFour) {
    openMapTo(83);
    UpgradeItems* c = onLevel("TandoorUpgrade", 0);
    EXPECT_FALSE(c->isUnlocked);
    c->clickOnUpgrade();
    // Tapping a locked card puts the level it needs in the info dialogue.
    EXPECT_EQ(screen->infoDialogueText->text, "Unlock after Level 84");
    openMapTo(84);
    // The card is fetched again after the map moves on, since the lock is decided when the card is
    // refreshed.
    EXPECT_TRUE(onLevel("TandoorUpgrade", 0)->isUnlocked);
}

// --- add-ons

TEST_F(MoreCards, TheTomatoTakesThePictureSetOfTheBurgersTier) {
    openMapTo(3);
    setValue("PRICE_OF_VEGITABLE_TOMATO_SALAD", 5);
    // Written straight to the settings, as if the first burger tier had been bought. It selects
    // the set upgradeOrder1Images.
    eng::Settings::setInt("UPGRADED_MEAT_PATTY_1", 1);
    UpgradeItems* c = onLevel("TomatoUpgrade", 0);
    EXPECT_EQ(c->priceOfUpgrade, 500);
    EXPECT_EQ(c->advantageFrom, 5);
    EXPECT_EQ(c->advantageTo, 6);
    // Two tiers meet in this lookup: the burger's picks the set and the tomato's own picks the
    // picture in it, 0 before the purchase and 1 after.
    EXPECT_EQ(catalogue()->Mix_Vegi_Sprite, c->upgradeOrder1Images[0]);
    buy(c);
    EXPECT_EQ(value("PRICE_OF_VEGITABLE_TOMATO_SALAD"), 6);
    EXPECT_EQ(c->priceOfUpgrade, 800);
    EXPECT_EQ(catalogue()->Mix_Vegi_Sprite, c->upgradeOrder1Images[1]);

    // A strawberry purchase raises the same price: the tomato's row starts one higher.
    buy(onLevel("StrawbrryStoreUpgrade", 0));
    // The shared price goes from 5 to 6 with the tomato and to 7 with the strawberry.
    EXPECT_EQ(onLevel("TomatoUpgrade", 0)->advantageFrom, 7);
    // The cake's key is never written: the strawberry keeps set 0.
    EXPECT_EQ(catalogue()->strabberySprite, card("StrawbrryStoreUpgrade")->upgradeOrder0Images[1]);
}

TEST_F(MoreCards, TheFriesOpenTheirCarrierPlatesAndThePancakePanItsPancake) {
    openMapTo(24);
    buy(onLevel("ShawarmaFriesUpgrade", 0));
    EXPECT_TRUE(stored("UNLOCK_SHAWARMA_FRIES_1"));
    // One purchase sets two keys, the fries' own and the onion plate's.
    EXPECT_TRUE(stored("UNLOCK_SHAWARMA_PLATE_ONION_1"));
    // Read after the fries are bought, so the difference below belongs to the pancake pan alone.
    const int tomato = value("PRICE_OF_VEGITABLE_TOMATO_SALAD");
    buy(onLevel("PancakePanStoreUpgrade", 0));
    EXPECT_TRUE(stored("UPGRADED_BREAKFAST_PANCAKE_1"));
    EXPECT_EQ(value("PRICE_OF_VEGITABLE_TOMATO_SALAD"), tomato + 1);
}

TEST_F(MoreCards, TheMandiCardsNameTheLevelAfterTheirOwnAndNeverRebuild) {
    openMapTo(24);
    UpgradeItems* salad = onLevel("MandiSaladUpgrade", 0);
    EXPECT_FALSE(salad->isUnlocked);
    salad->clickOnUpgrade();
    EXPECT_EQ(screen->infoDialogueText->text, "Unlock after Level 26");
    // At 28 both Mandi cards can be bought.
    openMapTo(28);
    // A copy taken before the purchases, to show that the list is left as it was.
    const std::vector<eng::Sprite> list = catalogue()->spriteLists;
    buy(onLevel("MandiSaladUpgrade", 0));
    buy(onLevel("MandiSouceUpgrade", 0));
    // The separate catalogue fields do change at once, each to its card's picture 1.
    EXPECT_EQ(catalogue()->mandiSalad, card("MandiSaladUpgrade")->upgradeOrder0Images[1]);
    EXPECT_EQ(catalogue()->mandiSouce, card("MandiSouceUpgrade")->upgradeOrder0Images[1]);
    EXPECT_EQ(catalogue()->spriteLists, list);   // the list takes them at the next rebuild by another card
}

// --- the cupcake and the serving prices

TEST_F(MoreCards, ThreeCupcakePurchasesCountAndChangeNothingElse) {
    openMapTo(1);
    std::vector<int> before;
    // Each economy property is read through its row's getter, so a property added to the table is
    // covered here without touching the test.
    for (const auto& p : ItemsEconomy::propertyRows()) before.push_back((economy->*p.get)());
    UpgradeItems* c = onLevel("CupCakeUpgrade", 0);
    EXPECT_EQ(c->advantageFrom, 7);
    // The row promises 7 to 15, but that is display only: the comparison at the end finds no
    // economy value moved.
    EXPECT_EQ(c->advantageTo, 15);
    const int coinsBefore = coins();
    for (int k = 0; k < 3; ++k) buy(c);
    // The total of the three purchases, measured as a difference so the starting balance does not
    // matter.
    EXPECT_EQ(coinsBefore - coins(), 2250);
    EXPECT_TRUE(c->isUpgradedComplete);
    EXPECT_EQ(pictureOf(c), c->upgradeImages[3]);
    std::vector<int> after;
    for (const auto& p : ItemsEconomy::propertyRows()) after.push_back((economy->*p.get)());
    EXPECT_EQ(after, before);
}

TEST_F(MoreCards, HummusPricePurchasesMoveTheBowlsLook) {
    openMapTo(1);
    UpgradeItems* c = onLevel("HummusCoinsUpgrade", 0);
    const int price = value("PRICE_OF_HUMMUS");
    buy(c);
    buy(c);
    // Each purchase adds 2 to the price.
    EXPECT_EQ(value("PRICE_OF_HUMMUS"), price + 4);
    // This counter, and not the purchase keys, chooses the picture: 2 gives index 2 on the card
    // and in the catalogue.
    EXPECT_EQ(eng::Settings::getInt("hummasUpdateCounter", 0), 2);
    EXPECT_EQ(pictureOf(c), c->upgradeImages[2]);
    EXPECT_EQ(catalogue()->hummus, c->upgradeOrderImages[2]);
    EXPECT_TRUE(stored("UPGRADED_COINS_UPGRADE_HUMMUS_MAKING_2"));
    // A counter past the pictures (an old double purchase) is held to the last one.
    eng::Settings::setInt("hummasUpdateCounter", 7);
    c->updateStatusOfUpgrade();
    // Index 7 would run past the pictures; the card shows index 2 instead.
    EXPECT_EQ(pictureOf(c), c->upgradeImages[2]);
}

TEST_F(MoreCards, AFreshInstallOpensThePriceCardsByTheirLevels) {
    openMapTo(20);
    // The price is compared only for open cards, so the 0 on closed ones is a filler.
    struct Case { const char* name; bool open; int price; };
    const Case cases[] = {{"HummusCoinsUpgrade", true, 300}, {"CakeCoinsUpgrade", true, 600},
                          {"GlassCoinsUpgrade", true, 600},  {"GolGappyCoinsUpgrade", true, 3000},
                          {"LassiGlassCoinsUpgrade", true, 3000}, {"SodaGlassCoinsUpgrade", false, 0},
                          {"PieCoinsUpgrade", false, 0},     {"SugerCaneJuiceCoinsUpgrade", false, 0},
                          {"NanCoinsUpgrade", false, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        UpgradeItems* c = onLevel(k.name, 0);
        EXPECT_EQ(c->isUnlocked, k.open);
        if (k.open) EXPECT_EQ(c->priceOfUpgrade, k.price);
    }
}

// --- the menu's refresh and a whole window

TEST_F(MoreCards, TheMenusRefreshPutsTheShawarmaPicturesInTheCatalogueWithNoWindowOpened) {
    openMapTo(1);
    // The keys are written directly and no card is shown, so only UpdateAll() can carry the tier
    // into the catalogue.
    eng::Settings::setInt("UPGRADED_SHAWARMA_BREAD_1", 1);
    eng::Settings::setInt("UPGRADED_SHAWARMA_BREAD_2", 1);
    auto* refresh = screen->gameObject()->getComponent<UpgradeAllImagesOnPlay>();
    ASSERT_NE(refresh, nullptr);
    // Each entry pairs a member pointer with a name, so a card that was never linked is reported
    // by that name.
    for (const auto& [field, name] : UpgradeAllImagesOnPlay::cards()) EXPECT_TRUE(refresh->*field) << name;
    refresh->UpdateAll();
    UpgradeItems* bread = card("shawarmaBreadUpgrade");
    EXPECT_EQ(catalogue()->shawarmaBread, bread->upgradeOrderImages[2]);
    // The meat has no key of its own set here; it follows the bread's tier, index 2 after two
    // keys.
    EXPECT_EQ(catalogue()->shawarmaMeat, bread->upgradeOrderImagesForMeat[2]);
    EXPECT_FALSE(card("MandiSouceUpgrade")->isUnlocked);   // held, not refreshed
}

TEST_F(MoreCards, BuyingAllOfTheFirstKitchensWindowMakesTwentyEightPurchasesAndStageOne) {
    openMapTo(20);
    // The map is open to 20 and the current level is 20 as well, so the purchases run as on that
    // level.
    map->levelNumber = 20;
    economy->gpNumber = 0;
    int bought = 0;
    for (auto& ref : screen->upgradeItems) {
        UpgradeItems* c = ref.get();
        if (c->tableNumber != 0) continue;
        // Refreshed first, so that isUpgradedComplete reflects the stored state before the loop
        // relies on it.
        c->updateStatusOfUpgrade();
        // The limit of 100 ends the loop if a card never completes; the count check below then
        // fails instead of the test hanging.
        while (!c->isUpgradedComplete && bought < 100) {
            buy(c);
            ++bought;
        }
    }
    EXPECT_EQ(bought, 28);
    // The key counts kitchens from 1 while tableNumber counts from 0, so window 0 is table1.
    EXPECT_EQ(eng::Settings::getInt("table1UpgradeCounts", 0), 28);
    // at() throws if the row is missing, where plain indexing would read out of bounds.
    const Achievement& row = record->data.achievements.at(10);
    EXPECT_EQ(row.status, 1);
    EXPECT_EQ(row.stage, 1);
}

TEST_F(MoreCards, EveryWindowHoldsTheStageItsKitchenNeeds) {
    // Purchases needed for the stage, by tableNumber. The first matches the 28 made in the test
    // above.
    const int needed[] = {28, 28, 34, 34};
    int cards = 0;
    for (int w = 0; w < 4; ++w) {
        int purchases = 0;
        for (auto& c : screen->upgradeItems)
            if (c->tableNumber == w) purchases += c->row->purchases;
        // The comparison adds 1 for each card of this window, so cards belonging to none of the
        // four are left out of the total.
        for (auto& c : screen->upgradeItems) cards += c->tableNumber == w;
        // A window may offer more purchases than the stage asks for, but with fewer the stage
        // could never be reached.
        EXPECT_GE(purchases, needed[w]) << w;
    }
    EXPECT_EQ(cards, 97);
}

} // namespace

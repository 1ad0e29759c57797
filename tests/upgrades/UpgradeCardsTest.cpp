// The upgrade cards: every row of the card table bought from its first tier
// to complete, and the worked examples of the stove, plate and dish cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/ProductsGame.h"
#include "platform/Analytics.h"
#include "services/CustomAnalytics.h"
#include "tests/support/Analytics.h"
#include "tests/upgrades/UpgradeFixture.h"

namespace {

using upgradetest::UpgradeScreenTest;

// Buys upgrade cards through the fixture's click and OK, then compares the card's fields with the
// stored keys, the coins and the economy's numbers. The parameterised test takes its expectations
// from the card's own table row, so an edited row moves them along; the later tests pin fixed
// numbers instead. A card shows new state after a refresh, which is why tests set coins, levels
// and prices first, then fetch the card with onLevel, and buy last.
std::string key(const UpgradeCardRow& row, int n) { return std::string(row.key) + std::to_string(n); }

class EveryCard : public UpgradeScreenTest, public ::testing::WithParamInterface<std::string> {};

// Each pass refreshes the card, checks what it offers, then buys. The ASSERTs end the test at the
// first locked or early-complete tier, before a wrong state can be bought from or used for the
// later totals.
TEST_P(EveryCard, IsLockedUntilItsLevelThenBoughtTierByTierToComplete) {
    const UpgradeCardRow* row = upgradeCardRow(GetParam());
    ASSERT_NE(row, nullptr);
    UpgradeItems* c = card(row->name);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isConfigured());

    // Locked: the box, no price, the notice's level.
    c->updateStatusOfUpgrade();
    EXPECT_FALSE(c->isUnlocked);
    // The notice's level is a column of its own beside row->level, which opens the map below, so
    // the two need not be equal.
    EXPECT_EQ(c->unlockLevelNumber, row->notice);
    EXPECT_EQ(pictureOf(c), c->boxImage);
    EXPECT_FALSE(c->priceInfo->activeSelf());

    openMapTo(row->level);
    map->levelNumber = 0;   // no tutorial level
    setCoins(100000);
    // A row may have no value or burn property. The null test must come first, because value()
    // compares its argument with strings and cannot take a null pointer.
    const int before = row->value ? value(row->value) : 0;
    const int burnBefore = row->burn ? value(row->burn) : 0;
    int appliedSum = 0;
    // k counts from 1, as the stored keys and unlockedNumber do, while prices and pictures count
    // from 0. The second purchase therefore sets the key ending in 2 and reads prices[1] and
    // upgradeImages[1].
    for (int k = 1; k <= row->purchases; ++k) {
        SCOPED_TRACE(k);
        c->updateStatusOfUpgrade();
        ASSERT_TRUE(c->isUnlocked);
        ASSERT_FALSE(c->isUpgradedComplete);
        EXPECT_EQ(c->unlockedNumber, k);
        EXPECT_EQ(c->priceOfUpgrade, row->prices[static_cast<size_t>(k - 1)]);
        EXPECT_EQ(c->coinsInfoText->text, std::to_string(c->priceOfUpgrade));
        EXPECT_EQ(pictureOf(c), c->upgradeImages[static_cast<size_t>(k - 1)]);
        // A zero first quantity means the row brings no numbers of its own, and the card counts
        // stations by tier: the second tier shows 2 to 3.
        if (row->numbers == CardNumbers::Stations && row->quantityByTier[0][0] == 0) {
            EXPECT_EQ(c->quantityFrom, k);
            EXPECT_EQ(c->quantityTo, k + 1);
        }
        const int coinsBefore = coins();
        // Read before the purchase, while the card still holds this tier's amount. Tiers can
        // differ: KababUpgrade below adds 2 and then 4.
        appliedSum += c->effectFactor;
        buy(c);
        EXPECT_TRUE(stored(key(*row, k)));
        EXPECT_EQ(coins(), coinsBefore - row->prices[static_cast<size_t>(k - 1)]);
    }
    EXPECT_TRUE(c->isUpgradedComplete);
    EXPECT_TRUE(c->finishUpgradeImage->gameObject()->activeSelf());
    EXPECT_FALSE(c->priceInfo->activeSelf());
    EXPECT_FALSE(c->gameObject()->getComponent<eng::Button>()->interactable);
    // A positive completeNumber replaces the usual count of purchases plus one. The fish stove
    // ends at 3 after two purchases, whereas the egg stove ends at 1 after its single one.
    EXPECT_EQ(c->unlockedNumber, row->completeNumber > 0 ? row->completeNumber : row->purchases + 1);
    EXPECT_FALSE(stored(key(*row, row->purchases + 1)));
    switch (row->effect) {
    // Every purchase takes one second off cooking and adds three to burning, so two purchases give
    // -2 and +6.
    case CardEffect::CookAndBurn:
        EXPECT_EQ(value(row->value), before - row->purchases);
        EXPECT_EQ(value(row->burn), burnBefore + 3 * row->purchases);
        break;
    case CardEffect::Price:
    case CardEffect::PriceFirst: EXPECT_EQ(value(row->value), before + appliedSum); break;
    case CardEffect::TimeDown: EXPECT_EQ(value(row->value), before - appliedSum); break;
    // Nothing is read here, since such a row may have no property to name.
    case CardEffect::None: break;
    }

    // Complete takes no more: OK on it again buys nothing.
    const int coinsAtEnd = coins();
    buy(c);
    EXPECT_EQ(coins(), coinsAtEnd);
}

// Googletest asks for these names while it registers the tests, before any SetUp has run, so the
// list may depend on the table alone and not on services or the screen.
std::vector<std::string> allCardNames() {
    std::vector<std::string> names;
    for (const auto& r : upgradeCardRows()) names.push_back(r.name);
    // The ice-cream card stands in no window; its own test buys it.
    std::erase(names, std::string("IceCreamMachineUpgrade"));
    return names;
}

// The card's name becomes the test's suffix. Googletest accepts only letters, digits and
// underscores there and refuses duplicates, so a new row's name must keep to that.
INSTANTIATE_TEST_SUITE_P(Table, EveryCard, ::testing::ValuesIn(allCardNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

TEST_F(UpgradeScreenTest, TheTableHoldsEachCardOnceAndEveryCardIsOnAWindow) {
    std::vector<std::string> names = allCardNames();
    EXPECT_EQ(names.size(), 97u);
    EXPECT_EQ(upgradeCardRows().size(), 98u);
    // adjacent_find sees only equal neighbours, so the names must be sorted before it can find a
    // duplicate.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    EXPECT_EQ(screen->upgradeItems.size(), names.size());
    for (auto& c : screen->upgradeItems) {
        // A card's parent is a rack and the rack's parent is the window, hence two steps up.
        // tableNumber must be the index of that window.
        eng::Object* window = c->gameObject()->parent()->parent();
        EXPECT_EQ(window, screen->upgradeWindows[static_cast<size_t>(c->tableNumber)].get()) << c->gameObject()->name;
    }
}

// --- the refresh

TEST_F(UpgradeScreenTest, RefreshEndsInTheHighestStateWhoseKeyIsSet) {
    struct Case { const char* name; bool open; bool key1; bool key2; bool unlocked; int number; bool complete; };
    const Case cases[] = {
        {"fresh", true, false, false, true, 1, false},
        {"first bought", true, true, false, true, 2, false},
        {"second key alone", true, false, true, true, 3, true},
        {"both bought", true, true, true, true, 3, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Every case gets a newly built screen, so the card is looked up after this call; a
        // pointer from the previous case would belong to the old screen.
        SetUp();
        if (k.open) openMapTo(1);
        // Both keys are written even when they are 0, so that the case does not depend on what was
        // stored before.
        eng::Settings::setInt("UNLOCK_FISH_STOVE_1", k.key1 ? 1 : 0);
        eng::Settings::setInt("UNLOCK_FISH_STOVE_2", k.key2 ? 1 : 0);
        UpgradeItems* c = onLevel("FishStoveUpgrade", 0);
        EXPECT_EQ(c->isUnlocked, k.unlocked);
        EXPECT_EQ(c->unlockedNumber, k.number);
        EXPECT_EQ(c->isUpgradedComplete, k.complete);
        EXPECT_EQ(pictureOf(c), c->upgradeImages[static_cast<size_t>(k.number - 1)]);
    }

    // Locked after having been open: only the box, the notice and the price box change.
    SetUp();
    openMapTo(21);
    UpgradeItems* c = onLevel("ShashlikStoveUpgrade", 0);
    ASSERT_TRUE(c->isUnlocked);
    // Levels 1 to 20 stay open, yet the card locks again: the refresh asks for its own level's
    // key, not for how far the map has come.
    eng::Settings::setInt("LevelNumber21", 0);
    c->updateStatusOfUpgrade();
    EXPECT_FALSE(c->isUnlocked);
    EXPECT_EQ(pictureOf(c), c->boxImage);
    EXPECT_FALSE(c->priceInfo->activeSelf());
    EXPECT_EQ(c->unlockedNumber, 1);
    EXPECT_EQ(c->coinsInfoText->text, "400");
    c->clickOnUpgrade();
    EXPECT_EQ(screen->infoDialogueText->text, "Unlock after Level 21");
}

// --- stove cards

TEST_F(UpgradeScreenTest, TutorialStovePricesLeaveEightCoinsOnLevelThreeOnly) {
    openMapTo(4);
    setCoins(58);
    const char* const cards[] = {"SteakStoveUpgrade", "mandiMeatStoveUpgrade", "ShawarmaBreadStoveUpgrade",
                                 "ShawarmaMeatStoveUpgrade"};
    const int onLevel4[] = {100, 400, 400, 400};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(cards[i]);
        UpgradeItems* c = onLevel(cards[i], 3);
        EXPECT_EQ(c->priceOfUpgrade, 50);
        EXPECT_TRUE(markerShown(c));
        EXPECT_EQ(onLevel(cards[i], 4)->priceOfUpgrade, onLevel4[i]);
    }
    // Fewer coins than are kept: the price is 0, never below.
    setCoins(5);
    EXPECT_EQ(onLevel("SteakStoveUpgrade", 3)->priceOfUpgrade, 0);
}

TEST_F(UpgradeScreenTest, FishStoveBoughtTwiceCooksTwoSecondsFasterAndBurnsSixLater) {
    openMapTo(1);
    setCoins(5000);
    setValue("TIMER_OF_COOKING_FISH_STOVE", 10);
    setValue("TIMER_OF_BURNING_FISH_STOVE", 8);
    UpgradeItems* c = onLevel("FishStoveUpgrade", 0);
    // The dialogue's pair is the cooking time now and after this purchase, so it moves down with
    // the stored time: 10 to 9, then from 9.
    EXPECT_EQ(c->advantageFrom, 10);
    EXPECT_EQ(c->advantageTo, 9);
    buy(c);
    EXPECT_EQ(c->advantageFrom, 9);   // the second dialogue starts from the lowered time
    buy(c);
    EXPECT_EQ(value("TIMER_OF_COOKING_FISH_STOVE"), 8);
    EXPECT_EQ(value("TIMER_OF_BURNING_FISH_STOVE"), 14);
    EXPECT_TRUE(c->isUpgradedComplete);
}

// One purchase on the pancake card lowers the number that the cake and egg cards start from. They
// are fetched through onLevel afterwards because the refresh brings the new time into
// advantageFrom.
TEST_F(UpgradeScreenTest, APancakeStovePurchaseMovesTheCakeAndEggStoveNumbers) {
    openMapTo(1);
    setCoins(5000);
    const int cook = value("TIMER_OF_COOKING_CAKE_STOVE");
    buy(onLevel("PancakeStoveUpgrade", 0));
    EXPECT_EQ(onLevel("CakeStoveUpgrade", 0)->advantageFrom, cook - 1);
    EXPECT_EQ(onLevel("EggStoveUpgrade", 0)->advantageFrom, cook - 1);
}

// The picture moves on to the second one while unlockedNumber stays 1, so for this card the number
// does not tell which picture is shown, nor whether it is complete.
TEST_F(UpgradeScreenTest, TheEggStoveCompletesKeepingItsFirstNumberAndReportsStepZero) {
    openMapTo(1);
    setCoins(5000);
    // Recording has to start before the purchase, or its event would not be in the list searched
    // below.
    krtest::recordAnalyticsInMemory();
    UpgradeItems* c = onLevel("EggStoveUpgrade", 0);
    buy(c);
    EXPECT_TRUE(c->isUpgradedComplete);
    EXPECT_EQ(c->unlockedNumber, 1);
    EXPECT_EQ(pictureOf(c), c->upgradeImages[1]);
    // Drawn at its picture's own size, which the screen's card pictures give as the card's.
    EXPECT_EQ(c->gameObject()->size().x, 250.0f);
    EXPECT_EQ(c->gameObject()->size().y, 300.0f);
    bool reported = false;
    for (const auto& e : eng::analytics::recorded())
        if (const auto* text = std::get_if<std::string>(&e.value)) reported |= *text == "Upgrade:0,TableNo:3";
    EXPECT_TRUE(reported);
}

// --- plate cards

TEST_F(UpgradeScreenTest, PlatePricesAndMarkersOnLevelFour) {
    openMapTo(4);
    setCoins(160);
    struct Case { const char* name; int price; };
    const Case cases[] = {{"PlatesUpgrade", 150},   {"MandiPlatesUpgrade", 150}, {"ShawarmaPlatesUpgrade", 150},
                          {"EggPlatesUpgrade", 0},  {"PancakePlatesUpgrade", 0}, {"CakePlatesUpgrade", 150}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        UpgradeItems* c = onLevel(k.name, 4);
        EXPECT_EQ(c->priceOfUpgrade, k.price);
        EXPECT_TRUE(markerShown(c));
    }
    // The egg plate for nothing: stored and complete at once; no price or time moves.
    const int patty = value("PRICE_OF_PATTY");
    UpgradeItems* egg = onLevel("EggPlatesUpgrade", 4);
    buy(egg);
    EXPECT_TRUE(stored("UNLOCK_EGG_PLATE_1"));
    EXPECT_TRUE(egg->isUpgradedComplete);
    // Unlike the egg stove, the egg plate does count on to 2 when its single purchase completes
    // it.
    EXPECT_EQ(egg->unlockedNumber, 2);
    EXPECT_EQ(pictureOf(egg), egg->upgradeImages[1]);
    EXPECT_EQ(coins(), 160);
    EXPECT_FALSE(markerShown(egg));
    EXPECT_EQ(value("PRICE_OF_PATTY"), patty);
}

// --- dish cards

TEST_F(UpgradeScreenTest, PriceCardsShowOneIncreaseAndApplyAnother) {
    struct Case { const char* name; const char* price; int start; int to1, stored1, to2, stored2; };
    const Case cases[] = {
        {"KababUpgrade", "PRICE_OF_KABAB", 20, 24, 22, 30, 26},
        {"BhajiUpgrade", "PRICE_OF_BHAJI", 10, 12, 12, 16, 16},
        {"DosaUpgrade", "PRICE_OF_DOSA", 10, 14, 12, 16, 14},
        {"GulabJamanUpgrade", "PRICE_OF_GULAB_JAMAN", 10, 18, 14, 18, 16},
        {"ShawarmaSouceUpgrade", "PRICE_OF_SHAWARMA_SAUCE", 10, 14, 12, 20, 16},
        {"NanCoinsUpgrade", "PRICE_OF_NAN", 20, 28, 24, 32, 28},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SetUp();
        openMapTo(92);
        setCoins(100000);
        // The price must be set before onLevel, whose refresh copies it into advantageFrom.
        setValue(k.price, k.start);
        UpgradeItems* c = onLevel(k.name, 0);
        EXPECT_EQ(c->advantageFrom, k.start);
        EXPECT_EQ(c->advantageTo, k.to1);
        buy(c);
        EXPECT_EQ(value(k.price), k.stored1);
        EXPECT_EQ(c->advantageFrom, k.stored1);
        EXPECT_EQ(c->advantageTo, k.to2);
        buy(c);
        EXPECT_EQ(value(k.price), k.stored2);
    }
}

TEST_F(UpgradeScreenTest, DishCardsMoveTheOrderPicturesOfTheCatalogue) {
    openMapTo(1);
    setCoins(100000);
    ProductsGame* catalogue = ProductsGame::instance.get();
    ASSERT_NE(catalogue, nullptr);

    // One bread purchase sets two keys and changes two pictures, the bread's own and that of the
    // meat served in it. The picture's index is the number of tiers bought.
    UpgradeItems* bread = onLevel("shawarmaBreadUpgrade", 0);
    buy(bread);
    EXPECT_TRUE(stored("UPGRADED_SHAWARMA_BREAD_1"));
    EXPECT_TRUE(stored("UPGRADED_SHAWARMA_MEAT_WITH_BREAD_1"));
    EXPECT_EQ(catalogue->shawarmaBread, bread->upgradeOrderImages[1]);
    EXPECT_EQ(catalogue->shawarmaMeat, bread->upgradeOrderImagesForMeat[1]);
    // The tier picture still stands for its ingredient.
    EXPECT_EQ(catalogue->getSprite(ItemNames::ShawarmaBread), bread->upgradeOrderImages[1]);

    // The meat card raises its price and leaves every picture as it was.
    const std::vector<eng::Sprite> before = catalogue->spriteLists;
    const int meat = value("PRICE_OF_SHAWARMA_MEAT");
    buy(onLevel("shawarmaMeatUpgrade", 0));
    EXPECT_EQ(value("PRICE_OF_SHAWARMA_MEAT"), meat + 2);
    EXPECT_EQ(catalogue->spriteLists, before);

    UpgradeItems* fish = onLevel("FishUpgrade", 0);
    buy(fish);
    // The first tier must leave the plate alone; the square plate comes with the second, together
    // with picture 2.
    EXPECT_NE(catalogue->fishPlateSprite, fish->squarePlate);
    buy(fish);
    EXPECT_EQ(catalogue->fishSprite, fish->upgradeOrderImages[2]);
    EXPECT_EQ(catalogue->fishPlateSprite, fish->squarePlate);
}

} // namespace

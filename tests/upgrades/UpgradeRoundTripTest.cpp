// Cards bought on the upgrade screen reach the kitchen through the stored
// keys, prices and times alone: the next burger kitchen has the second grill
// and plate open, grills a second faster, pays more per burger and shows the
// tier's picture in the order bubble; the juice-glass price card opens the
// kitchen's second juice glass.
#include <gtest/gtest.h>

#include <string>

#include "foundation/ItemNames.h"
#include "kitchen/Customer.h"
#include "kitchen/CustomerManager.h"
#include "serving/GlassManagers.h"
#include "serving/PattyPlate.h"
#include "serving/PlateManager.h"
#include "stations/CookingItem.h"
#include "stations/StoveManager.h"
#include "tests/upgrades/UpgradeFixture.h"

namespace {

using upgradetest::UpgradeScreenTest;

TEST_F(UpgradeScreenTest, CardsBoughtInTheMenuChangeTheNextBurgerKitchen) {
    openMapTo(4);
    map->levelNumber = 20;
    setCoins(5000);
    const int cook = value("TIMER_OF_COOKING_PATTY_STOVE");
    const int price = value("PRICE_OF_PATTY");
    for (const char* name : {"SteakStoveUpgrade", "PlatesUpgrade", "SteakUpgrade"}) buy(onLevel(name, 20));
    EXPECT_EQ(coins(), 5000 - 100 - 150 - 300);
    const eng::Sprite tierPicture = card("SteakUpgrade")->upgradeOrderImages[1];

    // Level 1, job 2: burgers only, in the first kitchen.
    openJob(1, 2);
    ASSERT_EQ(economy->gpNumber, 0);
    StoveManager* stoves = gm->stoveManager.get();
    PlateManager* plates = gm->plateManager.get();
    ASSERT_GE(stoves->pattyStove.size(), 2u);
    ASSERT_GE(plates->pattyPlates.size(), 2u);
    EXPECT_FALSE(stoves->pattyStove[1]->isLocked);
    EXPECT_FALSE(plates->pattyPlates[1]->isLocked);
    EXPECT_TRUE(plates->pattyPlates[2]->isLocked);

    CookingItem* rawPatty = nullptr;
    for (auto& item : gm->cookingItemManager->cookingItems)
        if (item && item->gameObject()->has<Patty>()) rawPatty = item.get();
    ASSERT_NE(rawPatty, nullptr);
    eng::world().tap(rawPatty->gameObject());
    EXPECT_EQ(stoves->pattyStove[0]->timeOfStoveForCook, static_cast<float>(cook - 1));
    EXPECT_EQ(rawPatty->itemClone->getComponent<CookingItem>()->priceOfItem, price + 2);

    // The first customer's burger bubble shows the bought tier's picture.
    CustomerManager* cm = gm->customerManager.get();
    ASSERT_TRUE(krtest::advanceUntil([&] { return !cm->customerOnTableList.empty() && cm->customerOnTableList[0]->isWaiting; }, 30));
    Customer* first = cm->customerOnTableList[0].get();
    bool shown = false;
    for (auto& bubble : first->orders)
        for (auto& icon : bubble->children())
            if (icon->activeSelf() && icon->getComponent<IngridientName>()->ingridientName == ItemNames::Patty)
                shown |= icon->getComponent<eng::Image>()->sprite == tierPicture;
    EXPECT_TRUE(shown);
}

TEST_F(UpgradeScreenTest, TheJuiceGlassPriceCardOpensTheSecondJuiceGlassOfTheKitchen) {
    openMapTo(20);
    map->levelNumber = 20;
    setCoins(5000);
    const int drink = value("PRICE_OF_COLD_DRINK");
    buy(onLevel("GlassCoinsUpgrade", 20));
    EXPECT_EQ(coins(), 5000 - 600);
    EXPECT_TRUE(stored("UPGRADED_COINS_UNLOCK_JUICE_GLASSES_1"));
    EXPECT_EQ(value("PRICE_OF_COLD_DRINK"), drink + 2);

    openJob(1, 2);
    ASSERT_EQ(economy->gpNumber, 0);
    GlassHolderManager* glasses = gm->glassHolderManager.get();
    ASSERT_NE(glasses, nullptr);
    ASSERT_EQ(glasses->glasses.size(), 3u);
    EXPECT_FALSE(glasses->glasses[0]->isLocked);
    EXPECT_FALSE(glasses->glasses[1]->isLocked);
    EXPECT_TRUE(glasses->glasses[1]->gameObject()->activeInHierarchy());
    EXPECT_TRUE(glasses->glasses[2]->isLocked);   // the card's second tier opens the third
}

} // namespace

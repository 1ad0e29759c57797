// Customers: bubbles, patience, matching, payment and the completions of a
// visit, on the hand-driven clock.
#include "tests/kitchen/LevelFixture.h"

#include "platform/Tween.h"
#include "serving/FishPlate.h"

using namespace levelfixture;

// A bubble shows one icon per ingredient, in list order, and the bubbles of order slots the
// customer does not use stay hidden.
TEST_F(LevelPlay, BubblesShowTheIngredientIconsOfEachOrder) {
    play(9, 2);
    eng::world().advance(10.2);   // the two-dish customer (second) is waiting too
    Customer* c = seated(1);
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->isWaiting);
    ASSERT_EQ(c->orderID, (std::vector<std::string>{"A1", "B1"}));
    for (int slot = 0; slot < 2; ++slot) {
        eng::Object* bubble = c->orders[slot].get();
        EXPECT_TRUE(bubble->activeSelf());
        const auto& names = ProductsGame::instance->getIngridientsList(c->orderID[slot]);
        // Without this an empty ingredient list would let the loop pass with nothing checked.
        ASSERT_FALSE(names.empty());
        for (size_t k = 0; k < names.size(); ++k) {
            eng::Object* icon = bubble->child(static_cast<int>(k));
            EXPECT_TRUE(icon->activeSelf());
            EXPECT_EQ(icon->getComponent<IngridientName>()->ingridientName, names[k]);
            EXPECT_EQ(icon->getComponent<eng::Image>()->sprite, *ProductsGame::instance->getSprite(names[k]));
        }
        // The child just after the last ingredient must be off, or an icon too many would show. It
        // has to exist, so a bubble needs more children than the recipe has ingredients.
        EXPECT_FALSE(bubble->child(static_cast<int>(names.size()))->activeSelf());
    }
    EXPECT_FALSE(c->orders[2]->activeSelf());
}

TEST_F(LevelPlay, PatienceByOrderSizeAndTheAngryTurnAtHalf) {
    // Full patience 60 s: one dish 20 s, two 30 s, three 60 s.
    play(9, 2);
    struct Case { size_t seatedAt; float patience; };
    const Case cases[] = {{0, 20}, {1, 30}, {2, 60}};
    eng::world().advance(15.1);
    ASSERT_EQ(cm->customerOnTableList.size(), 3u);
    // The pointers are taken now because customers who leave drop out of the list and the seat
    // indices shift.
    std::vector<Customer*> who;
    for (const Case& c : cases) who.push_back(seated(c.seatedAt));
    EXPECT_FLOAT_EQ(who[2]->timeOfCustomer, 60);   // just seated: not counting yet
    bool wentAngry[3] = {false, false, false};
    bool ranOut[3] = {false, false, false};
    // Eighty seconds outlast even the 60-second patience of the three-dish customer.
    for (double t = 0; t < 80; t += 0.25) {
        for (int i = 0; i < 3; ++i) {
            Customer* c = who[i];
            // Recorded before the skip below: a time-out also begins the payout, so a check placed
            // after it could miss the time-out.
            ranOut[i] = ranOut[i] || c->isTimeOut;
            if (!c->isWaiting || c->payoutBegun) continue;
            float half = cases[i].patience * 0.5f;
            // The turn comes at exactly half, inclusive: 10 s left of 20, 15 of 30 and 30 of 60.
            EXPECT_EQ(c->isAngery, c->timeOfCustomer <= half) << "customer " << i << " at " << c->timeOfCustomer;
            wentAngry[i] = wentAngry[i] || c->isAngery;
        }
        eng::world().advance(0.25);
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(wentAngry[i]);
        EXPECT_TRUE(ranOut[i]) << "customer " << i << " ran out of patience";
    }
    EXPECT_EQ(achievementManager::instance->data.statistics.angry_customers, 3);
}

// Each customer is read soon after sitting down, at 3.1 s and 8.1 s on the clock, before the
// countdown has taken anything off.
TEST_F(LevelPlay, PatienceTimesOfEachSizeAtSeating) {
    play(9, 2);
    eng::world().advance(3.1);
    EXPECT_FLOAT_EQ(seated(0)->timeOfCustomer, 20);
    eng::world().advance(5);
    EXPECT_FLOAT_EQ(seated(1)->timeOfCustomer, 30);
}

TEST_F(LevelPlay, MatchGoesToTheFirstWaitingCustomerInSeatingOrder) {
    play(10, 2);
    eng::world().advance(3.5);   // the first customer is still walking in
    TestDish* early = dish("A1", 7);
    gm->clickedOnItemForServing(early);
    // With nobody waiting there is no match, so the dish keeps its ID and can be offered again
    // later.
    EXPECT_EQ(early->idOfProduct, "A1");
    EXPECT_FALSE(early->isSentToCustomer);

    eng::world().advance(6.5);   // both waiting; both ordered "A1"
    Customer* first = seated(0);
    Customer* second = seated(1);
    ASSERT_TRUE(first->isWaiting && second->isWaiting);
    TestDish* a = dish("A1", 7);
    gm->clickedOnItemForServing(a);
    // A matched slot is overwritten with this marker at once, before the dish lands, so the next
    // "A1" passes over it and goes to the second customer.
    EXPECT_EQ(first->orderID[0], "Garbage_Customer");
    EXPECT_EQ(second->orderID[0], "A1");
    EXPECT_TRUE(a->isSentToCustomer);
    EXPECT_TRUE(a->idOfProduct.empty());   // a second tap cannot serve it again
    gm->clickedOnItemForServing(a);
    EXPECT_EQ(second->orderID[0], "A1");
    TestDish* b = dish("A1", 7);
    gm->clickedOnItemForServing(b);
    EXPECT_EQ(second->orderID[0], "Garbage_Customer");

    // A customer ordering "A1" twice takes the first slot, then the second.
    eng::world().advance(8);
    Customer* third = nullptr;
    // Found by order size, not by seat, because customers who have left shift the indices.
    for (auto& r : cm->customerOnTableList)
        if (r->orderID.size() == 2) third = r.get();
    ASSERT_NE(third, nullptr);
    ASSERT_TRUE(third->isWaiting);
    gm->clickedOnItemForServing(dish("A1", 7));
    EXPECT_EQ(third->orderID, (std::vector<std::string>{"Garbage_Customer", "A1"}));
    gm->clickedOnItemForServing(dish("A1", 7));
    EXPECT_EQ(third->orderID, (std::vector<std::string>{"Garbage_Customer", "Garbage_Customer"}));
}

TEST_F(LevelPlay, ServedCustomerPaysAndTheCountersMove) {
    play(9, 2);
    eng::world().advance(10.2);
    Customer* one = seated(0);
    Customer* two = seated(1);
    ASSERT_TRUE(one->isWaiting && two->isWaiting);
    TestDish* first = dish("A1", 12);
    gm->clickedOnItemForServing(first);   // the one-dish customer, seated first
    TestDish* burger = dish("A1", 12);
    TestDish* hotdog = dish("B1", 8, true);
    // The first customer's only slot is already used up, so this "A1" goes to the second customer,
    // whose "B1" is filled next.
    gm->clickedOnItemForServing(burger);
    gm->clickedOnItemForServing(hotdog);
    eng::world().advance(0.5);
    EXPECT_EQ(burger->servingActions, 1);
    EXPECT_EQ(one->rewardOfItems, 12);
    // The second customer's two dishes add up on one bill, 12 + 8 = 20.
    EXPECT_EQ(two->rewardOfItems, 20);
    EXPECT_EQ(two->dishesServed, 2);
    EXPECT_EQ(two->coinsText->text, "+20");
    EXPECT_TRUE(two->payoutBegun);
    eng::world().advance(0.7);
    // The dishes land within the first half second, but the money is booked only when the payout
    // ends: 12 + 20 = 32.
    EXPECT_EQ(gm->currentCoins, 32);
    // The stored total also holds the combo's bonus for the serves in a row.
    EXPECT_EQ(eng::Settings::getInt("TotalCoins", 0), 32 + gm->getComboCoins());
    EXPECT_EQ(eng::Settings::getInt("DishServingCounter", 0), 3);
    EXPECT_EQ(eng::Settings::getInt("DRinkServingCounter", 0), 1);
    // Counted per customer, whereas the dish counter above counts all three dishes.
    EXPECT_EQ(eng::Settings::getInt("CustomerServingCounter", 0), 2);
    EXPECT_EQ(achievementManager::instance->data.statistics.customer_served, 2);
    EXPECT_EQ(achievementManager::instance->data.achievements[0].status, 2);
    EXPECT_EQ(bar()->targetCurrentText->text, "32");
    EXPECT_EQ(gm->textForCoins->text, std::to_string(32 + gm->getComboCoins()));
    EXPECT_EQ(gm->customersInOut, 2);
}

TEST_F(LevelPlay, ServedDishAchievementBands) {
    play(9, 2);
    // Seeded so that a single serve brings the counter to 500, the count at which the row checked
    // below is expected in its first stage with a quarter-filled bar.
    eng::Settings::setInt("dishServingCounterForAchive", 499);
    // 3.1 s until the first customer is seated, then 1.5 s for the walk and the opening box, after
    // which orders can be matched.
    eng::world().advance(3.1 + 1.5);
    gm->clickedOnItemForServing(dish("A1", 1));
    eng::world().advance(0.5);
    auto& row = achievementManager::instance->data.achievements[4];
    EXPECT_EQ(row.status, 1);
    EXPECT_EQ(row.stage, 1);
    EXPECT_FLOAT_EQ(row.bar_filling, 0.25f);
}

TEST_F(LevelPlay, LateLandingAfterTheTimeOutAddsToTheOnePayout) {
    play(9, 2);
    eng::world().advance(10.2);
    Customer* two = seated(1);
    ASSERT_TRUE(two->isWaiting);
    gm->clickedOnItemForServing(dish("B1", 8));   // its second bubble
    // Wait for the check that leaves one second, then serve just before time-out
    // (the one-dish customer ahead of it has left angry by then).
    ASSERT_TRUE(advanceUntil([two] { return two->timeOfCustomer <= 1.0f; }, 40));
    // About a quarter of a second of patience is left after this, so the dish sent next is still
    // in flight when the time-out begins the payout.
    eng::world().advance(0.75);
    EXPECT_FALSE(two->payoutBegun);
    // The angry one-dish customer has left the list, so the second customer has moved up to index
    // 0.
    ASSERT_EQ(seated(0), two);
    gm->clickedOnItemForServing(dish("A1", 12));
    eng::world().advance(0.35);
    EXPECT_TRUE(two->isTimeOut);
    EXPECT_TRUE(two->payoutBegun);
    eng::world().advance(1.5);
    // Booked once, with both dishes, and never counted as served.
    EXPECT_EQ(gm->currentCoins, 20);
    EXPECT_EQ(eng::Settings::getInt("TotalCoins", 0), 20);
    EXPECT_EQ(eng::Settings::getInt("CustomerServingCounter", 0), 0);
    EXPECT_EQ(gm->customersInOut, 2);
}

TEST_F(LevelPlay, ResetDropsTheCompletionsOfThatVisit) {
    play(9, 2);
    eng::world().advance(10.2);
    Customer* two = seated(1);
    TestDish* inFlight = dish("A1", 12);
    gm->clickedOnItemForServing(inFlight);
    // Comes while the dish is in flight. The dish still finishes its own serving action, but its
    // landing no longer adds a reward, coins or a served dish.
    cm->resetCustomer();   // as at a decided level
    eng::world().advance(1.5);
    EXPECT_EQ(inFlight->servingActions, 1);   // the dish came back empty
    EXPECT_EQ(two->rewardOfItems, 0);
    EXPECT_EQ(gm->currentCoins, 0);
    EXPECT_EQ(eng::Settings::getInt("DishServingCounter", 0), 0);

    // Reset while the box is opening: no patience starts on the leaving figure.
    open(9, 2);
    eng::world().runFrames(1);
    eng::world().advance(3.1);
    Customer* walking = seated(0);
    ASSERT_NE(walking, nullptr);
    eng::world().advance(0.85);   // arrived (0.8 s), box opening
    EXPECT_FALSE(walking->isWaiting);
    cm->resetCustomer();
    // Long enough to show a leak: 1.85 s have now passed since 3.1 s, while an undisturbed
    // customer is waiting after 1.5 s.
    eng::world().advance(1);
    EXPECT_FALSE(walking->isWaiting);
    EXPECT_FALSE(walking->patienceRoutine.isRunning());
    EXPECT_FALSE(walking->orders[0]->activeSelf());
}

TEST_F(LevelPlay, CupcakeGoesToTheLeastPatientAndRefillsFullPatience) {
    play(9, 2);
    eng::world().advance(12);
    ASSERT_EQ(cm->customerOnTableList.size(), 2u);
    Customer* one = seated(0);   // 20 s, started first
    ASSERT_TRUE(one->isWaiting);
    // At 21 s on the clock the first customer has used up more than half of the 20 s, hence angry,
    // and has less time left than the second, who has 30 s and started later.
    eng::world().advance(9);
    ASSERT_TRUE(one->isAngery);
    int32_t target = gm->isAnyCustomerWaiting();
    // The result is an index into customerOnTableList, and giveCupCakeToCustomer takes it as its
    // target.
    EXPECT_EQ(target, 0);
    eng::Object* cake = eng::newObject("CupCake");
    gm->giveCupCakeToCustomer(cake, target);
    eng::world().advance(0.6);
    EXPECT_FALSE(one->isAngery);
    // The refill is 60 s, not the 20 s this customer began with; the margin of one second allows
    // for the countdown since the cake arrived.
    EXPECT_GE(one->timeOfCustomer, 59.0f);   // the level's full patience, not a third of it
    EXPECT_TRUE(one->patienceRoutine.isRunning());

    cm->customerOnTableList.clear();
    // With no customer at the table the result is 10, not a negative number, so callers must not
    // use it as an index unchecked.
    EXPECT_EQ(gm->isAnyCustomerWaiting(), 10);
}

TEST_F(LevelPlay, HappyCustomersPowerUpKeepsPatienceFull) {
    // Set before play so that it is already in force when the customers sit down.
    eng::Settings::setInt("isAutoOnOfCustomer", 1);
    play(9, 2);
    // Twice the 20 s a one-dish customer would normally wait, so a running countdown would have
    // ended the visit by now.
    eng::world().advance(40);
    Customer* one = seated(0);
    ASSERT_NE(one, nullptr);
    EXPECT_TRUE(one->isWaiting);
    EXPECT_FALSE(one->isAngery);
    EXPECT_FLOAT_EQ(one->patienceBar->fillAmount, 1.0f);
}

TEST_F(LevelPlay, LevelOnePoolIsUsedInTurn) {
    play(1, 2);
    std::vector<std::string> order;
    // The names are copied first because seating a customer reorders the pool itself.
    for (auto& c : cm->customer) order.push_back(c->gameObject()->name);
    eng::world().advance(3.1);
    // Whoever is seated moves to the back of the pool, so after the next arrival the second name
    // is last.
    EXPECT_EQ(cm->customer.back()->gameObject()->name, order.front());
    eng::world().advance(5);
    EXPECT_EQ(cm->customer.back()->gameObject()->name, order[1]);
}

TEST_F(LevelPlay, ThirdAngryCustomerEndsABonusLevel) {
    eng::Settings::setInt("BonusLevel", 1);
    play(13, 2);
    // Stops at the second angry customer, when two icons are already switched off but no end face
    // is shown yet.
    ASSERT_TRUE(advanceUntil([this] { return cm->angryCustomerCounter == 2; }, 20));
    EXPECT_EQ(gm->angryCustomerUI->child(0)->getComponent<eng::Image>()->sprite, gm->iconAngryCustomer_off);
    EXPECT_EQ(gm->angryCustomerUI->child(1)->getComponent<eng::Image>()->sprite, gm->iconAngryCustomer_off);
    EXPECT_TRUE(gm->gameComplete->shownFace.empty());
    ASSERT_TRUE(advanceUntil([this] { return !gm->gameComplete->shownFace.empty(); }, 20));
    EXPECT_EQ(gm->gameComplete->shownFace, "bonusOver");
    // The counter goes back to zero when the level ends, so it cannot be used afterwards to tell
    // how many left angry.
    EXPECT_EQ(cm->angryCustomerCounter, 0);
}

TEST_F(LevelPlay, ServedHotDogPlateHidesItsBunAtTheMatch) {
    play(9, 2);
    eng::world().advance(10.2);
    ASSERT_TRUE(seated(1)->isWaiting);   // ordered "A1" and "B1"
    FishPlate* plate = nullptr;
    {
        eng::BuildScope b;
        eng::Object* o = eng::newObject("FishPlate");
        plate = o->addComponent<FishPlate>();
        plate->hotdog = eng::newObject("HotDog", o);
        plate->hotdogBase = eng::newObject("HotDogBase", o);
    }
    plate->idOfProduct = "B1";
    gm->clickedOnItemForServing(plate);
    EXPECT_TRUE(plate->isSentToCustomer);
    // No clock time passes between the click and these checks, so the parts are hidden at the
    // match itself and not when the plate lands.
    EXPECT_FALSE(plate->hotdog->activeSelf());
    EXPECT_FALSE(plate->hotdogBase->activeSelf());
}

TEST_F(LevelPlay, ACustomerWhoFailsTheSideTargetIsNeitherPaidNorHappy) {
    // Happy customers is the task; an angry customer is the side target's
    // forbidden event (status 3). Patience of 3 s: a one-dish customer runs out after 1 s.
    const std::string a1 = "{\"Order 1\": \"A1\"}";
    const std::string j = job(fields(0, 0, 2, 0, 3, 0, "", economy->customerAngryStatusNumber), customers(a1, 3));
    // The same job fills both places of the level, and the table must be loaded before play opens
    // the second one.
    ASSERT_TRUE(economy->loadLevelTable("[[[[{\"Time\": 0}]], " + level(j, j) + "]]"));
    play(1, 2);
    ASSERT_EQ(gm->currentTask, 2);
    const int coinsBefore = economy->SET_GET_TOTAL_COINS_OF_GAME();
    // Becomes true when the forbidden event happens, here the first customer turning angry.
    ASSERT_TRUE(advanceUntil([&] { return gm->sideTargetStatus; }, 30));
    eng::world().advance(6);   // a payout's flight would have ended; the failure face is up
    EXPECT_EQ(gm->thumbsUp, 0);
    EXPECT_EQ(achievementManager::instance->data.statistics.customer_likes, 0);
    EXPECT_EQ(achievementManager::instance->data.statistics.angry_customers, 1);
    EXPECT_EQ(gm->currentCoins, 0);
    // The stored total is checked as well as the level's coins, since a payout would raise both.
    EXPECT_EQ(economy->SET_GET_TOTAL_COINS_OF_GAME(), coinsBefore);
    // The bar may have no text for its current value, so the check runs only if there is one.
    if (bar()->targetCurrentText) EXPECT_NE(bar()->targetCurrentText->text, "1");
    EXPECT_EQ(gm->gameComplete->shownFace, "failed");
}

// The holder and manager rules on a small counter: unlock keys per kind,
// the soda tiers, instant cooking, pictures, the gol-gappa ID under
// auto-serve, the lassi glass's taps and the fries portion.
#include <gtest/gtest.h>

#include <string>

#include "foundation/GameConstants.h"
#include "foundation/ItemsEconomy.h"
#include "platform/Settings.h"
#include "serving/HolderManagers.h"
#include "serving/Holders.h"
#include "tests/stations/MakersFixture.h"

using namespace eng;
using makers_test::kFrame;

namespace {

// Drives holders, machines and portions on a small counter and checks how stored keys and power-up
// switches change them. Tests build objects inside a BuildScope, write integers to Settings, call
// upgradeItem or a power-up entry point directly, then read public fields, sprites and prices. The
// settings, the economy singleton and the managers of the base fixture are shared state, so a key
// has to be stored before the call that reads it. Links such as a portion's holder or game manager
// are set by hand where a test depends on them.
class HolderRules : public makers_test::MakersTest {
protected:
    template <class H>
    H* holder(int number) {
        // The scope stays open until the return, so the number and the lock are set before it
        // closes.
        BuildScope b;
        Object* o = newObject(std::string("Holder") + std::to_string(number), counter);
        auto* h = o->addComponent<H>();
        h->unlockedNumber = number;
        h->isLocked = true;
        // Starting as not free means that a later isFree of true comes from the unlock itself,
        // which the table's last column checks.
        h->isFree = false;
        return h;
    }
};

TEST_F(HolderRules, EachKindOpensByItsOwnKeyAndNumber) {
    // The key is written out in full, so a change in how a holder builds its name fails here.
    // `freed` is the isFree expected once the lock is open.
    struct Row {
        const char* kind;
        Holder* holder;
        std::string key;
        bool freed;
    };
    // The number ends each key: naan holder 2 reads UPGRADE_TANDOOR_2, while fries holder 1 ends
    // in Soup1. Fries is the one row that unlocks without becoming free.
    const Row rows[] = {
        {"naan", holder<NanHolder>(2), "UPGRADE_TANDOOR_2", true},
        {"pie", holder<PieHolder>(1), "UPGRADE_PIE_MAKER_1", true},
        {"cake", holder<CakeHolder>(1), "UPGRADED_COINS_UPGRADE_CAKE_MAKER_1", true},
        {"coffee cup", holder<CoffeeHolder>(2), "UNLOCK_COFFEE_CUP_2", true},
        {"gol gappa", holder<GolGappyHolder>(1), "UPGRADE_GOL_GAPPY_MAKER_1", true},
        {"hummus", holder<HummusHolder>(2), "UPGRADE_HUMMUS_MAKING_2", true},
        {"fries", holder<FriesHolder>(1), "UNLOCK_FRIES_PACKET_Soup1", false},
        {"soda", holder<GlassHolder_Soda>(2), "UNLOCK_JUICE_GLASSES_SODA_2", true},
        {"lassi", holder<GlassHolder_Lassi>(1), "UNLOCK_LASSI_GLASSES_1", true},
        {"sugar cane", holder<GlassHolder_SugerCane>(2), "UNLOCK_JUICE_SUGER_CANE_GLASSES_2", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        EXPECT_EQ(r.holder->unlockKeyName(), r.key);
        // This first call runs with no key stored and must leave the lock alone, so the second
        // call's result can be put down to the stored 1.
        r.holder->upgradeItem();
        EXPECT_TRUE(r.holder->isLocked);   // nothing stored yet
        Settings::setInt(r.key, 1);
        r.holder->upgradeItem();
        EXPECT_FALSE(r.holder->isLocked);
        EXPECT_EQ(r.holder->isFree, r.freed);
    }
    // The cake-maker card's own tier does not open a cake holder.
    CakeHolder* cake = holder<CakeHolder>(2);
    // Holder 2 would need the longer key with the UPGRADED_COINS_ prefix, as in the cake row
    // above.
    Settings::setInt("UPGRADE_CAKE_MAKER_2", 1);
    cake->upgradeItem();
    EXPECT_TRUE(cake->isLocked);
}

TEST_F(HolderRules, SodaTiersOpenOneTwoOrThreeMachinesAndAShortListIsLogged) {
    Juicer_Soda* machines[3] = {};
    {
        BuildScope b;
        for (auto*& m : machines) {
            m = soda();
            // All three start locked, so the machines counted by open() are the ones upgradeItem
            // opened.
            m->isLocked = true;
        }
        sodas->headImage = {"head0", "head1", "head2"};
        sodas->upgradeImage = {"sodas0", "sodas1", "sodas2"};
        sodas->head = newObject("Head", counter)->addComponent<Image>();
        sodas->gameObject()->addComponent<Image>();
    }
    auto open = [&] {
        int n = 0;
        for (auto* m : machines) n += !m->isLocked;
        return n;
    };
    // With no tier stored the first machine still opens, and the head shows the picture at index
    // 0.
    sodas->upgradeItem();
    EXPECT_EQ(open(), 1);
    EXPECT_FALSE(machines[0]->isLocked);
    EXPECT_TRUE(machines[0]->isWorking);   // and it pours
    EXPECT_EQ(sodas->head->sprite, "head0");

    Settings::setInt(GameConstants::unlockSodaGlasses + "1", 1);
    sodas->upgradeItem();
    EXPECT_EQ(open(), 2);
    EXPECT_EQ(sodas->head->sprite, "head1");
    EXPECT_EQ(sodas->gameObject()->getComponent<Image>()->sprite, "sodas1");

    // Tier 1 stays stored beside tier 2, and the higher one decides: three machines and the
    // pictures at index 2.
    Settings::setInt(GameConstants::unlockSodaGlasses + "2", 1);
    sodas->upgradeItem();
    EXPECT_EQ(open(), 3);
    EXPECT_EQ(sodas->head->sprite, "head2");

    // A kitchen with two machines: the top tier opens both and reads no further.
    sodas->juicerSoda.pop_back();
    // The local array still points at the third machine, but the manager's list no longer holds
    // it. Tier 2 is still stored, so the upgrade wants three machines and finds two.
    machines[0]->isLocked = machines[1]->isLocked = true;
    sodas->checkMachines();
    sodas->upgradeItem();
    EXPECT_FALSE(machines[0]->isLocked);
    EXPECT_FALSE(machines[1]->isLocked);
    bool logged = false;
    for (auto& l : log.lines()) logged |= l.find("2 soda machines") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(HolderRules, InstantCookingWithoutATandoorStillReachesTheOtherMachines) {
    GolGappyMaker* maker = nullptr;
    Chatti_Lassi* pot = nullptr;
    SugerCaneMachine* cane = nullptr;
    {
        BuildScope b;
        maker = golGappyMaker();
        pot = lassi();
        cane = sugerCane();
    }
    // The case depends on this missing link; with a tandoor present the null path would go
    // untested.
    ASSERT_FALSE(dishes->tandoor);
    dishes->activeInstantCooking();
    EXPECT_TRUE(maker->isInstantCook);
    EXPECT_TRUE(pot->isInstantCook);
    EXPECT_TRUE(cane->isInstantCook);
}

TEST_F(HolderRules, HummusCounterPicksThePictureAndAnyOtherValueShowsTheFirst) {
    HummusMaking* m = nullptr;
    {
        BuildScope b;
        m = hummusMaker();
    }
    auto* bowl = m->hummus()->getComponent<Hummus>();
    // The order matters: 3 comes right after 2, so Hummus0 there shows that the picture is set
    // back and not merely left from the case before.
    const std::pair<int, const char*> cases[] = {{1, "Hummus1"}, {2, "Hummus2"}, {3, "Hummus0"}, {0, "Hummus0"}};
    for (auto [counterValue, picture] : cases) {
        Settings::setInt("hummasUpdateCounter", counterValue);
        bowl->upgradeItem();
        EXPECT_EQ(m->hummus()->getComponent<Image>()->sprite, picture) << counterValue;
    }
}

// A portion placed on a holder under auto-serve carries the catalogue's
// gol-gappa ID, one the levels order.
TEST_F(HolderRules, AutoServedGolGappaCarriesAnIdCustomersOrder) {
    GolGappyMaker* m = nullptr;
    GolGappyHolder* h = nullptr;
    {
        BuildScope b;
        m = golGappyMaker();
        // Holder 0 is opened and freed by hand instead of by a key, then listed with the manager
        // so that the portion has somewhere to go.
        h = holder<GolGappyHolder>(0);
        h->isFree = true;
        h->isLocked = false;
        dishes->golGappyHolders.push_back(h);
    }
    world().frame(kFrame);
    auto* portion = m->golGappy()->getComponent<GolGappy>();
    // A marker ID: a clone starts with its template's value, so the checks below can tell an ID
    // that was assigned from one that was copied.
    portion->idOfProduct = "template";
    portion->gameManager = gm;
    portion->autoServePowerUpisActive();
    Object* clone = instantiate(m->golGappy().get(), m->gameObject());
    clone->setActive(true);
    dishes->placeGolGappyOnPlace(clone);
    // The wait includes the holder's own timeToReach, so the ID is read after the travel time
    // whatever that is set to.
    world().advance(0.2 + h->timeToReach + 0.1);
    EXPECT_EQ(clone->getComponent<GolGappy>()->idOfProduct, "D1_1");
    // A tapped one keeps the template's.
    auto* tapped = instantiate(m->golGappy().get(), m->gameObject())->getComponent<GolGappy>();
    tapped->holder = h;
    tapped->isClickable = true;
    tapped->onTap();
    EXPECT_EQ(tapped->idOfProduct, "template");
}

TEST_F(HolderRules, ALassiGlassTakesTapsWhenSwitchedAndIsNotOfferedTwice) {
    Chatti_Lassi* pot = nullptr;
    GlassHolder_Lassi* h = nullptr;
    {
        BuildScope b;
        pot = lassi();
        h = holder<GlassHolder_Lassi>(0);
    }
    auto* glass = instantiate(pot->glass.get(), counter)->getComponent<Glass_Lassi>();
    glass->indianDishesHolderManager = dishes;
    glass->holder = h;
    glass->autoServePowerUpisActive();
    // The switch turns isClickable off, yet the tap below still sets the ID and the price.
    ASSERT_FALSE(glass->isClickable);
    glass->onTap();
    EXPECT_EQ(glass->idOfProduct, "C1_1");
    EXPECT_EQ(glass->priceOfServingItem, ItemsEconomy::instance->PRICE_OF_LASSI_GLASS());
    // An emptied ID makes a second offer visible: had serveDrinkAuto gone through for a glass
    // already sent, it would no longer be empty.
    glass->idOfProduct.clear();
    glass->isSentToCustomer = true;
    glass->serveDrinkAuto();
    EXPECT_TRUE(glass->idOfProduct.empty());

    // A switched naan takes no tap.
    Tandoor* t = nullptr;
    {
        BuildScope b;
        t = tandoor();
    }
    auto* naan = instantiate(t->nan().get(), counter)->getComponent<Nan>();
    naan->holder = holder<NanHolder>(0);
    naan->autoServePowerUpisActive();
    naan->onTap();
    EXPECT_TRUE(naan->idOfProduct.empty());
}

TEST_F(HolderRules, FriesPacketsSetThePriceTheLastBoughtWinning) {
    // Soup2 is left out, and the gap does not stop Soup3 from counting: the price is 12 and the
    // picture is Fries2.
    Settings::setInt(GameConstants::key(GameConstants::unlockFriesPackets, "Soup1"), 1);
    Settings::setInt(GameConstants::key(GameConstants::unlockFriesPackets, "Soup3"), 1);
    Fryer* f = nullptr;
    {
        BuildScope b;
        f = fryer();
    }
    auto* fries = f->fires()->getComponent<Fries>();
    fries->upgradeItem();
    EXPECT_EQ(ItemsEconomy::instance->PRICE_OF_FRIES(), 12);
    EXPECT_EQ(f->fires()->getComponent<Image>()->sprite, "Fries2");
    // A portion that starts with the served-price packet bought makes fries 15.
    Settings::setInt(GameConstants::key(GameConstants::unlockFriesPackets, GameConstants::coinsUpgraded), 1);
    Object* portion = instantiate(f->fires().get(), counter);
    portion->setActive(true);
    world().frame(kFrame);
    EXPECT_EQ(ItemsEconomy::instance->PRICE_OF_FRIES(), 15);
    // Served, a portion is destroyed even under auto-serve.
    Ref<Object> kept = portion;
    auto* item = portion->getComponent<Fries>();
    item->isAutoServeOn = true;
    item->onServingAction();
    world().frame(kFrame);
    EXPECT_FALSE(kept);
}

} // namespace

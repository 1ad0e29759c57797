// The cutters and mixers in the real kitchens, driven by taps and the
// simulated clock: the onion board's frames and its three portions for the
// carriers, the instant-cook run, taps during a run, the pratha mixer's run
// by tier and the mandi sauce at once; the short scene lists are skipped.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/ItemNames.h"
#include "foundation/SoundManager.h"
#include "kitchen/GameManager.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/Sound.h"
#include "platform/World.h"
#include "serving/CarrierPlates.h"
#include "serving/PlateManager.h"
#include "serving/TimedAddOns.h"
#include "serving/TwoItemPlates.h"
#include "stations/CookingItem.h"
#include "tests/kitchen/KitchenServices.h"

using namespace eng;
namespace N = ItemNames;

namespace {

// Past the map, so no hint of the real table is sent: 170 the poori kitchen,
// 171 the kitchen of the pratha, mandi and shawarma; 125 that kitchen on the
// level that teaches the fries.
constexpr int kPooriLevel = 170;
// This is the highest level the tests open, so levelTable() also uses it as the end of its loop; a
// test on a higher level needs that bound raised.
constexpr int kPrathaLevel = 171;
constexpr int kFriesLevel = 125;

// Builds the table as one outer list holding the levels 0 to 171 in order, so a level's number is
// also its index. Each level holds a single job with one dish and one customer.
std::string levelTable() {
    // On the map the fries level brings the fries board and the fries sweet
    // (kitchen 1's level-unlocked objects 7 and 9), as the shipped table does.
    auto job = [](const char* id, int gp, const char* unlocks = "") {
        return std::string("[{\"Time\": 0, \"Dishes\": 1, \"Thumbs Up\": 0, \"Coins\": 0, \"Key\": 0, "
                           "\"Customer Time\": 300, \"Side Target Number\": 0, \"GP_NO\": ") +
               std::to_string(gp) + ", \"Unlock Items\": [" + unlocks + "], \"Customers\": [{\"Order 1\": \"" + id +
               "\"}]}]";
    };
    std::string s = "[[";
    for (int level = 0; level <= kPrathaLevel; ++level) {
        const char* order = level == kPrathaLevel ? "B2_2" : level == kFriesLevel ? "A3_3" : level == kPooriLevel ? "B2_1" : "A1";
        // The fries and pratha levels share GP_NO 1 and so open the same kitchen, the poori level
        // has 3, and the filler levels have 0 with the order A1.
        const int gp = level == kPrathaLevel || level == kFriesLevel ? 1 : level == kPooriLevel ? 3 : 0;
        // Level 0 adds no comma before its bracket and each later one does, which keeps the joined
        // text valid JSON.
        s += (level ? ", [" : "[") + job(order, gp, level == kFriesLevel ? "7, 9" : "") + "]";
    }
    return s + "]]";
}

// Several tests call SetUp() again inside a loop to get a fresh kitchen per row. Whatever a row
// depends on must therefore be rebuilt there or in open(), and pointers to stations or plates from
// the row before must not be used again.
class TimedAddOns : public krtest::KitchenSceneTest {
protected:
    std::shared_ptr<RecordingSoundBackend> sounds;
    PlateManager* plates = nullptr;

    // The services come first because the economy and the SoundManager instance used below exist
    // only after them. The table must be loaded before open() asks for one of its levels.
    void SetUp() override {
        startServices(11);
        ASSERT_TRUE(economy->loadLevelTable(levelTable()));
        // A new recorder on each call makes played() count from zero again, also when a test
        // repeats SetUp() for its next row.
        sounds = std::make_shared<RecordingSoundBackend>();
        sound::setBackend(sounds);
        SoundManager* sm = SoundManager::_instance.get();
        ASSERT_NE(sm, nullptr);
        // These clip names are the ones the tests pass to played(): "chop" for an ordinary run and
        // "sparkle" for one under instant cook.
        sm->chopping = "chop";
        sm->sparckles = {"sparkle"};
    }
    // The backend is set globally, so the recorder is taken out here and does not stay in place
    // after the test.
    void TearDown() override { sound::setBackend(nullptr); }

    // Must follow SetUp(), which loads the table. It fetches the plate manager anew, since the one
    // from an earlier level belongs to a kitchen that is gone.
    void open(int level) {
        openJob(level, 1);
        ASSERT_NE(gm, nullptr);
        plates = gm->plateManager.get();
        ASSERT_NE(plates, nullptr);
    }

    // Each comparison yields 0 or 1, so the sum is the number of effect events with this clip;
    // events of another kind are not counted.
    int played(const std::string& clip) const {
        int n = 0;
        for (auto& e : sounds->events) n += e.kind == "effect" && e.clip == clip;
        return n;
    }

    // Finds a station by its C++ type, in the vegetables first and then in the sauces, and returns
    // the first match in list order. Empty entries fail the cast and are passed over. The result
    // is null if the level has no such station, so callers assert on it before use.
    template <class S>
    S* stationOf() const {
        for (auto& v : gm->vegitableManager->vegitables)
            if (auto* s = dynamic_cast<S*>(v.get())) return s;
        for (auto& v : gm->sauceManager->sauces)
            if (auto* s = dynamic_cast<S*>(v.get())) return s;
        return nullptr;
    }

    // Locked carriers are in the list too but count only if something lies on them; empty entries
    // are skipped.
    int carriersHolding() const {
        int n = 0;
        for (auto& o : plates->onionPlates) n += o && o->isMainItemPlaced;
        return n;
    }

    // Portions of the board alive in the scene (the board itself not counted).
    int portionsAlive(const AdOn4_2* board) const {
        int n = 0;
        // A portion carries the same component type as its board, so the board is told apart by
        // its pointer. Objects already marked as destroyed are left out, wherever they are in the
        // scene.
        world().forEachObject([&](Object* o) {
            if (auto* p = o->getComponent<AdOn4_2>(); p && p != board && !o->isDestroyed()) ++n;
        });
        return n;
    }

    // The reference points into the live image and changes with it. A test that needs the look
    // from before a run must copy it into a string first.
    const std::string& look(const AddOnStation* s) const { return s->gameObject()->getComponent<Image>()->sprite.name; }

    // A raw item cooked and tapped onto its plate.
    void cookOnto(const char* name) {
        // The first tap on a raw item makes its clone, the clock runs until the clone is cooked,
        // and the second tap sends it to a plate. The loop has no break, so with several active
        // items of the name the last one is used. Callers check the plate's own flags to see that
        // the item arrived.
        CookingItem* raw = nullptr;
        for (auto& item : gm->cookingItemManager->cookingItems)
            if (item && item->nameOfItem == name && item->gameObject()->activeInHierarchy()) raw = item.get();
        ASSERT_NE(raw, nullptr) << name;
        ASSERT_TRUE(world().tap(raw->gameObject()));
        Object* clone = raw->itemClone.get();
        ASSERT_NE(clone, nullptr);
        auto* cooking = clone->getComponent<CookingItem>();
        ASSERT_TRUE(krtest::advanceUntil([&] { return cooking->isCooked; }, 20));
        world().tap(clone);
    }
};

// The names carry the index, so a sprite's name tells which step of a run is showing.
std::vector<Sprite> frames(int n) {
    std::vector<Sprite> out;
    for (int i = 0; i < n; ++i) out.push_back("frame" + std::to_string(i));
    return out;
}

TEST_F(TimedAddOns, TheBoardShowsEachFrameForItsShareOfFiveSecondsThenHandsOutThePortions) {
    struct Row { int frames; double frameTime; };
    for (const Row& r : {Row{5, 1.0}, Row{4, 1.25}}) {
        SCOPED_TRACE(r.frames);
        // The framework has already run this once before the body; calling it again gives each row
        // its own kitchen, with empty carriers and no sounds recorded.
        SetUp();
        open(kPooriLevel);
        auto* board = stationOf<AdOn4_2>();
        ASSERT_NE(board, nullptr);
        board->cutAnimation = frames(r.frames);
        const std::string idle = board->ImageForTable.name;
        ASSERT_FALSE(idle.empty());

        ASSERT_TRUE(world().tap(board->gameObject()));
        EXPECT_TRUE(board->isCutting);
        EXPECT_EQ(look(board), "frame0");
        EXPECT_EQ(played("chop"), 1);
        EXPECT_EQ(played("sparkle"), 0);
        double t = 0;
        for (int k = 0; k < r.frames; ++k) {
            // Looking in the middle of a frame's share keeps clear of the moments when pictures
            // change. Five frames are read at 0.5, 1.5 up to 4.5 s, four frames at 0.625, 1.875,
            // 3.125 and 4.375 s.
            const double mid = (k + 0.5) * r.frameTime;
            world().advance(mid - t);
            t = mid;
            EXPECT_EQ(look(board), "frame" + std::to_string(k)) << "at " << t << " s";
        }
        // Moves to 4.9 s whatever the last sample was: 0.4 s on from 4.5, or 0.525 s on from
        // 4.375. The next step reaches 5.1 s, so the end of the run lies between the two checks.
        world().advance(CuttingStation::kRunSeconds - 0.1 - t);
        EXPECT_EQ(carriersHolding(), 0);
        EXPECT_TRUE(board->isCutting);
        world().advance(0.2);
        EXPECT_EQ(carriersHolding(), 1);   // the one open carrier
        EXPECT_FALSE(board->isCutting);
        EXPECT_EQ(look(board), idle);
        // The portion on the carrier looks cut and is the board's add-on.
        Object* portion = plates->onionPlates[0]->onionInPlate.get();
        ASSERT_NE(portion, nullptr);
        EXPECT_EQ(portion->getComponent<Image>()->sprite, board->onionInPlate);
        EXPECT_EQ(portion->getComponent<AdOn4_2>()->nameOfItem, N::PooriSalad);
        EXPECT_EQ(portion->getComponent<AdOn4_2>()->priceOfItem, board->priceOfItem);
    }
}

TEST_F(TimedAddOns, UnderInstantCookEveryFrameTakesOneEngineFrameAndTheSparklePlays) {
    open(kPooriLevel);
    auto* board = stationOf<AdOn4_2>();
    ASSERT_NE(board, nullptr);
    const int n = static_cast<int>(board->cutAnimation.size());
    // With a single frame the runFrames(n - 1) below would run nothing, and the check for no early
    // portion would prove little.
    ASSERT_GT(n, 1);
    gm->activePowerUp(2);
    EXPECT_TRUE(board->isInstantCookOn);
    ASSERT_TRUE(world().tap(board->gameObject()));
    EXPECT_EQ(played("sparkle"), 1);
    EXPECT_EQ(played("chop"), 0);
    // With five frames, four engine frames must still leave the carriers empty and the fifth must
    // fill one, which pins the run to exactly one engine frame per picture.
    world().runFrames(n - 1);
    EXPECT_EQ(carriersHolding(), 0);
    world().runFrames(1);
    EXPECT_EQ(carriersHolding(), 1);
    EXPECT_FALSE(board->isCutting);
}

TEST_F(TimedAddOns, TapsDuringARunAreIgnoredAndTwoFreeCarriersTakeTwoOfTheThreePortions) {
    Settings::setInt("UNLOCK_PLATE_ONION_1", 1);   // a second carrier was bought
    open(kPooriLevel);
    auto* board = stationOf<AdOn4_2>();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(world().tap(board->gameObject()));
    world().advance(2);
    world().tap(board->gameObject());
    world().advance(2);
    world().tap(board->gameObject());
    EXPECT_EQ(played("chop"), 1);
    // The clock is now at 5.2 s from the first tap. Had the taps at 2 s or 4 s restarted the run,
    // it would still be going and the carriers would be empty.
    world().advance(1.2);
    EXPECT_EQ(carriersHolding(), 2);
    EXPECT_FALSE(plates->onionPlates[2]->isMainItemPlaced);
    EXPECT_EQ(portionsAlive(board), 2);   // the third had no carrier

    // The first tap after the portions starts a new five-second run; with
    // every open carrier full its portions are all destroyed.
    ASSERT_TRUE(world().tap(board->gameObject()));
    EXPECT_TRUE(board->isCutting);
    // Checks at 4.8 s and 5.2 s of the second run show that it takes the full time again, though
    // no carrier is free.
    world().advance(4.8);
    EXPECT_TRUE(board->isCutting);
    world().advance(0.4);
    EXPECT_FALSE(board->isCutting);
    EXPECT_EQ(played("chop"), 2);
    EXPECT_EQ(portionsAlive(board), 2);
}

TEST_F(TimedAddOns, TheCarriersGoWithALockedBoardAndComeOutOnItsFirstUnlockedSetUp) {
    open(kPooriLevel);
    auto* board = stationOf<AdOn4_2>();
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->onionPlatesForUnlock.size(), 3u);
    const std::string name = board->gameObject()->name;
    // With the default unlock off, the stored key under the object's name decides. That is why the
    // name is read from the board and not written out here.
    board->byDefaultUnlock = false;
    Settings::deleteKey("UnlockItemWithName_" + name + "Particles");
    board->DoActiveItems();
    EXPECT_FALSE(board->gameObject()->activeSelf());
    for (auto& p : board->onionPlatesForUnlock) EXPECT_FALSE(p->activeSelf());

    Settings::setInt("UnlockItemWithName_" + name, 1);
    board->DoActiveItems();
    EXPECT_TRUE(board->gameObject()->activeSelf());
    for (auto& p : board->onionPlatesForUnlock) EXPECT_TRUE(p->activeSelf());
    // Later set-ups leave them as they are.
    board->onionPlatesForUnlock[2]->setActive(false);
    // The third carrier was hidden by hand as a probe: if every unlocked set-up showed the
    // carriers, this call would bring it back.
    board->DoActiveItems();
    EXPECT_FALSE(board->onionPlatesForUnlock[2]->activeSelf());
}

TEST_F(TimedAddOns, TheFriesBoardCutsOnItsSecondChildAndTeachesTheFriesOnItsLevel) {
    struct Row { int level; bool taught; };
    for (const Row& r : {Row{kFriesLevel, true}, Row{kPrathaLevel, false}}) {
        SCOPED_TRACE(r.level);
        SetUp();
        open(r.level);
        auto* board = stationOf<AdOn4_5>();
        ASSERT_NE(board, nullptr);
        ASSERT_GE(board->gameObject()->childCount(), 2);
        Image* frame = board->gameObject()->child(1)->getComponent<Image>();
        board->cutAnimation = frames(5);
        const std::string own = look(board);
        ASSERT_TRUE(world().tap(board->gameObject()));
        // With five frames of one second each, 2.5 s is the middle of the third, so frame2 must be
        // showing on the child's image.
        world().advance(2.5);
        EXPECT_EQ(frame->sprite.name, "frame2");
        EXPECT_EQ(look(board), own);   // the station's own picture stays
        world().advance(2.7);
        ASSERT_EQ(plates->friesPlates.size(), 3u);
        FriesPlate* carrier = plates->friesPlates[0].get();
        ASSERT_TRUE(carrier->isMainItemPlaced);
        // A portion leaves the frame holder behind.
        Object* portion = carrier->onionInPlate.get();
        ASSERT_NE(portion, nullptr);
        EXPECT_EQ(portion->childCount(), 1);
        EXPECT_EQ(portion->getComponent<Image>()->sprite, board->onionInPlate);
        // The first row stores this flag as 1, so the second row's 0 also relies on SetUp()
        // starting from fresh settings.
        EXPECT_EQ(Settings::getInt("isShawarmaFriesTutorialPlayed", 0), r.taught ? 1 : 0);
    }
}

TEST_F(TimedAddOns, AFryingPanBurnsForTheWholeRunAndShowsNoFrames) {
    open(kPrathaLevel);
    auto* pan = stationOf<AdOn4_5>();
    ASSERT_NE(pan, nullptr);
    Image* frame = pan->gameObject()->child(1)->getComponent<Image>();
    const std::string before = frame->sprite.name;
    // The effect is put beside the pan, not under it, so the pan's children keep their places and
    // child(1) is still the frame holder. It starts inactive so that the tap is what turns it on.
    Object* burning = newObject("Burning", pan->gameObject()->parent());
    burning->setActive(false);
    pan->IsFriesFrayPan = true;
    pan->BurningParticle = burning;
    ASSERT_TRUE(world().tap(pan->gameObject()));
    EXPECT_TRUE(burning->activeSelf());
    world().advance(4.8);
    EXPECT_TRUE(burning->activeSelf());
    EXPECT_EQ(frame->sprite.name, before);
    world().advance(0.4);
    EXPECT_FALSE(pan->isCutting);
    EXPECT_FALSE(burning->activeSelf());
    EXPECT_EQ(frame->sprite.name, before);
    EXPECT_TRUE(plates->friesPlates[0]->isMainItemPlaced);

    // A pan without its effect and a board without its frame holder are
    // logged at set-up; their runs still give their portions.
    eng::destroy(burning);
    eng::destroy(pan->gameObject()->child(1));
    {
        LogCapture log;
        gm->vegitableManager->upgradeVegitable();
        EXPECT_TRUE(log.contains("a frying pan without its burning effect"));
        // The same station now counts as a board, so the next set-up looks for the frame holder
        // destroyed above and not for the burning effect.
        pan->IsFriesFrayPan = false;
        gm->vegitableManager->upgradeVegitable();
        EXPECT_TRUE(log.contains("no second child for the frames"));
    }
    ASSERT_TRUE(world().tap(pan->gameObject()));
    world().advance(5.2);
    EXPECT_FALSE(pan->isCutting);
}

TEST_F(TimedAddOns, ShortFrameListsAreLoggedAtSetUpAndNeverReadPastTheirEnd) {
    open(kPooriLevel);
    auto* board = stationOf<AdOn4_2>();
    ASSERT_NE(board, nullptr);
    // Copied before the second set-up, to show afterwards which frames were kept from the first
    // one.
    const std::vector<Sprite> before = board->cutAnimation;
    ASSERT_EQ(before.size(), 5u);
    board->cutAnimation1 = {"short0", "short1"};
    board->onionCutInPlate.clear();
    {
        LogCapture log;
        gm->vegitableManager->upgradeVegitable();
        EXPECT_TRUE(log.contains("has 2 of 5 frames"));
        EXPECT_TRUE(log.contains("no portion look"));
    }
    // The two short frames replace the first two entries and the tail keeps its old pictures, so
    // the run still has five frames to step through.
    ASSERT_EQ(board->cutAnimation.size(), 5u);
    EXPECT_EQ(board->cutAnimation[0].name, "short0");
    EXPECT_EQ(board->cutAnimation[1].name, "short1");
    EXPECT_EQ(board->cutAnimation[4], before[4]);
    // An empty run list: no frame, no wait, the portions at once.
    board->cutAnimation.clear();
    ASSERT_TRUE(world().tap(board->gameObject()));
    // The clock has not moved since the tap, so the whole run took place within it.
    EXPECT_FALSE(board->isCutting);
    EXPECT_EQ(carriersHolding(), 1);
}

TEST_F(TimedAddOns, ThePrathaMixerRunsByTierAndTheMandiSauceComesOnTheTap) {
    struct Row {
        const char* name;
        const char* tierKey;   // stored as 1 before the level, or none
        bool instant;
        double seconds;        // from the tap to the sauce on the plate
    };
    const Row rows[] = {
        {"tier 0", nullptr, false, 2.0},
        {"tier 1", "UNLOCK_PRATHA_SAUCE_1", false, 1.0},
        {"tier 2", "UNLOCK_PRATHA_SAUCE_2", false, 1.0},
        {"instant cook", nullptr, true, 0.0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        SetUp();
        if (r.tierKey) Settings::setInt(r.tierKey, 1);
        Settings::setInt("UNLOCK_PLATE_PRATHA_1", 1);   // a second plate for a second run
        open(kPrathaLevel);
        auto* mixerStation = stationOf<AdOn4_3>();
        ASSERT_NE(mixerStation, nullptr);
        ASSERT_NE(mixerStation->mixer.get(), nullptr);
        // Read before the power-up is switched on, so the instant row still sees the 2.0 of tier
        // 0.
        EXPECT_FLOAT_EQ(mixerStation->time, r.seconds > 0 ? static_cast<float>(r.seconds) : 2.0f);
        if (r.instant) gm->activePowerUp(2);

        // Twice: under instant cook the second run takes no time either.
        for (int run = 0; run < (r.instant ? 2 : 1); ++run) {
            // The sauce is taken only when both the pratha and the kebab lie on the plate, so both
            // are cooked before the mixer is tapped.
            cookOnto(N::Paratha);
            cookOnto(N::Kebab);
            PrathaPlate* plate = plates->prathaPlates[static_cast<size_t>(run)].get();
            ASSERT_TRUE(plate->isKababPlaced);
            const size_t had = plate->orderNames.size();
            ASSERT_TRUE(world().tap(mixerStation->gameObject()));
            EXPECT_TRUE(mixerStation->isMixing);
            EXPECT_TRUE(mixerStation->mixer->activeSelf());
            world().tap(mixerStation->gameObject());   // ignored while it mixes
            int framesTaken = 0;
            // The callback counts one simulated frame per step at 60 to the second, so 120 steps
            // read as 2.0 s. Waiting for the list to grow stops the count on the frame the sauce
            // lands.
            ASSERT_TRUE(krtest::advanceUntil([&] { return plate->orderNames.size() > had; }, 3,
                                             [&] { ++framesTaken; }));
            const double took = framesTaken / 60.0;
            if (r.seconds > 0) EXPECT_NEAR(took, r.seconds, 0.1);
            else EXPECT_LE(framesTaken, 3);
            EXPECT_EQ(plate->orderNames.size(), had + 1);   // one sauce for the two taps
            EXPECT_EQ(plate->orderNames.back(), N::ParathaSauce);
            EXPECT_FALSE(mixerStation->isMixing);
            EXPECT_FALSE(mixerStation->mixer->activeSelf());
            // The mix must leave the station's picture fully opaque and the sauce overlay fully
            // transparent, ready for the next tap.
            EXPECT_FLOAT_EQ(mixerStation->gameObject()->getComponent<Image>()->color.a, 1.0f);
            EXPECT_FLOAT_EQ(mixerStation->mixSauce->color.a, 0.0f);
        }
        EXPECT_EQ(played(r.instant ? "sparkle" : "chop"), r.instant ? 2 : 1);
    }

    // The mandi sauce station clones on the tap itself.
    SetUp();
    open(kPrathaLevel);
    cookOnto(N::MandiRice);
    cookOnto(N::MandiMeat);
    MandiPlate* mandi = plates->mandiPlates[0].get();
    ASSERT_TRUE(mandi->isMeatPlaced);
    auto* mandiSauce = stationOf<AdOn4_4>();
    ASSERT_NE(mandiSauce, nullptr);
    // No time passes between this tap and the checks, so the sauce must already be on the plate
    // when the tap returns.
    ASSERT_TRUE(world().tap(mandiSauce->gameObject()));
    EXPECT_EQ(mandi->orderNames.back(), N::MandiSauce);
    EXPECT_FALSE(mandiSauce->isMixing);
}

} // namespace

/*
 * Runs SoundManager against a recording backend and in-memory settings, so what would have been
 * heard can be read back as events. The fixture builds one manager with known clip names, and a
 * scripted random source decides which clip a random choice takes. The tests call the sound
 * methods directly or through SoundManager::play, then compare recorded effects, current music and
 * the number of draws. The registered manager, the backend and the random source outlive a single
 * test, so SetUp installs them afresh and TearDown clears them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/GameConstants.h"
#include "foundation/SoundManager.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/Sound.h"
#include "platform/World.h"

namespace {

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::world().reset();
        eng::Settings::openInMemory();
        rec = std::make_shared<eng::RecordingSoundBackend>();
        eng::sound::setBackend(rec);
        // A manager left registered here would make the one built next a later copy, and later
        // copies are destroyed.
        SoundManager::_instance = nullptr;
        sm = makeManager("Sound");
        eng::random::setSource([this](int lo, int hi) {
            ++draws;
            lastRange = {lo, hi};
            // Falls back to lo when nextDraw does not fit the range: nextDraw 2 gives 2 for the
            // range 0 to 3, but 0 for the range 0 to 1.
            return nextDraw < hi ? nextDraw : lo;
        });
    }
    void TearDown() override {
        // The source captures this fixture by pointer, so it has to go before the fixture does.
        eng::random::setSource({});
        eng::world().reset();
        SoundManager::_instance = nullptr;
        eng::sound::setBackend(nullptr);
    }

    SoundManager* makeManager(const char* name) {
        // The scope stays open until the return, so the sources and clips are in place before it
        // closes. Clip fields not filled below stay empty, which MissingClipsPlayNothing relies
        // on.
        eng::BuildScope b;
        eng::Object* o = eng::newObject(name);
        auto* m = o->addComponent<SoundManager>();
        m->soundAudioSource = o->addComponent<eng::EffectsSource>();
        m->musicAudioSource = o->addComponent<eng::MusicSource>();
        m->buttons = {"button0", "button1", "button2"};
        m->popUp = {"pop0", "pop1", "pop2"};
        m->coinsAdd = {"coin0", "coin1", "coin2"};
        m->levelComplete = {"win0", "win1"};
        m->sparckles = {"sparkle"};
        m->itemTap = "tap";
        m->wafleSound = "waffle";
        m->microWaveSound = "microwave";
        m->coinsCount = "count";
        m->mainMenuMusic = "menuTheme";
        m->levelSelectionMusic = "mapTheme";
        return m;
    }

    // Keeps the recorded order and drops events of other kinds, so music does not disturb the
    // counts.
    std::vector<eng::RecordingSoundBackend::Event> effects() const {
        std::vector<eng::RecordingSoundBackend::Event> out;
        for (auto& e : rec->events) if (e.kind == "effect") out.push_back(e);
        return out;
    }

    std::shared_ptr<eng::RecordingSoundBackend> rec;
    SoundManager* sm = nullptr;
    int draws = 0;
    int nextDraw = 0;
    std::pair<int, int> lastRange{0, 0};
};

} // namespace

TEST_F(SoundManagerTest, FirstRunHearsEffectsAndMusic) {
    sm->itemTapSound(1);
    sm->changeTrack(sm->mainMenuMusic);
    ASSERT_EQ(effects().size(), 1u);
    EXPECT_EQ(effects()[0].clip, "tap");
    EXPECT_EQ(rec->music, "menuTheme");
}

TEST_F(SoundManagerTest, OnlyExactlyOneSwitchesEffectsOn) {
    struct Case { std::optional<int> stored; bool plays; };
    // An absent key counts as on, while a stored number other than 1 counts as off, 2 and -1
    // included.
    const std::vector<Case> cases = {{std::nullopt, true}, {1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& c : cases) {
        rec->events.clear();
        draws = 0;
        if (c.stored) eng::Settings::setInt(GameConstants::soundStatus, *c.stored);
        else eng::Settings::deleteKey(GameConstants::soundStatus);
        // Of these three calls just buttonSound draws a number; the other two use fixed clips.
        // That makes three effects but one draw.
        sm->buttonSound(1);
        sm->loadOrderSound(1);
        sm->itemTapSound(1);
        EXPECT_EQ(effects().size(), c.plays ? 3u : 0u) << "stored " << c.stored.value_or(99);
        EXPECT_EQ(draws, c.plays ? 1 : 0) << "no number drawn while silent";
    }
}

TEST_F(SoundManagerTest, ClipsArePickedByTheirRule) {
    nextDraw = 2;
    sm->buttonSound(1);
    EXPECT_EQ(lastRange, std::make_pair(0, 3));   // upper bound excluded
    // Stays 1 for the rest of the test. popUp has three clips, so 1 picks "pop1"; sparckles has
    // one, so 1 is out of range, the source returns 0 and "sparkle" plays.
    nextDraw = 1;
    sm->popUpSound(1);
    sm->loadOrderSound(1);            // always the first pop-up clip
    sm->coinsCollectRewardSound(1);   // coinsAdd[2]
    sm->collectReward(1);             // levelComplete[1]
    sm->sparckleSound(1);
    sm->wafleMachineSound(1);
    sm->microWaveMachineSound(0.5f);
    sm->coinsCountSound(0.5f);
    std::vector<std::string> clips;
    for (auto& e : effects()) clips.push_back(e.clip);
    EXPECT_EQ(clips, (std::vector<std::string>{"button2", "pop1", "pop0", "coin2", "win1", "sparkle", "waffle",
                                               "microwave", "count"}));
    EXPECT_EQ(draws, 3);              // buttons, popUp, sparckles
    EXPECT_FLOAT_EQ(effects().back().volume, 0.5f);
}

// No setting is stored, so effects are on and the silence comes from the clips alone.
TEST_F(SoundManagerTest, MissingClipsPlayNothing) {
    sm->maleHappySound(1);     // empty list
    sm->grinderSound(1);       // empty single clip
    sm->levelComplete = {"only"};
    // The fixed clip is levelComplete[1], and a list of one entry ends at index 0.
    sm->collectReward(1);      // list too short for its fixed clip
    EXPECT_TRUE(effects().empty());
}

TEST_F(SoundManagerTest, MusicSwitchGatesPlayButNotTrackChangeOrStop) {
    eng::Settings::setInt(GameConstants::musicStatus, 0);
    // With music off the source still takes the new clip, which is why playMusic below can start
    // "mapTheme" without being given a name.
    sm->changeTrack(sm->levelSelectionMusic);
    EXPECT_EQ(rec->music, "");
    EXPECT_EQ(sm->musicAudioSource->clip, "mapTheme");

    eng::Settings::setInt(GameConstants::musicStatus, 1);
    sm->playMusic();
    EXPECT_EQ(rec->music, "mapTheme");

    eng::Settings::setInt(GameConstants::musicStatus, 0);
    // Stopping has to work with the switch at 0, or music already playing could not be silenced
    // after the switch was turned off.
    sm->stopMusic();
    EXPECT_EQ(rec->music, "");
    EXPECT_FALSE(sm->musicAudioSource->isPlaying());
}

TEST_F(SoundManagerTest, TrackVolumeFollowsTheClipName) {
    sm->changeTrack("musicAudioSource");
    EXPECT_FLOAT_EQ(sm->musicAudioSource->volume, 0.7f);
    // A second track is needed to show that the volume is set again on each change and the 0.7
    // does not stick.
    sm->changeTrack("kitchen0");
    EXPECT_FLOAT_EQ(sm->musicAudioSource->volume, 1.0f);
    EXPECT_EQ(rec->music, "kitchen0");
}

TEST_F(SoundManagerTest, FirstManagerWinsAcrossCopies) {
    // SetUp has already registered sm, so this one comes second and is the one to go.
    SoundManager* copy = makeManager("Sound (copy)");
    EXPECT_EQ(SoundManager::_instance.get(), sm);
    EXPECT_TRUE(copy->gameObject()->isDestroyed());
}

TEST_F(SoundManagerTest, PlayGoesThroughTheRegisteredManagerAndIsSilentWithoutOne) {
    // No volume is passed here, and the event is expected at 1.0.
    SoundManager::play(&SoundManager::itemTapSound);
    SoundManager::play(&SoundManager::coinsCountSound, 0.5f);
    ASSERT_EQ(effects().size(), 2u);
    EXPECT_EQ(effects()[0].clip, "tap");
    EXPECT_FLOAT_EQ(effects()[0].volume, 1.0f);
    EXPECT_FLOAT_EQ(effects()[1].volume, 0.5f);

    eng::destroy(sm->gameObject());
    // A frame runs between the destroy call and the check that _instance tests false. sm must not
    // be used from here on.
    eng::world().runFrames(1);
    ASSERT_FALSE(SoundManager::_instance);
    SoundManager::play(&SoundManager::itemTapSound);
    // Still the two effects from the start of the test; the last play added none.
    EXPECT_EQ(effects().size(), 2u);
}

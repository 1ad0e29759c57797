// Effect and music sources over the recording backend.
#include <gtest/gtest.h>

#include "platform/Sound.h"
#include "platform/World.h"

using namespace eng;

namespace {

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        world().reset();
        // A new recorder for each test, so event counts start at zero.
        sound::setBackend(std::make_shared<RecordingSoundBackend>());
        // Not owned: the pointer is good only until the next setBackend.
        rec = sound::recording();
    }
    RecordingSoundBackend* rec = nullptr;
};

} // namespace

TEST_F(SoundTest, EffectsOverlapAtTheSourceVolume) {
    EffectsSource* fx = nullptr;
    {
        BuildScope b;
        fx = newObject("sound")->addComponent<EffectsSource>();
    }
    fx->volume = 0.5f;
    world().setTimeScale(0);  // sound ignores the game clock
    fx->playOneShot("coin", 1.0f);
    fx->playOneShot("coin", 0.4f);
    // An empty clip name leaves no event, so the list holds two effects and the stop.
    fx->playOneShot("", 1.0f);
    fx->stop();
    ASSERT_EQ(rec->events.size(), 3u);
    EXPECT_EQ(rec->count("effect"), 2);
    EXPECT_FLOAT_EQ(rec->events[0].volume, 0.5f);
    // Source volume times shot volume: 0.5 * 0.4 = 0.2.
    EXPECT_FLOAT_EQ(rec->events[1].volume, 0.2f);
    EXPECT_EQ(rec->events[2].kind, "stopEffects");
}

TEST_F(SoundTest, OneMusicChannelSharedBySources) {
    MusicSource *a = nullptr, *b = nullptr;
    Object* bObj = nullptr;
    {
        BuildScope s;
        a = newObject("a")->addComponent<MusicSource>();
        bObj = newObject("b");
        b = bObj->addComponent<MusicSource>();
    }
    a->clip = "menu";
    a->play();
    EXPECT_TRUE(a->isPlaying());
    EXPECT_EQ(rec->music, "menu");

    b->clip = "kitchen";
    b->volume = 0.7f;
    b->play();
    // Starting b takes the channel from a without a stopMusic event, so the single one counted
    // below comes from destroying b.
    EXPECT_FALSE(a->isPlaying());
    EXPECT_TRUE(b->isPlaying());
    EXPECT_FLOAT_EQ(rec->events.back().volume, 0.7f);
    a->stop();  // not its music any more
    EXPECT_EQ(rec->music, "kitchen");

    // Destroying the source that is playing ends its music, checked once a frame has run.
    destroy(bObj);
    world().runFrames(1);
    EXPECT_EQ(rec->music, "");
    EXPECT_EQ(rec->count("stopMusic"), 1);

    a->clip = "";
    a->play();
    EXPECT_FALSE(a->isPlaying());
    // Still the two starts by a and b; the empty clip started nothing.
    EXPECT_EQ(rec->count("music"), 2);
}

TEST_F(SoundTest, DefaultBackendRecords) {
    sound::setBackend(nullptr);
    ASSERT_NE(sound::recording(), nullptr);
    // A backend that is not a recorder, for which recording() must give null.
    struct Silent : SoundBackend {
        void playOnce(const std::string&, float) override {}
        void stopEffects() override {}
        void playMusic(const std::string&, bool, float) override {}
        void stopMusic() override {}
        void setMusicVolume(float) override {}
    };
    sound::setBackend(std::make_shared<Silent>());
    EXPECT_EQ(sound::recording(), nullptr);
    // Puts the default recorder back so that the silent backend does not stay installed.
    sound::setBackend(nullptr);
}

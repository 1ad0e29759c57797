// A sound device that opens while the game already runs: nothing asked of it
// before is lost or reordered, nothing after waits.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include "platform/OpeningSound.h"

using namespace eng;

namespace {

// Polls like the frame loop until the device is taken over.
void pollUntilOpen(OpeningSound& s) {
    for (int i = 0; i < 2000 && s.opening(); ++i) {
        s.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST(OpeningSound, CallsBeforeTheDeviceOpensArePlayedInOrderOnceItOpens) {
    auto device = std::make_shared<RecordingSoundBackend>();
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    OpeningSound s([device, released]() -> std::shared_ptr<SoundBackend> {
        released.wait();   // the device is slow to answer
        return device;
    });
    s.playMusic("kitchen", true, 0.8f);
    s.playOnce("pop", 1);
    s.stopEffects();
    s.playOnce("coin", 0.5f);
    s.poll();
    EXPECT_TRUE(s.opening());
    EXPECT_TRUE(device->events.empty());

    release.set_value();
    pollUntilOpen(s);
    ASSERT_FALSE(s.opening());
    ASSERT_EQ(device->events.size(), 4u);
    EXPECT_EQ(device->events[0].kind, "music");
    EXPECT_EQ(device->events[0].clip, "kitchen");
    EXPECT_FLOAT_EQ(device->events[0].volume, 0.8f);
    EXPECT_EQ(device->events[1].clip, "pop");
    EXPECT_EQ(device->events[2].kind, "stopEffects");
    EXPECT_EQ(device->events[3].clip, "coin");
    EXPECT_EQ(device->music, "kitchen");

    // From now on straight through.
    s.stopMusic();
    EXPECT_EQ(device->music, "");
    EXPECT_EQ(device->events.size(), 5u);
}

TEST(OpeningSound, NoDeviceMeansSilenceAndAnEndWhileOpeningWaitsForTheWorker) {
    {
        OpeningSound s([]() -> std::shared_ptr<SoundBackend> { return nullptr; });
        s.playOnce("pop", 1);
        pollUntilOpen(s);
        EXPECT_FALSE(s.opening());
        s.playMusic("kitchen", true, 1);   // dropped, no crash
    }
    // Destroyed before the worker answers: it is waited for, not left running.
    auto device = std::make_shared<RecordingSoundBackend>();
    {
        OpeningSound s([device]() -> std::shared_ptr<SoundBackend> {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            return device;
        });
        s.playOnce("pop", 1);
    }
    EXPECT_TRUE(device->events.empty());
    EXPECT_EQ(device.use_count(), 1);
}

} // namespace

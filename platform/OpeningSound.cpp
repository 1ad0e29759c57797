/*
 * Opens the device on a worker thread that writes only device_ and opened_, while the sound
 * methods go through call(), which queues them until poll() has joined the worker.
 */
#include "platform/OpeningSound.h"

namespace eng {

OpeningSound::OpeningSound(Opener open) {
    opener_ = std::thread([this, open = std::move(open)] {
        // The release store below publishes this plain pointer to the acquire load in poll(), so
        // the two must stay in this order.
        device_ = open ? open() : nullptr;
        opened_.store(true, std::memory_order_release);
    });
}

OpeningSound::~OpeningSound() {
    // The worker writes through this, so destruction waits for a slow open to end.
    if (opener_.joinable()) opener_.join();
}

void OpeningSound::poll() {
    if (handedOver_ || !opened_.load(std::memory_order_acquire)) return;
    opener_.join();
    handedOver_ = true;
    auto waiting = std::move(waiting_);
    waiting_.clear();
    if (device_) for (auto& fn : waiting) fn(*device_);
}

void OpeningSound::call(std::function<void(SoundBackend&)> fn) {
    // Polling first plays the older queued calls before this one.
    poll();
    if (!handedOver_) waiting_.push_back(std::move(fn));
    else if (device_) fn(*device_);
}

void OpeningSound::playOnce(const std::string& clip, float volume) {
    call([clip, volume](SoundBackend& b) { b.playOnce(clip, volume); });
}
void OpeningSound::stopEffects() { call([](SoundBackend& b) { b.stopEffects(); }); }
void OpeningSound::playMusic(const std::string& clip, bool loop, float volume) {
    call([clip, loop, volume](SoundBackend& b) { b.playMusic(clip, loop, volume); });
}
void OpeningSound::stopMusic() { call([](SoundBackend& b) { b.stopMusic(); }); }
void OpeningSound::setMusicVolume(float v) { call([v](SoundBackend& b) { b.setMusicVolume(v); }); }

} // namespace eng

#pragma once
// A sound backend whose device opens on a worker thread, so the first frame
// does not wait for it. Calls made before it is open are kept and played, in
// order, by the first poll() after it opened; with no device they are dropped.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/Sound.h"

namespace eng {

class OpeningSound : public SoundBackend {
public:
    // `open` runs on the worker thread; null means no device (silence).
    using Opener = std::function<std::shared_ptr<SoundBackend>()>;
    explicit OpeningSound(Opener open);
    ~OpeningSound() override;
    OpeningSound(const OpeningSound&) = delete;
    OpeningSound& operator=(const OpeningSound&) = delete;

    // Main thread, once per frame: takes the device over once it is open.
    void poll();
    bool opening() const { return !handedOver_; }

    void playOnce(const std::string& clip, float volume) override;
    void stopEffects() override;
    void playMusic(const std::string& clip, bool loop, float volume) override;
    void stopMusic() override;
    void setMusicVolume(float v) override;

private:
    void call(std::function<void(SoundBackend&)> fn);

    std::shared_ptr<SoundBackend> device_;   // written by the worker before opened_
    std::atomic<bool> opened_{false};
    std::thread opener_;
    bool handedOver_ = false;
    std::vector<std::function<void(SoundBackend&)>> waiting_;
};

} // namespace eng

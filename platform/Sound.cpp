/*
 * Routes sound requests from game objects to one shared backend, which is a recording one until
 * another is set. Effects go straight through, while music sources compete for a single channel
 * whose holder is kept in a static pointer.
 */
#include "platform/Sound.h"

#include "platform/Log.h"

namespace eng {
namespace sound {
namespace {
std::shared_ptr<SoundBackend>& slot() {
    static std::shared_ptr<SoundBackend> b;
    return b;
}
} // namespace

void setBackend(std::shared_ptr<SoundBackend> b) { slot() = std::move(b); }

SoundBackend& backend() {
    if (!slot()) slot() = std::make_shared<RecordingSoundBackend>();
    return *slot();
}

RecordingSoundBackend* recording() { return dynamic_cast<RecordingSoundBackend*>(&backend()); }
} // namespace sound

void EffectsSource::playOneShot(const std::string& clip, float vol) {
    if (clip.empty()) {
        log::debug("sound: one-shot without a clip on ", gameObject() ? gameObject()->name : std::string("?"));
        return;
    }
    // The two volumes multiply: 0.5 on the source and 0.8 here play at 0.4.
    sound::backend().playOnce(clip, volume * vol);
}

void EffectsSource::stop() { sound::backend().stopEffects(); }

void MusicSource::play() {
    if (clip.empty()) {
        stop();
        return;
    }
    sound::backend().playMusic(clip, loop, volume);
    playing_ = true;
    current_ = this;
}

void MusicSource::stop() {
    // A source that has lost the channel must not silence its successor, so it only clears its own
    // flag.
    if (current_ == this) {
        sound::backend().stopMusic();
        current_ = nullptr;
    }
    playing_ = false;
}

void MusicSource::setVolume(float v) {
    volume = v;
    if (isPlaying()) sound::backend().setMusicVolume(v);
}

void MusicSource::onDisable() { stop(); }

void MusicSource::onDestroy() { stop(); }

} // namespace eng

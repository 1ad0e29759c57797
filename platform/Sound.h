#pragma once
// Sound sources over a backend: a recording backend for tests and headless runs;
// the desktop front end installs a real one. Clips are named.
#include <memory>
#include <string>
#include <vector>

#include "platform/World.h"

namespace eng {

class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    virtual void playOnce(const std::string& clip, float volume) = 0;
    virtual void stopEffects() = 0;
    virtual void playMusic(const std::string& clip, bool loop, float volume) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float v) = 0;
};

// What was played, for tests and headless runs.
class RecordingSoundBackend : public SoundBackend {
public:
    struct Event { std::string kind, clip; float volume; };
    std::vector<Event> events;
    std::string music;   // clip of the music playing, empty when stopped
    void playOnce(const std::string& clip, float volume) override { events.push_back({"effect", clip, volume}); }
    void stopEffects() override { events.push_back({"stopEffects", "", 0}); }
    void playMusic(const std::string& clip, bool, float volume) override { music = clip; events.push_back({"music", clip, volume}); }
    void stopMusic() override { music.clear(); events.push_back({"stopMusic", "", 0}); }
    void setMusicVolume(float) override {}
    int count(const std::string& kind) const { int n = 0; for (auto& e : events) n += e.kind == kind; return n; }
};

namespace sound {
void setBackend(std::shared_ptr<SoundBackend> b);
SoundBackend& backend();             // a recording one until another is set
RecordingSoundBackend* recording();  // the backend when it records, else null
} // namespace sound

// Plays a named clip once at a volume; overlapping plays are fine.
class EffectsSource : public Behaviour<EffectsSource> {
public:
    float volume = 1;
    void playOneShot(const std::string& clip, float vol);
    void stop();
};

// One music channel: playing a source (re)starts its clip and takes the channel
// from any other source. A source that is disabled or destroyed stops its music.
class MusicSource : public Behaviour<MusicSource> {
public:
    std::string clip;
    bool loop = true;
    float volume = 1;
    void play();
    void stop();
    void setVolume(float v);     // also changes the music playing from this source
    bool isPlaying() const { return playing_ && current_ == this; }
    void onDisable() override;
    void onDestroy() override;
private:
    bool playing_ = false;
    static inline const MusicSource* current_ = nullptr;
};

} // namespace eng

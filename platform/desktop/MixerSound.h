#pragma once
// The engine's sound over SDL2_mixer. Clips are resources/sounds/<name>.wav or
// .ogg; a clip without a file plays as silence. Without an audio device the
// backend stays silent rather than failing.
#include <map>
#include <memory>
#include <string>

#include "platform/Sound.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng::desktop {

class SilentSoundBackend : public SoundBackend {
public:
    void playOnce(const std::string&, float) override {}
    void stopEffects() override {}
    void playMusic(const std::string&, bool, float) override {}
    void stopMusic() override {}
    void setMusicVolume(float) override {}
};

class MixerSound : public SoundBackend {
public:
    // Null when the audio device cannot be opened.
    static std::shared_ptr<MixerSound> open(const std::string& soundsDir);
    ~MixerSound() override;
    MixerSound(const MixerSound&) = delete;
    MixerSound& operator=(const MixerSound&) = delete;

    void playOnce(const std::string& clip, float volume) override;
    void stopEffects() override;
    void playMusic(const std::string& clip, bool loop, float volume) override;
    void stopMusic() override;
    void setMusicVolume(float v) override;

private:
    explicit MixerSound(std::string dir) : dir_(std::move(dir)) {}
    std::string fileFor(const std::string& clip) const;
    Mix_Chunk* chunk(const std::string& clip);

    std::string dir_;
    std::map<std::string, Mix_Chunk*> chunks_;   // null: no file, stays silent
    Mix_Music* music_ = nullptr;
    std::string musicClip_;
};

} // namespace eng::desktop

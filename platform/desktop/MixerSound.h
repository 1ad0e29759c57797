#pragma once
// The engine's sound over SDL2_mixer. Clips are resources/sounds/<name>.wav or
// .ogg; a clip without a file plays as silence. Without an audio device the
// backend stays silent rather than failing.
#include <map>
#include <memory>
#include <set>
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

    // The file a clip plays from (<dir>/<clip>.wav, else .ogg), empty when none.
    static std::string clipFile(const std::string& dir, const std::string& clip);

private:
    explicit MixerSound(std::string dir) : dir_(std::move(dir)) {}
    Mix_Chunk* chunk(const std::string& clip);
    void silentOnce(const std::string& clip, const std::string& why);

    std::string dir_;
    std::map<std::string, Mix_Chunk*> chunks_;   // null: no file, stays silent
    std::set<std::string> silent_;               // clips already reported as unplayable
    Mix_Music* music_ = nullptr;
    std::string musicClip_;
};

} // namespace eng::desktop

#include "platform/desktop/MixerSound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/Files.h"
#include "platform/Log.h"

namespace eng::desktop {
namespace {

int mixVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME); }

} // namespace

std::shared_ptr<MixerSound> MixerSound::open(const std::string& soundsDir) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::warn("no audio: ", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log::warn("no audio device: ", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(24);
    return std::shared_ptr<MixerSound>(new MixerSound(soundsDir));
}

MixerSound::~MixerSound() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [k, c] : chunks_) if (c) Mix_FreeChunk(c);
    if (music_) Mix_FreeMusic(music_);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string MixerSound::clipFile(const std::string& dir, const std::string& clip) {
    if (!files::isSafeName(clip)) return {};
    for (const char* ext : {".wav", ".ogg"}) {
        const std::string f = dir + "/" + clip + ext;
        if (files::isFile(f)) return f;
    }
    return {};
}

// A clip without a playable file is silent; it is reported the first time only.
void MixerSound::silentOnce(const std::string& clip, const std::string& why) {
    if (silent_.insert(clip).second) log::warn("sound ", clip, " stays silent: ", why);
}

Mix_Chunk* MixerSound::chunk(const std::string& clip) {
    auto it = chunks_.find(clip);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = nullptr;
    const std::string f = clipFile(dir_, clip);
    if (f.empty()) silentOnce(clip, "no file in " + dir_);
    else if (!(c = Mix_LoadWAV(f.c_str()))) silentOnce(clip, "cannot load " + f + ": " + Mix_GetError());
    chunks_[clip] = c;
    return c;
}

void MixerSound::playOnce(const std::string& clip, float volume) {
    Mix_Chunk* c = chunk(clip);
    if (!c || volume <= 0) return;
    const int ch = Mix_PlayChannel(-1, c, 0);
    if (ch >= 0) Mix_Volume(ch, mixVolume(volume));
}

void MixerSound::stopEffects() { Mix_HaltChannel(-1); }

void MixerSound::playMusic(const std::string& clip, bool loop, float volume) {
    if (clip != musicClip_ || (!music_ && !silent_.count(clip))) {
        Mix_HaltMusic();
        if (music_) Mix_FreeMusic(music_);
        music_ = nullptr;
        musicClip_ = clip;
        const std::string f = clipFile(dir_, clip);
        if (f.empty()) silentOnce(clip, "no file in " + dir_);
        else if (!(music_ = Mix_LoadMUS(f.c_str()))) silentOnce(clip, "cannot load " + f + ": " + Mix_GetError());
    }
    Mix_VolumeMusic(mixVolume(volume));
    if (music_) Mix_PlayMusic(music_, loop ? -1 : 1);
}

void MixerSound::stopMusic() { Mix_HaltMusic(); }

void MixerSound::setMusicVolume(float v) { Mix_VolumeMusic(mixVolume(v)); }

} // namespace eng::desktop

/*
 * Plays effects and music through SDL2_mixer functions that are fetched at run time with dlopen.
 * mixer() loads the library on first use, and MixerSound::open is the gate: it hands out an object
 * only when all the functions and the audio device are there, so the other methods call through
 * the pointers without checking them. Effects are loaded on first play and stay in chunks_ until
 * the destructor, while music_ holds one track at a time.
 */
#include "platform/desktop/MixerSound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <dlfcn.h>

#include <algorithm>

#include "platform/Files.h"
#include "platform/Log.h"

namespace eng::desktop {
namespace {

// The mixer's scale ends at MIX_MAX_VOLUME (128), so 0.5 becomes 64; values outside 0 to 1 are
// clamped first.
int mixVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME); }

// The mixer's functions we call, each looked up by its own name.
#define KR_MIXER_FUNCTIONS(X) \
    X(Mix_Init) \
    X(Mix_Quit) \
    X(Mix_OpenAudio) \
    X(Mix_CloseAudio) \
    X(Mix_AllocateChannels) \
    X(Mix_LoadWAV) \
    X(Mix_FreeChunk) \
    X(Mix_PlayChannel) \
    X(Mix_Volume) \
    X(Mix_HaltChannel) \
    X(Mix_LoadMUS) \
    X(Mix_FreeMusic) \
    X(Mix_PlayMusic) \
    X(Mix_VolumeMusic) \
    X(Mix_HaltMusic)

// The mixer library and the codecs it loads (a dozen libraries) are loaded
// with the audio device, on its thread, not when the process starts.
struct MixerLibrary {
// The pointer types come from the SDL_mixer header, so calls through the fields are type-checked
// like direct ones.
#define KR_MIXER_FIELD(name) decltype(&::name) name = nullptr;
    KR_MIXER_FUNCTIONS(KR_MIXER_FIELD)
#undef KR_MIXER_FIELD
    bool loaded = false;

    MixerLibrary() {
        void* lib = ::dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            const char* why = ::dlerror();
            log::warn("no audio: cannot load the mixer library: ", why ? why : "?");
            return;
        }
        // Never closed: the mixer's threads and codecs live as long as the process.
        bool all = true;
        // One missing function is enough to leave `loaded` false, but the lookup goes on so that
        // the log names each one that is absent.
        const auto get = [&](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(::dlsym(lib, name));
            if (!fn) { all = false; log::warn("no audio: the mixer library lacks ", name); }
        };
#define KR_MIXER_GET(name) get(name, #name);
        KR_MIXER_FUNCTIONS(KR_MIXER_GET)
#undef KR_MIXER_GET
        loaded = all;
    }
};

const MixerLibrary& mixer() {
    // A function-local static: the first caller pays for the loading, and C++ makes other threads
    // wait until it is done.
    static const MixerLibrary lib;
    return lib;
}

} // namespace

std::shared_ptr<MixerSound> MixerSound::open(const std::string& soundsDir) {
    if (!mixer().loaded) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::warn("no audio: ", SDL_GetError());
        return nullptr;
    }
    mixer().Mix_Init(MIX_INIT_OGG);
    // 44.1 kHz stereo with a buffer of 1024 sample frames, about 23 ms of sound. On failure the
    // steps already taken are undone in reverse order.
    if (mixer().Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log::warn("no audio device: ", Mix_GetError());
        mixer().Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // At most 24 effects sound at once; playOnce drops any further one.
    mixer().Mix_AllocateChannels(24);
    return std::shared_ptr<MixerSound>(new MixerSound(soundsDir));
}

MixerSound::~MixerSound() {
    // Playback stops before the chunks and the music it reads from are freed, and the device
    // closes after that.
    mixer().Mix_HaltChannel(-1);
    mixer().Mix_HaltMusic();
    for (auto& [k, c] : chunks_) if (c) mixer().Mix_FreeChunk(c);
    if (music_) mixer().Mix_FreeMusic(music_);
    mixer().Mix_CloseAudio();
    mixer().Mix_Quit();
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
    else if (!(c = mixer().Mix_LoadWAV(f.c_str()))) silentOnce(clip, "cannot load " + f + ": " + Mix_GetError());
    // A null is stored too, so a clip that failed once does not go back to the disk on each play.
    chunks_[clip] = c;
    return c;
}

void MixerSound::playOnce(const std::string& clip, float volume) {
    Mix_Chunk* c = chunk(clip);
    if (!c || volume <= 0) return;
    // -1 picks a free channel and 0 means no repeats. The volume can only be set afterwards, once
    // the channel is known, and it must be set each time because a channel keeps the volume of its
    // last clip.
    const int ch = mixer().Mix_PlayChannel(-1, c, 0);
    if (ch >= 0) mixer().Mix_Volume(ch, mixVolume(volume));
}

void MixerSound::stopEffects() { mixer().Mix_HaltChannel(-1); }

void MixerSound::playMusic(const std::string& clip, bool loop, float volume) {
    // The same clip is not loaded again, only restarted below. If it has no music loaded, it is
    // tried again unless it is already listed as silent.
    if (clip != musicClip_ || (!music_ && !silent_.count(clip))) {
        mixer().Mix_HaltMusic();
        if (music_) mixer().Mix_FreeMusic(music_);
        music_ = nullptr;
        musicClip_ = clip;
        const std::string f = clipFile(dir_, clip);
        if (f.empty()) silentOnce(clip, "no file in " + dir_);
        else if (!(music_ = mixer().Mix_LoadMUS(f.c_str()))) silentOnce(clip, "cannot load " + f + ": " + Mix_GetError());
    }
    mixer().Mix_VolumeMusic(mixVolume(volume));
    // For SDL_mixer -1 repeats without end, and 1 plays the track a single time.
    if (music_) mixer().Mix_PlayMusic(music_, loop ? -1 : 1);
}

void MixerSound::stopMusic() { mixer().Mix_HaltMusic(); }

void MixerSound::setMusicVolume(float v) { mixer().Mix_VolumeMusic(mixVolume(v)); }

} // namespace eng::desktop

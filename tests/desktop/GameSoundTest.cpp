// The game's sound as the desktop plays it: every clip the scenes name has a
// file SDL_mixer decodes, effects are short, clean and level, music loops are
// long, quiet and seamless; and in a real window the grill and the level end
// are heard (SDL's disk audio driver writes what would reach the speakers).
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "AppRunner.h"
#include "foundation/GameConstants.h"
#include "foundation/SoundManager.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/World.h"
#include "platform/desktop/MixerSound.h"
#include "scenes/Boot.h"
#include "tests/platform/TempDir.h"

namespace {

const std::string kSoundsDir = std::string(KR_SOURCE_RESOURCES) + "/sounds";

double db(double rms) { return 20 * std::log10(std::max(rms, 1e-9)); }

double rmsOf(const std::vector<float>& x, size_t from = 0, size_t to = SIZE_MAX) {
    to = std::min(to, x.size());
    double s = 0;
    for (size_t i = from; i < to; ++i) s += static_cast<double>(x[i]) * x[i];
    return to > from ? std::sqrt(s / static_cast<double>(to - from)) : 0;
}

// How far the last sample is from the first, against the loop's own steps
// around the seam (10 ms on either side): a loop that does not meet itself
// steps there far more than it does anywhere near.
double seamJumpRatio(const std::vector<float>& x) {
    const size_t n = x.size(), w = std::min<size_t>(441, n / 4);
    double steps = 0;
    for (size_t i = 0; i < w; ++i) steps += std::fabs(x[i + 1] - x[i]) + std::fabs(x[n - 1 - i] - x[n - 2 - i]);
    return std::fabs(x.front() - x.back()) / std::max(1e-6, steps / (2 * w));
}

// The audio device on the dummy driver, as the desktop opens it.
class Mixer {
public:
    explicit Mixer(const std::string& dir) {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        sound_ = eng::desktop::MixerSound::open(dir);
    }
    bool ok() const { return sound_ != nullptr; }
    eng::desktop::MixerSound& sound() { return *sound_; }
    // A file decoded as the game plays it, mixed down to mono.
    static std::optional<std::vector<float>> decode(const std::string& file) {
        Mix_Chunk* c = Mix_LoadWAV(file.c_str());
        if (!c) return std::nullopt;
        int freq = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&freq, &format, &channels);
        std::vector<float> out;
        if (format == AUDIO_S16SYS && channels > 0) {
            const auto* s = reinterpret_cast<const int16_t*>(c->abuf);
            const size_t frames = c->alen / (2u * static_cast<unsigned>(channels));
            out.resize(frames);
            for (size_t i = 0; i < frames; ++i) {
                double v = 0;
                for (int ch = 0; ch < channels; ++ch) v += s[i * channels + ch];
                out[i] = static_cast<float>(v / channels / 32768.0);
            }
        }
        Mix_FreeChunk(c);
        return out;
    }
    static double rate() {
        int freq = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&freq, &format, &channels);
        return freq;
    }
private:
    std::shared_ptr<eng::desktop::MixerSound> sound_;
};

// Every clip field of the sound layer as the shipped start scene sets it up.
std::vector<SoundManager::ClipField> shippedClipFields() {
    eng::world().reset();
    eng::Settings::openInMemory();
    krtest::TempDir data;
    eng::files::setDataDir(data.path());
    SoundManager::_instance = nullptr;
    registerAllScenes();
    eng::world().loadScene(0);
    eng::world().flushSceneLoad();
    std::vector<SoundManager::ClipField> out;
    if (SoundManager::_instance) out = SoundManager::_instance->clipFields();
    eng::world().reset();
    SoundManager::_instance = nullptr;
    return out;
}

struct Clip {
    std::string field, name, file;
    bool music = false;
    std::vector<float> samples;
    double seconds = 0, rmsDb = -180;
};

class ShippedSounds : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        fields_ = shippedClipFields();
        mixer_ = new Mixer(kSoundsDir);
        if (!mixer_->ok()) return;
        for (const auto& f : fields_) {
            for (const auto& name : f.clips) {
                Clip c{f.field, name, eng::desktop::MixerSound::clipFile(kSoundsDir, name), f.music, {}, 0, -180};
                if (!c.file.empty()) {
                    if (auto s = Mixer::decode(c.file)) c.samples = std::move(*s);
                    c.seconds = static_cast<double>(c.samples.size()) / Mixer::rate();
                    c.rmsDb = db(rmsOf(c.samples));
                }
                clips_.push_back(std::move(c));
            }
        }
    }
    static void TearDownTestSuite() {
        clips_.clear();
        delete mixer_;
        mixer_ = nullptr;
    }
    void SetUp() override {
        if (!mixer_->ok()) GTEST_SKIP() << "no audio device, even the dummy one";
    }
    static double medianEffectDb() {
        std::vector<double> v;
        for (const auto& c : clips_) if (!c.music && !c.samples.empty()) v.push_back(c.rmsDb);
        std::sort(v.begin(), v.end());
        return v.empty() ? 0 : v[v.size() / 2];
    }
    static inline std::vector<SoundManager::ClipField> fields_;
    static inline std::vector<Clip> clips_;
    static inline Mixer* mixer_ = nullptr;
};

} // namespace

TEST_F(ShippedSounds, EveryClipTheScenesNameHasAFileTheMixerDecodes) {
    ASSERT_GE(fields_.size(), 60u) << "the start scene set up no sound layer";
    std::set<std::string> named;
    for (const auto& f : fields_) {
        std::set<std::string> distinct(f.clips.begin(), f.clips.end());
        EXPECT_FALSE(f.clips.empty()) << f.field;
        EXPECT_EQ(distinct.size(), f.clips.size()) << f.field << " names a clip twice: a random pick would repeat";
        named.insert(f.clips.begin(), f.clips.end());
    }
    EXPECT_EQ(fields_[0].field, "gamePlayMusic");
    EXPECT_EQ(fields_[0].clips.size(), 4u) << "one loop per kitchen";

    for (const auto& c : clips_) {
        ASSERT_FALSE(c.name.empty()) << c.field << " has an empty clip name";
        EXPECT_FALSE(c.file.empty()) << c.field << ": no file for " << c.name;
        EXPECT_FALSE(c.samples.empty()) << c.field << ": " << c.name << " does not decode";
        if (c.music && !c.file.empty()) {
            Mix_Music* m = Mix_LoadMUS(c.file.c_str());
            EXPECT_NE(m, nullptr) << c.name << " does not open as music";
            if (m) Mix_FreeMusic(m);
        }
    }
    // Clips of one list sound different, not just differently named.
    std::map<std::string, std::vector<const Clip*>> byField;
    for (const auto& c : clips_) byField[c.field].push_back(&c);
    for (const auto& [field, list] : byField)
        for (size_t i = 0; i < list.size(); ++i)
            for (size_t j = i + 1; j < list.size(); ++j)
                EXPECT_NE(list[i]->samples, list[j]->samples) << field << ": " << list[i]->name << " = " << list[j]->name;

    // Nothing in the folder that no scene plays.
    for (const auto& e : std::filesystem::directory_iterator(kSoundsDir))
        EXPECT_TRUE(named.count(e.path().stem().string())) << e.path().filename() << " is named by no scene";
}

TEST_F(ShippedSounds, EffectsAreShortCleanlyCutAndLevelMatched) {
    const double median = medianEffectDb();
    int effects = 0;
    for (const auto& c : clips_) {
        if (c.music || c.samples.empty()) continue;
        ++effects;
        EXPECT_GT(c.seconds, 0.03) << c.name;
        EXPECT_LT(c.seconds, 2.0) << c.name;
        // Starts and ends at rest: no click when it starts or is cut.
        EXPECT_LT(std::fabs(c.samples.front()), 0.02) << c.name;
        EXPECT_LT(std::fabs(c.samples.back()), 0.02) << c.name;
        EXPECT_LE(c.rmsDb, median + 3) << c.name << " is louder than the others";
        EXPECT_GE(c.rmsDb, median - 6) << c.name << " is much quieter than the others";
    }
    EXPECT_GE(effects, 80);
}

TEST_F(ShippedSounds, MusicLoopsAreLongQuieterThanEffectsAndMeetAtTheSeam) {
    const double median = medianEffectDb();
    int loops = 0;
    for (const auto& c : clips_) {
        if (!c.music || c.samples.empty()) continue;
        ++loops;
        EXPECT_GE(c.seconds, 30.0) << c.name;
        EXPECT_LT(c.rmsDb, median - 3) << c.name << " is not quieter than the effects";
        EXPECT_LT(seamJumpRatio(c.samples), 2.0) << c.name << " jumps where it loops";
    }
    EXPECT_EQ(loops, 6);   // four kitchens, the menu and the level map

    // The seam measure itself: a tone cut mid-cycle jumps.
    std::vector<float> cut(44100);
    for (size_t i = 0; i < cut.size(); ++i) cut[i] = static_cast<float>(0.05 * std::sin(2 * M_PI * 441.7 * i / 44100.0));
    EXPECT_GT(seamJumpRatio(cut), 2.0);
}

// A clip with no file or a damaged one stays silent and is reported once.
TEST(MixerSound, AMissingOrDamagedFileIsSilentWithOneLogLine) {
    krtest::TempDir dir;
    for (const char* name : {"damaged_effect.ogg", "damaged_music.ogg"}) {
        std::ofstream out(dir / name);
        out << "OggS but not really a sound";
    }
    Mixer mixer(dir.path());
    if (!mixer.ok()) GTEST_SKIP() << "no audio device, even the dummy one";
    eng::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        mixer.sound().playOnce("damaged_effect", 1);
        mixer.sound().playOnce("missing_effect", 1);
        mixer.sound().playMusic("damaged_music", true, 1);
        mixer.sound().playMusic("missing_music", true, 1);
    }
    for (const char* name : {"damaged_effect", "missing_effect", "damaged_music", "missing_music"}) {
        int lines = 0;
        for (const auto& l : log.lines()) lines += l.find(name) != std::string::npos;
        EXPECT_EQ(lines, 1) << name;
    }
}

namespace {

// What the disk audio driver wrote (44.1 kHz, 16-bit, stereo, as the mixer
// opens the device), as the loudness of each 50 ms in dBFS.
constexpr double kStep = 0.05;
std::vector<double> loudness(const std::string& file) {
    const std::string raw = krtest::slurp(file);
    const size_t frames = raw.size() / 4, per = static_cast<size_t>(44100 * kStep);
    std::vector<double> out;
    const auto* s = reinterpret_cast<const int16_t*>(raw.data());
    for (size_t at = 0; at + per <= frames; at += per) {
        double sum = 0;
        for (size_t i = at; i < at + per; ++i) {
            const double v = (s[2 * i] + s[2 * i + 1]) / 65536.0;
            sum += v * v;
        }
        out.push_back(db(std::sqrt(sum / static_cast<double>(per))));
    }
    return out;
}

std::string describe(const std::vector<double>& l) {
    std::ostringstream os;
    for (size_t i = 0; i < l.size(); i += 2) os << i * kStep << "s:" << static_cast<int>(l[i]) << " ";
    return os.str();
}

constexpr double kHeard = -50, kSilent = -70;

class GameSound : public ::testing::Test {
protected:
    void SetUp() override {
        display_ = krtest::XDisplay::name();
        if (display_.empty()) GTEST_SKIP() << "no X display and no Xvfb";
        std::filesystem::create_directories(user_);
    }
    // The stored switches a player would have set on the settings screen.
    void store(const std::string& key, int value) {
        ASSERT_TRUE(eng::Settings::open(user_ + "/settings.db"));
        eng::Settings::setInt(key, value);
        eng::Settings::close();
    }
    // Runs the game with its sound going to `out` through SDL's disk driver.
    int run(std::vector<std::string> args, const std::string& out, double timeout) {
        args.insert(args.end(), {"--window", "960x540", "--userdir", user_});
        return krtest::runApp(args, timeout, display_, "", {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", out}});
    }
    std::string display_;
    krtest::TempDir dir_;
    std::string user_ = dir_ / "user";
};

} // namespace

// Level 1 job 2 played through with clicks: four burgers, one grill. With the
// music switched off only effects reach the output: the first is the patty
// going on the grill, whose sizzle lasts while it cooks; the last is the
// level-end screen's fanfare and coin count, after the last customer has left.
TEST_F(GameSound, TheGrillSizzlesWhileAPattyCooksAndTheLevelEndIsHeard) {
    store(GameConstants::musicStatus, 0);
    const std::string script = dir_ / "burgers.txt", out = dir_ / "audio.raw", dump = dir_ / "end.json";
    {
        std::ofstream s(script);
        // Each patty cooks 5 s on the one open grill; the next goes on as the
        // cooked one moves to the plate.
        for (int i = 0; i < 4; ++i) {
            const double t = 0.5 + 6.2 * i;
            s << t << " click Patty\n" << t + 6 << " click PattyStove0\n"
              << t + 6.5 << " click PattyBunStore\n" << t + 7 << " click PattyPlate\n";
        }
    }
    ASSERT_EQ(run({"--level", "1", "--job", "2", "--script", script, "--after", "38", "--dump-state", dump}, out, 120), 0);
    const auto st = nlohmann::json::parse(krtest::slurp(dump), nullptr, false);
    ASSERT_TRUE(st.is_object() && st.contains("kitchen"));
    EXPECT_TRUE(st["kitchen"]["completed"].get<bool>());
    EXPECT_EQ(st["kitchen"]["dishesServed"], 4);

    const auto l = loudness(out);
    // The disk driver paces itself by sleeping, so on a busy machine it may
    // fall a little behind the game's clock; the times below allow for that.
    ASSERT_GT(l.size() * kStep, 30.0) << "the output is much shorter than the run";
    const std::string seen = describe(l);

    // The first sound: the juice machine pouring its first glass as the
    // kitchen opens, running into the patty's tap and the grill at about 0.5 s.
    size_t first = 0;
    while (first < l.size() && l[first] < kHeard) ++first;
    const double t0 = first * kStep;
    ASSERT_LE(t0, 3.0) << seen;
    for (double t = t0 + 0.2; t < t0 + 1.4; t += kStep)
        EXPECT_GT(l[static_cast<size_t>(t / kStep)], kHeard) << "no sizzle at " << t << " s: " << seen;

    // The last stretch of sound, after at least 0.8 s of quiet: the level end.
    size_t last = l.size();
    while (last > 0 && l[last - 1] < kHeard) --last;
    size_t begin = last, quiet = 0;
    while (begin > 0 && quiet < static_cast<size_t>(0.8 / kStep)) {
        --begin;
        quiet = l[begin] < kHeard ? quiet + 1 : 0;
    }
    begin += quiet;
    const double endStart = begin * kStep - t0 + 0.5, endLength = (last - begin) * kStep;
    // Longer than anything a serve plays: the fanfare, then the coins counted up.
    EXPECT_GE(endLength, 2.5) << "no fanfare at the level end: " << seen;
    EXPECT_GT(endStart, 24.0) << "the last sound came before the last customer had left: " << seen;
    EXPECT_LT(endStart, 35.0) << seen;
    for (size_t i = last; i < l.size(); ++i) EXPECT_LT(l[i], kHeard) << seen;
}

// The kitchen's music plays from the start; --mute opens no audio at all.
TEST_F(GameSound, TheKitchenMusicPlaysUnlessMuted) {
    const std::string out = dir_ / "music.raw", muted = dir_ / "muted.raw";
    ASSERT_EQ(run({"--level", "1", "--job", "1", "--after", "3"}, out, 60), 0);
    const auto l = loudness(out);
    ASSERT_GT(l.size() * kStep, 2.5);
    double sum = 0;
    int n = 0;
    for (double t = 0.5; t < 2.5; t += kStep, ++n) sum += std::pow(10, l[static_cast<size_t>(t / kStep)] / 10);
    EXPECT_GT(10 * std::log10(sum / n), -40) << describe(l);

    ASSERT_EQ(run({"--level", "1", "--job", "1", "--after", "1", "--mute"}, muted, 60), 0);
    double loudest = -180;
    if (std::filesystem::exists(muted)) for (double v : loudness(muted)) loudest = std::max(loudest, v);
    EXPECT_LT(loudest, kSilent);
}

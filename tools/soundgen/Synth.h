/*
 * Renders clips as plain sample buffers: a source function fills one, filters and gains reshape it
 * in place, and mixInto lays it over others at a time offset. Parameters that change over a note
 * travel as functions of seconds, which the sources evaluate as they go. Random sources take the
 * generator by reference and advance it, so the order and length of those calls are part of the
 * sound. Layers simply add up and may pass 1 here; main.cpp sets the final level.
 */
#pragma once
// Small synthesis kit for the game's sounds: oscillators, noise, envelopes,
// filters, a bell, a plucked string and a wordless voice. Mono, 44.1 kHz,
// floats in [-1, 1]. Everything is deterministic: noise comes from a seeded
// generator, so the same recipe always writes the same samples.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace synth {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
using Buf = std::vector<float>;

// Rounds to the nearest sample, so 0.002 s gives 88; a negative time counts as zero.
inline size_t samples(double sec) { return static_cast<size_t>(std::max(0.0, std::round(sec * kRate))); }
inline double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }
// A frequency ratio, not a frequency: 12 gives 2, -12 gives 0.5.
inline double semis(double s) { return std::pow(2.0, s / 12.0); }
inline double dbGain(double db) { return std::pow(10.0, db / 20.0); }

// xorshift64*: fast, and the same on every machine.
class Rng {
public:
    // Zero is replaced because the shifts and XORs in next() would keep a zero state at zero for
    // good.
    explicit Rng(uint64_t seed) : s_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    uint64_t next() {
        s_ ^= s_ >> 12;
        s_ ^= s_ << 25;
        s_ ^= s_ >> 27;
        return s_ * 0x2545F4914F6CDD1Dull;
    }
    // The top 53 bits fill a double's precision exactly; dividing by 2^53 keeps the result below
    // 1, which pick() relies on to stay under n.
    double uni() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
    double bip() { return uni() * 2.0 - 1.0; }                                               // [-1, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * uni(); }
    int pick(int n) { return static_cast<int>(uni() * n); }
private:
    uint64_t s_;
};

// main.cpp seeds each recipe's generator with this, so renaming a clip changes its noise. The
// unsigned char makes bytes above 127 hash alike whether or not plain char is signed.
inline uint64_t hashName(const std::string& s) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

// --- mixing

inline void mixInto(Buf& dst, const Buf& src, double at, double gain = 1.0) {
    // An offset of 0.5 s starts at sample 22050. src must be a different buffer from dst, since
    // the loop reads its size after the resize.
    const size_t off = samples(at);
    if (dst.size() < off + src.size()) dst.resize(off + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[off + i] += static_cast<float>(src[i] * gain);
}

inline void scale(Buf& b, double g) { for (auto& x : b) x = static_cast<float>(x * g); }

inline Buf reversed(Buf b) { std::reverse(b.begin(), b.end()); return b; }

inline double rms(const Buf& b) {
    double s = 0;
    for (float x : b) s += static_cast<double>(x) * x;
    return b.empty() ? 0 : std::sqrt(s / b.size());
}

inline double peak(const Buf& b) {
    double p = 0;
    for (float x : b) p = std::max(p, std::fabs(static_cast<double>(x)));
    return p;
}

// --- envelopes (t in seconds from the note start)

// Attack to 1, then an exponential fall with time constant `tau`.
inline double pluckEnv(double t, double attack, double tau) {
    if (t < 0) return 0;
    // With a zero attack this branch is skipped, so nothing divides by zero and the note starts at
    // 1.
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

// Attack, decay to sustain, hold until `len`, release.
inline double adsr(double t, double len, double a, double d, double s, double r) {
    if (t < 0) return 0;
    double v = 0;
    if (t < a) v = t / a;
    else if (t < a + d) v = 1.0 - (1.0 - s) * (t - a) / d;
    else v = s;
    // The release scales whatever the stages above give, so the buffer must last len + r to reach
    // silence. With s 0.5, len 1 and r 0.2, t = 1.1 gives 0.25.
    if (t > len) v *= std::max(0.0, 1.0 - (t - len) / r);
    return v;
}

// Linear interpolation through (time, value) points; flat outside.
inline double curve(const std::vector<std::pair<double, double>>& pts, double t) {
    // Points must be sorted by time. Through (0, 1) and (2, 3), t = 0.5 gives 1.5. Two points at
    // one time make a step, with the earlier value holding at that very moment.
    if (pts.empty()) return 0;
    if (t <= pts.front().first) return pts.front().second;
    for (size_t i = 1; i < pts.size(); ++i) {
        if (t <= pts[i].first) {
            const double u = (t - pts[i - 1].first) / std::max(1e-9, pts[i].first - pts[i - 1].first);
            return pts[i - 1].second + u * (pts[i].second - pts[i - 1].second);
        }
    }
    return pts.back().second;
}

// --- filters

// Robert Bristow-Johnson's biquads; coefficients can be changed while running.
class Biquad {
public:
    enum Kind { LowPass, HighPass, BandPass, Peak };
    Biquad() = default;
    Biquad(Kind k, double f, double q, double gainDb = 0) { set(k, f, q, gainDb); }
    void set(Kind k, double f, double q, double gainDb = 0) {
        // Keeps the centre between 10 Hz and 19845 Hz, short of half the sample rate, where the
        // formulas break down. q must be above zero.
        f = std::clamp(f, 10.0, kRate * 0.45);
        const double w = 2 * kPi * f / kRate, c = std::cos(w), s = std::sin(w), al = s / (2 * q);
        double b0 = 0, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;
        switch (k) {
        case LowPass: b0 = (1 - c) / 2; b1 = 1 - c; b2 = (1 - c) / 2; a0 = 1 + al; a1 = -2 * c; a2 = 1 - al; break;
        case HighPass: b0 = (1 + c) / 2; b1 = -(1 + c); b2 = (1 + c) / 2; a0 = 1 + al; a1 = -2 * c; a2 = 1 - al; break;
        case BandPass: b0 = al; b1 = 0; b2 = -al; a0 = 1 + al; a1 = -2 * c; a2 = 1 - al; break;
        case Peak: {
            // Half the gain in dB, because A enters both numerator and denominator: 12 dB gives A
            // of about 2 and a boost of about 4 at the centre.
            const double A = std::pow(10.0, gainDb / 40);
            b0 = 1 + al * A; b1 = -2 * c; b2 = 1 - al * A; a0 = 1 + al / A; a1 = -2 * c; a2 = 1 - al / A;
            break;
        }
        }
        // Only coefficients change; the sample history stays, so a filter can be retuned in
        // mid-sound without restarting.
        b0_ = b0 / a0; b1_ = b1 / a0; b2_ = b2 / a0; a1_ = a1 / a0; a2_ = a2 / a0;
    }
    float operator()(double x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        // The older slots must be filled first, or both would end up holding the newest sample.
        x2_ = x1_; x1_ = x; y2_ = y1_; y1_ = y;
        return static_cast<float>(y);
    }
private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// The filter is taken by value, so its history runs through this buffer only and the caller's copy
// does not move.
inline void filter(Buf& b, Biquad f) { for (auto& x : b) x = f(x); }
inline void lowPass(Buf& b, double hz, double q = 0.707) { filter(b, Biquad(Biquad::LowPass, hz, q)); }
inline void highPass(Buf& b, double hz, double q = 0.707) { filter(b, Biquad(Biquad::HighPass, hz, q)); }
inline void bandPass(Buf& b, double hz, double q) { filter(b, Biquad(Biquad::BandPass, hz, q)); }

// A filter whose frequency follows `hz(t)`, updated every 16 samples.
inline void sweep(Buf& b, Biquad::Kind k, const std::function<double(double)>& hz, double q) {
    Biquad f;
    for (size_t i = 0; i < b.size(); ++i) {
        // Sample 0 also lands here, so the pass-through defaults are replaced before any sound
        // goes through. Sixteen samples are about 0.36 ms, which spares the trigonometry on the
        // rest.
        if (i % 16 == 0) f.set(k, hz(static_cast<double>(i) / kRate), q);
        b[i] = f(b[i]);
    }
}

// --- sources. `fn(t)` gives the value of a time-varying parameter.

using Fn = std::function<double(double)>;
inline Fn constant(double v) { return [v](double) { return v; }; }
// Exponential glide from a to b over `len` seconds, then held.
inline Fn glide(double a, double b, double len) {
    // Equal times give equal ratios, so the pitch moves evenly to the ear: 200 to 800 Hz over 1 s
    // passes 400 at 0.5 s. a and b must be nonzero with the same sign, and len above zero.
    return [=](double t) { return a * std::pow(b / a, std::clamp(t / len, 0.0, 1.0)); };
}

enum class Wave { Sine, Triangle, Saw, Square };

// Band-limited enough for our use: saw and square are summed harmonics.
inline Buf osc(double len, const Fn& hz, const Fn& amp, Wave w = Wave::Sine, double phase0 = 0) {
    Buf b(samples(len));
    // Phase counts cycles, not radians: 0.25 starts a sine at its crest and a triangle at zero,
    // going up.
    double ph = phase0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate, f = hz(t);
        double v = 0;
        switch (w) {
        case Wave::Sine: v = std::sin(2 * kPi * ph); break;
        case Wave::Triangle: v = 1 - 4 * std::fabs(ph - std::floor(ph + 0.5)); v = -v; break;
        case Wave::Saw:
        case Wave::Square: {
            // Harmonics stop below 19845 Hz so they don't fold back as false tones: 1000 Hz gets
            // 19, while 100 Hz hits the cap of 40.
            const int n = std::max(1, std::min(40, static_cast<int>(kRate * 0.45 / std::max(1.0, f))));
            for (int k = 1; k <= n; ++k) {
                if (w == Wave::Square && k % 2 == 0) continue;
                v += std::sin(2 * kPi * k * ph) / k;
            }
            v *= w == Wave::Saw ? 0.55 : 0.8;
            break;
        }
        }
        b[i] = static_cast<float>(v * amp(t));
        // Adding up phase, rather than computing it from t, lets hz change without a jump in the
        // wave. Dropping whole cycles keeps precision and leaves the integer harmonics unaffected.
        ph += f / kRate;
        ph -= std::floor(ph);
    }
    return b;
}

inline Buf noise(double len, Rng& rng, const Fn& amp) {
    Buf b(samples(len));
    // One draw per sample even where amp is 0, so reshaping the envelope leaves later random
    // sounds alone, while changing the length shifts them.
    for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<float>(rng.bip() * amp(static_cast<double>(i) / kRate));
    return b;
}

// A struck metal or glass: inharmonic partials, higher ones dying faster.
inline Buf bell(double len, double hz, double tau, const std::vector<std::pair<double, double>>& partials) {
    Buf b(samples(len));
    for (const auto& [ratio, gain] : partials) {
        const double f = hz * ratio;
        // Partials too high for the sample rate are dropped: at 3000 Hz, a ratio of 8.93 would
        // need 26790 Hz.
        if (f > kRate * 0.45) continue;
        // A partial at ratio 4 dies in half the time of the base tone.
        const double pt = tau / std::sqrt(ratio);
        for (size_t i = 0; i < b.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            b[i] += static_cast<float>(gain * std::sin(2 * kPi * f * t) * pluckEnv(t, 0.002, pt));
        }
    }
    return b;
}
inline Buf glassBell(double len, double hz, double tau) {
    return bell(len, hz, tau, {{1, 1}, {2.76, 0.35}, {5.4, 0.18}, {8.93, 0.08}});
}
inline Buf coinPing(double len, double hz, double tau) {
    return bell(len, hz, tau, {{1, 1}, {1.52, 0.55}, {2.41, 0.4}, {3.37, 0.22}, {4.9, 0.12}});
}

// Karplus-Strong plucked string.
inline Buf pluck(double len, double hz, Rng& rng, double damping = 0.996, double bright = 0.5) {
    // The delay line holds one cycle: 440 Hz gives 100 samples. It needs two cells because each
    // step also reads the next one.
    const size_t period = std::max<size_t>(2, static_cast<size_t>(std::round(kRate / hz)));
    std::vector<double> line(period);
    for (auto& v : line) v = rng.bip();
    Buf b(samples(len));
    size_t p = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double cur = line[p];
        const double next = line[(p + 1) % period];
        b[i] = static_cast<float>(cur);
        // Averaging with the neighbour wears down the highs on each trip. At bright 0.5 the mix is
        // 0.75 cur + 0.25 next; at 1 there is no averaging and only damping fades the string.
        line[p] = damping * (bright * cur + (1 - bright) * 0.5 * (cur + next));
        p = (p + 1) % period;
    }
    lowPass(b, std::min(9000.0, hz * 12));
    const size_t fade = std::min<size_t>(b.size(), samples(0.02));
    // The last sample gets factor 0, so a string still ringing ends without a click.
    for (size_t i = 0; i < fade; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / fade;
    return b;
}

// Random short impulses through a band: crackle of fat, fizz of bubbles.
inline Buf crackle(double len, Rng& rng, double perSecond, double lo, double hi, const Fn& amp) {
    Buf b(samples(len));
    // The chance that a grain starts at any one sample: 441 per second gives 0.01. Grains may
    // overlap, and then they add.
    const double p = perSecond / kRate;
    for (size_t i = 0; i < b.size(); ++i) {
        if (rng.uni() < p) {
            const double a = amp(static_cast<double>(i) / kRate) * rng.range(0.3, 1.0);
            const size_t n = samples(rng.range(0.001, 0.004));
            for (size_t k = 0; k < n && i + k < b.size(); ++k)
                b[i + k] += static_cast<float>(a * rng.bip() * (1.0 - static_cast<double>(k) / n));
        }
    }
    Biquad hp(Biquad::HighPass, lo, 0.7), lp(Biquad::LowPass, hi, 0.7);
    for (auto& x : b) x = lp(hp(x));
    return b;
}

// --- a wordless voice: a glottal buzz through three moving formants.

struct Vowel { double f1, f2, f3; };
inline constexpr Vowel kA{730, 1090, 2440}, kO{570, 840, 2410}, kU{300, 870, 2240}, kE{530, 1840, 2480},
    kI{300, 2200, 2960}, kM{260, 1200, 2400}, kUh{520, 1190, 2390};

// Parts must be in time order, starting at 0; the last one's time is the clip's length. Neighbours
// are blended, so a held vowel needs two parts with the same values.
struct VoicePart {
    double at;          // seconds
    Vowel vowel;
    double pitch;       // Hz
    double amp;         // 0..1
};

struct VoiceStyle {
    double formantScale = 1.0;   // 1 male, ~1.17 female
    double breath = 0.04;        // aspiration noise
    double vibratoHz = 5.0, vibratoDepth = 0.01;
    double rough = 0.0;          // pitch jitter and growl, for anger
    double nasal = 0.0;          // 1: closed-mouth hum
};

inline Buf voice(const std::vector<VoicePart>& parts, const VoiceStyle& st, Rng& rng) {
    // At least one part is required, as back() has no meaning on an empty list.
    const double len = parts.back().at;
    Buf b(samples(len));
    double ph = 0, jitter = 0;
    Biquad f1, f2, f3;
    Biquad nasalLp(Biquad::LowPass, 400, 0.9);
    auto interp = [&](double t, auto get) {
        for (size_t i = 1; i < parts.size(); ++i) {
            if (t <= parts[i].at) {
                const double u = (t - parts[i - 1].at) / std::max(1e-9, parts[i].at - parts[i - 1].at);
                // Eases in and out so the voice doesn't turn sharply at each part: a quarter of
                // the way gives 0.16, halfway 0.5.
                const double s = u * u * (3 - 2 * u);  // smooth
                return get(parts[i - 1]) * (1 - s) + get(parts[i]) * s;
            }
        }
        return get(parts.back());
    };
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        if (i % 32 == 0) {
            const double fs = st.formantScale;
            f1.set(Biquad::BandPass, interp(t, [](const VoicePart& p) { return p.vowel.f1; }) * fs, 6);
            f2.set(Biquad::BandPass, interp(t, [](const VoicePart& p) { return p.vowel.f2; }) * fs, 9);
            f3.set(Biquad::BandPass, interp(t, [](const VoicePart& p) { return p.vowel.f3; }) * fs, 12);
            // Smoothed noise, bounded by rough, which bends the pitch by at most 5% at rough 1. It
            // draws only when rough is on, so that setting also shifts the random sequence.
            if (st.rough > 0) jitter = jitter * 0.8 + 0.2 * rng.bip() * st.rough;
        }
        const double pitch = interp(t, [](const VoicePart& p) { return p.pitch; }) *
                             (1 + st.vibratoDepth * std::sin(2 * kPi * st.vibratoHz * t) + jitter * 0.05);
        const double amp = interp(t, [](const VoicePart& p) { return p.amp; });
        // Glottal pulse: harmonics falling 12 dB an octave.
        double src = 0;
        // Harmonics reach up to 4500 Hz: 150 Hz gets 30. Pitch must stay above zero.
        const int n = std::min(60, static_cast<int>(4500 / pitch));
        for (int k = 1; k <= n; ++k) src += std::sin(2 * kPi * k * ph) / (k * std::sqrt(k));
        if (st.rough > 0) src *= 1 + st.rough * 0.6 * std::sin(2 * kPi * 28 * t);   // growl
        // Breath joins before the formants, so it takes on the vowel's colour, but after the
        // growl, so it stays steady.
        src += st.breath * rng.bip();
        double v = f1(src) * 1.0 + f2(src) * 0.55 + f3(src) * 0.25;
        // At nasal 1 the formants drop out and only the buzz below about 400 Hz is left.
        if (st.nasal > 0) v = v * (1 - st.nasal) + nasalLp(src) * st.nasal * 0.6;
        b[i] = static_cast<float>(v * amp);
        ph += pitch / kRate;
        ph -= std::floor(ph);
    }
    return b;
}

} // namespace synth

// The music loops: a small sequencer that writes drums, bass, chords and a
// tune into a buffer exactly one loop long. Notes and echoes that run past
// the end wrap round to the start, so the loop has no seam to hear.
#include "Recipes.h"

namespace synth {
namespace {

// A new value needs its own case in drums(), or a song using it gets no percussion.
enum class Drums { Diner, Tabla, Brushes, Shaker, Soft, March };
// leadNote() must have a case for each value here; an unhandled one yields an empty note, which
// adds nothing to the loop.
enum class Lead { Square, Pluck, Marimba, Bell, Piano };
enum class Comp { Piano, Strum, Pad, Organ };

// musicRecipes() fills the fields by position up to comp and sets the later ones by name, so the
// order here can't change without changing the songs too.
struct Song {
    std::string name;
    double bpm = 120;
    int bars = 16;
    double swing = 0;               // 0 straight, 0.33 a triplet feel on eighths
    int key = 60;                   // the tonic, a MIDI note
    std::vector<int> scale;         // semitones above the tonic
    std::vector<std::vector<int>> chords;   // per bar, semitones above the tonic; cycles
    Drums drums = Drums::Diner;
    Lead lead = Lead::Square;
    Comp comp = Comp::Piano;
    // Has no effect when drone is set, because bassLine() checks the drone first.
    bool walkingBass = false;
    bool drone = false;
    // Both ends are included, and they are fixed MIDI notes that don't move with the key. At least
    // one note of the scale must fall between them, since the tune picks from that list by index.
    int leadLow = 72, leadHigh = 86;
};

// Holds the loop's samples and turns beats into seconds. It keeps a reference to the song, not a
// copy, so the song must outlive it.
class Loop {
public:
    explicit Loop(const Song& s) : song_(s), beat_(60.0 / s.bpm) {
        // Four beats to a bar: 16 bars at 120 bpm are 64 beats of 0.5 s, or 32 s. The length is
        // fixed from here on, as add() wraps instead of growing the buffer.
        buf_.assign(samples(s.bars * 4 * beat_), 0.0f);
    }
    double beat() const { return beat_; }
    // Eighth notes off the beat are pushed late by the swing.
    double at(double beats) const {
        const double whole = std::floor(beats), frac = beats - whole;
        // Just the half-beat position moves; any other fraction passes unchanged. A swing of 0.33
        // puts it at 0.665 of the beat, so at 112 bpm the eighth comes 0.356 s after the beat
        // instead of 0.268 s.
        const double swung = std::fabs(frac - 0.5) < 1e-6 ? 0.5 + song_.swing * 0.5 : frac;
        return (whole + swung) * beat_;
    }
    void add(const Buf& src, double sec, double gain) {
        // Both the start and each later sample wrap. In a 32 s loop, a 0.3 s note at 31.9 s puts
        // its last 0.2 s at the beginning. The buffer must not be empty, as its size is the
        // divisor.
        const size_t n = buf_.size(), off = samples(sec) % n;
        for (size_t i = 0; i < src.size(); ++i) buf_[(off + i) % n] += static_cast<float>(src[i] * gain);
    }
    // A filter or echo run over the loop as if it had been playing forever:
    // one pass to settle, the second kept.
    template <class F> void process(F step) {
        // Drops the results but lets step build up its state. The real pass then starts with what
        // the end of the loop left behind, so tails carry over the seam. buf_ must stay unchanged
        // here, or the effect would be applied twice.
        for (float x : buf_) (void)step(x);
        for (auto& x : buf_) x = step(x);
    }
    // A ring buffer one delay long. With feedback 0.3 and mix 0.22 the repeats come at 0.22, then
    // 0.066, then about 0.02 of the note. The delay must be at least one sample, and feedback
    // below 1 for the repeats to die out.
    void echo(double delaySec, double feedback, double mix) {
        std::vector<float> line(samples(delaySec), 0.0f);
        size_t p = 0;
        process([&](float x) {
            // The old value is read before the slot is overwritten, which is what makes the delay
            // a full turn of the ring.
            const float d = line[p];
            line[p] = static_cast<float>(x + d * feedback);
            p = (p + 1) % line.size();
            return static_cast<float>(x + d * mix);
        });
    }
    // Moves the samples out, so it must be the last call on the loop.
    Buf take() { return std::move(buf_); }
private:
    const Song& song_;
    double beat_;
    Buf buf_;
};

// --- instruments

Buf kick(double len) {
    // The thump comes from the fast fall in pitch, 140 to 48 Hz in 0.08 s, not from any noise.
    return osc(len, glide(140, 48, 0.08), [len](double t) { return pluckEnv(t, 0.001, len * 0.3); });
}
// Band-passed noise with a short tone below it. tone sets the character: about 200 for a drum, 800
// for the dry tap in the Shaker pattern.
Buf snare(Rng& g, double len, double tone) {
    Buf b = noise(len, g, [len](double t) { return pluckEnv(t, 0.001, len * 0.2); });
    bandPass(b, 2500, 0.8);
    mixInto(b, osc(len, constant(tone), [len](double t) { return 0.5 * pluckEnv(t, 0.001, len * 0.15); }), 0);
    return b;
}
Buf hat(Rng& g, double len) {
    Buf b = noise(len, g, [len](double t) { return pluckEnv(t, 0.0005, len * 0.25); });
    highPass(b, 7000);
    return b;
}
Buf shaker(Rng& g, double len) {
    Buf b = noise(len, g, [len](double t) { return std::sin(kPi * std::clamp(t / len, 0.0, 1.0)); });
    bandPass(b, 6000, 1.2);
    return b;
}
// Tabla strokes: the low "dha" bends down, the high "na" rings.
Buf tablaLow(double len) { return osc(len, glide(160, 105, 0.12), [len](double t) { return pluckEnv(t, 0.002, len * 0.35); }); }
Buf tablaHigh(double len) {
    return bell(len, 420, len * 0.4, {{1, 1}, {2.0, 0.35}, {3.0, 0.2}, {4.1, 0.1}});
}

Buf fmPiano(double len, double hz) {
    Buf b(samples(len));
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Frequency modulation with both waves at the same pitch, so the overtones stay in tune.
        // The depth starts at 1.8 and falls to about 0.66 after 0.2 s: a bright strike that
        // mellows as it rings.
        const double idx = 1.8 * std::exp(-t * 5);
        b[i] = static_cast<float>(std::sin(2 * kPi * hz * t + idx * std::sin(2 * kPi * hz * t)) *
                                  adsr(t, len - 0.12, 0.004, 0.6, 0.35, 0.12));
    }
    return b;
}
Buf marimba(double len, double hz) {
    // The decay is a fixed 0.22 s and doesn't follow len, so a longer note leaves more room to
    // ring but fades just as fast.
    return bell(len, hz, 0.22, {{1, 1}, {3.93, 0.25}, {9.2, 0.05}});
}
Buf organ(double len, double hz) {
    Buf b = osc(len, constant(hz), [len](double t) { return adsr(t, len - 0.1, 0.02, 0.05, 0.9, 0.1); });
    mixInto(b, osc(len, constant(hz * 2), [len](double t) { return 0.4 * adsr(t, len - 0.1, 0.02, 0.05, 0.9, 0.1); }), 0);
    mixInto(b, osc(len, constant(hz * 3), [len](double t) { return 0.2 * adsr(t, len - 0.1, 0.02, 0.05, 0.9, 0.1); }), 0);
    return b;
}
Buf pad(double len, double hz) {
    Buf b;
    // Three saws, 0.08 of a semitone apart, drift in and out of step and give the pad its width.
    // Each has a level of 0.35 so that the sum stays near that of one full voice.
    for (double det : {-0.08, 0.0, 0.08}) {
        mixInto(b, osc(len, constant(hz * semis(det)), [len](double t) { return 0.35 * adsr(t, len - 0.4, 0.35, 0.2, 0.8, 0.4); },
                       Wave::Saw), 0);
    }
    // Five times the pitch, but never above 2400 Hz, which takes over from 480 Hz up and keeps
    // high notes soft.
    lowPass(b, std::min(2400.0, hz * 5));
    return b;
}
Buf bass(double len, double hz, Rng& g) {
    Buf b = osc(len, constant(hz), [len](double t) { return adsr(t, len - 0.05, 0.005, 0.15, 0.7, 0.05); }, Wave::Triangle);
    // A quiet string pluck an octave up gives the triangle an edge, so the bass can be made out on
    // small speakers.
    Buf p = pluck(len, hz * 2, g, 0.995, 0.6);
    mixInto(b, p, 0, 0.25);
    lowPass(b, 900);
    return b;
}

// Ringing instruments get extra time past len to die away. The overhang is harmless at the end of
// the loop because Loop::add wraps it.
Buf leadNote(const Song& s, double len, double hz, Rng& g) {
    switch (s.lead) {
    case Lead::Square: {
        Buf b = osc(len, [hz](double t) { return hz * (1 + 0.006 * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, t * 4)); },
                    [len](double t) { return adsr(t, len - 0.04, 0.01, 0.1, 0.6, 0.05); }, Wave::Square);
        lowPass(b, 3500);
        return b;
    }
    case Lead::Pluck: return pluck(len + 0.3, hz, g, 0.994, 0.55);
    case Lead::Marimba: return marimba(len + 0.3, hz);
    case Lead::Bell: return glassBell(len + 0.6, hz, 0.45);
    case Lead::Piano: return fmPiano(len + 0.1, hz);
    }
    return {};
}

Buf compNote(const Song& s, double len, double hz, Rng& g) {
    switch (s.comp) {
    case Comp::Piano: return fmPiano(len, hz);
    case Comp::Strum: return pluck(len + 0.2, hz, g, 0.993, 0.5);
    case Comp::Pad: return pad(len, hz);
    case Comp::Organ: return organ(len, hz);
    }
    return {};
}

// --- parts

void drums(Loop& L, const Song& s, Rng& g) {
    const double b = L.beat();
    for (int bar = 0; bar < s.bars; ++bar) {
        // Eighth notes: the even values of e are beats one to four, and 2 and 6 are the backbeats,
        // two and four. at() applies the swing, so a pattern needs no timing of its own.
        for (int e = 0; e < 8; ++e) {
            const double beats = bar * 4 + e * 0.5;
            const double t = L.at(beats);
            const bool onBeat = e % 2 == 0, backBeat = e == 2 || e == 6;
            switch (s.drums) {
            case Drums::Diner:
                if (e == 0 || e == 4 || (e == 5 && bar % 2 == 1)) L.add(kick(0.3), t, 0.9);
                if (backBeat) L.add(snare(g, 0.18, 190), t, 0.5);
                L.add(hat(g, 0.05), t, onBeat ? 0.22 : 0.14);
                break;
            case Drums::Tabla:
                // Low strokes on 0, 3 and 6 group the eight as 3 + 3 + 2. High strokes answer on
                // 2, 5 and 7, with a soft one on 4.
                if (e == 0 || e == 3 || e == 6) L.add(tablaLow(0.35), t, 0.8);
                if (e == 2 || e == 5 || e == 7) L.add(tablaHigh(0.25), t, 0.35);
                if (e == 4) L.add(tablaHigh(0.2), t, 0.2);
                break;
            case Drums::Brushes:
                L.add(shaker(g, b * 0.45), t, onBeat ? 0.25 : 0.15);
                if (e == 0 || e == 4) L.add(kick(0.25), t, 0.5);
                if (backBeat) L.add(snare(g, 0.12, 200), t, 0.18);
                break;
            case Drums::Shaker:
                L.add(shaker(g, b * 0.3), t, onBeat ? 0.12 : 0.22);
                if (e == 0 || e == 4) L.add(kick(0.25), t, 0.55);
                if (backBeat) L.add(snare(g, 0.05, 800), t, 0.3);
                break;
            case Drums::Soft:
                if (e == 0) L.add(kick(0.3), t, 0.45);
                if (!onBeat) L.add(shaker(g, b * 0.3), t, 0.1);
                break;
            case Drums::March:
                if (e == 0 || e == 4) L.add(kick(0.3), t, 0.8);
                if (backBeat || (e == 7 && bar % 4 == 3)) L.add(snare(g, 0.14, 230), t, 0.4);
                // A light extra stroke a quarter beat after the last eighth of every second bar.
                // In each fourth bar it follows the snare above and the two make a short roll into
                // the next bar.
                if (e == 7 && bar % 2 == 1) L.add(snare(g, 0.1, 230), t + b * 0.25, 0.25);
                break;
            }
        }
    }
}

// Chords repeat when there are fewer than bars, so the list must not be empty. bar may be one past
// the end: with 16 bars and 8 chords, bar 16 gives chord 0, just what the loop plays next.
const std::vector<int>& chordAt(const Song& s, int bar) { return s.chords[static_cast<size_t>(bar) % s.chords.size()]; }

void bassLine(Loop& L, const Song& s, Rng& g) {
    const int root = s.key - 24;
    for (int bar = 0; bar < s.bars; ++bar) {
        const auto& c = chordAt(s, bar);
        // A drone ignores the chords: the tonic on beat one and the fifth above it on beat three,
        // in every bar.
        if (s.drone) {
            L.add(bass(L.beat() * 1.8, midiHz(root), g), L.at(bar * 4), 0.7);
            L.add(bass(L.beat() * 1.8, midiHz(root + 7), g), L.at(bar * 4 + 2), 0.55);
            continue;
        }
        const int r = root + c[0];
        if (s.walkingBass) {
            const auto& next = chordAt(s, bar + 1);
            // Root, second chord note, fifth, then a semitone below or above the next bar's root
            // to lead into it. In the bakery's first bar that is 41, 45, 48 and either 42 or 44,
            // before 43.
            const int steps[4] = {r, r + (c.size() > 1 ? c[1] - c[0] : 4), r + 7, root + next[0] + (g.uni() < 0.5 ? -1 : 1)};
            for (int q = 0; q < 4; ++q) L.add(bass(L.beat() * 0.9, midiHz(steps[q]), g), L.at(bar * 4 + q), 0.6);
        } else {
            // Root, fifth, octave, fifth. The second and fourth notes are half as long, which
            // gives the line its bounce.
            const int pattern[4] = {r, r + 7, r + 12, r + 7};
            for (int q = 0; q < 4; ++q)
                L.add(bass(L.beat() * (q % 2 ? 0.45 : 0.9), midiHz(pattern[q]), g), L.at(bar * 4 + q), q == 0 ? 0.75 : 0.55);
        }
    }
}

void comping(Loop& L, const Song& s, Rng& g) {
    for (int bar = 0; bar < s.bars; ++bar) {
        const auto& c = chordAt(s, bar);
        std::vector<double> hz;
        // Notes less than 5 semitones above the tonic go up an octave, which keeps the chords
        // close together and avoids big jumps. In key 60, {0, 4, 7} becomes 60, 64, 55 and {5, 9,
        // 12} becomes 53, 57, 60.
        for (int n : c) hz.push_back(midiHz(s.key - 12 + n + (n < 5 ? 12 : 0)));
        if (s.comp == Comp::Pad) {
            // Held for 4.2 beats in a bar of 4, so each pad fades out under the next one.
            for (double f : hz) L.add(compNote(s, L.beat() * 4.2, f, g), L.at(bar * 4), 0.22);
            continue;
        }
        // Off-beat stabs for the diner and the organ, two strums otherwise.
        const std::vector<double> hits = s.comp == Comp::Strum ? std::vector<double>{0, 2, 3.5}
                                        : s.comp == Comp::Organ ? std::vector<double>{0.5, 1.5, 2.5, 3.5}
                                                                : std::vector<double>{0, 1.5, 2.5};
        for (double h : hits) {
            const double len = L.beat() * (s.comp == Comp::Organ ? 0.4 : 1.2);
            // A strum delays each string by 12 ms more than the one before, so a three-note chord
            // takes 24 ms; the other styles strike together.
            for (size_t i = 0; i < hz.size(); ++i)
                L.add(compNote(s, len, hz[i], g), L.at(bar * 4 + h) + (s.comp == Comp::Strum ? i * 0.012 : 0), 0.2);
        }
    }
}

// The tune: two-bar phrases over a rhythm motif; strong beats land on chord
// tones, the rest walk the scale; the last phrase of each half comes home.
void tune(Loop& L, const Song& s, Rng& g) {
    // The notes the tune may use, in rising order because n is the outer loop, so moving the index
    // by one is one step of the scale. For key 60, 72 to 86 gives nine notes. The songs keep
    // leadLow above the key, so n - s.key is never negative in the test.
    std::vector<int> pool;
    for (int n = s.leadLow; n <= s.leadHigh; ++n)
        for (int d : s.scale)
            if ((n - s.key) % 12 == ((d % 12) + 12) % 12) pool.push_back(n);
    auto nearestIdx = [&](int note) {
        // Between two equally near notes the lower wins, since a later one must be strictly
        // closer.
        size_t best = 0;
        for (size_t i = 0; i < pool.size(); ++i) if (std::abs(pool[i] - note) < std::abs(pool[best] - note)) best = i;
        return best;
    };
    auto isChordTone = [&](int note, int bar) {
        // The second modulo brings negative remainders back into 0 to 11, so the octave doesn't
        // matter. In key 60, note 81 matches chord note -3, as 81 - 60 + 3 = 24.
        for (int c : chordAt(s, bar)) if (((note - s.key - c) % 12 + 12) % 12 == 0) return true;
        return false;
    };
    // Rhythm motifs in beats; a negative length is a rest.
    static const std::vector<std::vector<double>> motifs = {
        {1, 0.5, 0.5, 1, 1, 1.5, 0.5, -2},
        {0.5, 0.5, 1, -0.5, 0.5, 1, 2, -2},
        {1.5, 0.5, 1, 1, 1, 1, -2},
        {-0.5, 0.5, 0.5, 0.5, 1, 1, 0.5, 0.5, 1, -2},
    };
    // Each motif must add up to 8 beats, rests included, to fill its two bars, and must end in a
    // single rest, which lastNote below counts on. The two picks may turn out the same.
    const auto& a = motifs[static_cast<size_t>(g.pick(static_cast<int>(motifs.size())))];
    const auto& b = motifs[static_cast<size_t>(g.pick(static_cast<int>(motifs.size())))];
    size_t idx = nearestIdx(s.key + 12);
    for (int phrase = 0; phrase * 2 < s.bars; ++phrase) {
        // Every fourth phrase closes, and so does the last one however many there are. With 14
        // bars, phrases 3 and 6 come home.
        const bool cadence = phrase % 4 == 3 || (phrase + 1) * 2 >= s.bars;
        // Over four phrases the rhythm runs a, a, b, a, so the contrast comes just before the
        // close.
        const auto& m = phrase % 4 == 2 ? b : a;
        double pos = phrase * 8;
        for (size_t k = 0; k < m.size(); ++k) {
            const double len = std::fabs(m[k]);
            if (m[k] > 0) {
                const int bar = static_cast<int>(pos / 4);
                // True on beats one and three. Lengths are multiples of 0.5, which add up without
                // rounding error, so the remainder is reliable.
                const bool strong = std::fmod(pos, 2.0) < 1e-6;
                const bool lastNote = k + 2 >= m.size();
                if (cadence && lastNote) {
                    // Moves to the nearest tonic: down by the distance above it, or up to the next
                    // one when that distance is over 6. In key 60, 77 goes down to 72 and 79 goes
                    // up to 84. nearestIdx() then brings the result back into the lead's range.
                    idx = nearestIdx(pool[idx] - ((pool[idx] - s.key) % 12 + 12) % 12 +
                                     (((pool[idx] - s.key) % 12 + 12) % 12 > 6 ? 12 : 0));
                } else {
                    // Wanders up to two scale steps either way; the clamp stops it at the ends of
                    // the range.
                    const int step = g.pick(5) - 2;
                    idx = static_cast<size_t>(std::clamp<int>(static_cast<int>(idx) + step, 0, static_cast<int>(pool.size()) - 1));
                    if (strong) {
                        // Slide to the nearest chord tone.
                        for (int d = 0; d < 4; ++d) {
                            const int up = std::min<int>(static_cast<int>(pool.size()) - 1, static_cast<int>(idx) + d);
                            const int dn = std::max<int>(0, static_cast<int>(idx) - d);
                            if (isChordTone(pool[static_cast<size_t>(up)], bar)) { idx = static_cast<size_t>(up); break; }
                            if (isChordTone(pool[static_cast<size_t>(dn)], bar)) { idx = static_cast<size_t>(dn); break; }
                        }
                    }
                }
                L.add(leadNote(s, len * L.beat() * 0.92, midiHz(pool[idx]), g), L.at(pos), 0.4);
            }
            // Rests move the position too, so this must stay outside the test for sounding notes.
            pos += len;
        }
    }
}

// The echo and filters must come after all the parts, since they rework what is already in the
// buffer. The parts share one generator, so changing their order also changes the tune it
// produces.
Buf render(const Song& s, Rng& g) {
    Loop L(s);
    drums(L, s, g);
    bassLine(L, s, g);
    comping(L, s, g);
    tune(L, s, g);
    L.echo(L.beat() * 0.75, 0.3, 0.22);
    // The filters live outside the lambda and are captured by reference, so their state carries
    // from the settling pass into the kept one.
    Biquad lp(Biquad::LowPass, 9000, 0.7), hp(Biquad::HighPass, 35, 0.7);
    L.process([&](float x) { return lp(hp(x)); });
    return L.take();
}

const std::vector<int> kMajor = {0, 2, 4, 5, 7, 9, 11};
const std::vector<int> kPentatonic = {0, 2, 4, 7, 9};
const std::vector<int> kHijaz = {0, 1, 4, 5, 7, 8, 10};

} // namespace

std::vector<Recipe> musicRecipes() {
    std::vector<Song> songs;
    // The burger diner: bright and busy.
    Song diner{"music_kitchen_0", 124, 16, 0.0, 60, kMajor,
               {{0, 4, 7}, {9, 12, 16}, {5, 9, 12}, {7, 11, 14}}, Drums::Diner, Lead::Square, Comp::Organ};
    songs.push_back(diner);
    // The spice kitchen: a drone, tabla and a plucked lute in a hijaz mode.
    Song spice{"music_kitchen_1", 100, 14, 0.0, 62, kHijaz,
               {{0, 4, 7}, {0, 4, 7}, {-2, 1, 5}, {0, 4, 7}}, Drums::Tabla, Lead::Pluck, Comp::Strum};
    // Two bars short of a full fourth turn of the chords, the loop ends on two tonic bars and runs
    // smoothly into the tonic at the start.
    spice.drone = true;
    songs.push_back(spice);
    // The bakery café: swung, jazzy sevenths, a walking bass.
    Song bakery{"music_kitchen_2", 112, 16, 0.33, 65, kMajor,
                {{0, 4, 7, 11}, {2, 5, 9, 12}, {7, 11, 14, 17}, {0, 4, 7, 10}, {5, 9, 12, 16}, {2, 5, 9, 12}, {7, 11, 14, 17}, {0, 4, 7, 11}},
                Drums::Brushes, Lead::Piano, Comp::Piano};
    bakery.walkingBass = true;
    songs.push_back(bakery);
    // Breakfast: a morning marimba over a shaker.
    Song breakfast{"music_kitchen_3", 116, 16, 0.0, 67, kPentatonic,
                   {{0, 4, 7}, {5, 9, 12}, {-3, 0, 4}, {2, 7, 11}}, Drums::Shaker, Lead::Marimba, Comp::Strum};
    songs.push_back(breakfast);
    // The menu: slow pads and bells.
    Song menu{"music_menu", 88, 12, 0.0, 58, kMajor,
              {{0, 4, 7}, {-3, 0, 4}, {5, 9, 12}, {7, 11, 14}}, Drums::Soft, Lead::Bell, Comp::Pad};
    // Lifts the bells above the default range, clear of the low pads.
    menu.leadLow = 74;
    menu.leadHigh = 91;
    songs.push_back(menu);
    // The level map: a light march.
    Song map{"music_map", 120, 16, 0.0, 69, kMajor,
             {{0, 4, 7}, {5, 9, 12}, {7, 11, 14}, {0, 4, 7}}, Drums::March, Lead::Marimba, Comp::Strum};
    songs.push_back(map);

    std::vector<Recipe> r;
    // The lambda owns a copy of the song, because songs is destroyed when this function returns.
    // That copy is also what the Loop inside render() refers to.
    for (const Song& s : songs) r.push_back({s.name, [s](Rng& g) { return render(s, g); }, true});
    return r;
}

} // namespace synth

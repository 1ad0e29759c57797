// The recipes of the game's sound effects. Each returns raw samples; the
// writer trims, fades the edges and sets every effect to one loudness.
#include "Recipes.h"

namespace synth {
namespace {

// --- building blocks shared by several effects

Buf pop(double f0, double f1, double len) {
    // The glide takes 60% of len and the envelope's last figure is 35% of it, so the shape
    // stretches with the length: at 0.16 s they come to 0.096 s and 0.056 s.
    return osc(len, glide(f0, f1, len * 0.6), [len](double t) { return pluckEnv(t, 0.004, len * 0.35); });
}

// Two layers: a noise burst narrowed to a band around hz, and a quieter tone an octave below that
// gives it a body. For the first button, hz is 1800 and the tone sits at 900. The noise draws from
// rng, so repeated clicks differ slightly.
Buf click(Rng& rng, double hz, double len) {
    Buf b = noise(len, rng, [len](double t) { return pluckEnv(t, 0.0005, len * 0.15); });
    // The band-pass has to come before the mix, or it would also cut the tone at half of hz.
    bandPass(b, hz, 2.5);
    mixInto(b, osc(len, constant(hz * 0.5), [len](double t) { return 0.5 * pluckEnv(t, 0.001, len * 0.2); }), 0);
    return b;
}

// A drum-like hit: the tone starts at 1.6 times hz and drops to hz within 0.05 s, with a shorter
// noise burst for the contact. With hz at 90 the drop is from 144 to 90.
Buf thud(Rng& rng, double hz, double len) {
    Buf b = osc(len, glide(hz * 1.6, hz, 0.05), [len](double t) { return pluckEnv(t, 0.002, len * 0.25); });
    Buf n = noise(len, rng, [len](double t) { return 0.6 * pluckEnv(t, 0.001, len * 0.12); });
    // The noise cutoff follows the pitch, so a deeper thud is also a duller one: 450 Hz for a 90
    // Hz thud, 1300 Hz for a 260 Hz one.
    lowPass(n, hz * 5);
    mixInto(b, n, 0);
    return b;
}

Buf whoosh(Rng& rng, double len, double f0, double f1) {
    // Half a sine wave as loudness: zero at both ends and full at len / 2. The clamp keeps a time
    // past len from turning the gain negative.
    Buf b = noise(len, rng, [len](double t) { return std::sin(kPi * std::clamp(t / len, 0.0, 1.0)); });
    // The order of f0 and f1 sets the direction: order_going sweeps up from 500 to 3000,
    // item_throw down from 2500 to 500.
    sweep(b, Biquad::BandPass, glide(f0, f1, len), 2.0);
    return b;
}

// A fat sizzle: bright hiss with crackle. `low` darkens it (a grill against a pan).
Buf sizzle(Rng& rng, double len, double low, double swell) {
    // Three factors shape the loudness: a rise over swell seconds, a fade in the last 0.3 s, and a
    // 3.1 Hz flutter between 0.6 and 1.0. swell is a divisor, so it must be above zero. The hiss
    // and the crackle both use this envelope and so breathe together.
    auto env = [len, swell](double t) {
        const double in = std::min(1.0, t / swell), out = std::min(1.0, (len - t) / 0.3);
        return in * std::max(0.0, out) * (0.8 + 0.2 * std::sin(2 * kPi * 3.1 * t));
    };
    Buf b = noise(len, rng, env);
    // low moves both edges of the hiss down. At 0 it spans 2600 to 9000 Hz; at 0.6, as for
    // grilling, it spans 1760 to 6900 Hz.
    highPass(b, 2600 - low * 1400);
    lowPass(b, 9000 - low * 3500);
    // The hiss is halved before the crackle joins at 1.4, which lets the crackle stand out over
    // it.
    scale(b, 0.5);
    mixInto(b, crackle(len, rng, 160 + low * 120, 900 - low * 400, 7000, env), 0, 1.4);
    return b;
}

// Rolls the notes in one after another, step seconds apart. Each is shortened by its own delay, so
// they all end together at len. With five notes, a step of 0.08 and a len of 1.2, the last starts
// at 0.32 and runs for 0.88 s. The last delay must therefore stay below len. An empty list gives
// an empty buffer.
Buf chord(double len, const std::vector<double>& notes, double step, double tau, bool glass = true) {
    Buf b;
    for (size_t i = 0; i < notes.size(); ++i) {
        const double hz = midiHz(notes[i]);
        mixInto(b, glass ? glassBell(len - i * step, hz, tau) : coinPing(len - i * step, hz, tau), i * step, 0.6);
    }
    return b;
}

// A saw tone whose 5.5 Hz vibrato grows to its full depth vib over the first third of a second, so
// short notes stay nearly straight. The 0.08 s release is taken out of len, which must be longer
// than that.
Buf brass(double len, double hz, double vib) {
    Buf b = osc(len, [hz, vib](double t) { return hz * (1 + vib * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, t * 3)); },
                [len](double t) { return adsr(t, len - 0.08, 0.03, 0.1, 0.75, 0.08); }, Wave::Saw);
    // The cutoff starts at 6.5 times the pitch and settles towards 2.5 times, giving a bright
    // attack on a mellower note. Tying it to hz keeps the tone colour alike from low to high
    // notes.
    sweep(b, Biquad::LowPass, [hz](double t) { return hz * (2.5 + 4 * std::exp(-t * 6)); }, 1.2);
    return b;
}

// A saw hum that runs up from f0 to f1 in the first half, plus noise at level grit. Both follow
// the same envelope, so the grit starts and stops with the hum. The filters hang on f1, the final
// speed: at 240 the hum is cut above 1440 Hz and the grit sits around 1920 Hz.
Buf motor(Rng& rng, double len, double f0, double f1, double grit) {
    Buf b = osc(len, glide(f0, f1, len * 0.5), [len](double t) { return adsr(t, len - 0.15, 0.08, 0.1, 0.8, 0.15); },
                Wave::Saw);
    lowPass(b, f1 * 6);
    Buf n = noise(len, rng, [len, grit](double t) { return grit * adsr(t, len - 0.15, 0.08, 0.1, 0.8, 0.15); });
    bandPass(n, f1 * 8, 1.5);
    mixInto(b, n, 0);
    return b;
}

Buf pour(Rng& rng, double len, double f0, double f1, double thin) {
    // Rises in 0.08 s and fades over the last 0.25 s. The splashing crackle below shares it, so it
    // can't outlast the stream.
    auto env = [len](double t) { return std::min(1.0, t / 0.08) * std::min(1.0, std::max(0.0, len - t) / 0.25); };
    Buf b = noise(len, rng, env);
    // The glass fills: its resonance climbs, wobbling as the stream splashes.
    Rng wob(rng.next());
    // The wobble is a smoothed random walk: nine tenths of the old value plus a tenth of a new
    // draw. It has its own generator, seeded by a single draw from rng, so changing how often it
    // steps leaves the crackle's random numbers alone.
    double w = 0;
    Biquad f;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The filter is retuned once in 16 samples to save work; a slow climb doesn't need more.
        // Index 0 passes the test, so the filter is set up before its first sample.
        if (i % 16 == 0) {
            w = w * 0.9 + 0.1 * wob.bip();
            // A higher thin narrows the band, from 6 at thin 0 to 12 at thin 1, which makes the
            // stream ring more.
            f.set(Biquad::BandPass, glide(f0, f1, len)(t) * (1 + 0.25 * w), 6 + thin * 6);
        }
        b[i] = f(b[i]);
    }
    mixInto(b, crackle(len, rng, 40, 300, 2500, env), 0, 0.6);
    return b;
}

// Customers' voices: a few short wordless phrases per mood and speaker.
struct Speaker { double pitch; VoiceStyle style; };
// The first number is the base pitch in Hz, which the phrases below multiply. The braces fill
// VoiceStyle by position, so its field order matters here.
Speaker male() { return {112, {1.0, 0.03, 5.0, 0.012, 0.0, 0.0}}; }
Speaker female() { return {215, {1.17, 0.05, 5.5, 0.015, 0.0, 0.0}}; }

// Each point holds a time in seconds, a mouth shape, a pitch and a loudness. Times must rise, and
// the phrases begin and end at loudness 0 to avoid a click. The speaker comes by value, so
// changing its style here doesn't leak into other phrases.
Buf happy(Speaker s, int variant, Rng& rng) {
    const double p = s.pitch;
    switch (variant) {
    case 0:   // "mm-HM!"
        s.style.nasal = 0.6;
        // The dip to 0.1 at 0.2 s splits one hum into two syllables. The second climbs to 1.45
        // times the base, about 162 Hz for the male voice.
        return voice({{0, kM, p, 0}, {0.03, kM, p * 1.05, 1}, {0.16, kM, p * 1.0, 0.8}, {0.2, kM, p, 0.1},
                      {0.25, kM, p * 1.2, 1}, {0.42, kM, p * 1.45, 0.9}, {0.5, kM, p * 1.45, 0}}, s.style, rng);
    case 1:   // "oh-ho!"
        return voice({{0, kO, p * 1.1, 0}, {0.04, kO, p * 1.15, 1}, {0.17, kO, p * 1.1, 0.6}, {0.21, kU, p, 0.15},
                      {0.26, kO, p * 1.4, 1}, {0.5, kO, p * 1.6, 0.8}, {0.58, kO, p * 1.6, 0}}, s.style, rng);
    default:  // "ah!", bright and rising
        return voice({{0, kA, p * 1.1, 0}, {0.03, kA, p * 1.2, 1}, {0.25, kE, p * 1.65, 0.9}, {0.38, kI, p * 1.8, 0.5},
                      {0.44, kI, p * 1.8, 0}}, s.style, rng);
    }
}

// Works like happy(), but starts 5% below the speaker's pitch, roughens the voice and removes the
// vibrato. The pitch ends lower than it begins in all three phrases.
Buf angry(Speaker s, int variant, Rng& rng) {
    const double p = s.pitch * 0.95;
    s.style.rough = 0.7;
    s.style.vibratoDepth = 0.0;
    switch (variant) {
    case 0: {  // "hmph!"
        s.style.nasal = 0.5;
        // A short puff of breath comes first and the voice follows 0.04 s later. The puff is
        // filtered before the mix so that the band-pass doesn't thin the voice.
        Buf b = noise(0.08, rng, [](double t) { return 0.4 * pluckEnv(t, 0.005, 0.03); });
        bandPass(b, 1500, 1.2);
        mixInto(b, voice({{0, kM, p * 1.15, 0}, {0.03, kM, p * 1.1, 1}, {0.25, kM, p * 0.8, 0.7}, {0.32, kM, p * 0.75, 0}},
                         s.style, rng), 0.04);
        return b;
    }
    case 1:   // "ugh", falling
        return voice({{0, kUh, p * 1.05, 0}, {0.04, kA, p, 1}, {0.3, kUh, p * 0.8, 0.8}, {0.45, kU, p * 0.7, 0.4},
                      {0.5, kU, p * 0.7, 0}}, s.style, rng);
    default:  // "grr-uh!"
        // Replaces the 0.7 set above with full roughness, for this phrase alone.
        s.style.rough = 1.0;
        return voice({{0, kUh, p * 0.9, 0}, {0.05, kUh, p * 0.9, 0.9}, {0.3, kA, p * 0.95, 1}, {0.42, kA, p * 0.8, 0.8},
                      {0.5, kUh, p * 0.75, 0}}, s.style, rng);
    }
}

// Milder than the other moods: loudness peaks at 0.9. The question in the first variant comes from
// the pitch, nearly flat until 0.35 s and then rising to 1.25 times the base.
Buf waiting(Speaker s, int variant, Rng& rng) {
    const double p = s.pitch;
    switch (variant) {
    case 0:   // "hmm?"
        s.style.nasal = 0.7;
        return voice({{0, kM, p, 0}, {0.05, kM, p, 0.9}, {0.35, kM, p * 1.02, 0.9}, {0.6, kM, p * 1.25, 0.8},
                      {0.68, kM, p * 1.25, 0}}, s.style, rng);
    case 1:   // "uh-huh...", a little impatient
        return voice({{0, kUh, p, 0}, {0.03, kUh, p * 1.05, 0.9}, {0.16, kUh, p, 0.6}, {0.2, kUh, p, 0.1},
                      {0.26, kUh, p * 1.1, 0.9}, {0.5, kUh, p * 0.95, 0.6}, {0.58, kUh, p * 0.95, 0}}, s.style, rng);
    default:  // "hm-hm", two short hums
        s.style.nasal = 0.7;
        // Loudness is 0 at both 0.17 and 0.24 s, so the two hums are parted by real silence, not
        // just a dip as in "uh-huh".
        return voice({{0, kM, p * 1.1, 0}, {0.03, kM, p * 1.1, 0.9}, {0.14, kM, p * 1.05, 0.8}, {0.17, kM, p, 0},
                      {0.24, kM, p * 1.1, 0}, {0.27, kM, p * 1.1, 0.9}, {0.4, kM, p * 1.0, 0.7}, {0.44, kM, p, 0}},
                     s.style, rng);
    }
}

// Short pickup notes lead to a held final chord. It needs at least one note, since the last one is
// read and size() - 1 would wrap round on an empty list.
Buf fanfare(const std::vector<double>& notes, double hold) {
    Buf b;
    const double step = 0.14;
    // Stops before the last note, which is played separately. Notes of 0.16 s at steps of 0.14
    // overlap by 0.02 s, so the run sounds joined.
    for (size_t i = 0; i + 1 < notes.size(); ++i) mixInto(b, brass(0.16, midiHz(notes[i]), 0.0), i * step, 0.6);
    // Where the next step would fall: with four notes, 3 * 0.14 = 0.42 s.
    const double at = (notes.size() - 1) * step;
    // The final note is the loudest at 0.6, with two quieter ones 4 and 7 semitones below it. A
    // last note of 72 gives 72, 68 and 65.
    for (double off : {0.0, -4.0, -7.0}) mixInto(b, brass(hold, midiHz(notes.back() + off), 0.012), at, off == 0 ? 0.6 : 0.35);
    // Glass bells an octave and 19 semitones above the last note add a shine over the brass.
    mixInto(b, chord(hold, {notes.back() + 12, notes.back() + 19}, 0.05, 0.5), at, 0.3);
    return b;
}

// Separate falling notes, 0.34 s apart and 0.3 s long, which leaves a small gap after each but the
// last. The last is held for 0.8 s, so four notes end at 1.02 + 0.8 = 1.82 s.
Buf sadPhrase(const std::vector<double>& notes) {
    Buf b;
    for (size_t i = 0; i < notes.size(); ++i) {
        const bool last = i + 1 == notes.size();
        // The long note gets a much wider vibrato, 0.03 against 0.008, for a wavering end.
        Buf n = brass(last ? 0.8 : 0.3, midiHz(notes[i]), last ? 0.03 : 0.008);
        // Muted trombone: a "wah" on each note.
        sweep(n, Biquad::BandPass, [](double t) { return 500 + 900 * std::min(1.0, t * 6); }, 2.5);
        // The filter ran on this note's own buffer, so its opening from 500 to 1400 Hz starts
        // afresh with each note. Filtering the finished phrase would give a single "wah".
        mixInto(b, n, i * 0.34, 1.0);
    }
    return b;
}

} // namespace

// Nothing is rendered here: each entry pairs a file name with a function that makes the sound when
// it is called. Those calls come after this function has returned, so the lambdas must hold copies
// of what they use.
std::vector<Recipe> effectRecipes() {
    std::vector<Recipe> r;
    auto add = [&](const std::string& name, std::function<Buf(Rng&)> make) { r.push_back({name, std::move(make), false}); };

    // Dialogues: a pop in, and the same pop played backwards out.
    const double popNotes[3][2] = {{260, 820}, {330, 990}, {220, 700}};
    // Variants count from 0 in the code and from 1 in the names.
    for (int v = 0; v < 3; ++v) {
        const double f0 = popNotes[v][0], f1 = popNotes[v][1];
        add("pop_up_" + std::to_string(v + 1), [=](Rng&) { return pop(f0, f1, 0.16); });
        // Rebuilds the same pop and turns it round, so the pitch falls from f1 to f0 and the sound
        // swells up to a sudden stop.
        add("pop_down_" + std::to_string(v + 1), [=](Rng&) { return reversed(pop(f0, f1, 0.16)); });
    }
    for (int v = 0; v < 3; ++v)
        add("button_" + std::to_string(v + 1), [v](Rng& g) { return click(g, 1800 + v * 450, 0.07); });

    // Coins.
    const double coinNotes[3][2] = {{88, 95}, {91, 98}, {86, 93}};
    // The second ping is 7 semitones above the first in all three pairs and starts at 0.07 s,
    // while the first still rings.
    for (int v = 0; v < 3; ++v) {
        const double a = coinNotes[v][0], b = coinNotes[v][1];
        add("coins_add_" + std::to_string(v + 1), [=](Rng&) {
            Buf out = coinPing(0.5, midiHz(a), 0.12);
            mixInto(out, coinPing(0.6, midiHz(b), 0.18), 0.07);
            return out;
        });
    }
    for (int v = 0; v < 2; ++v)
        add("coins_subtract_" + std::to_string(v + 1), [v](Rng&) {
            // The mirror of coins_add: the second ping is 7 semitones lower, 88 to 81 or 86 to 79,
            // so spending sounds like a step down.
            Buf out = coinPing(0.4, midiHz(88 - v * 2), 0.1);
            mixInto(out, coinPing(0.5, midiHz(81 - v * 2), 0.14), 0.1);
            return out;
        });
    add("coins_count", [](Rng& g) {
        Buf out;
        // Eight even pings, the last at 0.525 s. Each is detuned by up to a semitone either way so
        // that the run doesn't sound like one repeated sample.
        for (int i = 0; i < 8; ++i) mixInto(out, coinPing(0.15, midiHz(93 + g.range(-1, 1)), 0.035), i * 0.075, 0.8);
        return out;
    });
    add("coins_through", [](Rng& g) {
        Buf out;
        // The power of 1.4 packs the first coins together and spreads the later ones: the second
        // is due at about 0.015 s, while the last two are nearly 0.06 s apart. A random delay of
        // up to 0.03 s blurs the pattern.
        for (int i = 0; i < 14; ++i)
            mixInto(out, coinPing(0.25, midiHz(g.range(86, 100)), 0.06), 0.6 * std::pow(i / 14.0, 1.4) + g.range(0, 0.03), 0.6);
        return out;
    });

    // Clock tick and tock: a wood block.
    for (int v = 0; v < 2; ++v)
        add("clock_" + std::to_string(v + 1), [v](Rng& g) {
            // The tick is higher than the tock, and the bell mixed in below is tuned to half the
            // click's pitch: 1300 under 2600, 950 under 1900.
            Buf out = click(g, v == 0 ? 2600 : 1900, 0.05);
            mixInto(out, bell(0.06, v == 0 ? 1300 : 950, 0.012, {{1, 1}, {2.3, 0.3}}), 0);
            return out;
        });

    // The customer's entry and leave: the shop door's bell.
    add("customer_enter_1", [](Rng&) { return chord(0.9, {88, 84}, 0.22, 0.35); });
    add("customer_enter_2", [](Rng& g) {
        Buf out;
        // One note struck six times, 0.045 s apart and slightly detuned, reads as a single shaken
        // bell.
        for (int i = 0; i < 6; ++i) mixInto(out, glassBell(0.5, midiHz(96 + g.range(-0.3, 0.3)), 0.12), i * 0.045, 0.5);
        return out;
    });
    add("customer_leave_1", [](Rng&) { return chord(0.9, {84, 79}, 0.22, 0.3); });
    add("customer_leave_2", [](Rng& g) {
        Buf out = thud(g, 90, 0.25);
        mixInto(out, glassBell(0.5, midiHz(93), 0.1), 0.05, 0.4);
        return out;
    });

    for (int v = 0; v < 3; ++v)
        add("sparkle_" + std::to_string(v + 1), [v](Rng& g) {
            // Steps of a five-note scale, so that random picks still sound well together. The 5
            // passed to pick() must match the length of this table.
            static const int penta[] = {0, 2, 4, 7, 9};
            Buf out;
            for (int i = 0; i < 9; ++i) {
                // Every second strike is an octave up, and each variant starts two semitones
                // higher than the one before.
                const double note = 96 + v * 2 + penta[g.pick(5)] + 12 * (i % 2);
                mixInto(out, glassBell(0.35, midiHz(note), 0.08), i * 0.06 + g.range(0, 0.02), 0.45);
            }
            return out;
        });

    // A kitchen timer's ding when an item is cooked.
    add("item_cooked_1", [](Rng&) { return glassBell(0.9, midiHz(91), 0.3); });
    add("item_cooked_2", [](Rng&) { return chord(1.0, {86, 91}, 0.12, 0.3); });

    // The bin: a thud and the lid's rattle.
    for (int v = 0; v < 2; ++v)
        add("trash_" + std::to_string(v + 1), [v](Rng& g) {
            Buf out = thud(g, 70 + v * 15, 0.35);
            // Three quick hits at 0.03, 0.08 and 0.13 s, each at a random pitch. The uneven
            // overtone ratios make them clank instead of ring like a tuned bell.
            for (int i = 0; i < 3; ++i)
                mixInto(out, bell(0.12, 1700 + g.range(0, 900), 0.025, {{1, 1}, {1.8, 0.5}, {2.9, 0.3}}), 0.03 + i * 0.05, 0.25);
            return out;
        });
    for (int v = 0; v < 2; ++v)
        add("item_placed_" + std::to_string(v + 1), [v](Rng& g) { return thud(g, 170 + v * 50, 0.14); });
    add("item_unlock_1", [](Rng&) { return chord(1.2, {72, 76, 79, 84, 88}, 0.08, 0.35); });
    add("item_unlock_2", [](Rng&) { return chord(1.2, {79, 83, 86, 91}, 0.09, 0.35); });

    // Voices.
    const std::pair<const char*, Speaker> speakers[] = {{"male", male()}, {"female", female()}};
    for (const auto& [who, sp] : speakers) {
        for (int v = 0; v < 3; ++v) {
            // A plain copy for the lambdas: before C++20 a structured binding such as sp can't be
            // captured, and the speakers array is gone by the time they run.
            const Speaker s = sp;
            add(std::string(who) + "_happy_" + std::to_string(v + 1), [=](Rng& g) { return happy(s, v, g); });
            add(std::string(who) + "_angry_" + std::to_string(v + 1), [=](Rng& g) { return angry(s, v, g); });
            add(std::string(who) + "_waiting_" + std::to_string(v + 1), [=](Rng& g) { return waiting(s, v, g); });
        }
    }

    // Level end.
    add("level_complete_1", [](Rng&) { return fanfare({60, 64, 67, 72}, 1.2); });
    add("level_complete_2", [](Rng&) { return fanfare({67, 72, 76, 79}, 1.2); });
    add("level_fail_1", [](Rng&) { return sadPhrase({55, 54, 53, 52}); });
    add("level_fail_2", [](Rng&) { return sadPhrase({58, 56, 55, 51}); });

    // Rewards and upgrades.
    add("combo", [](Rng&) {
        Buf out;
        const double notes[] = {76, 79, 83, 88};
        // Four square-wave notes climb at steps of 0.06 s. The glass chord after the loop starts
        // at 0.24 s, just where a fifth note would come.
        for (int i = 0; i < 4; ++i) {
            Buf n = osc(0.18, constant(midiHz(notes[i])), [](double t) { return pluckEnv(t, 0.003, 0.06); }, Wave::Square);
            lowPass(n, 5000);
            mixInto(out, n, i * 0.06, 0.5);
        }
        mixInto(out, chord(0.6, {100, 103}, 0.05, 0.15), 0.24, 0.6);
        return out;
    });
    add("powerup", [](Rng& g) {
        Buf out = osc(0.8, glide(220, 880, 0.6), [](double t) { return adsr(t, 0.65, 0.02, 0.2, 0.7, 0.15); }, Wave::Saw);
        // The filter opens over the same 0.6 s as the pitch climbs, so height and brightness grow
        // together.
        sweep(out, Biquad::LowPass, glide(400, 6000, 0.6), 3.0);
        Buf s = noise(0.8, g, [](double t) { return 0.15 * std::sin(kPi * std::clamp(t / 0.8, 0.0, 1.0)); });
        highPass(s, 6000);
        mixInto(out, s, 0);
        return out;
    });
    add("upgrade", [](Rng& g) {
        Buf out = chord(1.4, {72, 79, 84, 88, 91}, 0.07, 0.4);
        // Six random high bells from 0.35 to 0.7 s, laid over the chord once its five notes have
        // begun; the last of those enters at 0.28 s.
        for (int i = 0; i < 6; ++i) mixInto(out, glassBell(0.3, midiHz(100 + g.range(0, 7)), 0.06), 0.35 + i * 0.07, 0.25);
        return out;
    });
    add("level_button", [](Rng&) {
        Buf out = pop(400, 1200, 0.12);
        mixInto(out, pop(600, 1500, 0.1), 0.09, 0.5);
        return out;
    });

    // Serving.
    add("order_going", [](Rng& g) { return whoosh(g, 0.4, 500, 3000); });
    add("item_throw", [](Rng& g) { return whoosh(g, 0.35, 2500, 500); });
    add("order_serve", [](Rng&) {
        return bell(1.1, 2350, 0.35, {{1, 1}, {2.01, 0.4}, {2.93, 0.25}, {4.1, 0.12}, {5.3, 0.08}});
    });
    add("item_receive", [](Rng&) { return bell(0.6, midiHz(84), 0.15, {{1, 1}, {4, 0.3}, {10, 0.08}}); });
    add("place_plate", [](Rng& g) {
        Buf out = bell(0.3, 2800, 0.05, {{1, 1}, {1.46, 0.6}, {2.25, 0.4}, {3.1, 0.2}});
        mixInto(out, thud(g, 220, 0.1), 0, 0.5);
        return out;
    });
    add("cake_place", [](Rng& g) {
        Buf out = thud(g, 150, 0.2);
        Buf squish = noise(0.2, g, [](double t) { return 0.5 * pluckEnv(t, 0.01, 0.05); });
        lowPass(squish, 900);
        mixInto(out, squish, 0);
        return out;
    });
    add("item_tap", [](Rng& g) { return click(g, 1400, 0.06); });
    add("item_pick", [](Rng& g) { return click(g, 1100, 0.05); });
    add("wrong_pick", [](Rng&) {
        Buf out;
        for (int i = 0; i < 2; ++i) {
            // Two square waves 6 Hz apart beat against each other, which gives the buzz its
            // harshness. They are summed before the low-pass, so one filter serves both.
            Buf n = osc(0.14, constant(150), [](double t) { return adsr(t, 0.12, 0.005, 0.01, 1, 0.02); }, Wave::Square);
            mixInto(n, osc(0.14, constant(156), [](double t) { return adsr(t, 0.12, 0.005, 0.01, 1, 0.02); }, Wave::Square), 0);
            lowPass(n, 1800);
            mixInto(out, n, i * 0.18);
        }
        return out;
    });

    // Cooking.
    add("frying", [](Rng& g) { return sizzle(g, 1.8, 0.0, 0.05); });
    add("grilling", [](Rng& g) { return sizzle(g, 1.8, 0.6, 0.03); });
    add("frying_complete", [](Rng& g) {
        Buf out = glassBell(0.9, midiHz(88), 0.25);
        Buf s = sizzle(g, 1.0, 0.2, 0.01);
        // Adds a decay on top of the sizzle's own envelope: after 0.3 s it is down to about 37%,
        // leaving a short hiss under the bell.
        for (size_t i = 0; i < s.size(); ++i) s[i] *= static_cast<float>(std::exp(-static_cast<double>(i) / kRate / 0.3));
        mixInto(out, s, 0, 0.5);
        return out;
    });
    add("item_burnt", [](Rng& g) {
        // Rises in a straight line for 0.15 s and then dies away. The max() holds the decay factor
        // at 1 during the rise, so the two parts meet at full level.
        auto env = [](double t) { return std::min(1.0, t / 0.15) * std::exp(-std::max(0.0, t - 0.15) / 0.45); };
        Buf out = noise(1.3, g, env);
        highPass(out, 1800);
        mixInto(out, crackle(1.3, g, 90, 600, 6000, env), 0, 1.5);
        return out;
    });
    add("boiling", [](Rng& g) {
        Buf out = noise(1.8, g, [](double t) { return 0.25 * std::min(1.0, t / 0.1) * std::min(1.0, (1.8 - t) / 0.3); });
        lowPass(out, 300);
        // Scatters bubbles at random gaps of 0.02 to 0.07 s. None starts after 1.6 s, so the last
        // is over before the 1.8 s rumble ends. Each gap must be above zero for the loop to
        // finish.
        for (double t = 0.02; t < 1.6; t += g.range(0.02, 0.07)) {
            const double f = g.range(250, 700);
            mixInto(out, osc(0.03, glide(f, f * 1.8, 0.03), [](double u) { return std::sin(kPi * u / 0.03); }), t, 0.35);
        }
        return out;
    });
    add("dosa", [](Rng& g) {
        Buf out = sizzle(g, 1.5, 0.3, 0.2);
        Buf scrape = noise(1.5, g, [](double t) { return 0.35 * (0.5 + 0.5 * std::sin(2 * kPi * 1.6 * t)); });
        // The band moves at half the rate of the scrape's swell, so successive strokes alternate:
        // the first peaks near 1320 Hz, the second near 480 Hz.
        sweep(scrape, Biquad::BandPass, [](double t) { return 900 + 600 * std::sin(2 * kPi * 0.8 * t); }, 3);
        mixInto(out, scrape, 0);
        return out;
    });
    add("gol_gappa", [](Rng& g) {
        Buf out = crackle(0.3, g, 900, 1200, 8000, [](double t) { return pluckEnv(t, 0.01, 0.08); });
        mixInto(out, thud(g, 200, 0.1), 0, 0.4);
        return out;
    });
    add("chopping", [](Rng& g) {
        Buf out;
        for (int i = 0; i < 4; ++i) {
            Buf c = noise(0.08, g, [](double t) { return pluckEnv(t, 0.0008, 0.015); });
            bandPass(c, 1600, 1.5);
            // Blade and board are joined in c first, so the random delay below shifts them as one
            // cut.
            mixInto(c, thud(g, 260, 0.08), 0, 0.7);
            mixInto(out, c, i * 0.19 + g.range(0, 0.02));
        }
        return out;
    });

    // Machines.
    add("microwave", [](Rng& g) {
        const double len = 1.7;
        Buf out = osc(len, constant(120), [len](double t) { return adsr(t, len - 0.1, 0.1, 0.1, 0.8, 0.1); }, Wave::Square);
        lowPass(out, 700);
        scale(out, 0.6);
        Buf fan = noise(len, g, [len](double t) { return 0.3 * adsr(t, len - 0.1, 0.1, 0.1, 0.8, 0.1); });
        bandPass(fan, 500, 0.8);
        mixInto(out, fan, 0);
        // The closing beep starts at 1.48 s and is over by 1.66 s, inside the 1.7 s of hum. Moving
        // it later would lengthen the effect.
        mixInto(out, osc(0.18, constant(1900), [](double t) { return 0.3 * adsr(t, 0.15, 0.005, 0.01, 1, 0.02); }), len - 0.22);
        return out;
    });
    add("oven", [](Rng& g) {
        const double len = 1.6;
        Buf out = noise(len, g, [len](double t) { return 0.5 * adsr(t, len - 0.3, 0.2, 0.1, 0.8, 0.3); });
        lowPass(out, 350);
        mixInto(out, osc(len, constant(100), [len](double t) { return 0.4 * adsr(t, len - 0.3, 0.2, 0.1, 0.8, 0.3); }), 0);
        for (int i = 0; i < 3; ++i) mixInto(out, click(g, 3000, 0.03), 0.2 + i * 0.5, 0.4);
        return out;
    });
    add("oven_door_open", [](Rng& g) {
        // A slow swing of 60 Hz makes the groan and a 10 Hz flutter at 37 times a second makes it
        // judder, so the pitch stays between 160 and 300 Hz.
        Buf creak = osc(0.5, [](double t) { return 230 + 60 * std::sin(2 * kPi * 2.5 * t) + 10 * std::sin(2 * kPi * 37 * t); },
                        [](double t) { return adsr(t, 0.42, 0.05, 0.1, 0.6, 0.08); }, Wave::Saw);
        bandPass(creak, 1200, 1.5);
        Buf out = thud(g, 110, 0.15);
        mixInto(out, creak, 0.05, 0.7);
        return out;
    });
    add("oven_door_close", [](Rng& g) {
        Buf out = thud(g, 80, 0.3);
        mixInto(out, bell(0.15, 1500, 0.03, {{1, 1}, {2.2, 0.5}}), 0.02, 0.4);
        return out;
    });
    add("waffle_machine", [](Rng& g) {
        Buf out = thud(g, 120, 0.2);
        Buf steam = noise(1.5, g, [](double t) { return 0.6 * std::min(1.0, t / 0.1) * std::exp(-t / 0.7); });
        bandPass(steam, 4500, 0.8);
        mixInto(out, steam, 0.08);
        return out;
    });
    add("ice_cream", [](Rng& g) {
        Buf out = motor(g, 1.4, 90, 95, 0.2);
        // Makes the motor throb seven times a second between 0.6 and 1.0. It runs before the
        // squish is mixed in, which therefore stays smooth.
        for (size_t i = 0; i < out.size(); ++i)
            out[i] *= static_cast<float>(0.8 + 0.2 * std::sin(2 * kPi * 7 * static_cast<double>(i) / kRate));
        Buf squish = noise(1.4, g, [](double t) { return 0.25 * std::sin(kPi * std::clamp(t / 1.4, 0.0, 1.0)); });
        lowPass(squish, 1200);
        mixInto(out, squish, 0);
        return out;
    });
    add("grinder", [](Rng& g) { return motor(g, 1.6, 160, 240, 0.5); });
    add("pouring", [](Rng& g) { return pour(g, 1.6, 450, 1300, 0.0); });
    add("tea_pouring", [](Rng& g) { return pour(g, 1.4, 700, 1900, 1.0); });
    add("sauce_pouring", [](Rng& g) {
        Buf out = noise(0.9, g, [](double t) { return std::sin(kPi * std::clamp(t / 0.9, 0.0, 1.0)); });
        // Taking the absolute value doubles the rate, so the band rises from 350 to 850 Hz and
        // back 4.4 times a second, like gulps from a bottle.
        sweep(out, Biquad::BandPass, [](double t) { return 350 + 500 * std::fabs(std::sin(2 * kPi * 2.2 * t)); }, 5);
        for (int i = 0; i < 3; ++i) mixInto(out, pop(150, 320, 0.08), 0.15 + i * 0.22, 0.4);
        return out;
    });
    add("typing", [](Rng& g) {
        Buf out;
        for (int i = 0; i < 7; ++i) mixInto(out, click(g, 2200 + g.range(-300, 300), 0.04), i * 0.09 + g.range(0, 0.03), 0.8);
        return out;
    });

    // The spin wheel.
    add("spinning", [](Rng& g) {
        Buf out;
        double t = 0;
        // Ends on time, not on a count. The last of the 18 clicks falls at about 1.62 s, as the
        // next would come at 1.79 s.
        for (int i = 0; t < 1.7; ++i) {
            mixInto(out, click(g, 2400, 0.03), t, 0.8);
            // The gap grows with the square of the count, so the wheel slows gently at first and
            // then clearly: 0.06 s after the first click, 0.10 s at i = 10.
            t += 0.06 + 0.0004 * i * i;
        }
        return out;
    });
    add("spin_stopped", [](Rng&) { return chord(1.2, {79, 84, 88, 91}, 0.1, 0.35); });
    return r;
}

} // namespace synth

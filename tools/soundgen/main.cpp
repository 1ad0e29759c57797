// Writes the game's sounds: krsoundgen OUT_DIR [NAME...]
// Every clip is made from its recipe and written as mono Ogg Vorbis. Effects
// are trimmed, faded at both ends and set to one loudness; music loops are
// kept whole (their ends already meet) and set quieter than the effects.
#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <set>

#include "Recipes.h"

using namespace synth;

namespace {

constexpr double kEffectRmsDb = -18;
constexpr double kMusicRmsDb = -27;
constexpr double kMaxEffectSec = 1.9;
constexpr float kCeiling = 0.93f;

// Soft knee above `knee`, never past the ceiling; sample by sample, so a
// loop stays a loop.
void limit(Buf& b) {
    const double knee = 0.6, room = kCeiling - knee;
    for (auto& x : b) {
        const double a = std::fabs(x);
        if (a > knee) x = static_cast<float>(std::copysign(knee + room * std::tanh((a - knee) / room), x));
    }
}

// Gain to the target loudness, then limit, a few times over so the limiter's
// loss is made up.
void level(Buf& b, double targetDb) {
    for (int i = 0; i < 6; ++i) {
        const double r = rms(b);
        if (r <= 0) return;
        scale(b, dbGain(targetDb) / r);
        limit(b);
    }
}

void finishEffect(Buf& b) {
    highPass(b, 25);
    // Cut the tail once it has died away.
    const double p = peak(b);
    size_t end = b.size();
    while (end > 0 && std::fabs(b[end - 1]) < p * 0.003) --end;
    b.resize(std::min(end, samples(kMaxEffectSec)));
    const size_t in = std::min(b.size(), samples(0.002)), out = std::min(b.size(), samples(0.02));
    for (size_t i = 0; i < in; ++i) b[i] *= static_cast<float>(i) / in;
    for (size_t i = 0; i < out; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / out;
    // A few milliseconds of rest at both ends take the encoder's smearing of a
    // sharp attack, so the decoded clip still starts and ends at zero.
    const size_t pad = samples(0.006);
    b.insert(b.begin(), pad, 0.0f);
    b.insert(b.end(), pad, 0.0f);
    level(b, kEffectRmsDb);
}

bool writeOgg(const std::string& path, const Buf& b, float quality, uint64_t serial) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, kRate, quality) != 0) {
        vorbis_info_clear(&vi);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "ENCODER", "krsoundgen");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, static_cast<int>(serial & 0x7fffffff));   // fixed, so files are reproducible

    const std::string tmp = path + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    ogg_page og;
    ogg_packet op, hc, hcode;
    vorbis_analysis_headerout(&vd, &vc, &op, &hc, &hcode);
    ogg_stream_packetin(&os, &op);
    ogg_stream_packetin(&os, &hc);
    ogg_stream_packetin(&os, &hcode);
    while (ogg_stream_flush(&os, &og)) {
        std::fwrite(og.header, 1, static_cast<size_t>(og.header_len), f);
        std::fwrite(og.body, 1, static_cast<size_t>(og.body_len), f);
    }
    size_t pos = 0;
    bool eos = false;
    while (!eos) {
        const size_t n = std::min<size_t>(4096, b.size() - pos);
        if (n == 0) {
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** in = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i) in[0][i] = b[pos + i];
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            pos += n;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (!eos && ogg_stream_pageout(&os, &og)) {
                    std::fwrite(og.header, 1, static_cast<size_t>(og.header_len), f);
                    std::fwrite(og.body, 1, static_cast<size_t>(og.body_len), f);
                    eos = ogg_page_eos(&og) != 0;
                }
            }
        }
    }
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    const bool ok = std::fclose(f) == 0;
    std::error_code ec;
    if (ok) std::filesystem::rename(tmp, path, ec);
    return ok && !ec;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: krsoundgen OUT_DIR [NAME...]\n";
        return 2;
    }
    const std::string dir = argv[1];
    std::set<std::string> only(argv + 2, argv + argc);
    std::filesystem::create_directories(dir);

    std::vector<Recipe> all = effectRecipes();
    for (auto& m : musicRecipes()) all.push_back(std::move(m));
    std::set<std::string> seen;
    int failed = 0;
    for (const Recipe& r : all) {
        if (!seen.insert(r.name).second) {
            std::cerr << "two recipes named " << r.name << "\n";
            return 1;
        }
        if (!only.empty() && !only.count(r.name)) continue;
        Rng rng(hashName(r.name));
        Buf b = r.make(rng);
        if (r.music) level(b, kMusicRmsDb);
        else finishEffect(b);
        const std::string path = dir + "/" + r.name + ".ogg";
        if (!writeOgg(path, b, r.music ? -0.1f : 0.1f, hashName(r.name))) {
            std::cerr << "cannot write " << path << "\n";
            ++failed;
            continue;
        }
        std::printf("%-22s %6.2f s  rms %6.1f dB  peak %5.2f\n", r.name.c_str(), static_cast<double>(b.size()) / kRate,
                    20 * std::log10(std::max(1e-9, rms(b))), peak(b));
    }
    return failed ? 1 : 0;
}

/*
 * Finds the font files the program needs and turns UTF-8 text into cached textures.
 * FontFiles::find keeps the emoji font apart and returns the others in fallback order, which
 * TextPainter tries from the front for each character. A picture request passes through layout,
 * which breaks lines and splits them into single-font runs, and then renderSurface, which draws
 * those runs in white. bestFitSize measures with the same layout, so the size it picks wraps
 * exactly as it will be drawn. Opened fonts, pictures and fitted sizes are kept between calls, and
 * endFrame must be told each frame number for unused pictures to age out.
 */
#include "platform/desktop/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <iterator>
#include <vector>

#include "platform/Files.h"
#include "platform/Log.h"

namespace eng::desktop {
namespace {

// fc-match always answers with some font; the family must match what we asked for.
std::string fcMatch(const std::string& pattern) {
    const std::string cmd = "fc-match -f '%{family}|%{file}' '" + pattern + "' 2>/dev/null";
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return {};
    std::string out;
    char buf[512];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    ::pclose(p);
    // The answer reads "family,family|file". Asking for "DejaVu Sans:style=Bold" accepts the file
    // only if "DejaVu Sans" is one whole name in the list before the bar; a substitute font gives
    // an empty string.
    const auto bar = out.find('|');
    if (bar == std::string::npos) return {};
    const std::string families = out.substr(0, bar), file = out.substr(bar + 1);
    const std::string want = pattern.substr(0, pattern.find(':'));
    size_t start = 0;
    while (start <= families.size()) {
        size_t comma = families.find(',', start);
        if (comma == std::string::npos) comma = families.size();
        if (families.compare(start, comma - start, want) == 0) return files::isFile(file) ? file : std::string();
        start = comma + 1;
    }
    return {};
}

// Next code point of UTF-8 text; invalid bytes read as U+FFFD one at a time.
uint32_t nextCodePoint(const std::string& s, size_t& i) {
    // Plain char may be signed, and a negative byte would spoil the shifts and comparisons below.
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    // The high bits of the lead byte give the length; a stray continuation byte gets 0. For C3 A9
    // the length is 2, the lead leaves 3, and (3 << 6) | 0x29 is 0xE9.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) { ++i; return 0xFFFD; }
    uint32_t cp = len == 1 ? c : len == 2 ? c & 0x1F : len == 3 ? c & 0x0F : c & 0x07;
    for (int k = 1; k < len; ++k) {
        // Only the lead byte is skipped, so a valid character right after a broken sequence is
        // still read. Every path moves i forward, which the loops of the callers rely on to end.
        if ((b(i + k) & 0xC0) != 0x80) { ++i; return 0xFFFD; }
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    i += len;
    return cp;
}

// Marks that must stay in the font of the letter they sit on.
bool joinsPrevious(uint32_t cp) {
    return (cp >= 0x0300 && cp <= 0x036F) || cp == 0x0E31 || (cp >= 0x0E34 && cp <= 0x0E3A) ||
           (cp >= 0x0E47 && cp <= 0x0E4E) || cp == 0x200D || (cp >= 0xFE00 && cp <= 0xFE0F) ||
           cp == ' ' || cp == '\t';
}

// A line may break after any of these even without a space.
bool breaksAnywhere(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF);
}

} // namespace

namespace {
// The file named by KR_FONT_<key>, else the one matched, else the fallback.
std::string chooseFont(const std::string& envKey, const std::string& pattern, const std::string& fallback,
                       std::future<std::string>& match) {
    if (const char* env = std::getenv(("KR_FONT_" + envKey).c_str()); env && *env) {
        if (files::isFile(env)) return env;
        log::warn("font ", env, " from KR_FONT_", envKey, " is missing");
    }
    // The future can be read only once. When the environment names a usable file this is never
    // reached, but the lookup still runs to its end, because a future from std::async waits in its
    // destructor.
    std::string f = match.get();
    if (f.empty() && files::isFile(fallback)) f = fallback;
    if (f.empty()) log::warn("no font for '", pattern, "'");
    return f;
}
} // namespace

FontFiles FontFiles::find() {
    struct Want { const char* key; const char* pattern; const char* fallback; };
    // Order matters: the last entry becomes the emoji font, and the ones before it form the
    // fallback order for text.
    static const Want wants[] = {
        {"TEXT", "DejaVu Sans:style=Bold", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
        {"CJK", "Noto Sans CJK JP:style=Bold", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"},
        {"THAI", "Garuda:style=Bold", "/usr/share/fonts/truetype/tlwg/Garuda-Bold.ttf"},
        {"EMOJI", "Noto Color Emoji", "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"},
    };
    // Each lookup starts a process that reads the whole font configuration:
    // they run side by side, and the answers are taken in order.
    std::vector<std::future<std::string>> matched;
    for (const Want& w : wants) matched.push_back(std::async(std::launch::async, [p = std::string(w.pattern)] { return fcMatch(p); }));
    std::vector<std::string> chosen;
    for (size_t i = 0; i < std::size(wants); ++i)
        chosen.push_back(chooseFont(wants[i].key, wants[i].pattern, wants[i].fallback, matched[i]));
    FontFiles f;
    // Fonts that were not found are left out, so index 0 is the first one available, not
    // necessarily the TEXT entry. The emoji path may be empty.
    for (size_t i = 0; i + 1 < chosen.size(); ++i)
        if (!chosen[i].empty()) f.text.push_back(chosen[i]);
    f.emoji = chosen.back();
    return f;
}

TextPainter::TextPainter(SDL_Renderer* r, std::vector<std::string> files) : renderer_(r), files_(std::move(files)) {}

// Must run while the renderer and SDL_ttf are still up; App's destructor resets its text painter
// before closing either.
TextPainter::~TextPainter() {
    for (auto& [k, e] : cache_) {
        if (e.pic.fill) SDL_DestroyTexture(e.pic.fill);
        if (e.pic.outline) SDL_DestroyTexture(e.pic.outline);
    }
    for (auto& [k, f] : fonts_) if (f) TTF_CloseFont(f);
}

TTF_Font* TextPainter::font(size_t index, int pixelSize) {
    if (index >= files_.size()) return nullptr;
    auto key = std::make_pair(index, pixelSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(files_[index].c_str(), pixelSize);
    if (!f) log::warn("cannot open font ", files_[index], ": ", TTF_GetError());
    // A failed open is stored as null too, so a bad file is tried and logged once per size rather
    // than at every character.
    fonts_[key] = f;
    return f;
}

// Cuts text into the longest stretches that one font can draw, taking for each character the first
// font that has its glyph.
std::vector<TextPainter::Run> TextPainter::splitRuns(const std::string& text, int px) {
    std::vector<Run> runs;
    for (size_t i = 0; i < text.size();) {
        const size_t from = i;
        const uint32_t cp = nextCodePoint(text, i);
        TTF_Font* pick = nullptr;
        // A mark or space keeps the font of the run before it even if that font lacks the glyph.
        // At the start of the text there is no such run, and it is looked up like any other
        // character.
        if (joinsPrevious(cp) && !runs.empty()) pick = runs.back().font;
        for (size_t k = 0; !pick && k < files_.size(); ++k) {
            TTF_Font* f = font(k, px);
            if (f && TTF_GlyphIsProvided32(f, cp)) pick = f;
        }
        // When no font has the glyph, the first one draws its own missing-glyph shape; if that
        // font cannot be opened, the character is dropped.
        if (!pick) pick = font(0, px);
        if (!pick) continue;
        if (runs.empty() || runs.back().font != pick) runs.push_back({pick, {}});
        // A real U+FFFD takes three bytes, so a length of one means an invalid byte. It is
        // replaced by the valid encoding, as the run goes to SDL_ttf as UTF-8.
        if (cp == 0xFFFD && i - from == 1) runs.back().text += "\xEF\xBF\xBD";
        else runs.back().text.append(text, from, i - from);
    }
    return runs;
}

int TextPainter::runWidth(const Run& r) {
    int w = 0, h = 0;
    if (r.text.empty() || TTF_SizeUTF8(r.font, r.text.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Lines are spaced by the first font's skip, whatever the other fonts in a line.
int TextPainter::lineHeight(int px) {
    TTF_Font* f = font(0, px);
    const int h = f ? TTF_FontLineSkip(f) : 0;
    return h > 0 ? h : px;
}

// Wraps each paragraph on its own, then splits the finished lines into runs and adds up their
// widths. A wrapPx of zero or less turns wrapping off. There is at least one line in the result,
// and an empty paragraph stays as a blank line of width 0.
std::vector<TextPainter::Line> TextPainter::layout(const std::string& text, int px, int wrapPx) {
    // Segments: a word with its trailing spaces, or one CJK character.
    std::vector<std::string> paragraphs(1);
    for (char c : text) {
        if (c == '\n') paragraphs.emplace_back();
        else if (c != '\r') paragraphs.back() += c;
    }
    auto measure = [&](const std::string& s) {
        int w = 0;
        for (auto& r : splitRuns(s, px)) w += runWidth(r);
        return w;
    };
    auto trimRight = [](std::string s) {
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
        return s;
    };
    std::vector<std::string> lines;
    for (auto& para : paragraphs) {
        if (wrapPx <= 0) { lines.push_back(para); continue; }
        std::vector<std::string> segs;
        std::string cur;
        bool inSpace = false;
        for (size_t i = 0; i < para.size();) {
            const size_t from = i;
            const uint32_t cp = nextCodePoint(para, i);
            const bool space = cp == ' ' || cp == '\t';
            // "go to 日本" becomes "go ", "to ", "日" and "本": a segment closes when a word starts
            // after spaces, and both before and after a CJK character.
            if ((!space && inSpace) || (breaksAnywhere(cp) && !cur.empty())) { segs.push_back(cur); cur.clear(); }
            cur.append(para, from, i - from);
            inSpace = space;
            if (breaksAnywhere(cp)) { segs.push_back(cur); cur.clear(); inSpace = false; }
        }
        if (!cur.empty()) segs.push_back(cur);
        std::string line;
        for (auto& seg : segs) {
            // Trailing spaces are left out of the measurement, so a word that fits is not pushed
            // down by the space after it.
            if (line.empty() || measure(trimRight(line + seg)) <= wrapPx) { line += seg; }
            else { lines.push_back(trimRight(line)); line = seg; }
            // A word wider than the line breaks between letters.
            while (measure(trimRight(line)) > wrapPx) {
                std::string part;
                size_t i = 0, lastFit = 0;
                while (i < line.size()) {
                    size_t j = i;
                    nextCodePoint(line, j);
                    // The first character is accepted even if it is too wide, so each pass takes
                    // something off the line. A lone character wider than wrapPx stays whole and
                    // ends the loop below.
                    if (!part.empty() && measure(line.substr(0, j)) > wrapPx) break;
                    part = line.substr(0, j);
                    lastFit = j;
                    i = j;
                }
                if (lastFit == 0 || lastFit >= line.size()) break;
                lines.push_back(part);
                line = line.substr(lastFit);
            }
        }
        lines.push_back(trimRight(line));
    }
    std::vector<Line> out;
    for (auto& l : lines) {
        Line ln;
        ln.runs = splitRuns(l, px);
        for (auto& r : ln.runs) ln.w += runWidth(r);
        out.push_back(std::move(ln));
    }
    return out;
}

SDL_Surface* TextPainter::renderSurface(const std::string& text, int px, int wrapPx, int outlinePx) {
    if (text.empty() || files_.empty() || px <= 0) return nullptr;
    auto lines = layout(text, px, wrapPx);
    const int lh = lineHeight(px);
    int w = 1;
    for (auto& l : lines) w = std::max(w, l.w);
    const int h = std::max(1, lh * static_cast<int>(lines.size()));
    // The outline adds its width on every side, so an outline picture is larger than its fill by 2
    // * outlinePx each way, while the line breaks stay the same.
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w + 2 * outlinePx, h + 2 * outlinePx, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    // Transparent white rather than transparent black, so that blending the soft glyph edges does
    // not darken them.
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
    TTF_Font* base = font(0, px);
    const int baseAscent = base ? TTF_FontAscent(base) : px;
    const SDL_Color white{255, 255, 255, 255};
    int y = 0;
    for (auto& l : lines) {
        int x = (w - l.w) / 2;
        for (auto& r : l.runs) {
            const int rw = runWidth(r);
            if (outlinePx > 0) TTF_SetFontOutline(r.font, outlinePx);
            SDL_Surface* s = TTF_RenderUTF8_Blended(r.font, r.text.c_str(), white);
            // The font object is shared through the cache, so the outline must be put back to 0
            // before anything is measured with it again.
            if (outlinePx > 0) TTF_SetFontOutline(r.font, 0);
            if (s) {
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
                // Fonts of different ascent share one baseline: with a base ascent of 30, a run
                // whose font has 24 starts 6 pixels lower.
                SDL_Rect dst{x, y + baseAscent - TTF_FontAscent(r.font), s->w, s->h};
                SDL_BlitSurface(s, nullptr, out, &dst);
                SDL_FreeSurface(s);
            }
            x += rw;
        }
        y += lh;
    }
    return out;
}

// Built in one reused buffer: the painter asks for every text on screen every frame.
const std::string& TextPainter::cacheKey(std::initializer_list<int> numbers, const std::string& text) {
    // Yields, for example, "32|400|1|Play". The reference returned is to key_ itself and the next
    // call overwrites it, so nothing called between building a key and storing under it may call
    // cacheKey.
    key_.clear();
    for (int n : numbers) {
        key_ += std::to_string(n);
        key_ += '|';
    }
    key_ += text;
    return key_;
}

// The cache owns the result, which stays valid until endFrame drops it. Asking again marks it as
// used.
const TextPicture* TextPainter::picture(const std::string& text, int px, int wrapPx, bool outline) {
    if (text.empty() || files_.empty() || px <= 0) return nullptr;
    const std::string& key = cacheKey({px, wrapPx, outline ? 1 : 0}, text);
    auto it = cache_.find(key);
    if (it != cache_.end()) { it->second.used = frame_; return &it->second.pic; }
    Entry e;
    e.used = frame_;
    e.pic.pixelSize = px;
    if (SDL_Surface* s = renderSurface(text, px, wrapPx)) {
        e.pic.w = s->w;
        e.pic.h = s->h;
        e.pic.fill = SDL_CreateTextureFromSurface(renderer_, s);
        SDL_FreeSurface(s);
    }
    if (outline) {
        // A size of 42 gives an outline of 3 pixels; sizes below 28 give 1.
        e.pic.outlinePx = std::max(1, px / 14);
        if (SDL_Surface* s = renderSurface(text, px, wrapPx, e.pic.outlinePx)) {
            e.pic.outline = SDL_CreateTextureFromSurface(renderer_, s);
            SDL_FreeSurface(s);
        }
    }
    for (SDL_Texture* t : {e.pic.fill, e.pic.outline}) if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // Stored even if rendering failed, so fill or outline may be null, and the attempt is not
    // repeated while the entry lives.
    return &cache_.emplace(key, e).first->second.pic;
}

// Binary search for the largest size that fits, taking it that a smaller size fits whenever a
// larger one does. Between 10 and 40 it tries 25; if that fits, 33 is next, otherwise 17. If
// nothing fits, minPx is returned.
int TextPainter::bestFitSize(const std::string& text, int minPx, int maxPx, int wPx, int hPx) {
    if (minPx < 1) minPx = 1;
    if (maxPx < minPx) maxPx = minPx;
    const std::string& key = cacheKey({minPx, maxPx, wPx, hPx}, text);
    if (auto it = fitCache_.find(key); it != fitCache_.end()) return it->second;
    auto fits = [&](int px) {
        auto lines = layout(text, px, wPx);
        if (lineHeight(px) * static_cast<int>(lines.size()) > hPx) return false;
        // Needed besides the wrapping, since a single character can still be wider than the box.
        for (auto& l : lines) if (l.w > wPx) return false;
        return true;
    };
    int lo = minPx, hi = maxPx, best = minPx;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        if (fits(mid)) { best = mid; lo = mid + 1; }
        else hi = mid - 1;
    }
    if (fitCache_.size() > 4096) fitCache_.clear();
    fitCache_[key] = best;
    return best;
}

void TextPainter::endFrame(unsigned long long frame, unsigned long long keepFrames) {
    frame_ = frame;
    if (frame % 30 != 0) return;
    for (auto it = cache_.begin(); it != cache_.end();) {
        // Sweeps run on every 30th frame number. With keepFrames at 100, a picture last used at 50
        // survives the sweep at 150, being exactly 100 old, and goes at 180.
        if (frame - it->second.used > keepFrames) {
            if (it->second.pic.fill) SDL_DestroyTexture(it->second.pic.fill);
            if (it->second.pic.outline) SDL_DestroyTexture(it->second.pic.outline);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace eng::desktop

#pragma once
// Font files and text pictures. Text is laid out over a chain of fonts (Latin,
// Cyrillic and Greek first, then CJK, then Thai) so every language shows; each
// run of characters goes to the first font that has them.
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace eng::desktop {

struct TextPicture {
    SDL_Texture* fill = nullptr;      // white glyphs, tinted when drawn
    SDL_Texture* outline = nullptr;   // white outline, larger by `outlinePx` on every side
    int w = 0, h = 0;                 // pixels of `fill`
    int outlinePx = 0;
    int pixelSize = 0;
};

// The text fonts in the order they are tried, and the emoji font (empty when
// missing). Slow (fontconfig runs as a process per font): run it beside other
// start-up work. Each font is located through fontconfig, else a known path;
// KR_FONT_<KEY> in the environment (KEY: TEXT, CJK, THAI, EMOJI) overrides both.
struct FontFiles {
    std::vector<std::string> text;
    std::string emoji;
    static FontFiles find();
};

class TextPainter {
public:
    TextPainter(SDL_Renderer* r, std::vector<std::string> files);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    bool hasFonts() const { return !files_.empty(); }
    // The picture of `text` at `pixelSize`, wrapped at `wrapPx` (0: no wrap).
    const TextPicture* picture(const std::string& text, int pixelSize, int wrapPx, bool outline);
    // Largest size in [minPx, maxPx] whose wrapped text fits wPx x hPx.
    int bestFitSize(const std::string& text, int minPx, int maxPx, int wPx, int hPx);
    // A surface of the text (caller frees), for labels baked into other pictures.
    SDL_Surface* renderSurface(const std::string& text, int pixelSize, int wrapPx, int outlinePx = 0);
    // Drops pictures unused for `frames` frames (timers change text every frame).
    void endFrame(unsigned long long frame, unsigned long long keepFrames = 90);

private:
    struct Run { TTF_Font* font; std::string text; };
    struct Line { std::vector<Run> runs; int w = 0; };
    struct Entry { TextPicture pic; unsigned long long used = 0; };
    TTF_Font* font(size_t index, int pixelSize);
    std::vector<Run> splitRuns(const std::string& text, int pixelSize);
    std::vector<Line> layout(const std::string& text, int pixelSize, int wrapPx);
    int runWidth(const Run& r);
    int lineHeight(int pixelSize);
    // "n1|n2|...|text" in key_, valid until the next call.
    const std::string& cacheKey(std::initializer_list<int> numbers, const std::string& text);

    SDL_Renderer* renderer_ = nullptr;
    std::vector<std::string> files_;
    std::map<std::pair<size_t, int>, TTF_Font*> fonts_;
    std::map<std::string, Entry> cache_;
    std::map<std::string, int> fitCache_;
    unsigned long long frame_ = 0;
    std::string key_;
};

} // namespace eng::desktop

/*
 * Turns a sprite name into a texture, size and colour and keeps the result in a map, so a name is
 * loaded once and later calls only look it up. load tries the sources in order: image file or
 * mounted bundle, flat panel, emoji, then a generated tile; a source that fails hands over to the
 * next. The textures belong to the book, with one white ellipse shared by the flat ellipses. They
 * are tied to the renderer, so the book has to be destroyed before it.
 */
#include "platform/desktop/Pictures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Ui.h"
#include "platform/desktop/Fonts.h"

namespace eng::desktop {
namespace {

// The emoji font holds one bitmap strike; other sizes fail to open.
constexpr int kEmojiStrike = 109;

// A steady colour per name, bright enough for dark labels.
SDL_Color shapeColor(const std::string& name) {
    // The hash works on the bytes alone and wraps at 32 bits, so a name keeps its hue from run to
    // run.
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    const float hue = static_cast<float>(h % 360);
    const float s = 0.55f, v = 0.92f;
    // With these values c is 0.506 and m is 0.414, so the strongest channel comes out at 234 and
    // the weakest at 105. At hue 90, x is 0.253: red 0.667, green 0.92, blue 0.414.
    const float c = v * s, x = c * (1 - std::abs(std::fmod(hue / 60.0f, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    if (hue < 60) { r = c; g = x; } else if (hue < 120) { r = x; g = c; } else if (hue < 180) { g = c; b = x; }
    else if (hue < 240) { g = x; b = c; } else if (hue < 300) { r = x; b = c; } else { r = c; b = x; }
    auto to8 = [m](float f) { return static_cast<Uint8>(std::clamp((f + m) * 255.0f, 0.0f, 255.0f)); };
    return {to8(r), to8(g), to8(b), 255};
}

// "#rrggbb", "#rrggbbaa", or either with a leading "o" for an ellipse.
bool parseFlat(const std::string& picture, Color& out) {
    // Index of the first digit: 2 after "o#", 1 after "#", and 0 for a string that is no panel,
    // which is refused below.
    const size_t at = picture.rfind("o#", 0) == 0 ? 2 : picture.rfind('#', 0) == 0 ? 1 : 0;
    const size_t digits = picture.size() - at;
    if (at == 0 || (digits != 6 && digits != 8)) return false;
    unsigned long v = 0;
    for (size_t i = at; i < picture.size(); ++i) {
        const char c = picture[i];
        const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (d < 0) return false;
        v = v * 16 + static_cast<unsigned long>(d);
    }
    // Six digits get an opaque alpha byte, so "#336699" becomes 0x336699FF and both lengths unpack
    // the same way.
    if (digits == 6) v = (v << 8) | 0xFF;
    // Written only on success; a refused string leaves the caller's colour as it was.
    out = {((v >> 24) & 0xFF) / 255.0f, ((v >> 16) & 0xFF) / 255.0f, ((v >> 8) & 0xFF) / 255.0f, (v & 0xFF) / 255.0f};
    return true;
}

} // namespace

PictureBook::PictureBook(SDL_Renderer* r, TextPainter& text, const std::string& file) : renderer_(r), text_(text) {
    if (!file.empty()) {
        emoji_ = TTF_OpenFont(file.c_str(), kEmojiStrike);
        if (!emoji_) log::warn("cannot open the emoji font ", file, ": ", TTF_GetError(), "; pictures fall back to shapes");
    }
}

PictureBook::~PictureBook() {
    // Several entries may hold the shared ellipse, so it is passed over here and destroyed once
    // below.
    for (auto& [k, p] : cache_) if (p.texture && p.texture != ellipse_) SDL_DestroyTexture(p.texture);
    if (ellipse_) SDL_DestroyTexture(ellipse_);
    if (emoji_) TTF_CloseFont(emoji_);
}

const Picture& PictureBook::get(const std::string& sprite) {
    if (sprite.empty()) return blank_;
    auto it = cache_.find(sprite);
    if (it != cache_.end()) return it->second;
    // Fallbacks are kept too, so a lookup set later does not change a name already asked for. Map
    // nodes do not move on insertion and nothing is erased, so the returned reference lasts as
    // long as the book.
    return cache_.emplace(sprite, load(sprite)).first->second;
}

Picture::Kind PictureBook::kindOf(const std::string& sprite) { return get(sprite).kind; }

Picture PictureBook::load(const std::string& sprite) {
    Picture p;
    std::string file = SpriteRegistry::instance().fileOf(sprite);
    // The registry's path wins; the name itself becomes part of a path only when isSafeName
    // accepts it.
    if (file.empty() && files::isSafeName(sprite)) {
        const std::string guess = resources::dir() + "/sprites/" + sprite + ".png";
        if (files::isFile(guess)) file = guess;
    }
    if (!file.empty()) {
        // A picture of a mounted bundle is read from its bytes in memory.
        const std::string* inBundle = file.rfind("bundle:", 0) == 0 ? resources::mounted(file.substr(7)) : nullptr;
        // Stays null for a bundle path that is not mounted, which then takes the same way as a
        // failed load: a warning and the next source.
        SDL_Texture* t = nullptr;
        if (inBundle) t = IMG_LoadTexture_RW(renderer_, SDL_RWFromConstMem(inBundle->data(), static_cast<int>(inBundle->size())), 1);
        else if (file.rfind("bundle:", 0) != 0) t = IMG_LoadTexture(renderer_, file.c_str());
        if (t) {
            p.kind = Picture::Kind::File;
            p.texture = t;
            SDL_QueryTexture(t, nullptr, nullptr, &p.w, &p.h);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            return p;
        }
        log::warn("cannot load picture ", file, ": ", IMG_GetError());
    }
    const std::string emoji = lookup_ ? lookup_(sprite) : std::string();
    // Tested before the emoji font, so a colour code is never rendered as text. Width and height
    // stay 1 for a panel.
    if (Color c; parseFlat(emoji, c)) {
        p.kind = Picture::Kind::Flat;
        p.color = c;
        if (emoji[0] == 'o') p.texture = ellipseTexture();
        return p;
    }
    if (!emoji.empty()) {
        // May write p.w and p.h and still return null; shapeTexture then overwrites both.
        if (SDL_Texture* t = emojiTexture(emoji, p.w, p.h)) {
            p.kind = Picture::Kind::Emoji;
            p.texture = t;
            return p;
        }
    }
    p.kind = Picture::Kind::Shape;
    p.texture = shapeTexture(sprite, p.w, p.h);
    return p;
}

SDL_Texture* PictureBook::emojiTexture(const std::string& emoji, int& w, int& h) {
    if (!emoji_) return nullptr;
    // Without a shaper, selectors and joiners would show as boxes.
    std::string plain;
    // Both sequences are three bytes long, hence the step of 3. Near the end of the string compare
    // sees fewer bytes and simply does not match.
    for (size_t i = 0; i < emoji.size();) {
        if (emoji.compare(i, 3, "\xEF\xB8\x8F") == 0 || emoji.compare(i, 3, "\xE2\x80\x8D") == 0) { i += 3; continue; }
        plain += emoji[i++];
    }
    SDL_Surface* s = TTF_RenderUTF8_Blended(emoji_, plain.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    w = s->w;
    h = s->h;
    SDL_FreeSurface(s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

SDL_Texture* PictureBook::ellipseTexture() {
    // Made on first use. After a failure the pointer stays null, so the next new ellipse name
    // tries again.
    if (ellipse_) return ellipse_;
    const int n = 256;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_LockSurface(s);
    const float r = n / 2.0f;
    for (int y = 0; y < n; ++y) {
        // Rows are stepped by pitch in bytes, because a surface row can be longer than its pixels.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < n; ++x) {
            // Measured from the pixel's centre. With r = 128, a distance up to 127 is opaque,
            // 127.25 gives alpha 191, and 128 or more is clear. The pixels are white so that the
            // panel's colour can tint them.
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            const float a = std::clamp(r - d, 0.0f, 1.0f);   // one soft pixel at the rim
            row[x] = SDL_MapRGBA(s->format, 255, 255, 255, static_cast<Uint8>(a * 255));
        }
    }
    SDL_UnlockSurface(s);
    ellipse_ = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (ellipse_) SDL_SetTextureBlendMode(ellipse_, SDL_BLENDMODE_BLEND);
    return ellipse_;
}

SDL_Texture* PictureBook::shapeTexture(const std::string& sprite, int& w, int& h) {
    w = 256;
    h = 256;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    const SDL_Color c = shapeColor(sprite);
    const Uint32 fill = SDL_MapRGBA(s->format, c.r, c.g, c.b, 255);
    const Uint32 edge = SDL_MapRGBA(s->format, c.r / 2, c.g / 2, c.b / 2, 255);
    const Uint32 none = SDL_MapRGBA(s->format, 0, 0, 0, 0);
    const int radius = 40, border = 8;
    SDL_LockSurface(s);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) {
            // Distance outside the rounded rectangle's core.
            const int dx = std::max({radius - x, x - (w - 1 - radius), 0});
            // dx and dy are 0 between 40 and 215 and grow to 40 at the tile's edges, so only the
            // corners are rounded.
            const int dy = std::max({radius - y, y - (h - 1 - radius), 0});
            const int d2 = dx * dx + dy * dy;
            const bool inside = d2 <= radius * radius;
            // Corner (0,0) has d2 = 3200, above 1600, and is clear. At (0,128) d2 is 1600: inside,
            // but above 32 * 32 = 1024, so edge. At (8,128) it is exactly 1024 and the fill
            // begins, which leaves a border 8 pixels wide.
            const bool inner = d2 <= (radius - border) * (radius - border) && x >= border && y >= border &&
                               x < w - border && y < h - border;
            row[x] = !inside ? none : inner ? fill : edge;
        }
    }
    // The surface must be unlocked before the label is blitted onto it.
    SDL_UnlockSurface(s);
    // The label is given 256 - 16 - 12 = 228 pixels of width. Without a label the tile is still
    // made, just unnamed.
    if (SDL_Surface* label = text_.renderSurface(sprite, 34, w - 2 * border - 12)) {
        SDL_SetSurfaceColorMod(label, 30, 30, 30);
        SDL_SetSurfaceBlendMode(label, SDL_BLENDMODE_BLEND);
        SDL_Rect dst{(w - label->w) / 2, (h - label->h) / 2, label->w, label->h};
        SDL_BlitSurface(label, nullptr, s, &dst);
        SDL_FreeSurface(label);
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    // The texture has its own copy of the pixels, so the surface is freed whether or not the
    // texture was created.
    SDL_FreeSurface(s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

} // namespace eng::desktop

#pragma once
// Pictures for sprite names: a PNG under resources/sprites/ wins; otherwise what
// the game's table names: an emoji, drawn from the colour emoji font, or a flat
// panel ("#rrggbb" or "#rrggbbaa" a rectangle, with a leading "o" an ellipse); otherwise a tile in a
// colour of its own with the sprite's name written on it.
#include <functional>
#include <map>
#include <string>

#include "platform/Math.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace eng::desktop {

class TextPainter;

struct Picture {
    enum class Kind { Blank, File, Emoji, Flat, Shape };
    Kind kind = Kind::Blank;
    SDL_Texture* texture = nullptr;   // null: a plain rectangle
    int w = 1, h = 1;
    Color color = Color::white();     // multiplies the image's own colour
    bool keepAspect() const { return kind == Kind::Emoji; }
};

class PictureBook {
public:
    // Sprite name -> emoji or flat panel (empty when the table has none).
    using EmojiLookup = std::function<std::string(const std::string&)>;

    PictureBook(SDL_Renderer* r, TextPainter& text, const std::string& emojiFont);
    ~PictureBook();
    PictureBook(const PictureBook&) = delete;
    PictureBook& operator=(const PictureBook&) = delete;

    void setEmojiLookup(EmojiLookup f) { lookup_ = std::move(f); }
    bool hasEmojiFont() const { return emoji_ != nullptr; }
    const Picture& get(const std::string& sprite);
    // What a sprite would be drawn from, without drawing it (logs and tests).
    Picture::Kind kindOf(const std::string& sprite);

private:
    Picture load(const std::string& sprite);
    SDL_Texture* emojiTexture(const std::string& emoji, int& w, int& h);
    SDL_Texture* shapeTexture(const std::string& sprite, int& w, int& h);
    SDL_Texture* ellipseTexture();

    SDL_Renderer* renderer_ = nullptr;
    TextPainter& text_;
    TTF_Font* emoji_ = nullptr;
    EmojiLookup lookup_;
    std::map<std::string, Picture> cache_;
    Picture blank_;
    SDL_Texture* ellipse_ = nullptr;   // shared by every flat ellipse
};

} // namespace eng::desktop

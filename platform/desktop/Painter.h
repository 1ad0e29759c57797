#pragma once
// Draws the world in scene order at the fixed logical resolution: images with
// tint, fill, scale and rotation, and texts with size, colour, outline and best fit.
#include <vector>

#include "platform/Math.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace eng {
class Object;
class Image;
class Text;
}

namespace eng::desktop {

class TextPainter;
class PictureBook;

inline constexpr int kLogicalW = 1920;
inline constexpr int kLogicalH = 1080;

// Where a unit square (u, v in 0..1, v down) lands on screen: a rectangle turned
// by `degrees` counter-clockwise about `pivot`.
struct Placement {
    Rect rect;
    Vec2 pivot;
    float degrees = 0;
    bool flipX = false, flipY = false;
    Vec2 toScreen(Vec2 uv) const;
};

// The part of the unit square an image shows at a fill amount, as a convex
// polygon (empty when nothing shows). Horizontal fills from the left, vertical
// from the bottom, radial ones clockwise from the bottom (90: about the
// bottom-left corner, 180: about the bottom edge's middle).
std::vector<Vec2> fillPolygon(int method, float amount);

class Painter {
public:
    Painter(SDL_Renderer* r, TextPainter& text, PictureBook& pictures);
    void setBackground(Color c) { background_ = c; }
    void draw();                         // clears and draws every visible graphic
    int drawnLastFrame() const { return drawn_; }

private:
    void drawImage(const Object& o, const Image& img);
    void drawText(const Object& o, const Text& t);
    void drawPolygon(SDL_Texture* tex, const Placement& at, const std::vector<Vec2>& poly, Color c);
    Placement placementOf(const Object& o, Rect r) const;
    float pixelScale() const;

    SDL_Renderer* renderer_ = nullptr;
    TextPainter& text_;
    PictureBook& pictures_;
    Color background_{0.16f, 0.13f, 0.12f, 1};
    int drawn_ = 0;
    unsigned long long frame_ = 0;
    // Reused by every draw so a frame allocates nothing for its geometry.
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

} // namespace eng::desktop

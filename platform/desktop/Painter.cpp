/*
 * Draws the world's images and texts with an SDL renderer. draw() visits each object's live,
 * enabled components and sends them to drawImage or drawText, which work out a rectangle, a tint
 * and a texture. Both end in drawPolygon, which takes a shape in unit-square coordinates (origin
 * top left, y down), maps it to the screen through a Placement and submits it as a triangle fan.
 * Text is rasterised in real pixels and converted back to renderer units with pixelScale().
 */
#include "platform/desktop/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/Ui.h"
#include "platform/World.h"
#include "platform/desktop/Fonts.h"
#include "platform/desktop/Pictures.h"

namespace eng::desktop {
namespace {

constexpr float kPi = 3.14159265358979f;

Uint8 channel(float f) { return static_cast<Uint8>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f)); }
SDL_Color toSdl(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

// Where a ray from `c` along `d` leaves the unit square.
Vec2 toSquareEdge(Vec2 c, Vec2 d) {
    // The smallest t belongs to the side the ray meets first: from (0.5, 0.5) along (1, 0) it is
    // 0.5, giving (1, 0.5). The 1e-6 margin matters for more than division by zero. At 180 degrees
    // rounding leaves a tiny downward part in the ray, and from a centre on the bottom edge that
    // would give t = 0 and collapse the point onto the centre.
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (1 - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1 - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
    return {c.x + d.x * t, c.y + d.y * t};
}

const std::vector<Vec2> kUnitQuad{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

} // namespace

Vec2 Placement::toScreen(Vec2 uv) const {
    // Mirroring happens inside the rectangle and before the turn, so a flip never moves the
    // rectangle itself.
    if (flipX) uv.x = 1 - uv.x;
    if (flipY) uv.y = 1 - uv.y;
    const float x = rect.x + uv.x * rect.w - pivot.x, y = rect.y + uv.y * rect.h - pivot.y;
    if (degrees == 0) return {pivot.x + x, pivot.y + y};
    const float r = degrees * kPi / 180.0f, c = std::cos(r), s = std::sin(r);
    // Counter-clockwise on a screen whose y grows downwards, as the engine turns.
    return {pivot.x + x * c + y * s, pivot.y - x * s + y * c};
}

std::vector<Vec2> fillPolygon(int method, float amount) {
    const float f = std::clamp(amount, 0.0f, 1.0f);
    if (f <= 0) return {};
    const auto m = static_cast<FillMethod>(method);
    if (m == FillMethod::Horizontal) return {{0, 0}, {f, 0}, {f, 1}, {0, 1}};
    // Grows from the bottom edge: 0.25 covers y from 0.75 to 1.
    if (m == FillMethod::Vertical) return {{0, 1 - f}, {1, 1 - f}, {1, 1}, {0, 1}};
    // Radial: a fan about the centre; `dir(a)` is the ray at `a` degrees clockwise from the start.
    Vec2 centre{0.5f, 0.5f};
    float sweep = 360 * f;
    auto dir = [&](float a) -> Vec2 {
        const float r = a * kPi / 180.0f;
        if (m == FillMethod::Radial90) return {std::sin(r), -std::cos(r)};   // from up towards right
        if (m == FillMethod::Radial180) return {-std::cos(r), -std::sin(r)}; // from left over the top
        return {-std::sin(r), std::cos(r)};                                  // from down towards left
    };
    // The quarter fan turns about the bottom left corner and the half fan about the middle of the
    // bottom edge, so 0.5 means 45 and 90 degrees.
    if (m == FillMethod::Radial90) { centre = {0, 1}; sweep = 90 * f; }
    if (m == FillMethod::Radial180) { centre = {0.5f, 1}; sweep = 180 * f; }
    if (m == FillMethod::Radial360 && f >= 1) return kUnitQuad;
    // Angles at which the ray meets a corner, so corners are never cut.
    auto angleOf = [&](Vec2 d) -> float {
        // The inverse of dir() for the same method, moved from atan2's range into 0 to 360. For
        // Radial360 the corner (0, 1) is at 45 degrees, and (1, 0) comes out as -135 and becomes
        // 225.
        float a = 0;
        if (m == FillMethod::Radial90) a = std::atan2(d.x, -d.y);
        else if (m == FillMethod::Radial180) a = std::atan2(-d.y, -d.x);
        else a = std::atan2(-d.x, d.y);
        float deg = a * 180.0f / kPi;
        if (deg < 0) deg += 360;
        return deg;
    };
    std::vector<float> angles;
    // Steps of at most 3 degrees: a quarter of Radial360 sweeps 90 degrees in 30 steps, which
    // makes 31 rays, plus the corner at 45.
    const int steps = std::max(2, static_cast<int>(std::ceil(sweep / 3.0f)));
    for (int i = 0; i <= steps; ++i) angles.push_back(sweep * static_cast<float>(i) / steps);
    for (Vec2 q : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        const Vec2 d{q.x - centre.x, q.y - centre.y};
        // A corner that is the centre itself, as with Radial90, has no direction.
        if (std::abs(d.x) + std::abs(d.y) < 1e-6f) continue;
        const float a = angleOf(d);
        if (a > 0 && a < sweep) angles.push_back(a);
    }
    // The corners were appended last, and the fan needs its rim points in angular order.
    std::sort(angles.begin(), angles.end());
    // The centre must come first: drawPolygon fans out from point 0, which keeps sweeps beyond 180
    // degrees right although their outline is not convex.
    std::vector<Vec2> poly{centre};
    for (float a : angles) poly.push_back(toSquareEdge(centre, dir(a)));
    return poly;
}

Painter::Painter(SDL_Renderer* r, TextPainter& text, PictureBook& pictures)
    : renderer_(r), text_(text), pictures_(pictures) {}

float Painter::pixelScale() const {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    const float s = std::min(sx, sy);
    // Never returns zero or less, because drawText divides by it.
    return s > 0 ? s : 1;
}

void Painter::draw() {
    ++frame_;
    drawn_ = 0;
    const SDL_Color bg = toSdl(background_);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    world().forEachObject([&](Object* o) {
        for (auto& c : o->components()) {
            if (!c->isAlive() || !c->enabled) continue;
            if (auto* img = dynamic_cast<const Image*>(c.get())) drawImage(*o, *img);
            else if (auto* txt = dynamic_cast<const Text*>(c.get())) drawText(*o, *txt);
        }
    });
    // Comes after all drawing, so no text picture is dropped while this frame may still need it.
    text_.endFrame(frame_);
}

// The rectangle is passed in because an image fitted to its aspect, a text and its outline each
// have their own, yet all turn about the object's position. Only the sign of the scale is used
// here, for mirroring.
Placement Painter::placementOf(const Object& o, Rect r) const {
    Placement p;
    p.rect = r;
    const Vec3 pos = o.position();
    p.pivot = {pos.x, pos.y};
    p.degrees = o.worldRotationZ();
    const Vec3 s = o.lossyScale();
    p.flipX = s.x < 0;
    p.flipY = s.y < 0;
    return p;
}

void Painter::drawPolygon(SDL_Texture* tex, const Placement& at, const std::vector<Vec2>& poly, Color c) {
    if (poly.size() < 3) return;
    const SDL_Color col = toSdl(c);
    auto& v = vertices_;
    v.clear();
    for (auto uv : poly) {
        const Vec2 p = at.toScreen(uv);
        // The unflipped unit coordinates double as texture coordinates, so a partial fill cuts the
        // picture instead of squeezing it, and a flip mirrors it.
        v.push_back({{p.x, p.y}, col, {uv.x, uv.y}});
    }
    auto& idx = indices_;
    idx.clear();
    // Four points give the triangles 0,1,2 and 0,2,3.
    for (size_t i = 1; i + 1 < poly.size(); ++i) idx.insert(idx.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
    SDL_RenderGeometry(renderer_, tex, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
    ++drawn_;
}

void Painter::drawImage(const Object& o, const Image& img) {
    if (img.color.a <= 0) return;
    Rect r = o.worldRect();
    if (r.w <= 0 || r.h <= 0) return;
    const Picture& pic = pictures_.get(img.sprite.name);
    if ((img.preserveAspect || pic.keepAspect()) && pic.w > 0 && pic.h > 0) {
        // Largest scale at which the whole picture fits, then centred: a 50x50 picture in a
        // 200x100 rectangle gets k = 2, becomes 100x100 and moves 50 to the right.
        const float k = std::min(r.w / static_cast<float>(pic.w), r.h / static_cast<float>(pic.h));
        const float w = pic.w * k, h = pic.h * k;
        r = {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
    }
    const Color c{img.color.r * pic.color.r, img.color.g * pic.color.g, img.color.b * pic.color.b, img.color.a * pic.color.a};
    if (img.filled) drawPolygon(pic.texture, placementOf(o, r), fillPolygon(static_cast<int>(img.fillMethod), img.fillAmount), c);
    else drawPolygon(pic.texture, placementOf(o, r), kUnitQuad, c);
}

void Painter::drawText(const Object& o, const Text& t) {
    if (t.text.empty() || t.color.a <= 0) return;
    const Rect r = o.worldRect();
    if (r.w <= 0 || r.h <= 0) return;
    const float k = pixelScale();
    const float s = std::abs(o.lossyScale().y);
    const int wrapPx = std::max(1, static_cast<int>(r.w * k));
    // Glyphs are made at their final size on screen: font size 20 at object scale 1 and pixel
    // scale 2 is rendered at 40 px, so it is not enlarged from a smaller picture.
    int px = std::max(1, static_cast<int>(std::lround(t.fontSize * s * k)));
    if (t.bestFit) {
        const int lo = std::max(1, static_cast<int>(std::lround(t.minSize * s * k)));
        const int hi = std::max(lo, static_cast<int>(std::lround(t.maxSize * s * k)));
        px = text_.bestFitSize(t.text, lo, hi, wrapPx, static_cast<int>(r.h * k));
    }
    const TextPicture* pic = text_.picture(t.text, px, wrapPx, t.hasOutline);
    if (!pic || !pic->fill) return;
    // Back from pixels to renderer units. The box is centred on the rectangle and may reach beyond
    // it when the text is larger.
    const float w = pic->w / k, h = pic->h / k;
    const Rect box{r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
    if (pic->outline && t.outlineColor.a > 0) {
        // The outline picture is larger by outlinePx on each side, so its box grows by the same
        // amount to stay lined up. It is drawn before the fill, which then covers its inner part,
        // and its alpha follows the text's so both fade together.
        const float o2 = pic->outlinePx / k;
        Color oc = t.outlineColor;
        oc.a *= t.color.a;
        drawPolygon(pic->outline, placementOf(o, {box.x - o2, box.y - o2, box.w + 2 * o2, box.h + 2 * o2}), kUnitQuad, oc);
    }
    drawPolygon(pic->fill, placementOf(o, box), kUnitQuad, t.color);
}

} // namespace eng::desktop

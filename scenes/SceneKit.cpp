/*
 * Makes the basic interface objects from which the scenes are assembled. The helpers are stacked:
 * node sets name, parent, position, size and visibility, picture and label add one component, and
 * button, captionButton, dialogue and dimBackdrop combine these. The new object or component is
 * returned, so callers adjust colours, fonts or visibility afterwards.
 */
#include "scenes/SceneKit.h"

#include <utility>

#include "scenes/KitchenScene.h"

namespace kit {

using eng::Object;
using eng::Vec2;
using eng::Vec3;

// Objects are created active and then switched off if asked, so a hidden node is inactive before
// its caller adds components.
Object* node(const std::string& name, Object* parent, Vec3 local, Vec2 size, bool visible) {
    Object* o = eng::newObject(name, parent);
    o->setLocalPosition(local);
    o->setSize(size);
    if (!visible) o->setActive(false);
    return o;
}

eng::Image* picture(Object* o, const std::string& sprite, bool tappable) {
    auto* img = o->addComponent<eng::Image>();
    img->sprite = sprite;
    img->raycastTarget = tappable;
    return img;
}

Object* pictureNode(const std::string& name, Object* parent, Vec3 local, Vec2 size, const std::string& sprite,
                    bool visible) {
    Object* o = node(name, parent, local, size, visible);
    picture(o, sprite);
    return o;
}

// Sets the world position after parenting, so the picture lands at the given point wherever its
// parent stands.
Object* pictureAt(const std::string& name, Object* parent, const std::string& sprite, Vec3 at, Vec2 size,
                  bool tappable, bool visible) {
    Object* o = eng::newObject(name, parent);
    o->setPosition(at);
    o->setSize(size);
    picture(o, sprite, tappable);
    if (!visible) o->setActive(false);
    return o;
}

Object* ringTimer(Object* parent, Vec3 at, Vec2 size) {
    Object* t = pictureAt("Timer", parent, "timer", at, size, false, false);
    // Takes the same world point as the frame, so the two coincide. It is left active itself and
    // is hidden only through its parent.
    auto* fill = pictureAt("Fill", t, "timer_fill", at, size, false)->getComponent<eng::Image>();
    fill->filled = true;
    fill->fillMethod = eng::FillMethod::Radial360;
    fill->fillAmount = 0;
    return t;
}

// For example, "cup" gives "cup", "cup_1" and "cup_2".
std::vector<eng::Sprite> tiers(const std::string& art) { return {art, art + "_1", art + "_2"}; }

eng::Text* label(Object* parent, const std::string& name, Vec3 local, Vec2 size, const std::string& s, int fontSize,
                 bool visible) {
    auto* t = node(name, parent, local, size, visible)->addComponent<eng::Text>();
    t->text = s;
    t->fontSize = fontSize;
    return t;
}

Object* button(const std::string& name, Object* parent, Vec3 local, Vec2 size, const std::string& sprite,
               std::function<void()> onClick, bool visible) {
    Object* o = node(name, parent, local, size, visible);
    picture(o, sprite, true);
    o->addComponent<eng::Button>()->addListener(std::move(onClick));
    return o;
}

Object* captionButton(Object* parent, const std::string& name, Vec3 local, Vec2 size, const std::string& sprite,
                      const std::string& caption, std::function<void()> onClick) {
    Object* o = button(name, parent, local, size, sprite, std::move(onClick));
    if (!caption.empty()) label(o, "Label", {0, 0}, size, caption, 40);
    return o;
}

Object* dialogue(const std::string& name, Object* parent, Vec3 local, Vec2 size, const std::string& title,
                 float titleY, int titleFont) {
    Object* d = pictureNode(name, parent, local, size, "panel_dialogue", false);
    // The title is 60 narrower than the panel: a width of 1000 leaves 940.
    label(d, "Title", {0, titleY}, {size.x - 60, 80}, title, titleFont);
    return d;
}

void darkTexts(Object* panel) {
    if (!panel) return;
    for (auto& c : panel->children()) {
        Object* o = c.get();
        // Skips the button with everything under it, so captions keep their colour.
        if (o->has<eng::Button>()) continue;
        if (auto* t = o->getComponent<eng::Text>()) t->color = {0.35f, 0.2f, 0.1f};
        darkTexts(o);
    }
}

Object* dimBackdrop(const std::string& name, Object* parent) {
    Object* b = node(name, parent, {0, 0}, {kScreenW, kScreenH}, false);
    // Repeats the placement in world space, which centres the dim even under a parent that is off
    // the origin.
    b->setPosition({kScreenW / 2, kScreenH / 2, 0});
    picture(b, "panel_dim", true);
    return b;
}

} // namespace kit

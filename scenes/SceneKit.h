#pragma once
// The few ways the kitchen scenes make their objects: a bare node, a picture,
// a label, a button, a dialogue panel and a dimmed backdrop. Positions are
// local to the parent except in pictureAt, which places in world space.
#include <functional>
#include <string>
#include <vector>

#include "platform/Ui.h"
#include "platform/World.h"

namespace kit {

eng::Object* node(const std::string& name, eng::Object* parent, eng::Vec3 local, eng::Vec2 size, bool visible = true);

// Pictures are decoration unless the caller makes them take taps.
eng::Image* picture(eng::Object* o, const std::string& sprite, bool tappable = false);

eng::Object* pictureNode(const std::string& name, eng::Object* parent, eng::Vec3 local, eng::Vec2 size,
                         const std::string& sprite, bool visible = true);

// A picture placed in world space (the counter's stations, plates and hints).
eng::Object* pictureAt(const std::string& name, eng::Object* parent, const std::string& sprite, eng::Vec3 at,
                       eng::Vec2 size, bool tappable, bool visible = true);

// A hidden ring timer at `at`: its frame and an empty radial fill as the first child.
eng::Object* ringTimer(eng::Object* parent, eng::Vec3 at, eng::Vec2 size);

// Three pictures of one art name, tier 0 to 2.
std::vector<eng::Sprite> tiers(const std::string& art);

eng::Text* label(eng::Object* parent, const std::string& name, eng::Vec3 local, eng::Vec2 size, const std::string& s,
                 int fontSize, bool visible = true);

eng::Object* button(const std::string& name, eng::Object* parent, eng::Vec3 local, eng::Vec2 size,
                    const std::string& sprite, std::function<void()> onClick, bool visible = true);

// A button with a caption (none when empty).
eng::Object* captionButton(eng::Object* parent, const std::string& name, eng::Vec3 local, eng::Vec2 size,
                           const std::string& sprite, const std::string& caption, std::function<void()> onClick);

// A hidden dialogue panel with its "Title" label at titleY, as wide as the panel less a margin.
eng::Object* dialogue(const std::string& name, eng::Object* parent, eng::Vec3 local, eng::Vec2 size,
                      const std::string& title, float titleY, int titleFont);

// Dark texts on a light panel: every text under `panel` but the buttons' captions.
void darkTexts(eng::Object* panel);

// A hidden full-screen dim centred on the screen; it takes the taps meant for the kitchen behind.
eng::Object* dimBackdrop(const std::string& name, eng::Object* parent);

} // namespace kit

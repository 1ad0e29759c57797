/*
 * Keeps one process-wide table of picture sizes and files by name, which sprites ask for their
 * native size, and passes button clicks and slider changes on to their listeners.
 */
#include "platform/Ui.h"

#include <algorithm>
#include <filesystem>

#include "platform/Log.h"

namespace eng {

SpriteRegistry& SpriteRegistry::instance() {
    static SpriteRegistry r;
    return r;
}

void SpriteRegistry::define(const std::string& name, Vec2 size, const std::string& file) {
    auto& e = entries_[name];
    e.size = size;
    // An empty file keeps the path found earlier, so define and scanFiles may run in either order.
    if (!file.empty()) e.file = file;
}

Vec2 SpriteRegistry::sizeOf(const std::string& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? Vec2{100, 100} : it->second.size;
}

std::string SpriteRegistry::fileOf(const std::string& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? std::string() : it->second.file;
}

bool SpriteRegistry::known(const std::string& name) const { return entries_.count(name) > 0; }

void SpriteRegistry::scanFiles(const std::string& resourcesDir) {
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::path(resourcesDir) / "sprites";
    if (!std::filesystem::is_directory(dir, ec)) return;
    for (auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (entry.path().extension() != ".png") continue;
        // A picture that was not defined gets an entry here too, with the default 100x100 size,
        // and then counts as known.
        entries_[entry.path().stem().string()].file = entry.path().string();
    }
}

Vec2 Sprite::nativeSize() const { return SpriteRegistry::instance().sizeOf(name); }

void Image::setNativeSize() {
    if (gameObject()) gameObject()->setSize(sprite.nativeSize());
}

void Button::onPointerClick() {
    if (!interactable || !enabled) return;
    auto copy = listeners_;  // a listener may rebind the button
    Ref<Component> self(this);
    for (auto& l : copy) {
        // An earlier listener may have destroyed the button, which leaves the handle empty.
        if (!self) return;
        if (l) world().runHook(this, "click listener", l);
    }
}

void Slider::setValue(float v) {
    v = std::clamp(v, minValue, maxValue);
    // The clamped value is compared: at maximum 1, setting 5 and then 7 notifies once.
    if (v == value_) return;
    value_ = v;
    for (auto& f : onValueChanged) if (f) f(v);
}

} // namespace eng

#pragma once
// UI elements on scene objects: images, texts, buttons, sliders, scroll bars.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/World.h"

namespace eng {

// A named picture, kept by value. The registry knows its size and file.
struct Sprite {
    std::string name;
    Sprite() = default;
    Sprite(std::string n) : name(std::move(n)) {}
    Sprite(const char* n) : name(n) {}
    bool empty() const { return name.empty(); }
    bool operator==(const Sprite& o) const { return name == o.name; }
    Vec2 nativeSize() const;
};

class SpriteRegistry {
public:
    static SpriteRegistry& instance();
    void define(const std::string& name, Vec2 size, const std::string& file = "");
    Vec2 sizeOf(const std::string& name) const;   // 100x100 when unknown
    std::string fileOf(const std::string& name) const;
    bool known(const std::string& name) const;
    // Looks for <dir>/sprites/<name>.png for every defined sprite.
    void scanFiles(const std::string& resourcesDir);
private:
    struct Entry { Vec2 size{100, 100}; std::string file; };
    std::map<std::string, Entry> entries_;
};

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;   // takes taps (transparent pixels too)
    void setAlpha(float a) { color.a = a; }
};

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Behaviour<Image, Graphic> {
public:
    Sprite sprite;
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool filled = false;         // fillAmount is drawn only when true
    bool preserveAspect = false;
    void setNativeSize();        // resizes the object's rectangle to the sprite's own size
};

class Text : public Behaviour<Text, Graphic> {
public:
    Text() { raycastTarget = false; }
    std::string text;
    int fontSize = 32;
    bool bestFit = false;
    int minSize = 10, maxSize = 60;
    bool hasOutline = false;
    Color outlineColor = Color::black();
    bool curved = false;         // drawn along an arc
    float curveRadius = 0;
};

class Button : public Behaviour<Button>, public TapHandler {
public:
    bool interactable = true;
    using Listener = std::function<void()>;
    void addListener(Listener l) { listeners_.push_back(std::move(l)); }
    void removeAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }
    void onPointerClick() override;
    void click() { onPointerClick(); }
private:
    std::vector<Listener> listeners_;
};

class Slider : public Behaviour<Slider> {
public:
    float minValue = 0, maxValue = 1;
    float value() const { return value_; }
    void setValue(float v);
    std::vector<std::function<void(float)>> onValueChanged;
private:
    float value_ = 0;
};

class Scrollbar : public Behaviour<Scrollbar> {
public:
    float value = 0;   // 0..1
    float size = 0.2f;
};

} // namespace eng

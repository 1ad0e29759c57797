/*
 * Fills one screen with pictures, text, a button and a radial timer, and registers it with the
 * world as scene "Demo". The world is handed build, which hangs everything under one root object
 * and only then gives the root's DemoCounter its label and timer. From there a press of the button
 * runs serve(), which changes both, while update() turns the star.
 */
#include "app/DemoScene.h"

#include <string>

#include "platform/Tween.h"
#include "platform/Ui.h"
#include "platform/World.h"

namespace app {
namespace {

class DemoCounter : public eng::Behaviour<DemoCounter> {
public:
    eng::Ref<eng::Text> label;
    eng::Ref<eng::Image> timer;
    int served = 0;
    void serve() {
        ++served;
        if (label) label->text = "Served: " + std::to_string(served);
        if (timer) {
            // The tween is given only its end value, 0, and its length, 4.0, so the ring is set
            // full here first; a press in mid-run starts again from a full ring.
            timer->fillAmount = 1;
            eng::tween::fillTo(timer.get(), 0, 4.0).setEase(eng::Ease::Linear);
        }
    }
    void update() override {
        // Scaled by the frame's time, so the speed does not hang on the frame rate: a frame of
        // 1/60 s adds 90 / 60 = 1.5. The star is found by name, so renaming "Spinner" in build()
        // would leave it still.
        if (auto* o = gameObject()->findChild("Spinner")) o->setRotationZ(o->rotationZ() + 90 * static_cast<float>(eng::gameTime().deltaTime));
    }
};

eng::Object* picture(const std::string& name, const std::string& sprite, eng::Vec2 at, eng::Vec2 size, eng::Object* parent) {
    eng::Object* o = eng::newObject(name, parent);
    o->setLocalPosition({at.x, at.y});
    o->setSize(size);
    o->addComponent<eng::Image>()->sprite = sprite;
    return o;
}

eng::Text* label(const std::string& name, const std::string& text, eng::Vec2 at, eng::Vec2 size, int fontSize, eng::Object* parent) {
    eng::Object* o = eng::newObject(name, parent);
    o->setLocalPosition({at.x, at.y});
    o->setSize(size);
    auto* t = o->addComponent<eng::Text>();
    t->text = text;
    t->fontSize = fontSize;
    return t;
}

void build() {
    eng::BuildScope scope;
    eng::Object* root = eng::newObject("Demo");
    auto* counter = root->addComponent<DemoCounter>();

    eng::Object* floor = picture("Floor", "", {960, 620}, {1920, 920}, root);
    floor->getComponent<eng::Image>()->color = {0.93f, 0.84f, 0.66f, 1};
    eng::Object* counterTop = picture("Counter", "", {960, 860}, {1700, 220}, root);
    counterTop->getComponent<eng::Image>()->color = {0.55f, 0.36f, 0.22f, 1};

    const char* dishes[] = {"Burger", "HotDog", "FriedEgg", "Pancakes", "Tomato", "Juice"};
    // Each dish's name is also its sprite. The x runs from 260 to 260 + 280 * 5 = 1660, and a
    // width of 180 leaves 100 between neighbours.
    for (int i = 0; i < 6; ++i) picture(dishes[i], dishes[i], {260.0f + 280 * i, 840}, {180, 180}, root);
    picture("Customer", "Customer", {520, 330}, {260, 260}, root);
    picture("Bubble", "OrderBubble", {820, 230}, {240, 200}, root);
    picture("Wanted", "Burger", {820, 220}, {120, 120}, root);
    // No row of the picture table fits this name, so emojiFor gives an empty string: this shows
    // how a sprite without a picture looks.
    picture("Mystery", "NoSuchPicture", {1700, 330}, {200, 200}, root);
    eng::Object* spinner = picture("Spinner", "Star", {1400, 330}, {160, 160}, root);
    eng::Object* timer = picture("Timer", "", {1150, 330}, {160, 160}, root);
    auto* timerImg = timer->getComponent<eng::Image>();
    timerImg->color = {0.2f, 0.75f, 0.3f, 0.9f};
    timerImg->filled = true;
    timerImg->fillMethod = eng::FillMethod::Radial360;
    timerImg->fillAmount = 0.65f;
    (void)spinner;

    eng::Object* button = picture("ServeButton", "", {960, 560}, {420, 120}, root);
    button->getComponent<eng::Image>()->color = {0.2f, 0.55f, 0.95f, 1};
    auto* b = button->addComponent<eng::Button>();
    eng::Text* bt = label("ServeLabel", "Serve", {0, 0}, {400, 110}, 56, button);
    bt->hasOutline = true;

    eng::Text* served = label("Served", "Served: 0", {960, 80}, {900, 100}, 60, root);
    served->color = {0.15f, 0.1f, 0.05f, 1};
    label("Languages", "Hello · Привет · こんにちは · 안녕하세요 · สวัสดี", {960, 1020}, {1800, 60}, 40, root)->color = {1, 1, 1, 1};

    counter->label = served;
    counter->timer = timerImg;
    // The listener holds a Ref and tests it at every press, so an empty Ref makes the press do
    // nothing.
    eng::Ref<DemoCounter> c(counter);
    b->addListener([c] { if (c) c->serve(); });
}

} // namespace

void registerDemoScene(int buildIndex) {
    // A repeated call changes nothing: the first buildIndex stays, even if the second call brings
    // another.
    if (!eng::world().hasScene("Demo")) eng::world().registerScene("Demo", buildIndex, build);
}

} // namespace app

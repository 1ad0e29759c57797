// The kitchen HUD's buttons and dialogues: the pause button, the pause and
// exit dialogues, the continue offer, the rate dialogue, the shop's close,
// the combo's circle and counter images and the loading overlay. Each
// dialogue sits on a dimmed backdrop that takes the taps meant for the
// kitchen behind it.
#include <functional>
#include <string>

#include "kitchen/Combo.h"
#include "kitchen/GameComplete.h"
#include "kitchen/GameManager.h"
#include "kitchen/TableDecider.h"
#include "kitchen/UiMAnager.h"
#include "platform/Ui.h"
#include "scenes/KitchenScene.h"

namespace {

using eng::Object;
using eng::Vec2;
using eng::Vec3;

Object* node(const std::string& name, Object* parent, Vec3 local, Vec2 size, bool visible = true) {
    Object* o = eng::newObject(name, parent);
    o->setLocalPosition(local);
    o->setSize(size);
    if (!visible) o->setActive(false);
    return o;
}

eng::Image* picture(Object* o, const std::string& sprite, bool takesTaps = false) {
    auto* img = o->addComponent<eng::Image>();
    img->sprite = sprite;
    img->raycastTarget = takesTaps;
    return img;
}

void button(Object* parent, const std::string& name, Vec3 local, Vec2 size, const std::string& sprite,
            const std::string& caption, std::function<void()> onClick) {
    Object* o = node(name, parent, local, size);
    picture(o, sprite, true);
    o->addComponent<eng::Button>()->addListener(std::move(onClick));
    if (caption.empty()) return;
    Object* text = node("Label", o, {0, 0}, size);
    auto* t = text->addComponent<eng::Text>();
    t->text = caption;
    t->fontSize = 40;
}

// A full-screen dimmed backdrop under the dialogues root, hidden until a dialogue opens.
Object* backdrop(const std::string& name, Object* dialogues) {
    Object* b = node(name, dialogues, {0, 0}, {kScreenW, kScreenH}, false);
    b->setPosition({kScreenW / 2, kScreenH / 2, 0});
    picture(b, "panel_dim", true);
    return b;
}

void putOn(Object* dialogue, Object* back) {
    if (dialogue) dialogue->setParent(back, true);
}

void buildCombo(UiMAnager* ui) {
    Combo* combo = ui->combo.get();
    if (!combo) return;
    Object* comboObj = combo->gameObject();
    comboObj->setActive(true);
    Object* circle = node("Circle", comboObj, {0, 0}, {96, 96});
    eng::Image* ring = picture(circle, "combo_ring");
    ring->filled = true;
    ring->fillMethod = eng::FillMethod::Radial360;
    ring->fillAmount = 0;
    combo->animateCircle = ring;
    static constexpr int kSteps = 4;
    for (int i = 0; i < kSteps; ++i) {
        Object* step = node("Step " + std::to_string(i + 1), comboObj, {0, 70.0f + 42.0f * i}, {36, 36}, false);
        combo->comboCounterImages.push_back(picture(step, "star"));
    }
    combo->comboTimer = 5.0f;
}

// The counter becomes the first of two table sets; the scene start shows one.
void buildTables() {
    Object* counter = nullptr;
    for (auto& o : eng::world().sceneRoot()->children())
        if (o->name == "Counter") counter = o.get();
    if (!counter) return;
    Object* second = node("Counter 2", nullptr, counter->localPosition(), counter->size(), false);
    picture(second, "counter_2");
    second->setSiblingIndex(counter->siblingIndex() + 1);
    counter->setActive(false);
    auto* decider = node("TableDecider", nullptr, {0, 0, 0}, {1, 1})->addComponent<TableDecider>();
    decider->tables = {counter, second};
}

} // namespace

void buildKitchenHud(KitchenBuild& kitchen) {
    GameManager* gm = kitchen.gameManager;
    UiMAnager* ui = gm ? gm->uiManager.get() : nullptr;
    if (!gm || !ui) return;
    eng::Ref<GameManager> gmRef = gm;
    eng::Ref<UiMAnager> uiRef = ui;

    // The HUD controller runs the leaving and the menu preload: it must not
    // stop with the in-play HUD group it would hide.
    ui->gameObject()->setParent(nullptr, true);

    if (kitchen.hud)
        button(kitchen.hud, "PauseButton", {1860, 50, 0}, {80, 80}, "pause", "II",
               [uiRef] { if (uiRef) uiRef->clickOnPauseButton(); });
    buildCombo(ui);
    buildTables();

    Object* dialogues = gm->warningDialogue ? gm->warningDialogue->parent() : nullptr;
    if (!dialogues) return;

    // Pause and exit share one backdrop: the exit opens over what the pause left.
    Object* pauseBack = backdrop("PauseBackdrop", dialogues);
    putOn(ui->pauseDialogue.get(), pauseBack);
    putOn(ui->energyDialogue.get(), pauseBack);
    if (Object* pause = ui->pauseDialogue.get()) {
        eng::Ref<Object> pauseRef = pause;
        button(pause, "ContinueButton", {-170, 150, 0}, {280, 100}, "button_green", "Continue",
               [uiRef, pauseRef] { if (uiRef) uiRef->clickOnContineuButton(pauseRef.get()); });
        button(pause, "ExitButton", {170, 150, 0}, {280, 100}, "button_red", "Exit",
               [uiRef] { if (uiRef) uiRef->clickOnExitButton(); });
    }
    if (Object* energy = ui->energyDialogue.get()) {
        eng::Ref<Object> energyRef = energy;
        button(energy, "YesButton", {-170, 150, 0}, {280, 100}, "button_red", "Yes",
               [uiRef] { if (uiRef) uiRef->clickOnYesEnergyButton(); });
        button(energy, "NoButton", {170, 150, 0}, {280, 100}, "button_green", "No",
               [uiRef, energyRef] { if (uiRef) uiRef->clickOnContineuButton(energyRef.get()); });
    }

    Object* warningBack = backdrop("WarningBackdrop", dialogues);
    putOn(gm->warningDialogue.get(), warningBack);
    if (Object* warning = gm->warningDialogue.get()) {
        button(warning, "BuyButton", {-170, 190, 0}, {280, 100}, "button_green", "Buy",
               [gmRef] { if (gmRef) gmRef->clickOnBuyButtonOfWarningDialogue(); });
        button(warning, "NoButton", {170, 190, 0}, {280, 100}, "button_red", "No",
               [gmRef] { if (gmRef) gmRef->clickOnNoButtonOdWarningDialogue(); });
        node("Gem", warning, {150, 80, 0}, {60, 60})->addComponent<eng::Image>()->sprite = "gem";
    }

    Object* rateBack = backdrop("RateBackdrop", dialogues);
    putOn(gm->rateDialogue.get(), rateBack);
    if (Object* rate = gm->rateDialogue.get()) {
        button(rate, "LikeButton", {-260, 150, 0}, {230, 100}, "button_green", "Like",
               [gmRef] { if (gmRef) gmRef->clickOnLikeButton(); });
        button(rate, "DontLikeButton", {0, 150, 0}, {230, 100}, "button_red", "Don't Like",
               [gmRef] { if (gmRef) gmRef->clickOnDontLikeButton(); });
        button(rate, "NotNowButton", {260, 150, 0}, {230, 100}, "button_grey", "Not Now",
               [gmRef] { if (gmRef) gmRef->clickOnNotNow(); });
    }

    Object* shopBack = backdrop("ShopBackdrop", dialogues);
    putOn(gm->shopDialogue.get(), shopBack);
    if (Object* shop = gm->shopDialogue.get())
        button(shop, "CloseButton", {370, -220, 0}, {80, 80}, "button_red", "X",
               [gmRef] { if (gmRef) gmRef->clickOnCrossButtonOfShop(); });

    // Drawn over everything: the dialogues, the level-end screen, then the overlay.
    dialogues->setAsLastSibling();
    if (gm->gameComplete) {
        Object* end = gm->gameComplete->gameObject();
        while (end && end->parent() && end->parent() != eng::world().sceneRoot()) end = end->parent();
        if (end) end->setAsLastSibling();
    }
    if (Object* loading = ui->loading.get()) {
        loading->setParent(nullptr, true);
        loading->setAsLastSibling();
        if (auto* img = loading->getComponent<eng::Image>()) img->raycastTarget = true;   // no taps while leaving
        Object* text = node("Label", loading, {0, 0}, {600, 80});
        auto* t = text->addComponent<eng::Text>();
        t->text = "Loading...";
        t->fontSize = 56;
    }
}

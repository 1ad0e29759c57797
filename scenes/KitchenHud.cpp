// The kitchen HUD's buttons and dialogues: the pause button, the pause and
// exit dialogues, the continue offer, the rate dialogue, the shop's close,
// the combo's circle and counter images and the loading overlay. Each
// dialogue sits on a dimmed backdrop that takes the taps meant for the
// kitchen behind it.
#include <functional>
#include <string>
#include <utility>

#include "kitchen/Combo.h"
#include "kitchen/GameComplete.h"
#include "kitchen/GameManager.h"
#include "kitchen/TableDecider.h"
#include "kitchen/UiMAnager.h"
#include "platform/Ui.h"
#include "scenes/KitchenScene.h"
#include "scenes/SceneKit.h"

using namespace kit;

namespace {

using eng::Object;
using eng::Vec2;
using eng::Vec3;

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
        captionButton(kitchen.hud, "PauseButton", {1860, 50, 0}, {80, 80}, "pause", "II",
               [uiRef] { if (uiRef) uiRef->clickOnPauseButton(); });
    buildCombo(ui);
    buildTables();

    Object* dialogues = gm->warningDialogue ? gm->warningDialogue->parent() : nullptr;
    if (!dialogues) return;

    // Pause and exit share one backdrop: the exit opens over what the pause left.
    Object* pauseBack = dimBackdrop("PauseBackdrop", dialogues);
    putOn(ui->pauseDialogue.get(), pauseBack);
    putOn(ui->energyDialogue.get(), pauseBack);
    if (Object* pause = ui->pauseDialogue.get()) {
        eng::Ref<Object> pauseRef = pause;
        captionButton(pause, "ContinueButton", {-170, 150, 0}, {280, 100}, "button_green", "Continue",
               [uiRef, pauseRef] { if (uiRef) uiRef->clickOnContineuButton(pauseRef.get()); });
        captionButton(pause, "ExitButton", {170, 150, 0}, {280, 100}, "button_red", "Exit",
               [uiRef] { if (uiRef) uiRef->clickOnExitButton(); });
    }
    if (Object* energy = ui->energyDialogue.get()) {
        eng::Ref<Object> energyRef = energy;
        captionButton(energy, "YesButton", {-170, 150, 0}, {280, 100}, "button_red", "Yes",
               [uiRef] { if (uiRef) uiRef->clickOnYesEnergyButton(); });
        captionButton(energy, "NoButton", {170, 150, 0}, {280, 100}, "button_green", "No",
               [uiRef, energyRef] { if (uiRef) uiRef->clickOnContineuButton(energyRef.get()); });
    }

    Object* warningBack = dimBackdrop("WarningBackdrop", dialogues);
    putOn(gm->warningDialogue.get(), warningBack);
    if (Object* warning = gm->warningDialogue.get()) {
        captionButton(warning, "BuyButton", {-170, 190, 0}, {280, 100}, "button_green", "Buy",
               [gmRef] { if (gmRef) gmRef->clickOnBuyButtonOfWarningDialogue(); });
        captionButton(warning, "NoButton", {170, 190, 0}, {280, 100}, "button_red", "No",
               [gmRef] { if (gmRef) gmRef->clickOnNoButtonOdWarningDialogue(); });
        picture(node("Gem", warning, {150, 80, 0}, {60, 60}), "gem", true);
    }

    Object* rateBack = dimBackdrop("RateBackdrop", dialogues);
    putOn(gm->rateDialogue.get(), rateBack);
    if (Object* rate = gm->rateDialogue.get()) {
        captionButton(rate, "LikeButton", {-260, 150, 0}, {230, 100}, "button_green", "Like",
               [gmRef] { if (gmRef) gmRef->clickOnLikeButton(); });
        captionButton(rate, "DontLikeButton", {0, 150, 0}, {230, 100}, "button_red", "Don't Like",
               [gmRef] { if (gmRef) gmRef->clickOnDontLikeButton(); });
        captionButton(rate, "NotNowButton", {260, 150, 0}, {230, 100}, "button_grey", "Not Now",
               [gmRef] { if (gmRef) gmRef->clickOnNotNow(); });
    }

    Object* shopBack = dimBackdrop("ShopBackdrop", dialogues);
    putOn(gm->shopDialogue.get(), shopBack);
    if (Object* shop = gm->shopDialogue.get())
        captionButton(shop, "CloseButton", {610, -390, 0}, {80, 80}, "button_red", "X",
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
        label(loading, "Label", {0, 0}, {600, 80}, "Loading...", 56);
    }
}

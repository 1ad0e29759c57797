#pragma once
// The menu scene's energy bar and dialogue, daily wheel, shop window, profile
// screen and the target screen's boosts, each built under a parent the menu
// gives, and the menu bar that reaches them.
#include "platform/Ui.h"
#include "platform/World.h"

class BoostsManager;
class EnergyHandler;
class SetProfileValues;
class Shop;
class SpinWheel;

namespace menu {

// The bar (energy number or countdown, tappable: opens the dialogue) at
// `barAt` and the dialogue under its own dimmed backdrop.
EnergyHandler* buildEnergy(eng::Object* parent, eng::Vec3 barAt);
// The wheel dialogue (hidden) with its eight sectors, spin button, cross and claim dialogue.
SpinWheel* buildSpinWheel(eng::Object* parent);
// The shop window (hidden) under its own backdrop: gems and coins tabs, free coins.
Shop* buildShop(eng::Object* parent);
// The shop's tabs, pages and free-coins button on a dialogue of kShopSize; the
// kitchen's shop is the same window under the kitchen's own backdrop and cross.
inline constexpr eng::Vec2 kShopSize{1300, 850};
Shop* fillShop(eng::Object* dialogue);
// The profile screen (hidden) under its own backdrop, and the button that opens it at `buttonAt`.
SetProfileValues* buildProfile(eng::Object* parent, eng::Vec3 buttonAt);
// The four boost buttons in a row under `targetScreen`, and their dialogues
// (under `dialogues`); `shop` is where short gems lead.
BoostsManager* buildBoosts(eng::Object* targetScreen, eng::Object* dialogues, eng::Object* shop);

struct MenuPanelSet {
    eng::Object* bar = nullptr;         // the menu bar's row
    eng::Object* dialogues = nullptr;   // drawn over the bar and what lies under the panels
    Shop* shop = nullptr;
    EnergyHandler* energy = nullptr;
    SpinWheel* wheel = nullptr;
    SetProfileValues* profile = nullptr;
    eng::Text* coinsText = nullptr;
    eng::Text* gemsText = nullptr;
};
// The menu bar (energy, shop plus button, gems and coins, daily wheel,
// profile) and the dialogues it opens. The menu's loading overlay lets the
// wheel check the day.
MenuPanelSet buildMenuPanels(eng::Object* parent);

// Delivers due local notifications and shows each as a toast.
void buildNotificationPump(eng::Object* parent);

} // namespace menu

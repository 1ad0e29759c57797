/*
 * Builds the menu's panels as trees of nodes and puts the component that runs each panel on its
 * root or dialogue. The builders create pictures, labels and buttons, store them in the
 * component's fields, and wire button presses to the component's methods or to show and hide
 * helpers. buildMenuPanels joins the energy, shop, wheel and profile builders, moves their bar
 * parts behind the dialogues and returns the pieces the caller needs. The boosts and the
 * notification toast are built by separate calls. Much of the wiring rests on order: parallel
 * arrays share an index, and later siblings draw over earlier ones.
 */
#include "scenes/MenuPanels.h"

#include <cmath>

#include "frontend/EnergyHandler.h"
#include "platform/Anim.h"
#include "scenes/KitchenScene.h"
#include "scenes/SceneKit.h"

namespace menu {

using eng::Object;

// The handler sits on a zero-size root that holds both the bar and the backdropped dialogue. The
// bar can therefore be moved to another parent later, as buildMenuPanels does, while the handler
// and its dialogue stay where they are.
EnergyHandler* buildEnergy(Object* parent, eng::Vec3 barAt) {
    Object* root = kit::node("Energy", parent, {0, 0}, {0, 0});
    auto* h = root->addComponent<EnergyHandler>();
    Object* bar = kit::node("EnergyBar", root, barAt, {260, 90});
    kit::picture(bar, "panel_bar", true);
    bar->addComponent<eng::Button>()->addListener([h] { h->clickOnBuyEnergyDialogue(); });
    Object* icon = kit::pictureNode("EnergyIcon", bar, {-95, 0}, {80, 80}, "icon_energy");
    icon->addComponent<eng::Animation>();
    h->energyForShowOnBar = icon->getComponent<eng::Image>();
    Object* number = kit::node("EnergyNumber", bar, {30, 0}, {160, 80});
    h->textForEnergy = kit::label(number, "Text", {0, 0}, {160, 80}, "", 48);
    // Takes the same place and size as EnergyNumber and starts hidden, so the two must not be
    // shown together or their texts overlap.
    Object* timer = kit::node("EnergyTimer", bar, {30, 0}, {160, 80}, false);
    h->textForEnergyTimer = kit::label(timer, "Text", {0, 0}, {160, 80}, "", 40);

    Object* back = kit::dimBackdrop("EnergyBackdrop", root);
    Object* d = kit::dialogue("EnergyDialogue", back, {0, 0}, {900, 620}, "Energy", -240, 56);
    h->energyBuyDialogue = d;
    h->textForEnergyRefillTimer = kit::label(d, "RefillTimer", {0, -90}, {700, 70}, " : ---", 44);
    h->fullEnergyText = kit::label(d, "FullEnergy", {0, 10}, {700, 70}, "Energy is full", 40);
    h->buyButtonOfBuyEnergy = kit::button("BuyEnergy", d, {0, 170}, {360, 120}, "button_green",
                                          [h] { h->clickOnBuyEnergyButton(); });
    h->energyBuyInfo = kit::label(h->buyButtonOfBuyEnergy.get(), "Price", {0, 0}, {340, 100}, "", 48);
    kit::button("Cross", d, {400, -260}, {90, 90}, "button_cross", [h, d] { h->clickOnCrossOfDialogues(d); });
    return h;
}

} // namespace menu

#include "frontend/Boosts.h"
#include "frontend/SetProfileValues.h"
#include "frontend/Shop.h"
#include "frontend/SpinWheel.h"
#include "foundation/ItemsEconomy.h"
#include "platform/Notifications.h"

namespace menu {

namespace {
// Returns the dialogue, not its backdrop; the backdrop is reached as the dialogue's parent. The
// title sits 60 below the top edge, with y growing downwards: a height of 850 gives -425 + 60 =
// -365.
Object* backdropped(const std::string& name, Object* parent, eng::Vec2 size, const std::string& title) {
    Object* back = kit::dimBackdrop(name + "Backdrop", parent);
    return kit::dialogue(name, back, {0, 0}, size, title, -size.y / 2 + 60, 56);
}
// Needs an object whose parent is its own backdrop, as backdropped makes. Both must be switched
// on, because an active dialogue under an inactive backdrop stays invisible. A null object is
// ignored.
void showWithParent(Object* o) {
    if (!o) return;
    if (o->parent()) o->parent()->setActive(true);
    o->setActive(true);
}
// Switches off the parent too, so an object placed directly under a shared parent would take its
// siblings with it. The dialogue's own flag is also cleared, which is why showWithParent sets both
// again.
void hideWithParent(Object* o) {
    if (!o) return;
    o->setActive(false);
    if (o->parent()) o->parent()->setActive(false);
}
} // namespace

SpinWheel* buildSpinWheel(Object* parent) {
    // This node is at once the dimmed background, the holder of the component and the object shown
    // as the dialogue. It is centred on the screen, so the children's offsets count from the
    // middle.
    Object* root = kit::node("DailySpin", parent, {kScreenW / 2, kScreenH / 2, 0}, {kScreenW, kScreenH}, false);
    kit::picture(root, "panel_dim", true);
    auto* w = root->addComponent<SpinWheel>();
    w->dailySpin = root;
    Object* panel = kit::pictureNode("Panel", root, {0, 0}, {1100, 1000}, "panel_dialogue");
    // Offsets and sizes inside the panel are in unscaled units: the panel shows as 737 by 670, and
    // the spin button at y 400 lands 268 below the centre. The claim dialogue hangs on the root
    // instead and keeps its full size.
    panel->setLocalScale({0.67f, 0.67f, 1});
    kit::label(panel, "Title", {0, -440}, {900, 90}, "Daily Spin", 64)->color = {0.35f, 0.2f, 0.1f};
    Object* disc = kit::pictureNode("Wheel", panel, {0, -20}, {700, 700}, "spin_wheel");
    w->spin = disc;
    // Captions only. Entry k is drawn on sector k and goes with the sprite spin_prize_k, so a
    // change of order here must be matched in the sprites and in what the wheel grants for that
    // index.
    static const char* sectors[] = {"300 coins", "30 gems", "20 gems", "Double coins",
                                    "No burn",   "Instant", "500 coins", "Happy customers"};
    for (int k = 0; k < 8; ++k) {
        // Sector k sits under the pointer (top) when the disc is turned k x 45 degrees.
        const float a = static_cast<float>(k) * 45.0f * 3.14159265f / 180.0f;
        // With y growing downwards, sector 0 is at (0, -250), the top, and sector 2 at (-250, 0),
        // the left. A disc turn of 90 degrees then brings sector 2 up to the pointer.
        Object* s = kit::node(std::string("Sector") + std::to_string(k), disc,
                              {-250.0f * std::sin(a), -250.0f * std::cos(a), 0}, {220, 60});
        // Cancels the disc's turn, so the caption reads upright when its sector is under the
        // pointer: for k = 2, -90 on the node plus 90 on the disc gives 0.
        s->setRotationZ(static_cast<float>(k) * -45.0f);
        kit::label(s, "Text", {0, 0}, {220, 60}, sectors[k], 30);
        w->reward.push_back(eng::Sprite{std::string("spin_prize_") + std::to_string(k)});
    }
    kit::pictureNode("Pointer", panel, {0, -390}, {70, 70}, "spin_pointer");
    w->animationCurves = {eng::Ease::OutCubic, eng::Ease::OutQuad, eng::Ease::InOutSine};
    kit::captionButton(panel, "SpinButton", {0, 400}, {320, 110}, "button_green", "Spin",
                       [w] { w->clickOnSpinbutton(); });
    kit::button("Cross", panel, {500, -450}, {90, 90}, "button_cross", [w] { w->clickOnCrossButton(); });

    Object* claim = kit::dialogue("ClaimReward", root, {0, 0}, {700, 600}, "You won", -240, 56);
    w->claimRewardDialogue = claim;
    // Sector 0's sprite is just the starting picture; the component keeps the Image so that the
    // prize shown can be changed.
    Object* prize = kit::pictureNode("Prize", claim, {0, -20}, {260, 260}, "spin_prize_0");
    w->claimRewardImage = prize->getComponent<eng::Image>();
    kit::captionButton(claim, "Claim", {0, 210}, {320, 110}, "button_green", "Claim", [w] { w->giveReward(); });
    return w;
}

Shop* buildShop(Object* parent) {
    Object* d = backdropped("Shop", parent, kShopSize, "Shop");
    Shop* s = fillShop(d);
    kit::button("Cross", d, {610, -390}, {90, 90}, "button_cross", [d] { hideWithParent(d); });
    return s;
}

// Adds the Shop component to the given dialogue itself, so the window and its logic share one
// object. The cross is left to the caller, since closing depends on the backdrop the caller has
// put behind it.
Shop* fillShop(Object* d) {
    auto* s = d->addComponent<Shop>();
    s->whiteAndBlackSprites = {eng::Sprite{"tab_selected"}, eng::Sprite{"tab_plain"}};
    const char* tabs[] = {"Gems", "Coins"};
    // One index ties together the tab, its image, its page and the mode passed to
    // clickOnEnableMode: 0 is gems, 1 is coins. The start state must agree in both places, so tab
    // 0 gets the selected sprite and page 0 alone is active.
    for (int i = 0; i < 2; ++i) {
        Object* tab = kit::captionButton(d, std::string(tabs[i]) + "Tab", {-200.0f + 400.0f * i, -270, 0}, {360, 100},
                                         i == 0 ? "tab_selected" : "tab_plain", tabs[i],
                                         [s, i] { s->clickOnEnableMode(i); });
        s->coinsAndGemsImages.push_back(tab->getComponent<eng::Image>());
        Object* page = kit::node(std::string(tabs[i]) + "Page", d, {0, 80}, {1200, 560}, i == 0);
        s->gemsAndCoins.push_back(page);
    }
    kit::label(s->gemsAndCoins[0].get(), "Text", {0, -100}, {1000, 80}, "Gem packs are not sold in this build", 40);
    Object* coins = s->gemsAndCoins[1].get();
    // Holds the caption but not the button, which hangs on the page itself, so hiding this panel
    // leaves the button in place.
    s->panel_Coins = kit::node("CoinsPanel", coins, {0, -150}, {1000, 90});
    kit::label(s->panel_Coins.get(), "Text", {0, 0}, {1000, 80}, "Watch a video for 100 coins", 40);
    s->freeCoinsButton = kit::captionButton(coins, "FreeCoins", {0, 60}, {420, 120}, "button_green", "Free 100",
                                            [s] { s->clickOnGetFreeCoins(); });
    return s;
}

SetProfileValues* buildProfile(Object* parent, eng::Vec3 buttonAt) {
    Object* d = backdropped("Profile", parent, {1700, 1000}, "Profile");
    auto* p = d->addComponent<SetProfileValues>();
    p->trophyImage = eng::Sprite{"trophy"};
    // Addresses of the component's fields, in the same order as the captions in names. The loop
    // writes through them, so a new statistic needs an entry in both arrays and a higher loop
    // count.
    eng::Ref<eng::Text>* stats[] = {&p->customer_served, &p->coins_earned, &p->gems_earned,    &p->levels_tried,
                                    &p->levels_failed,   &p->angry_customers, &p->boosts_used, &p->items_burned,
                                    &p->items_trashed,   &p->customer_likes};
    const char* names[] = {"Customers served", "Coins earned", "Gems earned", "Levels tried", "Levels failed",
                           "Angry customers", "Boosts used", "Items burned", "Items trashed", "Likes"};
    for (int i = 0; i < 10; ++i) {
        const float y = -380.0f + 70.0f * i;
        kit::label(d, std::string("Stat") + std::to_string(i), {-650, y}, {340, 60}, names[i], 30);
        *stats[i] = kit::label(d, std::string("StatValue") + std::to_string(i), {-420, y}, {140, 60}, "0", 30);
    }
    p->diamondText = kit::label(d, "Gems", {-560, 380}, {300, 60}, "", 36);
    // An empty node at the same offset as the gem total, giving a position to aim at without
    // drawing anything.
    p->position2 = kit::node("GemTarget", d, {-560, 380}, {10, 10});
    // The two halves of a target's wording, paired by index with room for a number between them:
    // entry 3 is "Serve" and "customers". Entries 0 to 2 are complete sentences and have an empty
    // right half.
    static const char* left[] = {"Serve your first customer", "Complete your first level", "Buy your first upgrade",
                                 "Serve",                     "Serve",                     "Serve",
                                 "Use instant cooking",       "Use no burning",            "Use double coins",
                                 "Use happy customers",       "Upgrade",                   "Ask for more time",
                                 "Ask for more customers"};
    static const char* right[] = {"", "", "", "customers", "dishes", "drinks", "times", "times", "times",
                                  "times", "items", "times", "times"};
    for (int i = 0; i < 13; ++i) {
        // Below the screen's title.
        const float y = -360.0f + 64.0f * i;
        // The numbers at the ends of the lines below are child indexes within the row. A node
        // inserted in the middle shifts the later ones and misleads code that looks children up by
        // index, so add new nodes at the end. Rows are 62 high at a step of 64; the last is at
        // -360 + 64 * 12 = 408, inside the half height of 500.
        Object* row = kit::node(std::string("Row") + std::to_string(i), d, {250, y}, {1100, 62});
        kit::pictureNode("Back", row, {0, 0}, {1100, 62}, "panel_bar");                     // 0
        kit::label(row, "Label", {-300, 0}, {480, 60}, "", 26);                               // 1
        kit::pictureNode("Icon", row, {-520, 0}, {56, 56}, "icon_achievement");               // 2
        kit::pictureNode("Decoration", row, {-580, 0}, {20, 56}, "panel_dim");                // 3
        kit::label(row, "Reward", {200, 0}, {120, 60}, "", 26);                               // 4
        kit::node("GemStart", row, {200, 0}, {10, 10});                                       // 5
        Object* bar = kit::node("Bar", row, {20, 0}, {220, 40});                              // 6
        auto* fill = kit::picture(kit::node("Fill", bar, {0, 0}, {220, 40}), "bar_fill");
        fill->filled = true;
        kit::label(bar, "Count", {0, 0}, {220, 40}, "", 24);
        // The captured i is also this row's place in achievements and in both text lists, so the
        // press names the right target as long as rows are pushed in loop order.
        kit::captionButton(row, "Collect", {420, 0}, {200, 56}, "button_green", "Collect",
                           [p, i] { p->btnCollectReward(i); })
            ->setActive(false);                                                               // 7
        kit::pictureNode("Finished", row, {420, 0}, {56, 56}, "trophy", false);               // 8
        p->achievements.push_back(row);
        p->leftTargetText.push_back(left[i]);
        p->rightTargetText.push_back(right[i]);
    }
    // Built after the rows so that they draw over them, and scaled to zero so that they stay
    // unseen until something enlarges them.
    for (int g = 0; g < 5; ++g) {
        Object* gem = kit::pictureNode(std::string("FlyingGem") + std::to_string(g), d, {0, 0}, {50, 50}, "icon_gem");
        gem->setLocalScale({0, 0, 1});
        p->gems.push_back(gem);
    }
    Object* badgeIn = kit::pictureNode("BadgeInDialogue", d, {800, -460}, {60, 60}, "badge", false);
    p->notificationInDialogueText = kit::label(badgeIn, "Text", {0, 0}, {60, 60}, "0", 30);
    kit::button("Cross", d, {810, -470}, {90, 90}, "button_cross", [d] { hideWithParent(d); });

    // Hangs on the outer parent rather than on the dialogue, since a button inside the hidden
    // screen could not be pressed to open it.
    Object* button = kit::captionButton(parent, "ProfileButton", buttonAt, {220, 90}, "button_green", "Profile",
                                        [d] { showWithParent(d); });
    button->addComponent<eng::Animation>();
    p->StatsButton = button;
    Object* badge = kit::pictureNode("Badge", button, {100, -40}, {50, 50}, "badge", false);
    p->notificationText = kit::label(badge, "Text", {0, 0}, {50, 50}, "0", 28);
    // Below the screen it opens, so the screen covers it.
    button->setSiblingIndex(d->parent()->siblingIndex());
    return p;
}

namespace {
// Kind and index must describe the same boost: Kind supplies the behaviour, while index picks the
// table row for name, price and opening level, the sprite (index 0 uses boost_1) and the place in
// the row, x = -360, -120, 120 or 360.
template <class Kind> Boosts* boostButton(Object* row, int index, BoostsManager* m, const char* caption) {
    Object* o = kit::node(BoostKind::rows()[index].className, row, {-360.0f + 240.0f * index, 0, 0}, {200, 200});
    auto* img = kit::picture(o, "boost_" + std::to_string(index + 1), true);
    img->color = {0.5f, 0.5f, 0.5f, 1};   // the locked look until its level opens
    kit::pictureNode("Armed", o, {0, 0}, {120, 120}, "boost_armed", false);   // 0
    Object* badge = kit::pictureNode("Badge", o, {70, -70}, {70, 70}, "badge", false); // 1
    auto* b = o->addComponent<Kind>();
    b->textForNumberOfBoosts = kit::label(badge, "Text", {0, 0}, {70, 70}, "", 34);
    // One dark line on the light target screen, clear of the Play button below.
    kit::label(o, "Caption", {0, 118}, {236, 36}, caption, 22)->color = {0.35f, 0.2f, 0.1f};
    b->boostsManager = m;
    b->priceOfBoost = BoostKind::rows()[index].price;
    b->textForStatemt = std::string(caption) + ": one level";
    b->unlockReqString = "Opens at level " + std::to_string(BoostKind::rows()[index].mapLevel);
    o->addComponent<eng::Button>()->addListener([b] { b->clickOnBoost(); });
    // Appended in call order, so a boost's place in the list equals its index only while
    // buildBoosts makes the calls from 0 to 3.
    m->boosts.push_back(b);
    return b;
}
} // namespace

// Builds into two trees: the buttons go on the target screen, the manager and its dialogues under
// the dialogues' parent, so that they can draw over that screen.
BoostsManager* buildBoosts(Object* targetScreen, Object* dialogues, Object* shop) {
    Object* root = kit::node("Boosts", dialogues, {0, 0}, {0, 0});
    auto* m = root->addComponent<BoostsManager>();
    m->shop = shop;
    Object* row = kit::node("BoostRow", targetScreen, {0, 180}, {1000, 220});
    boostButton<StoveBoost>(row, 0, m, "No burn");
    boostButton<StoveInstantBoost>(row, 1, m, "Instant cook");
    boostButton<CustomerBoost>(row, 2, m, "Happy customers");
    boostButton<DoubleCoinsBoost>(row, 3, m, "Double coins");

    Object* d = backdropped("GetBoost", root, {900, 700}, "Get a boost");
    m->bootsDialogue = d;
    m->dialogueInformationPart = kit::node("Information", d, {0, -80}, {800, 200});
    m->textForStatment = kit::label(m->dialogueInformationPart.get(), "Statement", {0, 0}, {800, 80}, "", 40);
    m->moreCoinsRequiredObject = kit::node("MoreGems", d, {0, 60}, {800, 70}, false);
    kit::label(m->moreCoinsRequiredObject.get(), "Caption", {-120, 0}, {400, 70}, "Gems missing:", 36);
    m->textOfInformation = kit::label(m->moreCoinsRequiredObject.get(), "Text", {150, 0}, {200, 70}, "", 36);
    // Shares its height with the MoreGems line above; both start hidden because showing them
    // together would overlap them.
    m->priceText = kit::label(d, "Price", {0, 60}, {300, 70}, "", 44, false);
    // The callbacks below hold this Ref and test it first, so a press with no manager behind it
    // does nothing.
    eng::Ref<BoostsManager> ref = m;
    // This button and the next two lie in the same place and call the same method, which gets no
    // hint of which one was pressed. The manager has to know from its own state whether the press
    // means buy, get gems or free, and should show one at a time.
    m->buyBoostButton = kit::captionButton(d, "BuyBoost", {0, 220}, {340, 110}, "button_green", "Buy",
                                           [ref] { if (ref) ref->clickOnOkButton(); });
    m->buyGemsButton = kit::captionButton(d, "BuyGems", {0, 220}, {340, 110}, "button_green", "Get gems",
                                          [ref] { if (ref) ref->clickOnOkButton(); });
    m->getFreeButton = kit::captionButton(d, "GetFree", {0, 220}, {340, 110}, "button_green", "Free",
                                          [ref] { if (ref) ref->clickOnOkButton(); });
    for (auto* o : {m->buyBoostButton.get(), m->buyGemsButton.get(), m->getFreeButton.get()}) o->setActive(false);
    kit::button("Cross", d, {410, -310}, {90, 90}, "button_cross", [ref, d] { if (ref) ref->clickOnCrossButtn(d); });

    Object* info = backdropped("Locked", root, {800, 500}, "Locked");
    m->dialogueInformation = info;
    m->informationOfunlockItem = kit::label(info, "Text", {0, 0}, {700, 120}, "", 40);
    // The manager is told first, then the dialogue and its backdrop are hidden here, which happens
    // even if the Ref is empty.
    kit::button("Cross", info, {360, -210}, {90, 90}, "button_cross", [ref, info] {
        if (ref) ref->clickOnCrossButtn(info);
        hideWithParent(info);
    });
    // Runs after the labels are in place, because texts added later would not be recoloured.
    kit::darkTexts(d);
    kit::darkTexts(info);
    return m;
}

MenuPanelSet buildMenuPanels(Object* parent) {
    MenuPanelSet out;
    Object* root = kit::node("MenuPanels", parent, {0, 0}, {0, 0});
    // Draw order, back to front: the bar, then the dialogues over it.
    Object* barRow = kit::node("MenuBar", root, {0, 0}, {0, 0});
    Object* dialogues = kit::node("Dialogues", root, {0, 0}, {0, 0});
    out.bar = barRow;
    out.dialogues = dialogues;

    // Comes first because the energy handler and the plus button below both need the shop to open.
    Shop* shop = buildShop(dialogues);
    EnergyHandler* energy = buildEnergy(dialogues, {300, 60, 0});
    // The bar is built at its final offset inside the dialogues and then moved. Passing false
    // keeps the local position, and as the holders all sit at zero offset, it stays at (300, 60)
    // but now draws behind the dialogues.
    energy->gameObject()->findChild("EnergyBar")->setParent(barRow, false);
    eng::Ref<Shop> shopRef = shop;
    energy->openShop = [shopRef] { if (shopRef) showWithParent(shopRef->gameObject()); };
    // This is the window itself, not its backdrop; the openShop callback goes through
    // showWithParent to switch on both.
    energy->shopDialogue = shop->gameObject();

    SpinWheel* wheel = buildSpinWheel(dialogues);
    SetProfileValues* profile = buildProfile(dialogues, {kScreenW - 160, 60, 0});

    kit::captionButton(barRow, "ShopPlus", {620, 60, 0}, {90, 90}, "button_green", "+",
                       [shopRef] { if (shopRef) showWithParent(shopRef->gameObject()); });
    // Centres and widths along the bar leave small gaps: gems cover 690 to 950, the daily spin
    // button 970 to 1230 and coins 1250 to 1550. Widening one means moving its neighbours. Both
    // counters start empty and are returned for the caller to fill.
    Object* gemsBar = kit::pictureNode("Gems", barRow, {820, 60, 0}, {260, 90}, "panel_bar");
    kit::pictureNode("Icon", gemsBar, {-90, 0}, {70, 70}, "gem");
    out.gemsText = kit::label(gemsBar, "Text", {30, 0}, {180, 80}, "", 44);
    Object* coinsBar = kit::pictureNode("Coins", barRow, {1400, 60, 0}, {300, 90}, "panel_bar");
    kit::pictureNode("Icon", coinsBar, {-105, 0}, {70, 70}, "coin");
    out.coinsText = kit::label(coinsBar, "Text", {30, 0}, {220, 80}, "", 44);
    eng::Ref<SpinWheel> wheelRef = wheel;
    kit::captionButton(barRow, "DailySpinButton", {1100, 60, 0}, {260, 90}, "button_green", "Daily spin",
                       [wheelRef] { if (wheelRef) wheelRef->clickOnDailySpinButton(); });
    // buildProfile placed this button among the dialogues, just below its own screen; in the bar's
    // row it lies behind all of them.
    profile->StatsButton->setParent(barRow, false);
    // Dark texts on the light dialogues (button captions keep their own colour).
    for (Object* d : {shop->gameObject(), energy->energyBuyDialogue.get(), profile->gameObject(),
                      wheel->claimRewardDialogue.get()})
        kit::darkTexts(d);

    out.shop = shop;
    out.energy = energy;
    out.wheel = wheel;
    out.profile = profile;
    return out;
}

} // namespace menu

namespace menu {

// The toast is a child of the pump's node, so it can be hidden without switching off the component
// that delivers the notifications. Its text starts empty and is 1160 wide in a 1200 panel, which
// leaves 20 at either side.
void buildNotificationPump(Object* parent) {
    Object* pump = kit::node("Notifications", parent, {0, 0}, {0, 0});
    auto* p = pump->addComponent<eng::notify::NotificationPump>();
    Object* toast = kit::pictureNode("Toast", pump, {kScreenW / 2, 160, 0}, {1200, 110}, "panel_bar");
    kit::label(toast, "Text", {0, 0}, {1160, 100}, "", 36);
    p->toast = toast;
}

} // namespace menu

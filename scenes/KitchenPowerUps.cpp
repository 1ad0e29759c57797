// The power-up bar down the HUD's left edge, with the auto-serve button and
// the cupcake below it, and the auto-serve dialogues: the locked notice, and
// the buy dialogue that is also the free offer. Each dialogue sits on its own
// dimmed backdrop.
#include <string>

#include "foundation/GameConstants.h"
#include "foundation/ItemsEconomy.h"
#include "foundation/LocalizationManager.h"
#include "kitchen/CupCakes.h"
#include "kitchen/GameManager.h"
#include "kitchen/PowerUp.h"
#include "platform/Settings.h"
#include "platform/Ui.h"
#include "scenes/KitchenScene.h"
#include "scenes/SceneKit.h"

using namespace kit;

namespace {

using eng::Object;
using eng::Vec2;
using eng::Vec3;

// The scene's values for the button.
constexpr int kUnlockLevel = 18;   // as the locked notice says
constexpr int kPriceInGems = 20;
constexpr float kColumnX = 60;

// Dark on the light panel.
eng::Text* dark(eng::Text* t) {
    t->color = {0.35f, 0.2f, 0.1f};
    return t;
}

eng::Text* localized(eng::Text* t) {
    // The component goes on the label's own object, beside the text. The text passed in comes
    // back, so a builder can wrap a label and store it in one step.
    t->gameObject()->addComponent<LocalizedText>();
    return dark(t);
}

void localizeCaption(Object* button) {
    // A button without a child named Label is left as it is.
    if (Object* l = button->findChild("Label")) l->addComponent<LocalizedText>();
}

Object* panel(const std::string& name, Object* dialogues, Vec2 size) {
    Object* back = dimBackdrop(name + "Backdrop", dialogues);
    // The title keeps 70 below the top edge whatever the panel's height: a panel 420 high puts it
    // at -140 from the centre, one 560 high at -210.
    Object* d = kit::dialogue(name, dialogues, {kScreenW / 2, kScreenH / 2}, size, "Auto Serve", -size.y / 2 + 70, 48);
    d->setParent(back, true);
    if (Object* title = d->findChild("Title")) localized(title->getComponent<eng::Text>());
    return d;
}

void closeButton(Object* dialogue, Vec2 size, const eng::Ref<AutoServeCustomerBoost>& boost) {
    eng::Ref<Object> d = dialogue;
    // With y running down this is the top right corner: a panel of 820 by 420 gives the offset
    // 360, -160. The click hands over the dialogue it came from, so one handler serves both
    // dialogues.
    captionButton(dialogue, "CloseButton", {size.x / 2 - 50, -size.y / 2 + 50, 0}, {80, 80}, "button_red", "X",
                  [boost, d] { if (boost) boost->clickOnCrossButtonOfDialogue(d.get()); });
}

void buildLockedNotice(AutoServeCustomerBoost* boost, Object* dialogues) {
    const Vec2 size{820, 420};
    Object* d = panel("AutoServeLockedDialogue", dialogues, size);
    pictureNode("Icon", d, {-270, 30}, {120, 120}, "boost");
    boost->infoText = localized(label(d, "InfoText", {70, 30}, {560, 80}, AutoServeCustomerBoost::lockedText, 44));
    closeButton(d, size, boost);
    boost->infoDialogue = d;
}

void buildBuyDialogue(AutoServeCustomerBoost* boost, Object* dialogues) {
    const Vec2 size{820, 560};
    Object* d = panel("AutoServeBuyDialogue", dialogues, size);
    eng::Ref<AutoServeCustomerBoost> ref = boost;

    // Icon and text hang under one node, so the boost can switch the whole part through
    // dialogueInformationPart.
    Object* info = node("InformationPart", d, {0, -60}, {760, 120}, false);
    pictureNode("Icon", info, {-290, 0}, {110, 110}, "boost");
    boost->buyInfoText = localized(label(info, "InfoText", {60, 0}, {580, 80}, AutoServeCustomerBoost::infoTextOfBoost, 40));
    boost->dialogueInformationPart = info;

    // The price row and the missing-gems row share a place: one shows at a time.
    eng::Text* price = dark(label(d, "Price", {40, 70}, {140, 70}, "0", 48, false));
    // A child of the price text, so the gem shows and hides with the number.
    pictureNode("Gem", price->gameObject(), {-90, 0}, {60, 60}, "gem");
    boost->priceText = price;
    // The label, the gem and the missing amount hang under this node, so one switch covers the
    // whole row.
    Object* more = node("MoreGemsRequired", d, {0, 70}, {760, 70}, false);
    localized(label(more, "Label", {-90, 0}, {440, 60}, "More Gems Needed", 38));
    pictureNode("Gem", more, {170, 0}, {56, 56}, "gem");
    boost->textOfInformation = dark(label(more, "Missing", {250, 0}, {120, 60}, "", 44));
    boost->moreCoinsRequiredObject = more;

    // The three buttons below share this listener, so clickOnOkButton is not told which of them
    // was pressed.
    auto confirm = [ref] { if (ref) ref->clickOnOkButton(); };
    Object* buy = captionButton(d, "BuyButton", {0, 190, 0}, {300, 100}, "button_green", "Buy", confirm);
    Object* buyGems = captionButton(d, "BuyGemsButton", {0, 190, 0}, {300, 100}, "button_green", "Buy Gems", confirm);
    Object* free = captionButton(d, "FreeButton", {0, 190, 0}, {300, 100}, "button_green", "Use Free", confirm);
    // All three lie on the same spot, so they start hidden; two shown together would cover each
    // other.
    for (Object* b : {buy, buyGems, free}) {
        localizeCaption(b);
        b->setActive(false);
    }
    boost->buyBoostButton = buy;
    boost->buyGemsButton = buyGems;
    boost->freeUseButton = free;
    closeButton(d, size, boost);
    boost->buyDialogue = d;
}

// Makes the button and sets its starting state from the loaded level and the player's settings.
// The shop window and the two dialogues are not attached here; buildPowerUps adds them to the
// returned boost afterwards.
AutoServeCustomerBoost* buildAutoServeButton(PowerUp* bar, Object* barObj) {
    // The glow behind the button while auto-serve runs.
    Object* glow = pictureNode("Particles", barObj, {kColumnX, 485}, {130, 130}, "tutorial_glow", false);
    Object* button = node("AutoServe", barObj, {kColumnX, 485}, {96, 96});
    picture(button, "boost", true);
    pictureNode("On", button, {30, 30}, {44, 44}, "tick", false);     // first child: running
    pictureNode("Price", button, {30, 30}, {44, 44}, "gem");          // second child: to be bought
    auto* boost = button->addComponent<AutoServeCustomerBoost>();
    eng::Ref<AutoServeCustomerBoost> ref = boost;
    button->addComponent<eng::Button>()->addListener([ref] { if (ref) ref->clickOnPowerUp(); });
    boost->powerUp = bar;
    boost->Particles = glow;

    const ItemsEconomy* economy = ItemsEconomy::instance.get();
    // With no economy the button stays locked. Level 17 is still locked, 18 is open.
    boost->isUnlocked = economy && economy->levelNumber >= kUnlockLevel;
    // No boosts are ever granted: the button works through the free use and gems.
    boost->numberOfBoostAvailable = 0;
    boost->priceOfPowerUp = kPriceInGems;
    // One free use per player, spent when its offer is confirmed.
    boost->isFreeForUse = eng::Settings::getInt(GameConstants::autoServeBoostFirstUse, 0) == 0;
    return boost;
}

CupCakes* buildCupCake(GameManager* gm, Object* barObj) {
    // The holder sits at the bar's origin, which is also the screen's, so positions under it read
    // as screen positions.
    Object* flying = node("FlyingCupCakes", barObj, {0, 0}, {1, 1});
    Object* item = node("CupCake", barObj, {kColumnX, 580}, {80, 80});
    picture(item, "cupcake", true);
    auto* cake = item->addComponent<CupCakes>();
    cake->gameManager = gm;
    cake->parent = flying;
    cake->isClickable = true;
    cake->byDefaultUnlock = true;
    // A sibling, not a child: the flying copies are the picture alone.
    cake->cupcakeText = label(barObj, "CupCakeCount", {kColumnX + 62, 600}, {60, 44}, "0", 34);
    return cake;
}

} // namespace

// Has to run after the HUD group, the dialogue group and gm->shopDialogue are set. The shop
// pointer is copied into the boost here, so a window made later would not reach it.
void buildPowerUps(KitchenBuild& kitchen) {
    GameManager* gm = kitchen.gameManager;
    if (!gm || !kitchen.hud) return;
    Object* barObj = node("PowerUps", kitchen.hud, {0, 0}, {1, 1});
    auto* bar = barObj->addComponent<PowerUp>();
    bar->gameManager = gm;
    const char* const icons[4] = {"happy", "burn", "timer", "coin"};
    const char* const names[4] = {"HappyCustomers", "NoBurn", "InstantCooking", "DoubleCoins"};
    for (int i = 0; i < 4; ++i) {
        // The slots stand at y 160, 240, 320 and 400, above the auto-serve button at 485. They
        // only mark places: the pictures start hidden at y 1160, below the bottom of the 1080 high
        // screen.
        bar->positions.push_back(node("Slot " + std::to_string(i + 1), barObj, {kColumnX, 160.0f + 80.0f * i}, {1, 1}));
        bar->powerUpImages.push_back(
            pictureNode(std::string("PowerUp ") + names[i], barObj, {kColumnX, kScreenH + 80}, {70, 70}, icons[i], false));
    }
    // One flag for each slot, in the order of positions, so this must follow the loop that fills
    // them: four slots give four false flags.
    bar->positionStatus.assign(bar->positions.size(), false);
    gm->powerUps = bar;

    AutoServeCustomerBoost* boost = buildAutoServeButton(bar, barObj);
    bar->autoServe = boost;
    boost->shopDialogue = gm->shopDialogue;
    gm->cupCakes = buildCupCake(gm, barObj);

    // Without a dialogue group the button still stands, but the boost's dialogue, text and buy
    // button fields are not set here.
    if (kitchen.dialogues) {
        buildLockedNotice(boost, kitchen.dialogues);
        buildBuyDialogue(boost, kitchen.dialogues);
    }
}

// The level-end screen of the kitchen scenes. The completed face has its own
// panel; the failed and bonus-over faces share one, which carries what both
// show (level text, side-target icon, video offer, Home and Replay), and each
// pops its own dialogue on it.
#include <string>

#include "kitchen/GameComplete.h"
#include "kitchen/GameManager.h"
#include "kitchen/UiMAnager.h"
#include "platform/Anim.h"
#include "platform/Ui.h"
#include "scenes/KitchenScene.h"
#include "scenes/SceneKit.h"

using namespace kit;

namespace {

using eng::Object;
using eng::Vec2;
using eng::Vec3;

// Binds a button to any parameterless GameComplete method through a member pointer. The handler
// keeps an eng::Ref and tests it at each tap, so a tap that finds the reference empty does nothing
// instead of calling through a null pointer.
Object* faceButton(const std::string& name, Object* parent, Vec3 local, const std::string& sprite,
                   void (GameComplete::*click)(), GameComplete* screen, bool visible = true) {
    eng::Ref<GameComplete> target(screen);
    return button(name, parent, local, {150, 150}, sprite, [target, click] {
        if (target) (target.get()->*click)();
    }, visible);
}

// A rewarded-video button whose label is its child.
eng::Text* videoButton(const std::string& name, Object* parent, Vec3 local, GameComplete* screen) {
    Object* b = faceButton(name, parent, local, "video", &GameComplete::clickOnWatch, screen);
    // faceButton makes its buttons 150 by 150, so the wider size that leaves room for the label
    // has to be set afterwards.
    b->setSize({300, 110});
    return label(b, "Label", {40, 0}, {200, 60}, "", 36);
}

// A face's dialogue, centred on its panel.
Object* faceDialogue(const std::string& name, Object* parent, const std::string& title, Vec2 size) {
    // The title sits 60 units inside the top edge, with y growing downwards: a height of 760 gives
    // -380 + 60 = -320, and 700 gives -290.
    return dialogue(name, parent, {0, 0}, size, title, -size.y / 2 + 60, 52);
}

void buildCompletedFace(GameComplete* end, Object* root) {
    Object* panel = dimBackdrop("LevelCompletePanel", root);
    Object* d = faceDialogue("LevelComplete", panel, "Level Complete!", {960, 760});
    end->levelCompleteDialogue = d;
    // This assignment replaces the whole list, while the shared panel appends its own label later.
    // The completed face's label is therefore entry 0 and the panel's is entry 1.
    end->levelText = {label(d, "LevelText", {0, -240}, {600, 60}, "", 40)};

    // The member pointer in each row lets one loop fill four separately named text fields of
    // GameComplete.
    struct Row { const char* name; const char* icon; eng::Ref<eng::Text> GameComplete::*text; };
    const Row rows[4] = {
        {"Coins", "coin", &GameComplete::totalCoinsText},
        {"Gems", "gem", &GameComplete::gemsText},
        {"Keys", "key", &GameComplete::keyText},
        {"Combo", "combo", &GameComplete::comboText},
    };
    for (int i = 0; i < 4; ++i) {
        // The rows are centred on x = -330, -110, 110 and 330. At 200 wide they leave gaps of 20
        // and stay inside the 960-wide dialogue.
        Object* row = node(std::string("Reward ") + rows[i].name, d, {-330.0f + 220.0f * i, -70}, {200, 200});
        pictureNode("Icon", row, {0, -30}, {110, 110}, rows[i].icon);
        // Indexing and the dot bind tighter than ->*, so this reads as end->*(rows[i].text) and
        // needs no brackets.
        end->*rows[i].text = label(row, "Count", {0, 60}, {200, 60}, "0", 42);
        end->combinationOfReward.push_back(row);
    }
    for (int i = 0; i < 3; ++i) {
        Object* stars = pictureNode("Stars " + std::to_string(i + 1), d, {-200.0f + 200.0f * i, -330}, {90, 90},
                                    "star", false);
        end->starsParticles.push_back(stars->addComponent<eng::ParticleSystem>());
    }

    // The video button is added after this panel at the same spot, so it is drawn on top of it.
    end->reward_panel = pictureNode("RewardPanel", d, {0, 110}, {360, 140}, "panel_hint");
    end->watchVideoText.push_back(videoButton("WatchVideo", d, {0, 110}, end));

    // The list order is Home, Replay, Next. The three start hidden, unlike the Home and Replay
    // buttons on the shared panel, which are visible as soon as the panel is.
    end->nextButtons = {
        faceButton("Home", d, {-220, 280}, "home", &GameComplete::clickOnHome, end, false),
        faceButton("Replay", d, {0, 280}, "restart", &GameComplete::clickOnReplay, end, false),
        faceButton("Next", d, {220, 280}, "next", &GameComplete::clickOnNext, end, false),
    };
}

// Both dialogues hang on one panel, and the shared items are added to the panel after them.
// Creating a dialogue later than those items would draw it over them.
void buildFailedAndBonusFaces(GameComplete* end, Object* root) {
    Object* panel = dimBackdrop("LevelFailPanel", root);

    Object* failed = faceDialogue("LevelFailed", panel, "Level Failed", {900, 700});
    end->levelFailDialogue = failed;
    end->targetImageOnLevelFail = picture(node("TargetIcon", failed, {-150, -60}, {100, 100}), "coin");
    end->targetImageSprite = {"coin", "plate", "happy"};
    // Entry 0 is the amount reached and entry 1 the target with its slash, so the pair reads "0/0"
    // until it is filled in.
    end->targetTextForLevelFail = {label(failed, "Reached", {0, -60}, {160, 70}, "0", 48),
                                   label(failed, "Target", {140, -60}, {160, 70}, "/0", 48)};
    Object* skip = faceButton("SkipLevel", failed, {260, 110}, "video", &GameComplete::calickOnSkipLevelWatchVedio, end);
    skip->setSize({220, 110});
    label(skip, "Label", {30, 0}, {150, 50}, "Skip", 34);

    Object* over = faceDialogue("BonusOver", panel, "Bonus Level Over", {900, 700});
    end->levelOverDialogue = over;
    pictureNode("CoinsIcon", over, {-150, -80}, {90, 90}, "coin");
    end->targetCoinsTextForLevelover = label(over, "CoinsReached", {20, -80}, {240, 70}, "0", 48);
    pictureNode("GemsIcon", over, {-150, 30}, {90, 90}, "gem");
    end->targetGemsTextForLevelover = label(over, "GemsWon", {20, 30}, {240, 70}, "0", 48);

    // Shared by both faces, drawn over whichever dialogue is up.
    end->levelText.push_back(label(panel, "LevelText", {0, -200}, {600, 60}, "", 40));
    // The icon already has a sprite but its image is disabled below, so nothing shows until the
    // image is enabled.
    end->sideTarget = picture(node("SideTarget", panel, {260, -60}, {80, 80}), "burn");
    end->sideTarget->enabled = false;
    end->sideTargetSprite = {"", "burn", "trash", "angry"};
    // Second entry of watchVideoText; the completed face's button label is the first.
    end->watchVideoText.push_back(videoButton("WatchVideo", panel, {-120, 110}, end));
    faceButton("Home", panel, {-150, 260}, "home", &GameComplete::clickOnHome, end);
    faceButton("Replay", panel, {150, 260}, "restart", &GameComplete::clickOnReplay, end);
}

} // namespace

void buildLevelEnd(KitchenBuild& kitchen) {
    GameManager* gm = kitchen.gameManager;
    Object* loading = gm && gm->uiManager ? gm->uiManager->loading.get() : nullptr;
    // Beside the other dialogues, under the loading overlay that covers the way out.
    Object* root = node("LevelEnd", loading ? loading->parent() : nullptr, {0, 0}, {1, 1});
    auto* end = root->addComponent<GameComplete>();
    end->gameManager = gm;
    // This must run before the shared panel is built, because it assigns levelText while the other
    // builder appends to it.
    buildCompletedFace(end, root);
    buildFailedAndBonusFaces(end, root);
    // LevelEnd was just added after the overlay under the same parent, so without this step it
    // would be drawn over "Loading...".
    if (loading) loading->setAsLastSibling();
    // buildKitchenHud follows this reference to raise the level-end screen above the dialogues,
    // and skips that step when it is unset.
    if (gm) gm->gameComplete = end;
}

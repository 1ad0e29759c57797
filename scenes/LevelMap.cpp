/*
 * Builds the whole level-selection screen in one pass: world views, level buttons, the target
 * screen and the dialogues around them. LevelManager and ActiveNewWorld sit together on the map's
 * root object; the builder creates nodes, stores them in those components' fields and lists, and
 * hangs listeners on the buttons that call back into them. Positions in the lists matter, since
 * views, scroll bars and worlds share one index and the level table refers to views by number. The
 * order of building matters too: the key counter and the views must exist before the level buttons
 * that use them, and the text colouring runs once the panels are filled.
 */
#include "scenes/LevelMap.h"

#include <string>

#include "frontend/ActiveNewWorld.h"
#include "frontend/Boosts.h"
#include "frontend/MainMenuUI.h"
#include "frontend/SetProfileValues.h"
#include "kitchen/Tutorial.h"
#include "platform/Anim.h"
#include "scenes/KitchenScene.h"
#include "scenes/MenuPanels.h"
#include "scenes/SceneKit.h"
#include "upgrades/UpgradeItemsManager.h"

namespace levelmap {

using eng::Object;

namespace {

constexpr int kColumns = 5;
// Places in one view, five columns by four rows. It has to agree with the row spacing in
// placeInView, and it also decides which level counts as the last of a world.
constexpr int kWorldSize = 20;

// Twenty places per view: five across, four rows climbing from the bottom,
// each row running the other way from the last.
eng::Vec3 placeInView(int place) {
    // Place 4 ends row 0 at x 640 and place 5 starts row 1 at column 4, again x 640, so the path
    // goes straight up and turns back. Place 7 is row 1, column 4 - 2 = 2, which gives (0, 95). Y
    // grows downward, so higher rows have smaller y.
    const int row = place / kColumns;
    const int col = row % 2 == 0 ? place % kColumns : kColumns - 1 - place % kColumns;
    // The bottom row's stars stay clear of the world buttons.
    return {-640.0f + 320.0f * col, 270.0f - 175.0f * row, 0};
}

// Dark text on the light panels; button captions keep their own.
void ink(Object* o) {
    // Colours the labels below the given object, not a Text on the object itself. A button is
    // skipped with its entire subtree, so captions and anything else nested in it keep their
    // colour. It works once on what exists at the call; labels added afterwards are not touched.
    static constexpr eng::Color dark{0.23f, 0.16f, 0.12f, 1};
    for (int i = 0; i < o->childCount(); ++i) {
        Object* c = o->child(i);
        if (c->has<eng::Button>()) continue;
        if (auto* t = c->getComponent<eng::Text>()) t->color = dark;
        ink(c);
    }
}

// Returns the dialogue, not the backdrop that is its parent, so callers add their content to the
// panel. The title sits 60 below the top edge: a height of 460 puts it at y -170.
Object* backdropped(const std::string& name, Object* parent, eng::Vec2 size, const std::string& title) {
    Object* back = kit::dimBackdrop(name + "Backdrop", parent);
    return kit::dialogue(name, back, {0, 0}, size, title, -size.y / 2 + 60, 56);
}

// One level button: picture, number, stars, key and the current level's markers.
Level* levelButton(Object* parent, eng::Vec3 at, const LevelMapButton& row, LevelManager* map, Object* keyTarget) {
    Object* o = kit::node("Level" + std::to_string(row.levelNumber), parent, at, {150, 150});
    auto* img = kit::picture(o, "level_stone_locked", true);
    auto* b = o->addComponent<eng::Button>();
    b->interactable = false;   // a refresh enables the reachable ones
    // The listener keeps a Ref and tests it on each tap, so a button that outlives the manager
    // does nothing. The call passes no level, so the manager does not learn from it which button
    // was tapped.
    eng::Ref<LevelManager> mapRef = map;
    b->addListener([mapRef] {
        if (mapRef) mapRef->clickOnShowTargetContent();
    });
    auto* l = o->addComponent<Level>();
    l->levelManager = map;
    l->selfImage = img;
    l->lockImage = eng::Sprite{"level_stone_locked"};
    l->unlockLevelStone = eng::Sprite{"level_stone_open"};
    l->completeLevelStone = eng::Sprite{"level_stone_done"};
    l->levelNumber = row.levelNumber;
    l->requiredKeys = row.requiredKeys;
    l->slotKeys = row.slotKeys;
    l->scrolViewNumber = row.scrolViewNumber;
    l->valueOfScroll = row.valueOfScroll;
    l->isBonusLevel = row.isBonusLevel;
    l->isTable1 = row.isTable1;

    l->whiteCircle = kit::pictureNode("WhiteCircle", o, {0, 0}, {180, 180}, "tutorial_glow", false);
    Object* particles = kit::node("Particles", o, {0, 0}, {10, 10}, false);
    particles->addComponent<eng::ParticleSystem>()->playOnAwake = true;
    l->particles = particles;
    l->proPic = kit::pictureNode("ProPic", o, {0, -105}, {70, 70}, "map_player", false);
    l->text = kit::label(o, "Number", {0, 0}, {140, 90}, std::to_string(row.levelNumber), 56);
    // The three stars are children 0 to 2 of this node, from left to right at x -45, 0 and 45;
    // starParent hands over the node, not the single stars.
    Object* stars = kit::node("Stars", o, {0, 80}, {150, 44});
    for (int s = 0; s < 3; ++s) kit::pictureNode("Star" + std::to_string(s), stars, {-45.0f + 45.0f * s, 0, 0}, {42, 42}, "star", false);
    l->starParent = stars;
    Object* key = kit::pictureNode("Key", o, {60, -60}, {56, 56}, "key", false);
    key->addComponent<eng::Animation>()->defaultClip = "KeyIdle";
    l->keyObject = key;
    // Entry 0 is the shared key counter of the top bar, entry 1 an empty node at the key's own
    // starting spot. The second keeps that spot on record even after the key itself has been
    // moved.
    l->keyMovePosition[0] = keyTarget;
    l->keyMovePosition[1] = kit::node("KeyRest", o, {60, -60}, {1, 1});
    return l;
}

} // namespace

// Sets only the hand of this Tutorial. The hint bar, highlights and game manager that a kitchen's
// Tutorial receives are not assigned here, so steps run from the menu cannot count on them.
void buildMenuTutorial(Object* parent) {
    Object* root = kit::node("MenuTutorial", parent, {0, 0}, {0, 0});
    auto* t = root->addComponent<Tutorial>();
    t->hand = kit::pictureNode("Hand", root, {kScreenW / 2, kScreenH / 2, 0}, {100, 100}, "hand", false);
}

// Rows for ordinary levels need at least one world in the table, because a row with an unknown
// view number falls back to view 0. Of the wiring, the menu and the dialogue parent may be null
// and are tested below.
Built buildLevelMap(Object* parent, const LevelMapTable& table, const Wiring& w) {
    Built out;
    Object* root = kit::node("LevelSelection", parent, {0, 0}, {0, 0}, false);
    auto* map = root->addComponent<LevelManager>();
    out.map = map;
    map->mainMenuUi = w.menu;
    map->upgradeItemManager = w.upgrades;
    map->setProfileValues = w.profile;
    map->shopDialog = w.shop;
    eng::Ref<LevelManager> m = map;

    // Top row of the map: home, the keys owned (where a won key flies), bonus, coming up.
    Object* top = kit::node("MapBar", root, {0, 0}, {0, 0});
    // Made before the level buttons because each of them takes this node as the place its key
    // flies to.
    Object* keys = kit::pictureNode("Keys", top, {820, 160, 0}, {240, 80}, "panel_bar");
    kit::pictureNode("KeyIcon", keys, {-80, 0}, {60, 60}, "key");
    eng::Text* keysText = kit::label(keys, "Count", {30, 0}, {150, 70}, "0", 40);
    map->newEateryText.push_back(keysText);

    // The world views, each with its scroll bar, and the world buttons along the bottom.
    auto* worlds = root->addComponent<ActiveNewWorld>();
    out.worlds = worlds;
    worlds->mainMenuUI = w.menu;
    Object* viewsRoot = kit::node("Worlds", root, {kScreenW / 2, 590, 0}, {kScreenW, 740});
    eng::Ref<ActiveNewWorld> wr = worlds;
    const int worldCount = static_cast<int>(table.worlds.size());
    // Each world adds one entry to scrolViews, scrollValueBar and worlds, so index i means the
    // same world in all three. Skipping a world in one list would shift the others against it.
    for (int i = 0; i < worldCount; ++i) {
        const LevelMapWorld& world = table.worlds[static_cast<size_t>(i)];
        Object* view = kit::node("World" + std::to_string(i), viewsRoot, {0, 0}, {1800, 740}, i == 0);
        // There are eight background pictures, used in turn: world 7 shows map_world_7 and world 8
        // starts again with map_world_0.
        kit::picture(view, "map_world_" + std::to_string(i % 8));
        view->addComponent<eng::Scrollbar>();
        kit::label(view, "Title", {0, -342}, {1200, 50}, world.name, 40)->color = {0.23f, 0.16f, 0.12f, 1};
        map->scrolViews.push_back(view);
        map->scrollValueBar.push_back(view->getComponent<eng::Scrollbar>());
        worlds->worlds.push_back(view);
        if (i > 0) {
            // The reward for opening a new restaurant, paid once.
            kit::captionButton(view, "NewWorldReward", {780, -330, 0}, {200, 80}, "button_green", "Gift",
                               [wr] { if (wr) wr->unlockWorld(); });
        }
    }
    Object* worldBar = kit::node("WorldButtons", root, {0, 0}, {0, 0});
    for (int i = 0; i < worldCount; ++i) {
        const LevelMapWorld& world = table.worlds[static_cast<size_t>(i)];
        // Buttons are 225 wide and 237 apart, which leaves a gap of 12. The first stands at x 130,
        // the eighth at 130 + 7 * 237 = 1789.
        const float x = 130.0f + 237.0f * i;
        Object* b = kit::captionButton(worldBar, "WorldButton" + std::to_string(i), {x, 1015, 0}, {225, 100},
                                       "button_green", "", {});
        kit::label(b, "Name", {0, -18}, {215, 50}, world.name, 26);
        kit::label(b, "Keys", {0, 24}, {215, 40}, "keys " + std::to_string(world.needKeys), 24);
        auto* nw = b->addComponent<NewWorld>();
        nw->needKeys = world.needKeys;
        nw->worldNumber = world.worldNumber;
        // The button is created without a listener because the listener needs the button itself.
        // loadWorld receives the button object, whose NewWorld component carries the world's
        // number and key price.
        eng::Ref<Object> self = b;
        b->getComponent<eng::Button>()->addListener([wr, self] {
            if (wr && self) wr->loadWorld(self.get());
        });
    }

    // Level buttons: the world's view, or the bonus dialogue.
    Object* bonusBack = kit::dimBackdrop("BonusLevelBackdrop", root);
    Object* bonus = kit::dialogue("BonusLevel", bonusBack, {0, 0}, {900, 640}, "Bonus level", -260, 56);
    map->bonusLevelDialog = bonus;
    // The dialogue is captured as a plain pointer and only the manager is tested. That relies on
    // the dialogue living under the same root as the manager; a panel moved elsewhere would need a
    // Ref of its own.
    kit::button("Cross", bonus, {410, -280}, {90, 90}, "button_cross",
                [m, bonus] { if (m) m->clickOnCrossButtonOfDialogue(bonus); });
    // Counts the levels already put into each view. Places follow the order of the table's rows,
    // not the level numbers, so reordering rows moves buttons on the map.
    std::vector<int> placed(static_cast<size_t>(worldCount), 0);
    for (const LevelMapButton& row : table.levels) {
        Level* l = nullptr;
        if (row.isBonusLevel) {
            l = levelButton(bonus, {0, -40, 0}, row, map, keys);
            // Copied by value, since the listener runs long after the loop's row is gone. A bonus
            // row numbered 41 calls LoadingScreen with 40.
            const int32_t before = row.levelNumber - 1;
            kit::captionButton(bonus, "OpenBonus", {0, 200, 0}, {360, 100}, "button_green", "Open",
                               [m, before] { if (m) m->LoadingScreen(before); });
        } else {
            // Only the parent view falls back to 0; the Level component still holds the number the
            // row gave.
            const int v = row.scrolViewNumber >= 0 && row.scrolViewNumber < worldCount ? row.scrolViewNumber : 0;
            const int place = placed[static_cast<size_t>(v)]++;
            // The wrap keeps the position within the grid, while place itself keeps counting. The
            // tests for the first and last level of a view therefore match once per view.
            l = levelButton(map->scrolViews[static_cast<size_t>(v)].get(), placeInView(place % kWorldSize), row, map, keys);
            // Only a view's first level can have a key status label, and only if its row asks for
            // slot keys. For other levels keyStatus is not set here.
            if (row.slotKeys > 0 && place == 0) {
                l->keyStatus = kit::label(l->gameObject(), "KeyStatus", {0, -100}, {160, 44}, "", 30);
            }
            // The last level of a world leads on to the next once finished.
            if (place == kWorldSize - 1 && v + 1 < worldCount) {
                // A world gets this button only if it has a twentieth level and another world
                // follows it, so the last world has none.
                const LevelMapWorld& next = table.worlds[static_cast<size_t>(v + 1)];
                Object* go = kit::captionButton(map->scrolViews[static_cast<size_t>(v)].get(), "NextWorld",
                                                placeInView(place) + eng::Vec3{0, -150, 0}, {260, 80}, "button_green",
                                                "Next restaurant", {});
                // Starts hidden and is handed to the level as newWorldButton. It carries the same
                // NewWorld data as the bar's button for that world, so loadWorld can take either.
                go->setActive(false);
                auto* nw = go->addComponent<NewWorld>();
                nw->needKeys = next.needKeys;
                nw->worldNumber = next.worldNumber;
                eng::Ref<Object> self = go;
                go->getComponent<eng::Button>()->addListener([wr, self] {
                    if (wr && self) wr->loadWorld(self.get());
                });
                l->newWorldButton = go;
            }
        }
        // Bonus levels go into the same list, in table order. An index into it is a row number,
        // not a level number.
        map->level.push_back(l);
    }

    kit::captionButton(top, "BonusButton", {1500, 160, 0}, {260, 90}, "button_green", "Bonus",
                       [m] { if (m) m->BonusLevelClicked(); });
    Object* unlockBonus = backdropped("BonusLocked", root, {800, 460}, "Bonus level");
    map->unlockBonusLevelDialog = unlockBonus;
    // The 41 is fixed text and is not read from the level table, so a change to the bonus level's
    // condition needs a change here as well.
    kit::label(unlockBonus, "Text", {0, 10}, {700, 120}, "Reach level 41 to open the bonus level", 38);
    kit::button("Cross", unlockBonus, {360, -190}, {90, 90}, "button_cross",
                [m, unlockBonus] { if (m) m->clickOnCrossButtonOfDialogue(unlockBonus); });

    // Coming up: a preview page.
    Object* page = backdropped("ComingUp", root, {900, 560}, "Coming up");
    kit::label(page, "Text", {0, 0}, {800, 200}, "New restaurants and dishes are on their way", 40);
    Object* comingButton = kit::captionButton(top, "ComingUpButton", {1780, 160, 0}, {220, 90}, "button_green", "Soon", {});
    auto* coming = comingButton->addComponent<ComingUpThings>();
    coming->pageToOpen = page;
    eng::Ref<ComingUpThings> cr = coming;
    comingButton->getComponent<eng::Button>()->addListener([cr] { if (cr) cr->tapOnOpenPage(); });
    kit::button("Cross", page, {410, -240}, {90, 90}, "button_cross", [cr] { if (cr) cr->clickOnCrossButtonOfPage(); });

    // The target screen.
    Object* targetBack = kit::dimBackdrop("TargetScreenBackdrop", root);
    Object* target = kit::pictureNode("TargetScreen", targetBack, {0, 0}, {1300, 900}, "panel_dialogue", false);
    // Everything inside is laid out for 1300 by 900 and drawn at 1040 by 720. Offsets of children
    // stay in unscaled units.
    target->setLocalScale({0.8f, 0.8f, 1});
    map->targetScreen = target;
    kit::label(target, "Title", {-200, -390}, {400, 80}, "Level", 56);
    map->textForLevelNumber = kit::label(target, "LevelNumber", {120, -390}, {300, 80}, "", 56);
    // Index 0 is the empty star, the picture the three job stars below start with, and index 1 the
    // full one.
    map->levelCounterStarSprite = {eng::Sprite{"star_empty"}, eng::Sprite{"star"}};
    Object* counter = kit::node("JobCounter", target, {0, -270}, {700, 110});
    // The bar is 520 wide, exactly the distance from the first star at -260 to the last at 260, so
    // a half-filled bar ends at the middle star. It is added before the stars so that they are
    // drawn over it.
    auto* bar = kit::picture(kit::node("Fill", counter, {0, 0}, {520, 20}), "bar_fill");
    bar->filled = true;
    map->fillerOfLevelCounter = bar;
    // Star j and key j belong to the same job and are pushed in the same turn, so both lists share
    // one index.
    for (int j = 0; j < 3; ++j) {
        Object* star = kit::pictureNode("JobStar" + std::to_string(j), counter, {-260.0f + 260.0f * j, 0, 0}, {90, 90}, "star_empty");
        map->levelCounterStars.push_back(star->getComponent<eng::Image>());
        map->keysOnLevelTarget.push_back(kit::pictureNode("JobKey" + std::to_string(j), counter,
                                                          {-260.0f + 260.0f * j, -70, 0}, {50, 50}, "key", false));
    }
    Object* content = kit::node("TargetContent", target, {0, -60}, {1200, 300});
    map->targetContent = content;
    map->targetedIcons = {eng::Sprite{"coin"}, eng::Sprite{"plate"}, eng::Sprite{"thumbs_up"}};
    map->targetImage = kit::pictureNode("TargetIcon", content, {-300, -70}, {110, 110}, "coin")->getComponent<eng::Image>();
    map->targetText = kit::label(content, "TargetNumber", {-150, -70}, {180, 90}, "", 56);
    map->timer = kit::pictureNode("Clock", content, {60, -70}, {100, 100}, "clock")->getComponent<eng::Image>();
    // Index 0 is deliberately blank, which makes burn 1, bin 2 and angry 3. Removing the blank
    // would shift each picture by one.
    map->sideTargetImages = {eng::Sprite{}, eng::Sprite{"side_target_burn"}, eng::Sprite{"side_target_bin"},
                             eng::Sprite{"side_target_angry"}};
    map->sideTarget = kit::pictureNode("SideTarget", content, {280, -70}, {100, 100}, "side_target_burn", false)
                          ->getComponent<eng::Image>();
    map->notificationText = kit::label(content, "Sentence", {0, 60}, {1150, 90}, "", 40);
    Object* play = kit::captionButton(target, "Play", {0, 380, 0}, {340, 120}, "button_green", "Play",
                                      [m] { if (m) m->clickOnPlayButtonOfTargetScreen(); });
    map->playButton = play;
    // Play starts in the centre, from x -170 to 170, where it would overlap Upgrade, which covers
    // -390 to -50. At this marker it covers 50 to 390, leaving a gap of 100, so it has to move
    // here when Upgrade is shown.
    map->placeOfPlayButton = kit::node("PlaceOfPlayButton", target, {220, 380}, {1, 1});
    Object* upgrade = kit::captionButton(target, "UpgradeButton", {-220, 380, 0}, {340, 120}, "button_green", "Upgrade",
                                         [m] { if (m) m->clickOnUpgradeButton(); });
    upgrade->setActive(false);
    map->upgradeButton = upgrade;
    Object* hint = kit::pictureNode("Hint", upgrade, {150, -55}, {60, 60}, "badge", false);
    // Puts the badge ahead of the children the button already has, which makes it child 0 and
    // moves the caption up by one.
    hint->setSiblingIndex(0);
    kit::label(hint, "Text", {0, 0}, {60, 60}, "!", 40);
    auto* mark = hint->addComponent<ExclaimationAnimationHandler>();
    mark->upgradeItemManager = w.upgrades;
    auto* anim = hint->addComponent<eng::Animation>();
    anim->defaultClip = "Exclaimation";
    mark->animationOfUpgradeButton = anim;
    kit::button("Cross", target, {610, -410}, {90, 90}, "button_cross",
                [m, target] { if (m) m->clickOnCrossButtonOfDialogue(target); });
    out.boosts = menu::buildBoosts(target, w.dialogues ? w.dialogues : root, w.shop);
    // These three callbacks let the boosts hide and show the target screen and show the gems
    // through the manager, without holding a pointer to it themselves.
    out.boosts->hideTargetScreen = [m] { if (m) m->hideTargetScreen(); };
    out.boosts->showTargetScreen = [m] { if (m) m->showTargetScreen(); };
    out.boosts->showGems = [m] { if (m) m->showGems(); };

    // The bonus level's objective screen: child 1 is its picture.
    Object* objective = backdropped("ObjectiveScreen", root, {1000, 760}, "Bonus level");
    map->ObjectiveScreen = objective;
    // Added before the Play and Cross buttons to keep its index; a node inserted ahead of it would
    // take its place as child 1.
    kit::pictureNode("Picture", objective, {0, -60}, {360, 360}, "bonus_table_1");
    map->bonusLevel1 = eng::Sprite{"bonus_table_1"};
    map->bonusLevel2 = eng::Sprite{"bonus_table_2"};
    map->playButtonEnergy = eng::Sprite{"button_green"};
    map->playButtonGems = eng::Sprite{"button_gems"};
    // Runs the same handler as Play on the target screen. The call does not say which screen it
    // came from.
    map->playButton_ObjectiveScreen = kit::captionButton(objective, "Play", {0, 260, 0}, {340, 120}, "button_green",
                                                         "Play", [m] { if (m) m->clickOnPlayButtonOfTargetScreen(); });
    kit::button("Cross", objective, {460, -340}, {90, 90}, "button_cross",
                [m, objective] { if (m) m->clickOnCrossButtonOfDialogue(objective); });

    // Dialogues: no job left, and the information dialogue (keys, energy, downloads).
    Object* noJob = backdropped("NoJobAvailable", root, {800, 460}, "Level done");
    map->noJobAvaiableDialogue = noJob;
    kit::label(noJob, "Text", {0, -10}, {700, 120}, "Every job of this level is done", 38);
    kit::captionButton(noJob, "Ok", {0, 150, 0}, {260, 100}, "button_green", "OK",
                       [m] { if (m) m->clickOnOkbuttonOfFindJob(); });
    Object* info = backdropped("Information", root, {1000, 500}, "");
    map->informationDialogue = info;
    // One dialogue serves several messages, so its title and text start empty and the text must be
    // set before it is shown.
    map->informationDialogueText = kit::label(info, "Text", {0, 0}, {900, 200}, "", 38);
    kit::button("Cross", info, {460, -210}, {90, 90}, "button_cross",
                [m, info] { if (m) m->clickOnCrossButtonOfDialogue(info); });

    // Has to come after the panels' labels and the boosts are built. The world views are not in
    // the list; their titles get the same dark colour where they are made.
    for (Object* panel : {target, objective, noJob, info, bonus, unlockBonus, page}) ink(panel);

    // The world loading bar over everything of the map.
    if (w.menu) {
        // Being a child of the map's root, it can appear only while the root itself is active.
        // Without a menu nothing is built here, as the menu holds the references to the screen and
        // its bar.
        Object* loading = kit::node("Loading", root, {kScreenW / 2, kScreenH / 2, 0}, {kScreenW, kScreenH}, false);
        kit::picture(loading, "panel_loading", true);
        kit::label(loading, "Text", {0, -60}, {900, 90}, "Loading . . .", 56);
        kit::pictureNode("BarBack", loading, {0, 60}, {900, 50}, "panel_barback");
        auto* fill = kit::picture(kit::node("Bar", loading, {0, 60}, {900, 50}), "bar_fill");
        fill->filled = true;
        fill->fillAmount = 0;
        w.menu->loading = loading;
        w.menu->fillLoadingImage = fill;
        w.menu->levelSelectionScreen = root;
    }
    return out;
}

} // namespace levelmap

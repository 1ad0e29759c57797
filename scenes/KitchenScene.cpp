/*
 * Builds a whole kitchen scene in code: the controller, backgrounds, customers and their spots,
 * layouts, HUD and dialogues, and then the stations and serving side through the other builders.
 * buildKitchenScene fills a KitchenBuild step by step and passes it on, so a builder can use what
 * earlier steps have set. To find where a dish set belongs, builders ask layoutOf, which joins the
 * level's plan, the set's kitchen number and the scene's name, and gives null for a set to be
 * skipped. registerKitchenScenes ties the scene names to this work.
 */
#include "scenes/KitchenScene.h"

#include <string>
#include <vector>

#include "frontend/RestaurantBundles.h"
#include "frontend/Shop.h"
#include "kitchen/Combo.h"
#include "kitchen/Customer.h"
#include "kitchen/CustomerManager.h"
#include "kitchen/GameComplete.h"
#include "kitchen/GameManager.h"
#include "kitchen/TargetedScript.h"
#include "kitchen/TimerOrCustomer.h"
#include "kitchen/Tutorial.h"
#include "kitchen/UiMAnager.h"
#include "platform/Anim.h"
#include "platform/Ui.h"
#include "scenes/MenuPanels.h"
#include "scenes/SceneKit.h"
#include "services/BannerAdEnablerDisablerOnLoading.h"

using namespace kit;

namespace {

using eng::Object;
using eng::Vec2;
using eng::Vec3;

// Where customers stand and walk (world positions).
constexpr float kCustomerY = 390;
constexpr float kEntranceX = -150;
constexpr float kExitX = kScreenW + 150;
constexpr float kWalkSpeed = 600;   // pixels per second
constexpr int kSpots = 4;
// More customers than spots: a leaver still walks out when the next one comes
// in, so a pool of only four would leave a spot empty until the next departure.
constexpr int kCustomers = 6;
constexpr int kBubbles = 3;
constexpr int kIconsPerBubble = 6;

// The in-play dialogues' panel: centred, one size, its title near the top.
Object* dialogue(const std::string& name, Object* parent, const std::string& title) {
    return kit::dialogue(name, parent, {kScreenW / 2, kScreenH / 2}, {820, 520}, title, -180, 48);
}

const char* const kFigures[kCustomers] = {"man", "woman", "boy", "girl", "old", "customer"};

Customer* buildCustomer(int i, Object* parent, CustomerManager* manager, Object* entrance, Object* exit,
                        Object* flightMid, Object* flightEnd) {
    Object* root = node("Customer " + std::to_string(i + 1), parent, entrance->localPosition(), {200, 260}, false);
    auto* c = root->addComponent<Customer>();
    c->customerManager = manager;
    // Goes with the order of kFigures: even numbers are man, boy and old, odd ones woman, girl and
    // customer. Reordering that table would break the match.
    c->isMan = i % 2 == 0;
    c->positionsOfCustomer = {exit, entrance};

    Object* body = node("Body", root, {0, 0}, {200, 260});
    body->addComponent<eng::Animator>()->enabled = false;
    pictureNode("Figure", body, {0, 0}, {200, 260}, kFigures[i % kCustomers]);
    pictureNode("Mood", body, {78, -95}, {56, 56}, "smile");
    c->body = body;
    c->bodySprites = {"smile", "happy", "angry"};

    Object* box = pictureNode("OrderBox", root, {0, -205}, {350, 150}, "panel_white", false);
    // At this scale the 350 by 150 box starts out at 105 by 45. The bubbles and icons inside are
    // laid out for full scale.
    box->setLocalScale(0.3f);
    c->orderBox = box;
    for (int b = 0; b < kBubbles; ++b) {
        // The bubbles stand at -112, 0 and 112. Being 104 wide, they leave gaps of 8 and stay
        // inside the box's half width of 175.
        Object* bubble = pictureNode("Order " + std::to_string(b + 1), box, {-112.0f + 112.0f * b, 0}, {104, 140},
                                     "panel_slot", false);
        for (int k = 0; k < kIconsPerBubble; ++k) {
            // Two columns and three rows, filled from left to right. For k = 5, x is 25, and 5 / 2
            // is 2 in whole numbers, so y is 45. The division must come before the cast: as floats
            // it would give 67.5 and put the right column out of line with the left.
            Object* icon = node("Ingredient " + std::to_string(k + 1), bubble,
                                {k % 2 == 0 ? -25.0f : 25.0f, -45.0f + 45.0f * static_cast<float>(k / 2)}, {100, 100}, false);
            icon->setLocalScale(0.42f);
            picture(icon, "");
            icon->addComponent<IngridientName>();
        }
        c->orders.push_back(bubble);
    }

    Object* frame = pictureNode("PatienceFrame", root, {0, 112}, {170, 24}, "panel_frame", false);
    auto* bar = picture(node("PatienceBar", frame, {0, 0}, {160, 14}), "bar_green");
    bar->filled = true;
    bar->fillMethod = eng::FillMethod::Horizontal;
    c->patienceBar = bar;

    Object* taskHome = node("TaskIconHome", root, {95, -120}, {1, 1});
    auto* task = picture(node("TaskIcon", root, {95, -120}, {60, 60}, false), "coin");
    c->targetedImage = task;
    c->imagesOfTarget = {"coin", "plate", "happy"};
    // The stops of the task icon: its own place beside the customer, a point in the middle of the
    // screen, then the target icon in the HUD. The first belongs to this customer; the other two
    // are shared by all customers.
    c->positionsOfMoveTargetImages = {taskHome, flightMid, flightEnd};

    Object* textHome = node("CoinsTextHome", root, {0, -100}, {1, 1});
    Object* textEnd = node("CoinsTextEnd", root, {0, -260}, {1, 1});
    c->coinsText = label(root, "CoinsText", {0, -100}, {160, 50}, "+0", 40, false);
    c->textPositions = {textEnd, textHome};

    Object* particles = pictureNode("CoinsParticles", root, {0, -60}, {80, 80}, "coin", false);
    particles->addComponent<eng::ParticleSystem>();
    c->coinsParticles = particles;
    return c;
}

// What buildKitchenScene still needs once the HUD stands; the other parts are wired straight into
// the controller or the UI manager. targetIcon is kept because the customers' task icons fly to
// it.
struct Hud {
    Object* group = nullptr;
    UiMAnager* ui = nullptr;
    Object* targetIcon = nullptr;
};

Hud buildHud(Object* parent, GameManager* gm) {
    Hud h;
    h.group = node("GamePlayUI", parent, {0, 0}, {kScreenW, kScreenH});
    pictureNode("TopBar", h.group, {kScreenW / 2, 50}, {kScreenW, 100}, "panel_topbar");

    Object* coins = pictureNode("CoinsIcon", h.group, {60, 50}, {70, 70}, "coin");
    coins->addComponent<eng::Animation>()->defaultClip = "pulse";
    gm->coinsForShowOnBar = coins;
    gm->textForCoins = label(h.group, "CoinsText", {170, 50}, {140, 60}, "0", 40);
    Object* gems = pictureNode("GemsIcon", h.group, {310, 50}, {70, 70}, "gem");
    gems->addComponent<eng::Animation>()->defaultClip = "pulse";
    gm->gemsForShowOnBar = gems;
    gm->textForGems = label(h.group, "GemsText", {420, 50}, {140, 60}, "0", 40);

    // Made before the clock, the target bar and the combo, because the wiring goes both ways: each
    // gets a pointer to the UI manager, which in turn gets one to each of them.
    Object* uiObj = node("UiManager", h.group, {0, 0}, {1, 1});
    h.ui = uiObj->addComponent<UiMAnager>();
    h.ui->gameManager = gm;

    Object* clockObj = node("TimerOrCustomer", h.group, {860, 50}, {200, 80});
    auto* clock = clockObj->addComponent<TimerOrCustomer>();
    clock->uiManager = h.ui;
    clock->customerOfTimer = picture(node("Icon", clockObj, {-45, 0}, {64, 64}), "timer");
    clock->customerOrTimerSprite = {"timer", "customer"};
    clock->textOfTask = label(clockObj, "Count", {45, 0}, {110, 60}, "0", 44);
    h.ui->timerOrCustomer = clock;

    Object* barObj = node("TargetBar", h.group, {1400, 50}, {560, 80});
    auto* target = barObj->addComponent<TargetedScript>();
    target->uiManager = h.ui;
    target->targetedIcon = picture(node("TargetIcon", barObj, {-240, 0}, {64, 64}), "coin");
    h.targetIcon = target->targetedIcon->gameObject();
    target->targetIconSprite = {"coin", "plate", "happy"};
    pictureNode("FillBack", barObj, {-40, 0}, {300, 30}, "panel_barback");
    auto* fill = picture(node("Fill", barObj, {-40, 0}, {300, 30}), "bar_fill");
    fill->filled = true;
    fill->fillAmount = 0;
    target->fillBar = fill;
    target->targetCurrentText = label(barObj, "Current", {160, 0}, {90, 60}, "0", 40);
    target->targetTotalText = label(barObj, "Total", {240, 0}, {100, 60}, "/0", 40);
    target->bonus_TargetCurrentText = label(barObj, "BonusCurrent", {190, 0}, {120, 60}, "0", 40, false);
    target->sideTargetImage = picture(node("SideTarget", barObj, {330, 0}, {60, 60}, false), "burn");
    target->sideTargetSprites = {"", "burn", "trash", "angry"};
    h.ui->targetedScript = target;

    Object* comboObj = pictureNode("Combo", h.group, {1860, 150}, {80, 80}, "combo", false);
    auto* combo = comboObj->addComponent<Combo>();
    combo->uiManager = h.ui;
    h.ui->combo = combo;

    // The label's own object is the parent of both groups of marks, so showing or hiding the
    // header takes them along.
    Object* bonus = label(h.group, "BonusLevelHeader", {kScreenW / 2, 140}, {400, 60}, "BONUS LEVEL", 40, false)->gameObject();
    Object* angry = node("AngryCustomerUI", bonus, {-300, 0}, {200, 60});
    Object* trash = node("TrashUI", bonus, {300, 0}, {200, 60});
    for (int i = 0; i < 3; ++i) {
        pictureNode("Mark " + std::to_string(i + 1), angry, {-60.0f + 60.0f * i, 0}, {50, 50}, "angry");
        pictureNode("Mark " + std::to_string(i + 1), trash, {-60.0f + 60.0f * i, 0}, {50, 50}, "trash");
    }
    gm->bonusLevelHeader = bonus;
    gm->angryCustomerUI = angry;
    gm->trashUI = trash;
    gm->iconAngryCustomer_off = "mark_spent";
    gm->iconTrash_off = "mark_spent";
    return h;
}

} // namespace

// Kitchens 2 and 3 share the bakery scene, which is also the answer for a number outside 0 to 3,
// such as -1.
std::string kitchenSceneFor(int gpNumber) {
    switch (gpNumber) {
    case 0: return "GamePlay";
    case 1: return "GamePlay (TableSecond)";
    default: return "GamePlayBakery";
    }
}

int kitchenOf(DishSet set) {
    switch (set) {
    case DishSet::Base: return 0;
    case DishSet::Set2:
    case DishSet::Set3: return 1;
    case DishSet::Set0:
    case DishSet::Bakery: return 2;
    case DishSet::Set1:
    case DishSet::Breakfast: return 3;
    }
    return -1;
}

eng::Object* KitchenBuild::builtLayout(int k) const {
    // The range test has to come first. With k = -1 and a plan without a kitchen number, the other
    // two tests would both pass in the bakery scene, and the index would leave the array. For
    // level 45 in kitchen 3, the bakery scene gives layout 3, and null for kitchen 2 although that
    // kitchen shares the scene.
    if (k < 0 || k > 3 || sceneName != kitchenSceneFor(k) || !plan.builds(k)) return nullptr;
    return layouts[static_cast<size_t>(k)];
}

// The plan alone is not enough: without a kitchen number it plays all seven sets, and builtLayout
// then keeps those of this scene, which in GamePlay is Base alone.
eng::Object* KitchenBuild::layoutOf(DishSet set) const { return plan.plays(set) ? builtLayout(kitchenOf(set)) : nullptr; }

namespace {

// The first caller makes the group and later ones find it by name, so the builders share one node
// whatever order they run in, and whether it starts shown is decided once, when it is made.
eng::Object* groupIn(const KitchenBuild& kitchen, const char* name, int fromLevel) {
    Object* layout = kitchen.layoutOf(DishSet::Breakfast);
    if (!layout) return nullptr;
    if (Object* g = layout->findChild(name)) return g;
    return node(name, layout, {0, 0}, {1, 1}, kitchen.plan.shownFrom(fromLevel));
}

} // namespace

// At level 62 on the map, the eggs and the drinks show while the topping is still hidden; off the
// map all three show.
eng::Object* breakfastGroup(const KitchenBuild& kitchen) { return groupIn(kitchen, "Breakfast", 61); }
eng::Object* breakfastDrinksGroup(const KitchenBuild& kitchen) { return groupIn(kitchen, "BreakfastDrinks", 62); }
eng::Object* pancakeToppingGroup(const KitchenBuild& kitchen) { return groupIn(kitchen, "PancakeTopping", 64); }

// The steps lean on each other. The HUD comes before the customers, whose task icons need the
// place of its target icon, and the shop window comes before buildPowerUps, which copies its
// pointer.
void buildKitchenScene(const std::string& sceneName) {
    RestaurantBundles::enterKitchen(sceneName);
    // The controller starts first: instant cooking and the hidden layouts apply
    // before any machine's first batch.
    eng::world().setExecutionOrder<GameManager>(-100);
    Object* gmObj = eng::newObject("GameManager");
    auto* gm = gmObj->addComponent<GameManager>();
    KitchenBuild kitchen;
    kitchen.sceneName = sceneName;
    kitchen.gameManager = gm;
    // Read once, so the builders below all work from the same plan.
    kitchen.plan = KitchenPlan::ofLoadedLevel();

    // Backgrounds and layouts: one of each per kitchen number; set-up shows the level's.
    for (int i = 0; i < 4; ++i)
        gm->bg.push_back(pictureNode("Background " + std::to_string(i), nullptr, {kScreenW / 2, kScreenH / 2},
                                     {kScreenW, kScreenH}, "wall_" + std::to_string(i), false));

    // Customers stand behind the counter.
    Object* customersObj = node("Customers", nullptr, {0, 0}, {1, 1});
    auto* cm = customersObj->addComponent<CustomerManager>();
    cm->gameManager = gm;
    gm->customerManager = cm;
    Object* entrance = node("CustomerEntrance", customersObj, {kEntranceX, kCustomerY}, {1, 1});
    Object* exit = node("CustomerExit", customersObj, {kExitX, kCustomerY}, {1, 1});
    for (int i = 0; i < kSpots; ++i) {
        float x = 330.0f + 420.0f * i;
        Object* s = node("Spot " + std::to_string(i + 1), customersObj, {x, kCustomerY}, {1, 1});
        auto* spot = s->addComponent<CustomerStayPosition>();
        spot->customerManager = cm;
        // Distance over speed, so the pace is the same for every spot. The first, at x 330, is 480
        // / 600 = 0.8 seconds from the entrance and 1740 / 600 = 2.9 from the exit; the last, at
        // 1590, has the two the other way round.
        spot->timeToReachPosition = (x - kEntranceX) / kWalkSpeed;
        spot->timeToOutPosition = (kExitX - x) / kWalkSpeed;
        cm->customerStayPosition.push_back(spot);
    }

    pictureNode("Counter", nullptr, {kScreenW / 2, 560}, {kScreenW, 90}, "counter");
    for (int i = 0; i < 4; ++i) {
        // All four nodes are made whichever kitchen the level plays, so that the index stays the
        // kitchen number in both gplays and layouts. They start hidden.
        Object* layout = node("Kitchen " + std::to_string(i), nullptr, {0, 0}, {kScreenW, kScreenH}, false);
        gm->gplays.push_back(layout);
        kitchen.layouts[static_cast<size_t>(i)] = layout;
    }

    Hud hud = buildHud(nullptr, gm);
    gm->gamePlayUI = hud.group;
    gm->uiManager = hud.ui;
    kitchen.hud = hud.group;

    Object* flightMid = node("TaskFlightMid", customersObj, {kScreenW / 2, 250}, {1, 1});
    // A world position serves as a local one here because customersObj sits at the origin. The
    // target bar at x 1400 and the icon's offset of -240 give 1160, at y 50.
    Object* flightEnd = node("TaskFlightEnd", customersObj, hud.targetIcon->position(), {1, 1});
    for (int i = 0; i < kCustomers; ++i)
        cm->customer.push_back(buildCustomer(i, customersObj, cm, entrance, exit, flightMid, flightEnd));

    // Dialogues of the level end; filled in by the level-end screen.
    Object* dialogues = node("Dialogues", nullptr, {0, 0}, {1, 1});
    kitchen.dialogues = dialogues;
    Object* warning = dialogue("WarningDialogue", dialogues, "");
    gm->warningDialogue = warning;
    gm->warningHeading = warning->findChild("Title")->getComponent<eng::Text>();
    gm->warningdialogueText = label(warning, "Question", {0, -60}, {760, 60}, "", 36);
    gm->priceOfWarningDialogue = label(warning, "Price", {60, 80}, {200, 60}, "", 40);
    gm->imageOfAlertDialogue = picture(node("Alert", warning, {-80, 80}, {90, 90}), "timer");
    gm->iconOfAlertDialogue = {"timer", "customer"};
    gm->rateDialogue = dialogue("RateDialogue", dialogues, "Do you like the game?");
    // The menu's shop window, its counters here the kitchen's bar.
    Object* shopDialogue = kit::dialogue("ShopDialogue", dialogues, {kScreenW / 2, kScreenH / 2}, menu::kShopSize,
                                         "Shop", -menu::kShopSize.y / 2 + 60, 56);
    gm->shopDialogue = shopDialogue;
    eng::Ref<GameManager> gmShop = gm;
    menu::fillShop(shopDialogue)->refreshCounters = [gmShop] {
        if (!gmShop) return;
        gmShop->showCoins();
        gmShop->showGems();
    };
    // Follows fillShop, so that the texts it added are reached too.
    kit::darkTexts(shopDialogue);
    hud.ui->pauseDialogue = dialogue("PauseDialogue", dialogues, "Paused");
    hud.ui->energyDialogue = dialogue("EnergyDialogue", dialogues, "Leave the level? You lose 1 energy.");
    hud.ui->loading = pictureNode("Loading", dialogues, {kScreenW / 2, kScreenH / 2}, {kScreenW, kScreenH}, "panel_loading", false);
    hud.ui->loading->addComponent<BannerAdEnablerDisablerOnLoading>();

    buildLevelEnd(kitchen);

    eng::newObject("Tutorial")->addComponent<Tutorial>();

    // From here on the layouts are filled. This call also gives the controller its stove and item
    // managers. The two wire calls close the list because they work on objects the builders before
    // them made.
    buildCookingStations(kitchen);
    buildMakers(kitchen);
    buildHolders(kitchen);
    buildGlasses(kitchen);
    buildServing(kitchen);
    buildAddOns(kitchen);
    buildPowerUps(kitchen);
    buildKitchenHud(kitchen);
    wireLevelUnlocks(kitchen);
    wireTutorial(kitchen);
}

void registerKitchenScenes() {
    // These must equal the names kitchenSceneFor returns, letter for letter: builtLayout compares
    // the two, and a difference would make it return null, leaving that kitchen's layout without
    // its stations.
    static const char* const names[3] = {"GamePlay", "GamePlay (TableSecond)", "GamePlayBakery"};
    for (int i = 0; i < 3; ++i) {
        std::string name = names[i];
        // The callback keeps its own copy of the name, since it can run long after the loop's
        // string is gone.
        eng::world().registerScene(name, 2 + i, [name] { buildKitchenScene(name); });
    }
}

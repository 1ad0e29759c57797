// The cooking stations of the kitchen scenes: the stove router, the cookable
// item manager, the bin, and per kitchen its stoves and raw counter items.
// Kitchen 0 ("GamePlay") grills patties, fries fish and bakes oven cakes;
// kitchen 1 ("GamePlay (TableSecond)") makes jalebi, pratha and kebab, and
// shawarma and mandi; kitchen 2 grills shashlik and fries rice, and bakes
// cakes; kitchen 3 cooks dosa, poori and bhaji, and eggs and pancakes. Each
// kitchen builds the dish sets its level plays. Each kind has three stoves
// (eggs two): the first is open from the start, the others wait for their key.
#include <functional>
#include <string>

#include "foundation/GameConstants.h"
#include "foundation/ItemNames.h"
#include "kitchen/GameManager.h"
#include "platform/Anim.h"
#include "platform/Ui.h"
#include "scenes/KitchenCounter.h"
#include "scenes/KitchenScene.h"
#include "stations/CookingItem.h"
#include "stations/StoveManager.h"

using namespace kit;

namespace {

using eng::Object;
using eng::Vec2;
using eng::Vec3;

struct StoveLook {
    const char* name;      // object name prefix
    const char* sprite;    // the stove's own picture
    Vec2 size;
};

// One stove: picture, lock, smoke, where the item lies and the ring timer.
template <class S>
S* stove(Object* layout, StoveManager* manager, const StoveLook& look, int number, Vec3 at) {
    Object* o = pictureAt(look.name + std::to_string(number), layout, look.sprite, at, look.size, false);
    auto* s = o->addComponent<S>();
    s->stoveManager = manager;
    s->unlockedNumber = number;
    s->isLocked = number != 0;
    s->isFree = number == 0;
    s->scaleOfItem = 1;
    const float w = look.size.x, h = look.size.y;
    Object* place = eng::newObject("ItemPlace", o);
    place->setPosition(at + Vec3{0, -8, 0});
    s->positionOfItem = place;
    const Vec3 smokeAt = at + Vec3{0, -0.64f * h, 0};
    s->smoke.push_back(pictureAt("Smoke", o, "smoke", smokeAt, {0.55f * h, 0.55f * h}, false, false));
    s->smoke.push_back(pictureAt("BurntSmoke", o, "burn_smoke", smokeAt, {0.64f * h, 0.64f * h}, false, false));
    s->lockOfStove = pictureAt("Lock", o, "lock", at, {0.64f * h, 0.64f * h}, false, s->isLocked);
    const Vec3 timerAt = at + Vec3{0.41f * w, -0.47f * h, 0};
    const Vec2 timerSize{0.24f * h, 0.24f * h};
    s->timer = ringTimer(o, timerAt, timerSize);
    s->counterImages = {"timer", "burn_timer"};
    s->counterChildImages = {"timer_fill", "fire_fill"};
    return s;
}

// A raw item on the counter: its own picture (raw), a first child that carries
// the cooked and later the burnt picture, and the clip its stove plays.
template <class I>
I* counterItem(Object* layout, CookingItemManager* items, Object* bin, const char* name, const std::string& art,
               Vec3 at, Vec2 size = {110, 90}) {
    Object* o = pictureAt(name, layout, art + "_raw", at, size, true);
    auto* cooked = pictureAt("Cooked", o, art + "_cooked", at, size, false)->getComponent<eng::Image>();
    cooked->setAlpha(0);
    o->addComponent<eng::Animation>()->defaultClip = "cooked";
    auto* item = o->addComponent<I>();
    item->cookingItemManager = items;
    item->trashObject = bin;
    item->nameOfItem = name;
    item->isClickable = true;
    item->byDefaultUnlock = true;
    auto tier = [&](const std::string& suffix) {
        return std::vector<eng::Sprite>{art + "_raw" + suffix, art + "_cooked" + suffix, art + "_burnt" + suffix};
    };
    item->Upgraded0mages = tier("");
    item->Upgraded1Images = tier("_1");
    item->upgraded2Images = tier("_2");
    item->imagesTransforamtion = item->Upgraded0mages;
    item->cookingItemRawImages = {art + "_raw", art + "_raw_1", art + "_raw_2"};
    item->cookingItemPlate = {art + "_plate", art + "_plate_1", art + "_plate_2"};
    item->plateCookingItemImage = art + "_plate";
    items->cookingItems.push_back(item);
    return item;
}

constexpr StoveLook kGrill{"PattyStove", "grill", {150, 110}};
constexpr StoveLook kFishPan{"FishStove", "pan", {150, 110}};

// ---------------------------------------------------------------- the further kinds

// Where a kind stands: its raw item, then its three stoves one stride apart.
struct KindPlace {
    Vec3 raw;
    Vec3 firstStove;
    Vec3 stride;
    Vec2 rawSize{110, 90};
};

struct Kitchen {
    Object* stations;
    StoveManager* stoves;
    CookingItemManager* items;
    Object* bin;
};

// A kind's raw item and three stoves; `extra` finishes each stove the kind's way.
template <class S, class I>
I* kind(const Kitchen& k, StoveManager::List<S>& list, const StoveLook& look, const char* itemName,
        const std::string& art, const KindPlace& at, const std::function<void(S*, int)>& extra = {}) {
    I* raw = counterItem<I>(k.stations, k.items, k.bin, itemName, art, at.raw, at.rawSize);
    for (int i = 0; i < 3; ++i) {
        const float n = static_cast<float>(i);
        S* s = stove<S>(k.stations, k.stoves, look, i, at.firstStove + Vec3{at.stride.x * n, at.stride.y * n, 0});
        if (extra) extra(s, i);
        list.push_back(s);
    }
    return raw;
}

// A kind shown as a column: its raw item on top, the stoves below it.
KindPlace column(float x) { return {{x, 640, 0}, {x, 745, 0}, {0, 110, 0}, {80, 70}}; }
// A kind shown as a row: its raw item on the left, the stoves to its right.
KindPlace row(float y) { return {{110, y, 0}, {290, y, 0}, {175, 0, 0}}; }

constexpr Vec2 kSmallStove{96, 84};

std::vector<eng::Sprite> frames(const std::string& art, std::initializer_list<const char*> looks) {
    std::vector<eng::Sprite> out;
    int n = 0;
    for (const char* look : looks) out.emplace_back(art + "_" + look + "@" + std::to_string(n++));
    return out;
}

// The frame stoves' sequences: the item going from raw to cooked, resting
// cooked, and burnt; their standing smoke.
template <class S>
std::function<void(S*, int)> framesOf(const std::string& art) {
    return [art](S* s, int number) {
        s->rawToCookAnimation = frames(art, {"raw", "raw", "raw", "cooked", "cooked"});
        s->justCookAnimation = frames(art, {"cooked", "cooked", "cooked", "cooked", "cooked"});
        s->floatingAnimation = frames(art, {"cooked", "cooked", "cooked", "cooked", "cooked"});
        // The item is burnt from the first frame of this run on: it looks it.
        s->cookToBurnAnimation = frames(art, {"burnt", "burnt", "burnt", "burnt", "burnt", "burnt", "burnt",
                                              "burnt", "burnt", "burnt"});
        const Vec3 at = s->gameObject()->position() + Vec3{-30, -30, 0};
        // Shown only by an unlock, so the stove open from the start shows it already.
        s->byDefaultSmoke = pictureAt("StandingSmoke", s->gameObject(), "steam", at, {34, 34}, false, number == 0);
    };
}

void riceCooker(RiceCookerStove* s, int) {
    Object* o = s->gameObject();
    const Vec3 at = o->position();
    // The rim and the lid, the cooker's last two children, draw over the rice.
    pictureAt("Rim", o, "cooker_rim", at + Vec3{0, 24, 0}, {96, 30}, false);
    s->cover = pictureAt("Lid", o, "cooker_lid", at + Vec3{-28, -30, 0}, {70, 24}, false);
    s->InteractableAreaForCookedRiceClick = "rice_tap_area";
}

void dosaGriddle(DosaStove* s, int) {
    s->rawAnimation = frames("dosa_batter", {"a", "b", "c", "d", "e", "f"});
}

void cakeOven(const Kitchen& k, float y) {
    kind<CakeStove, Cakes>(k, k.stoves->cakeStoves, {"CakeStove", "cake_oven", {150, 110}}, ItemNames::Cake, "cake",
                           row(y));
}

void buildFirstKitchen(const Kitchen& k) {
    counterItem<Patty>(k.stations, k.items, k.bin, ItemNames::Patty, "patty", {110, 700, 0});
    counterItem<Fish>(k.stations, k.items, k.bin, ItemNames::Fish, "fish", {110, 890, 0});
    for (int i = 0; i < 3; ++i) {
        const float x = 290.0f + 175.0f * i;
        k.stoves->pattyStove.push_back(stove<PattyStove>(k.stations, k.stoves, kGrill, i, {x, 700, 0}));
        FishStove* pan = stove<FishStove>(k.stations, k.stoves, kFishPan, i, {x, 890, 0});
        // The pan shows once the stove is bought; the first is bought already.
        pan->byDelfaultStove = pictureAt("Pan", pan->gameObject(), "pan", {x, 890, 0}, {120, 80}, false, i == 0);
        k.stoves->fishStove.push_back(pan);
    }
    cakeOven(k, 1010);
}

// Kitchen 1's "_2" set: jalebi, and pratha with kebab.
void buildSweetStreet(const Kitchen& k) {
    kind<JalaibiStove, Jalaibi>(k, k.stoves->jalaibiStoves, {"JalaibiStove", "oil_fryer", kSmallStove},
                                ItemNames::Jalebi, "jalebi", column(60), framesOf<JalaibiStove>("jalebi"));
    kind<PrathaStove, Pratha>(k, k.stoves->prathaStoves, {"PrathaStove", "tawa", kSmallStove}, ItemNames::Paratha,
                              "pratha", column(160));
    kind<KababStove, Kabab>(k, k.stoves->kababStoves, {"KababStove", "grill", kSmallStove}, ItemNames::Kebab, "kebab",
                            column(260));
}

// Kitchen 1's "_3" set: shawarma bread and meat, mandi rice and meat.
void buildShawarmaStop(const Kitchen& k) {
    kind<ShawarmaStove, ShawarmaBread>(k, k.stoves->shawarmaStoves, {"ShawarmaStove", "tawa", kSmallStove},
                                       ItemNames::ShawarmaBread, "shawarma_bread", column(360),
                                       framesOf<ShawarmaStove>("shawarma_bread"))
        ->gameObject()->tag = "shawarmaBread";
    kind<ShawarmaMachineStove, ShawarmaMeat>(k, k.stoves->shawarmaMachineStoves,
                                             {"ShawarmaMachineStove", "shawarma_machine", kSmallStove},
                                             ItemNames::ShawarmaMeat, "shawarma_meat", column(460),
                                             framesOf<ShawarmaMachineStove>("shawarma_meat"))
        ->gameObject()->tag = "shawarmaMeat";
    kind<RiceCookerStove, MandiRice>(k, k.stoves->riceCookerStove, {"RiceCookerStove", "rice_cooker", kSmallStove},
                                     ItemNames::MandiRice, "mandi_rice", column(560), riceCooker)
        ->gameObject()->tag = "mandiRice";
    kind<MandiMeatStove, MandiMeat>(k, k.stoves->mandiMeatStove, {"MandiMeatStove", "grill", kSmallStove},
                                    ItemNames::MandiMeat, "mandi_meat", column(660))
        ->gameObject()->tag = "mandiMeat";
}

// Kitchen 2's "_0" set: shashlik and fried rice.
void buildSkewerHouse(const Kitchen& k) {
    kind<ShashlikStove, Shashlik>(k, k.stoves->shashlikStove, {"ShashlikStove", "grill", {150, 110}},
                                  ItemNames::Shashlik, "shashlik", row(700));
    kind<Chinies_Rice_Stove, ChiniesRice>(k, k.stoves->chinies_Rice_Stove, {"Chinies_Rice_Stove", "wok", {150, 110}},
                                          ItemNames::FriedRice, "fried_rice", row(855));
}

// Kitchen 3's breakfast: eggs on two pans and pancakes, in the breakfast group.
void buildBreakfast(const Kitchen& k) {
    counterItem<Egg>(k.stations, k.items, k.bin, ItemNames::FriedEgg, "egg", column(60).raw, column(60).rawSize);
    const StoveLook eggPan{"EggStove", "pan", kSmallStove};
    for (int i = 0; i < 2; ++i)
        k.stoves->eggStove.push_back(stove<EggStove>(k.stations, k.stoves, eggPan, i, {60, 745.0f + 110.0f * i, 0}));
    kind<PanCakeStove, PanCake>(k, k.stoves->panCakeStoves, {"PanCakeStove", "pan", kSmallStove},
                                ItemNames::Pancake, "pancake", column(160));
}

// Kitchen 3's "_1" set: dosa, poori and bhaji.
void buildDosaCorner(const Kitchen& k) {
    kind<DosaStove, Dosa>(k, k.stoves->dosaStoves, {"DosaStove", "tawa", kSmallStove}, ItemNames::Dosa, "dosa",
                          column(260), dosaGriddle);
    kind<PooriStove, Poori>(k, k.stoves->pooriStoves, {"PooriStove", "oil_fryer", kSmallStove}, ItemNames::Poori,
                            "poori", column(360), framesOf<PooriStove>("poori"));
    kind<BhajiStove, Bhaji>(k, k.stoves->bhajiStoves, {"BhajiStove", "bhaji_pot", kSmallStove}, ItemNames::Bhaji, "bhaji",
                            column(460));
}

} // namespace

void buildCookingStations(KitchenBuild& kitchen) {
    GameManager* gm = kitchen.gameManager;
    if (!gm) return;
    Object* managers = eng::newObject("CookingManagers", gm->gameObject());
    auto* stoves = eng::newObject("StoveManager", managers)->addComponent<StoveManager>();
    stoves->gameManager = gm;
    gm->stoveManager = stoves;
    auto* items = eng::newObject("CookingItemManager", managers)->addComponent<CookingItemManager>();
    items->gameManager = gm;
    gm->cookingItemManager = items;

    // The stations of one kitchen layout (or of a group in it), with the layout's bin.
    auto in = [&](Object* layout, Object* group = nullptr) {
        Object* parent = group ? group : layout;
        Object* stations = parent->findChild("CookingStations");
        if (!stations) stations = eng::newObject("CookingStations", parent);
        return Kitchen{stations, stoves, items, binOf(layout)};
    };
    if (Object* l = kitchen.layoutOf(DishSet::Base)) buildFirstKitchen(in(l));
    if (Object* l = kitchen.layoutOf(DishSet::Set2)) buildSweetStreet(in(l));
    if (Object* l = kitchen.layoutOf(DishSet::Set3)) buildShawarmaStop(in(l));
    if (Object* l = kitchen.layoutOf(DishSet::Set0)) buildSkewerHouse(in(l));
    if (Object* l = kitchen.layoutOf(DishSet::Bakery)) cakeOven(in(l), 1010);
    if (Object* l = kitchen.layoutOf(DishSet::Breakfast)) buildBreakfast(in(l, breakfastGroup(kitchen)));
    if (Object* l = kitchen.layoutOf(DishSet::Set1)) buildDosaCorner(in(l));
}

// The kitchens of the shipped level table laid out at 1920 x 1080: on a level
// of every dish-set combination, and on the levels that bring objects, every
// shown tappable object lies on the screen, overlaps no other, and reads apart
// from the others (two things that give different things never look alike);
// the holder spots and the pouring machines and jugs stand clear of them too.
// The player has played every earlier level of the kitchen, so every object
// an earlier level brought stands; the glasses still to be bought count where
// they will stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/SpritePictures.h"
#include "foundation/TappingItems.h"
#include "kitchen/GameManager.h"
#include "serving/EggPlate.h"
#include "serving/GlassManagers.h"
#include "serving/HolderManagers.h"
#include "serving/Holders.h"
#include "serving/PanCakePlate.h"
#include "stations/DrinkMachine.h"
#include "stations/Stove.h"
#include "stations/TapMaker.h"
#include "platform/Settings.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "scenes/KitchenPlan.h"
#include "serving/Plate.h"
#include "serving/PouredGlass.h"
#include "serving/Pourer.h"
#include "stations/JugFiller.h"
#include "tests/kitchen/KitchenServices.h"

using namespace eng;

namespace {

struct Case {
    int level;
    const char* what;
};

// Levels of each kitchen and set combination; the later ones of a run are
// where its last level-unlocked object has come.
const Case kCases[] = {
    {1, "base, first level"},          {8, "base, every add-on and the cupcakes"},
    {21, "\"_0\", first level"},       {27, "\"_0\", every add-on"},
    {41, "\"_1\", first level"},       {52, "\"_1\", every add-on"},
    {61, "\"_1\" and breakfast"},      {62, "breakfast drinks"},
    {64, "the pancake topping"},       {81, "\"_2\", first level"},
    {92, "\"_2\", every add-on"},      {101, "\"_0\" and the bakery"},
    {121, "\"_2\" and \"_3\""},        {127, "\"_3\", every add-on"},
    {141, "last run, kitchen 0"},      {142, "last run, kitchen 1"},
    {143, "last run, kitchen 2"},      {144, "last run, kitchen 3"},
};

bool intersects(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool onScreen(const Rect& r) {
    return r.x >= 0 && r.y >= 0 && r.x + r.w <= kScreenW && r.y + r.h <= kScreenH;
}

std::string describe(const Object* o) {
    const Rect r = o->worldRect();
    return o->name + " [" + std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " +
           std::to_string(int(r.w)) + "x" + std::to_string(int(r.h)) + "]";
}

// What a tap on the object gives: its kind and ingredient; plates read by
// their row and what lies on them, so they give nothing here.
std::string gives(const Object* o) {
    for (const auto& c : o->components()) {
        if (dynamic_cast<const Plate*>(c.get())) return {};
        if (auto* t = dynamic_cast<const TappingItems*>(c.get())) return typeid(*t).name() + std::string(":") + t->nameOfItem;
        if (auto* s = dynamic_cast<const OrderServingScript*>(c.get())) return typeid(*s).name();
    }
    return {};
}

// How it looks on the screen: the picture and its tint.
std::string looks(const Object* o) {
    const auto* img = o->getComponent<Image>();
    if (!img) return {};
    const Color c = img->color;
    return app::emojiFor(img->sprite.name) + "/" + std::to_string(int(c.r * 100)) + "," + std::to_string(int(c.g * 100)) +
           "," + std::to_string(int(c.b * 100));
}

class KitchenLayout : public krtest::KitchenSceneTest {
protected:
    // Every object the kitchen's earlier levels brought, as those levels left them.
    void playEarlierLevels(int level) {
        const int gp = mapKitchenOf(level);
        std::set<int> indices;
        for (int n = 1; n <= level; ++n) {
            if (mapKitchenOf(n) != gp || !economy->initializeData(n, 1)) continue;
            indices.insert(economy->unlockItemNumbers.begin(), economy->unlockItemNumbers.end());
        }
        if (indices.empty()) return;
        openJob(level, 1);
        std::vector<std::string> names;
        for (int i : indices)
            if (i >= 0 && i < static_cast<int>(gm->unlockItemsbyLevel.size()) && gm->unlockItemsbyLevel[size_t(i)])
                names.push_back(gm->unlockItemsbyLevel[size_t(i)]->name);
        krtest::leaveKitchen();
        for (const std::string& name : names) Settings::setInt("UnlockItemWithName_" + name, 1);
    }

    // The tappable objects the player sees, and the glasses not bought yet where they will stand.
    std::vector<Object*> tappables() const {
        std::vector<Object*> out;
        for (Image* img : world().sceneRoot()->getComponentsInChildren<Image>(true)) {
            Object* o = img->gameObject();
            if (!img->raycastTarget) continue;
            const auto* glass = o->getComponent<PouredGlass>();
            const bool toBeBought = glass && glass->isLocked && o->parent() && o->parent()->activeInHierarchy();
            if (o->activeInHierarchy() || toBeBought) out.push_back(o);
        }
        return out;
    }

    // What a product lands on or a drink pours from, tapped or not: the shown
    // holder spots, and the pictures of the machines and jugs that pour with
    // their station (the glasses and waffles under it are theirs to cover).
    struct Standing {
        Object* object = nullptr;
        Object* station = nullptr;
    };
    std::vector<Standing> standing() const {
        std::vector<Standing> out;
        Object* root = world().sceneRoot();
        auto pourer = [&out](const eng::Ref<Object>& picture) {
            if (Object* o = picture.get()) out.push_back({o, o->parent()});
        };
        for (Holder* h : root->getComponentsInChildren<Holder>(true)) out.push_back({h->gameObject(), nullptr});
        for (Pourer* p : root->getComponentsInChildren<Pourer>(true)) pourer(p->originalJuicer);
        for (JugFiller* j : root->getComponentsInChildren<JugFiller>(true)) pourer(j->originalJuicer);
        std::erase_if(out, [](const Standing& s) { return !s.object->activeInHierarchy(); });
        return out;
    }
};

TEST_F(KitchenLayout, EveryShownTappableObjectIsOnScreenApartFromTheOthersAndReadsApart) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.level) + ": " + c.what);
        startServices(3);
        krtest::registerMenuStub();
        playEarlierLevels(c.level);
        openJob(c.level, 2, 2);   // not a tutorial job: no tap is locked
        const std::vector<Object*> shown = tappables();
        EXPECT_GT(shown.size(), 10u);
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_TRUE(onScreen(shown[i]->worldRect())) << describe(shown[i]) << " is off the screen";
            for (size_t j = i + 1; j < shown.size(); ++j) {
                if (shown[i]->isChildOf(shown[j]) || shown[j]->isChildOf(shown[i])) continue;
                EXPECT_FALSE(intersects(shown[i]->worldRect(), shown[j]->worldRect()))
                    << describe(shown[i]) << " overlaps " << describe(shown[j]);
                const std::string gi = gives(shown[i]), gj = gives(shown[j]);
                if (!gi.empty() && !gj.empty() && gi != gj) {
                    EXPECT_NE(looks(shown[i]), looks(shown[j]))
                        << shown[i]->name << " and " << shown[j]->name << " look alike";
                }
            }
        }
        // Holder spots and pourers stand clear of each other and of what is tapped.
        const std::vector<Standing> standing = this->standing();
        for (size_t i = 0; i < standing.size(); ++i) {
            const Standing& s = standing[i];
            auto apart = [&s](Object* other) {
                if (other == s.object || s.object->isChildOf(other) || other->isChildOf(s.object)) return;
                if (s.station && other->isChildOf(s.station)) return;
                EXPECT_FALSE(intersects(s.object->worldRect(), other->worldRect()))
                    << describe(s.object) << " overlaps " << describe(other);
            };
            for (size_t j = i + 1; j < standing.size(); ++j) apart(standing[j].object);
            for (Object* o : shown) {
                const bool alsoStanding = std::any_of(standing.begin(), standing.end(),
                                                      [o](const Standing& t) { return t.object == o; });
                if (!alsoStanding) apart(o);
            }
        }
        krtest::leaveKitchen();
    }
}

// ---------------------------------------------------------------- what stands, how many

// The kinds of one family in a kitchen, by their numbers and whether each is open.
struct Kind {
    std::vector<int> numbers;
    std::vector<bool> open;
};

template <class T>
std::map<std::string, Kind> kindsIn(Object* layout, const std::function<bool(const T&)>& locked) {
    std::map<std::string, Kind> out;
    for (T* c : layout->getComponentsInChildren<T>(true)) {
        if (!c->gameObject()->activeInHierarchy() && c->gameObject()->parent() &&
            !c->gameObject()->parent()->activeInHierarchy())
            continue;   // a product template under its maker, not a counter thing
        Kind& k = out[typeid(*c).name()];
        k.numbers.push_back(c->unlockedNumber);
        k.open.push_back(!locked(*c));
    }
    return out;
}

// Three of a kind (the egg pans and the egg and pancake plates two), numbered
// 0 to K-1, number 0 open and the others waiting for their keys, unless the
// kind opens from the scene.
void checkCounts(const std::map<std::string, Kind>& kinds, const std::set<std::string>& twos,
                 const std::set<std::string>& allOpen) {
    for (const auto& [name, k] : kinds) {
        SCOPED_TRACE(name);
        const size_t want = twos.count(name) ? 2 : 3;
        ASSERT_EQ(k.numbers.size(), want);
        std::vector<int> sorted = k.numbers;
        std::sort(sorted.begin(), sorted.end());
        for (size_t i = 0; i < sorted.size(); ++i) EXPECT_EQ(sorted[i], static_cast<int>(i));
        for (size_t i = 0; i < k.numbers.size(); ++i)
            EXPECT_EQ(k.open[i], allOpen.count(name) > 0 || k.numbers[i] == 0) << "number " << k.numbers[i];
    }
}

TEST_F(KitchenLayout, EachKindStandsThreeTimesWithTheFirstOpenAndTheCakeMakerBakesInKitchenTwo) {
    const std::set<std::string> twos = {typeid(EggStove).name(), typeid(EggPlate).name(), typeid(PanCakePlate).name()};
    const std::set<std::string> allOpen = {typeid(TeaCup).name(), typeid(Coffee).name()};
    // The last run plays every set of each kitchen; a new player has bought nothing.
    for (int level : {141, 142, 143, 144}) {
        SCOPED_TRACE(level);
        startServices(3);
        openJob(level, 2, 2);
        Object* layout = gm->gplays[static_cast<size_t>(gm->gpNumber)].get();
        ASSERT_NE(layout, nullptr);
        checkCounts(kindsIn<Stove>(layout, [](const Stove& s) { return s.isLocked; }), twos, allOpen);
        checkCounts(kindsIn<Plate>(layout, [](const Plate& p) { return p.isLocked; }), twos, allOpen);
        checkCounts(kindsIn<Holder>(layout, [](const Holder& h) { return h.isLocked; }), twos, allOpen);
        checkCounts(kindsIn<PouredGlass>(layout, [](const PouredGlass& g) { return g.isLocked; }), twos, allOpen);

        // Nothing takes the fryer's fries or fills the fries holders.
        EXPECT_TRUE(world().sceneRoot()->getComponentsInChildren<Fryer>(true).empty());
        EXPECT_TRUE(world().sceneRoot()->getComponentsInChildren<FriesHolder>(true).empty());
        // A soda glass that found no holder would never start its machine again.
        if (Jicer_Soda_Manager* sodas = gm->juicer_Soda_Mangaer.get()) {
            int machines = 0, holders = 0;
            for (auto& m : sodas->juicerSoda) machines += m && !m->isLocked;
            for (auto& h : gm->glassHolderManager->sodaGlassHolders) holders += h && !h->isLocked;
            EXPECT_LE(machines, holders);
        }
        // Only kitchen 2's set-up refreshes the cake maker; its cakes go to the cake holders there.
        EXPECT_EQ(gm->cakeMaker.get() != nullptr, gm->gpNumber == 2);
        if (gm->cakeMaker) {
            ASSERT_NE(gm->dessertHolderManager.get(), nullptr);
            EXPECT_EQ(gm->dessertHolderManager->cakeHolders.size(), 3u);
        }
        krtest::leaveKitchen();
    }
}

} // namespace

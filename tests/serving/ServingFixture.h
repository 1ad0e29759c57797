#pragma once
// A small serving counter on the hand clock: the economy and products, a
// controller that never starts (the tests set its level by hand), the plate
// manager, and builders for plates and cooked items as the stations hand
// them over. Fixtures add their own stations in addParts().
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/ItemsEconomy.h"
#include "foundation/ProductsGame.h"
#include "kitchen/GameManager.h"
#include "kitchen/Tutorial.h"
#include "platform/Settings.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "serving/PlateManager.h"

namespace servingtest {

class ServingCounter : public ::testing::Test {
protected:
    ItemsEconomy* economy = nullptr;
    GameManager* gm = nullptr;
    PlateManager* plates = nullptr;
    eng::Object* counter = nullptr;

    void SetUp() override {
        eng::world().reset();
        eng::Settings::openInMemory();
        eng::BuildScope b;
        eng::Object* services = eng::newObject("Services");
        economy = services->addComponent<ItemsEconomy>();
        services->addComponent<ProductsGame>();
        addServices(services);
        counter = eng::newObject("Kitchen");
        eng::Object* controller = eng::newObject("GameManager", counter);
        controller->setActive(false);   // no level runs; the routing is what is tested
        gm = controller->addComponent<GameManager>();
        plates = eng::newObject("PlateManager", counter)->addComponent<PlateManager>();
        plates->gameManager = gm;
        gm->plateManager = plates;
        addParts();
    }

    // Both run inside the set-up's build scope.
    virtual void addServices(eng::Object* /*services*/) {}
    virtual void addParts() {}

    template <class P>
    P* plate(std::vector<eng::Ref<P>>& into, const char* ownName) {
        eng::BuildScope b;
        eng::Object* holder = eng::newObject("Plates", counter);
        eng::Object* home = eng::newObject("Home", holder);
        home->setPosition({800, 900, 0});
        eng::Object* o = eng::newObject("Plate", holder);
        o->setPosition({800, 900, 0});
        o->addComponent<eng::Image>()->sprite = "plate";
        auto* p = o->addComponent<P>();
        p->plateManager = plates;
        p->originalPosition = home;
        p->parentOfItems = eng::newObject("Items", o);
        p->positionOfItems = eng::newObject("ItemsAt", o);
        p->trash = eng::newObject("Trash", counter);
        p->nameOfItem = ownName;
        p->isClickable = true;
        into.push_back(p);
        return p;
    }

    // A cooked item as a stove hands it over.
    template <class Kind>
    eng::Object* cooked(const char* name, int price = 10) {
        eng::BuildScope b;
        eng::Object* o = eng::newObject(name, counter);
        o->addComponent<eng::Image>();
        auto* item = o->addComponent<Kind>();
        item->nameOfItem = name;
        item->priceOfItem = price;
        item->isCooked = true;
        item->plateCookingItemImage = std::string(name) + "_plate";
        eng::newObject("Picture", o)->addComponent<eng::Image>();
        return o;
    }
};

// A counter with the tutorial that the plates' hints go to, and what the
// plate tests read back.
class PlateCounter : public ServingCounter {
protected:
    void addParts() override { eng::newObject("Tutorial", counter)->addComponent<Tutorial>(); }

    // The plate's items in draw order, bottom first.
    static std::vector<std::string> childNames(const Plate& p) {
        std::vector<std::string> out;
        for (int i = 0; i < p.parentOfItems->childCount(); ++i) out.push_back(p.parentOfItems->child(i)->name);
        return out;
    }
    // Whether the hint chain starting at `step` was sent.
    static bool sent(const char* step) {
        return eng::Settings::getInt(Tutorial::flagOf(*Tutorial::chainOf(step).at(0)), 0) == 1;
    }
};

// An add-on clone as a station hands it over.
template <class Member>
eng::Object* addOn(eng::Object* counter, const char* name, int price, const char* tag) {
    eng::BuildScope b;
    eng::Object* o = eng::newObject(name, counter);
    o->tag = tag;
    o->addComponent<eng::Image>();
    auto* part = o->addComponent<Member>();
    part->nameOfItem = name;
    part->priceOfItem = price;
    return o;
}

} // namespace servingtest

#pragma once
// The managers that keep a kitchen's drink stations pouring: after every pour
// and every served glass a row runs one step of the jug cycle (offer what is
// filled under auto-serve, ask the pourer for the first empty open glass,
// else send the pourer home). Each manager also owns the kitchen's soda
// holders and soda glass templates.
#include <functional>
#include <string>
#include <vector>

#include "platform/World.h"
#include "serving/Holders.h"
#include "serving/PouredGlass.h"

class GameManager;

// What the three managers share: the soda side and the glasses' calls.
class GlassManager : public eng::Behaviour<GlassManager> {
public:
    eng::Ref<GameManager> gameManager;
    std::vector<eng::Ref<Glass_Soda>> glass_Sodas;            // the soda machines' glass templates
    std::vector<eng::Ref<GlassHolder_Soda>> sodaGlassHolders;  // in routing order

    // The first free, open soda holder takes the glass; with none it is destroyed.
    void placeSodaGlassOnTable(eng::Object* glass);
    // The glasses of this manager hand themselves over here.
    virtual void clickedOnItemForServing(OrderServingScript* glass);
    // A glass of `row` asks for a pour (its refresh) or has been served (the refill).
    virtual void requestPour(PouredGlass* /*glass*/) {}
    virtual void refill(PouredGlass* /*glass*/) {}

    // One cycle step over a row: offers, then a pour or the pourer home.
    template <class G>
    static void cycleStep(const std::vector<eng::Ref<G>>& row, const std::function<void(G*)>& pour,
                          const std::function<void()>& home) {
        servePass(row);
        for (const auto& ref : row) {
            G* g = ref.get();
            if (g && !g->isFilled && !g->isLocked) {
                pour(g);
                return;
            }
        }
        home();
    }
    template <class G>
    static void servePass(const std::vector<eng::Ref<G>>& row) {
        for (const auto& ref : row)
            if (G* g = ref.get()) g->serveDrinkAuto();
    }
    template <class G>
    static void switchRow(const std::vector<eng::Ref<G>>& row) {
        for (const auto& ref : row)
            if (G* g = ref.get()) g->autoServePowerUpisActive();
    }

protected:
    void switchSodas();
    void serveSodaHolders(const char* perHolderLine);
    void upgradeSodaHolders();
};

template <class D>
class GlassManagerKind : public eng::Behaviour<D, GlassManager> {};

class GlassHolderManager : public GlassManagerKind<GlassHolderManager> {
public:
    std::vector<eng::Ref<Glass>> glasses;
    std::vector<eng::Ref<JuiceGlass>> juiceGlasses;
    std::vector<eng::Ref<TeaCup>> Cups;
    std::vector<eng::Ref<CoffeeGlass>> coffeeGlassesBreakfast;

    void glassFilled();
    void CupFilled();
    void glassBreakfastFilled();
    void glassBreakfastCoffeeFilled();
    void fillGlass(eng::Object* glass);
    void fillGlassBreakFast(eng::Object* glass);
    void fillTeaCup(eng::Object* cup);
    void fillGlassCoffeeBreakFast(eng::Object* glass);
    void serveAutoGlassOfJug() { servePass(glasses); }
    void serveAutoTeaOfCup() { servePass(Cups); }
    void serveAutoGlassOfJugBreakfast() { servePass(juiceGlasses); }
    void serveAutoGlassOfJugBreakfastCoffee() { servePass(coffeeGlassesBreakfast); }
    void autoServePowerUpisActive();
    void serveReadyItems();
    void upgradeGlassHolders();

    void requestPour(PouredGlass* glass) override;
    void refill(PouredGlass* glass) override;
};

class CoffeHolderManager : public GlassManagerKind<CoffeHolderManager> {
public:
    std::vector<eng::Ref<Coffee>> coffees;

    void glassFilled();
    void fillGlass(eng::Object* glass);
    void serveAutoGlassOfJug() { servePass(coffees); }
    void autoServePowerUpisActive();
    void serveReadyItems();
    void upgradeGlassHolders();
    void clickedOnItemForServing(OrderServingScript* glass) override;

    void requestPour(PouredGlass* glass) override;
    void refill(PouredGlass* glass) override;
};

class WafleHolderManager : public GlassManagerKind<WafleHolderManager> {
public:
    std::vector<eng::Ref<Wafle>> wafles;

    // The step after a waffle is cooked: offers, then the same waffle again or its machine home.
    void glassFilled(eng::Object* waflesObj);
    void fillGlass(eng::Object* glass);
    void autoServePowerUpisActive();
    void serveReadyItems();
    void upgradeGlassHolders();
    void clickedOnItemForServing(OrderServingScript* glass) override;
};

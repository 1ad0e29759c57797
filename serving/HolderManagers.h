#pragma once
// The kitchen managers that take finished products from the makers and
// machines: each gives a product to the first free holder of its kind, or
// gets rid of it when none is free, and carries its group's kitchen-wide
// operations (set-up, instant cooking, the auto-serve switch and serve pass).
#include <string>
#include <vector>

#include "platform/Ui.h"
#include "platform/World.h"
#include "serving/Holders.h"

class GameManager;
class GolGappyMaker;
class Chatti_Lassi;
class Tandoor;
class HummusMaking;
class SugerCaneMachine;
class CoffeeMachine;
class Juicer_Soda;

// Gives the product to the first holder of the list that is free (and open,
// when asked); false when none takes it.
template <class H>
bool routeFirst(const std::vector<eng::Ref<H>>& holders, eng::Object* product, bool requireUnlocked) {
    if (!product) return true;
    for (const auto& ref : holders) {
        H* h = ref.get();
        if (!h || !h->isFree || (requireUnlocked && h->isLocked)) continue;
        h->place(product);
        return true;
    }
    return false;
}

class IndianDishesHolderManager : public eng::Behaviour<IndianDishesHolderManager> {
public:
    eng::Ref<GameManager> gameManager;
    eng::Ref<GolGappyMaker> golGappyMaker;
    eng::Ref<Tandoor> tandoor;
    eng::Ref<SugerCan_JuiceGlass> sugerCan_JuiceGlass;
    eng::Ref<Chatti_Lassi> chatti_Lassi;
    eng::Ref<Glass_Lassi> glass_Lassi;
    eng::Ref<GolGappy> golGappy_Script;
    eng::Ref<Nan> nan;
    std::vector<eng::Ref<GolGappyHolder>> golGappyHolders;
    std::vector<eng::Ref<GlassHolder_Lassi>> glassHolder_Lassi;
    std::vector<eng::Ref<NanHolder>> nanHolder;
    std::vector<eng::Ref<HummusHolder>> hummusHolder;
    eng::Ref<HummusMaking> hummus;
    std::vector<eng::Ref<GlassHolder_SugerCane>> holder_SugerCanes;
    std::vector<eng::Ref<CoffeeHolder>> holder_Coffee;
    eng::Ref<SugerCaneMachine> sugerCaneMachine;
    eng::Ref<CoffeeMachine> sugerCoffeeMachine;
    eng::Ref<CoffeeCup> coffeeCup;
    eng::Ref<Hummus> hummusInts;
    eng::Ref<eng::Object> golGappy;

    void placeNanOnPlace(eng::Object* nan);
    void placeGolGappyOnPlace(eng::Object* golGappy);
    void placeHummusOnPlace(eng::Object* hummusBowl);
    void sendLassiGlassOnPositions(eng::Object* lassi);
    void sendSugerCaneGlassOnPositions(eng::Object* juiceGlass);
    void sendCoffeePositions(eng::Object* coffee);
    void clickedOnItemForServing(eng::Object* item);
    void activeInstantCooking();
    void autoServePowerUpisActive();
    void serveReadyItems();
    void upgradeItems();

    // A product nothing takes: destroyed, with a line saying who made it.
    static void noTaker(const char* from, eng::Object* product);
};

class DessertHolderManager : public eng::Behaviour<DessertHolderManager> {
public:
    eng::Ref<GameManager> gameManager;
    eng::Ref<eng::Object> trash;   // where a cake with no holder is thrown
    eng::Ref<Cake> cake;
    eng::Ref<Pie> pie;
    std::vector<eng::Ref<CakeHolder>> cakeHolders;
    std::vector<eng::Ref<PieHolder>> pieHolders;

    void placeCakesOnTable(eng::Object* cake);
    void sendPieOnPositions(eng::Object* pie);
    void autoServePowerUpisActive();
    void serveReadyItems();
    void upgradeCakeHolder();
    void doFreeSpaces();
};

class FriesHolderManager : public eng::Behaviour<FriesHolderManager> {
public:
    eng::Ref<GameManager> gameManager;
    std::vector<eng::Ref<FriesHolder>> friesHolders;

    void placeFriessOnTable(eng::Object* fries);
    void upgradeFriesHolder();
};

class Jicer_Soda_Manager : public eng::Behaviour<Jicer_Soda_Manager> {
public:
    eng::Ref<GameManager> gameManager;
    std::vector<eng::Ref<Juicer_Soda>> juicerSoda;
    std::vector<eng::Sprite> upgradeImage;   // the manager's own picture per soda tier
    std::vector<eng::Sprite> headImage;      // the machine head's picture per soda tier
    eng::Ref<eng::Image> head;

    void startPouingOfJuicer();
    void sendSodaGlassOnPositions(eng::Object* juiceGlass);
    // The soda tier: each machine's pictures, the machines it opens, then pouring.
    void upgradeItem();
    // Logs when the top tier would open more machines than the kitchen has.
    void checkMachines() const;
};

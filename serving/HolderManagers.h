#pragma once
// The kitchen managers that take finished products from the makers and
// machines: each gives a product to the first free holder of its kind, or
// destroys it when none is free.
#include <string>
#include <vector>

#include "platform/World.h"

class GameManager;
class GolGappyMaker;
class Chatti_Lassi;
class Tandoor;
class HummusMaking;
class SugerCaneMachine;
class CoffeeMachine;
class Juicer_Soda;

class IndianDishesHolderManager : public eng::Behaviour<IndianDishesHolderManager> {
public:
    eng::Ref<GameManager> gameManager;
    eng::Ref<GolGappyMaker> golGappyMaker;
    eng::Ref<Chatti_Lassi> chatti_Lassi;
    eng::Ref<Tandoor> tandoor;
    eng::Ref<HummusMaking> hummus;
    eng::Ref<SugerCaneMachine> sugerCaneMachine;
    eng::Ref<CoffeeMachine> sugerCoffeeMachine;

    void placeNanOnPlace(eng::Object* nan);
    void placeGolGappyOnPlace(eng::Object* golGappy);
    void placeHummusOnPlace(eng::Object* hummusBowl);
    void sendSugerCaneGlassOnPositions(eng::Object* juiceGlass);
    void sendCoffeePositions(eng::Object* coffee);
    void sendLassiGlassOnPositions(eng::Object* lassi);
    void activeInstantCooking();
    void upgradeItems();

    // A product nothing takes: destroyed, with a line saying who made it.
    static void noTaker(const char* from, eng::Object* product);
};

class DessertHolderManager : public eng::Behaviour<DessertHolderManager> {
public:
    eng::Ref<GameManager> gameManager;
    void placeCakesOnTable(eng::Object* cake);
    void sendPieOnPositions(eng::Object* pie);
};

class Jicer_Soda_Manager : public eng::Behaviour<Jicer_Soda_Manager> {
public:
    eng::Ref<GameManager> gameManager;
    std::vector<eng::Ref<Juicer_Soda>> juicerSoda;

    void startPouingOfJuicer();
    void sendSodaGlassOnPositions(eng::Object* juiceGlass);
    // Each machine's tier, then pouring.
    void upgradeItem();
};

#pragma once
// The kitchen's router between tapped raw items and stoves: one list per stove
// kind, each clone to the first free, unlocked stove of its kind in list
// order, or destroyed; the stove power-ups; the unlock refresh; burnt reports.
#include <vector>

#include "platform/World.h"
#include "stations/Stove.h"

class GameManager;

class StoveManager : public eng::Behaviour<StoveManager> {
public:
    // Lists of the kinds still to come hold plain stoves until their classes exist.
    template <class T> using List = std::vector<eng::Ref<T>>;

    eng::Ref<GameManager> gameManager;
    List<EggStove> eggStove;
    List<PattyStove> pattyStove;
    List<Stove> cakeStoves;
    List<Stove> panCakeStoves;
    List<FishStove> fishStove;
    List<Stove> shashlikStove;
    List<Stove> chinies_Rice_Stove;
    List<Stove> bhajiStoves;
    List<Stove> pooriStoves;
    List<Stove> dosaStoves;
    List<Stove> prathaStoves;
    List<Stove> kababStoves;
    List<Stove> jalaibiStoves;
    List<Stove> shawarmaStoves;
    List<Stove> shawarmaMachineStoves;
    List<Stove> riceCookerStove;
    List<Stove> mandiMeatStove;

    void placeItemOnStove(eng::Object* item);
    void saveBurntPowerUp();
    void activeInstantCooking();
    void upgradeStoves();
    void itemIsBurnt(int number);
    void doFreeStoves();

    // The list that serves an item, by the item's class (none for other objects).
    enum class Kind {
        egg, patty, cake, panCake, fish, shashlik, chiniesRice, bhaji, poori, dosa,
        pratha, kabab, jalaibi, shawarma, shawarmaMachine, riceCooker, mandiMeat, none
    };
    static Kind kindOfItem(const eng::Object& item);
    // Every stove of one list, in list order.
    std::vector<Stove*> stovesOf(Kind kind) const;
};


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
    template <class T> using List = std::vector<eng::Ref<T>>;

    eng::Ref<GameManager> gameManager;
    List<EggStove> eggStove;
    List<PattyStove> pattyStove;
    List<CakeStove> cakeStoves;
    List<PanCakeStove> panCakeStoves;
    List<FishStove> fishStove;
    List<ShashlikStove> shashlikStove;
    List<Chinies_Rice_Stove> chinies_Rice_Stove;
    List<BhajiStove> bhajiStoves;
    List<PooriStove> pooriStoves;
    List<DosaStove> dosaStoves;
    List<PrathaStove> prathaStoves;
    List<KababStove> kababStoves;
    List<JalaibiStove> jalaibiStoves;
    List<ShawarmaStove> shawarmaStoves;
    List<ShawarmaMachineStove> shawarmaMachineStoves;
    List<RiceCookerStove> riceCookerStove;
    List<MandiMeatStove> mandiMeatStove;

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

private:
    // Turns a rice cooker's lid back half a second after it tilted.
    eng::Routine resetCover(eng::Ref<eng::Object> obj);
};


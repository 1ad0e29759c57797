#pragma once
// Routes what the player taps to the kitchen's plates: each item goes to the
// first plate of its dish, in scene order, that takes it. An add-on or bun
// nobody takes is destroyed; a cooked item nobody takes stays on its stove.
// Also fans the set-up, the auto-serve power-up and the serve pass out to
// every plate, and books thrown-away dishes.
#include <vector>

#include "kitchen/GameManager.h"
#include "platform/World.h"
#include "serving/CakePlate.h"
#include "serving/DishPlates.h"
#include "serving/EggPlate.h"
#include "serving/FishPlate.h"
#include "serving/PanCakePlate.h"
#include "serving/PattyPlate.h"
#include "serving/TwoItemPlates.h"

class Plate;
class PattyPlate;
class EggPlate;
class PanCakePlate;
class FishPlate;
class CakePlate;
class ShashlikPlate;
class ChiniesRicePlate;
class DosaPlate;
class JalaibiPlate;
class PooriPlate;
class PrathaPlate;
class ShawarmaPlate;
class MandiPlate;
class OnionPlate;
class SheeraPlate;
class FriesPlate;


class PlateManager : public eng::Behaviour<PlateManager> {
public:
    eng::Ref<GameManager> gameManager;
    std::vector<eng::Ref<PattyPlate>> pattyPlates;
    std::vector<eng::Ref<CakePlate>> cakePlates;
    std::vector<eng::Ref<EggPlate>> eggPlates;
    std::vector<eng::Ref<PanCakePlate>> panCakePlates;
    std::vector<eng::Ref<FishPlate>> fishPlates;
    std::vector<eng::Ref<ShashlikPlate>> shashlikPlates;
    std::vector<eng::Ref<ChiniesRicePlate>> chiniesRicePlates;
    std::vector<eng::Ref<DosaPlate>> dosaPlates;
    std::vector<eng::Ref<PooriPlate>> pooriPlates;
    std::vector<eng::Ref<OnionPlate>> onionPlates;
    std::vector<eng::Ref<SheeraPlate>> sheeraPlates;
    std::vector<eng::Ref<JalaibiPlate>> jalaibiPlates;
    std::vector<eng::Ref<PrathaPlate>> prathaPlates;
    std::vector<eng::Ref<ShawarmaPlate>> shawarmaPlates;
    std::vector<eng::Ref<MandiPlate>> mandiPlates;
    std::vector<eng::Ref<FriesPlate>> friesPlates;

    void placeCookingItemInPlate(eng::Object* item);
    void adAdOn(eng::Object* adOn);
    void adAdOn3(eng::Object* adOn);
    void placePattyBun(eng::Object* buns);
    void placeSausageBun(eng::Object* buns);
    // The carriers' taps: true when a dish plate took the item.
    bool clickedOnOnion(eng::Object* item);
    bool clickedOnFries(eng::Object* item);
    bool placeJalaibiInPlate(eng::Object* item);
    void clickedOnPlate(Plate* plateClicked);
    void itemIsInBin(int number);
    void checkForBunusLevelFail();
    void autoServePowerUpisActive();
    void serveReadyItems();
    void upgradePlates();
    void changePLateImage();

    // Every dish plate the fan-outs reach, in kind order (switch, serve, unlock).
    std::vector<Plate*> autoServePlates() const;
    std::vector<Plate*> serveReadyPlates() const;
    std::vector<Plate*> upgradablePlates() const;

    // A tutorial step sent by a route: on one level only (level > 0) or always (0).
    struct Step {
        const char* id = nullptr;
        int level = 0;
        bool afterPlacement = false;
    };
    void sendStep(const Step& step) const;
};

#pragma once
// Products that leave their maker or machine ready to serve, and the counter
// spots they wait on until a tap or the auto-serve power-up hands them to a
// customer: naan, gol gappa, hummus, pie, cake, fries, and the coffee-cup,
// sugar-cane, lassi and soda glasses.
//
// Every product kind runs one `HolderItem` driven by a `HolderItemRow`, and
// every holder kind one `Holder` driven by a `HolderRow`; the named classes
// are thin, because the managers and the machines tell kinds apart by type.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Ui.h"
#include "platform/World.h"
#include "serving/OrderServingScript.h"

class GameManager;
class ItemsEconomy;
class ProductsGame;
class IndianDishesHolderManager;
class DessertHolderManager;
class FriesHolderManager;
class GlassHolderManager;
class DrinkMachine;
class TapMaker;
class Holder;

// How a product's tier is read.
enum class HolderTier {
    ByKey,            // key + "2", else key + "1", else 0
    ByHummusCounter,  // the stored "hummasUpdateCounter" when 1 or 2, else 0
    ByFriesPackets,   // each fries packet key by itself, the last bought winning
};

// Where a tapped or auto-served product is handed.
enum class HolderRoute {
    Controller,     // GameManager.clickedOnItemForServing
    IndianDishes,   // IndianDishesHolderManager.clickedOnItemForServing
    Customers,      // the controller's CustomerManager.clickedOnItem
};

struct HolderItemRow {
    const char* className = "";
    const std::string* tierKey = nullptr;
    HolderTier tier = HolderTier::ByKey;
    bool nativeSize = false;                              // glasses take their picture's own size
    std::string (ProductsGame::*tapId)() const = nullptr; // null: a tap keeps the configured ID
    std::string (ProductsGame::*autoId)() const = nullptr;
    int32_t (ItemsEconomy::*price)() const = nullptr;
    HolderRoute route = HolderRoute::Controller;
    const std::string* tutorialFlag = nullptr;            // a tap ends the tutorial when it reads 1
    bool tapIgnoresClickable = false;                     // lassi and fries
    bool autoServeNeedsUnsent = false;                    // lassi
    bool restartsMachine = false;                         // the glasses
    bool clearsSentOnServe = false;                       // lassi and soda
    bool alwaysDestroyed = false;                         // fries
};

class HolderItem : public eng::Behaviour<HolderItem, OrderServingScript> {
public:
    explicit HolderItem(const HolderItemRow& row) : row_(&row) {}
    const HolderItemRow& row() const { return *row_; }

    eng::Ref<GameManager> gameManager;
    eng::Ref<IndianDishesHolderManager> indianDishesHolderManager;   // route of the coffee cup, lassi, sugar cane
    eng::Ref<Holder> holder;          // the holder it sits on; empty on the template and before placement
    eng::Ref<TapMaker> maker;         // the maker of a food product (not read after making)
    eng::Ref<DrinkMachine> machine;   // the machine a served glass restarts
    // The picture per tier (`upgradedImage` of the food, `upgradeImage` of the glasses).
    std::vector<eng::Sprite> upgradedImage;
    int32_t priceOfItem = 0;
    int32_t unlockNumber = 0;

    void onTap() override;
    // Offers the product when it sits on a holder and auto-serve is on.
    void serveAuto();
    void onServingAction() override;
    // Sets the picture by the stored tier.
    virtual void upgradeItem();
    void deleteObject();
    // The tier the row reads now.
    int tier() const;

protected:
    // Sets the own picture from a list, sized to it for glasses; short lists are logged.
    void showPicture(const std::vector<eng::Sprite>& list, int i, eng::Image* img) const;

private:
    void handOver(bool fromTap);
    const HolderItemRow* row_;
};

template <class D>
class HolderItemKind : public eng::Behaviour<D, HolderItem> {
public:
    HolderItemKind() : eng::Behaviour<D, HolderItem>(D::row()) {}
};

class Nan : public HolderItemKind<Nan> {
public:
    static const HolderItemRow& row();
    void serveNanAuto() { serveAuto(); }
};
class GolGappy : public HolderItemKind<GolGappy> {
public:
    static const HolderItemRow& row();
    void serveGolGappyAuto() { serveAuto(); }
};
class Hummus : public HolderItemKind<Hummus> {
public:
    static const HolderItemRow& row();
    void serveHummusAuto() { serveAuto(); }
};
class Pie : public HolderItemKind<Pie> {
public:
    static const HolderItemRow& row();
    void serveAutoPie() { serveAuto(); }
};
class Cake : public HolderItemKind<Cake> {
public:
    static const HolderItemRow& row();
    void serveCake() { serveAuto(); }
};

class Fries : public HolderItemKind<Fries> {
public:
    static const HolderItemRow& row();
    // Each bought packet sets its picture and the fries' price (8, 10, 12).
    void upgradeItem() override;
    // A portion's start: the served-price packet makes the fries 15.
    void start() override;
};

// The glasses: `upgradeImage` is the picture per tier.
template <class D>
class HolderGlassKind : public HolderItemKind<D> {
public:
    std::vector<eng::Sprite>& upgradeImage() { return this->upgradedImage; }
    void serveDrinkAuto() { this->serveAuto(); }
    void serveJuiceAuto() { this->serveAuto(); }
};

class SugerCan_JuiceGlass : public HolderGlassKind<SugerCan_JuiceGlass> { public: static const HolderItemRow& row(); };
class CoffeeCup : public HolderGlassKind<CoffeeCup> { public: static const HolderItemRow& row(); };
class Glass_Lassi : public HolderGlassKind<Glass_Lassi> { public: static const HolderItemRow& row(); };

class Glass_Soda : public HolderGlassKind<Glass_Soda> {
public:
    static const HolderItemRow& row();
    std::vector<eng::Sprite> fillImages;          // the drink level's picture per tier
    std::vector<eng::Sprite> upgradeTableImage;   // the poured glass standing on a holder, per tier
    eng::Sprite tableImage;
    void upgradeItem() override;
};

// ---------------------------------------------------------------- holders

// How a product arrives on its holder.
enum class Placement {
    Food,         // scale to `scaleOfItem`, two-leg flight, parented and offered at the end
    FoodScale1,   // the same, then local scale 1
    Glass,        // scale to 1, parented at once, offered at the first waypoint
    Fries,        // like food, but the holder keeps no reference and never offers
};

struct HolderRow {
    const char* className = "";
    const std::string* unlockKey = nullptr;   // prefix + `unlockedNumber`
    const char* unlockInfix = "";             // joined between the prefix and the number
    const std::string* unlockOuter = nullptr; // joined before the prefix (the cake's serving-price key)
    Placement placement = Placement::Food;
    const char* step = "";                    // tutorial step sent on placement
    bool unlockOpensLockOnly = false;         // fries: the unlock leaves `isFree` alone
};

class Holder : public eng::Behaviour<Holder> {
public:
    explicit Holder(const HolderRow& row) : row_(&row) {}
    const HolderRow& row() const { return *row_; }

    eng::Ref<IndianDishesHolderManager> indianDishesHolderManager;
    eng::Ref<DessertHolderManager> dessertHolderManager;
    eng::Ref<GlassHolderManager> glassHolderManager;
    eng::Ref<FriesHolderManager> friesHolderManager;
    eng::Ref<eng::Object> movePosition;   // first waypoint of the arrival flight
    eng::Ref<eng::Object> onPlace;        // the product here (`nanOnPlace`, `glassOnPlace`...)
    bool isFree = true;
    bool isLocked = false;
    int32_t unlockedNumber = 0;
    float scaleOfItem = 1;
    float timeToReach = 0.3f;

    // Takes a product its manager chose for this free holder.
    void place(eng::Object* item);
    // The product here, if any, offers itself under auto-serve.
    void serveItemAuto();
    void autoServePowerUpisActive();
    // Opens the holder when its unlock key is stored.
    void upgradeItem();
    // Frees the holder and destroys what it holds.
    void doFreeSpaces();
    // The key that opens this holder.
    std::string unlockKeyName() const;
    HolderItem* item() const;

private:
    void placeFood(eng::Object* item);
    void placeGlass(eng::Object* item);
    void placeFries(eng::Object* item);
    const HolderRow* row_;
};

template <class D>
class HolderKind : public eng::Behaviour<D, Holder> {
public:
    HolderKind() : eng::Behaviour<D, Holder>(D::row()) {}
};

class NanHolder : public HolderKind<NanHolder> {
public:
    static const HolderRow& row();
    void placeNanOnPosition(eng::Object* item) { place(item); }
};
class PieHolder : public HolderKind<PieHolder> {
public:
    static const HolderRow& row();
    void placePieOnPosition(eng::Object* item) { place(item); }
    void servePieAuto() { serveItemAuto(); }
};
class CakeHolder : public HolderKind<CakeHolder> {
public:
    static const HolderRow& row();
    void placeCakeOnPosition(eng::Object* item) { place(item); }
    void serveCakeAuto() { serveItemAuto(); }
};
class CoffeeHolder : public HolderKind<CoffeeHolder> {
public:
    static const HolderRow& row();
    void placeGlassiOnPosition(eng::Object* item) { place(item); }
};
class GolGappyHolder : public HolderKind<GolGappyHolder> {
public:
    static const HolderRow& row();
    void placeGolGappyOnPosition(eng::Object* item) { place(item); }
};
class HummusHolder : public HolderKind<HummusHolder> {
public:
    static const HolderRow& row();
    void placeHummusOnPosition(eng::Object* item) { place(item); }
};
class FriesHolder : public HolderKind<FriesHolder> {
public:
    static const HolderRow& row();
    void placeFriesOnPosition(eng::Object* item) { place(item); }
};
class GlassHolder_Soda : public HolderKind<GlassHolder_Soda> {
public:
    static const HolderRow& row();
    void placeGlassOnPosition(eng::Object* item) { place(item); }
    void serveReadyItems() { serveItemAuto(); }
};
class GlassHolder_Lassi : public HolderKind<GlassHolder_Lassi> {
public:
    static const HolderRow& row();
    void placeLassiOnPosition(eng::Object* item) { place(item); }
};
class GlassHolder_SugerCane : public HolderKind<GlassHolder_SugerCane> {
public:
    static const HolderRow& row();
    void placeGlassiOnPosition(eng::Object* item) { place(item); }
};

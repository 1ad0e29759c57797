#pragma once
// Glasses, cups and waffles that stand in their place on the counter and are
// filled there by a jug, pot or machine: the juice glass, the breakfast juice
// and coffee glasses, the tea cup, the coffee glass and the waffle. The first
// child's fill amount is the drink level. A served glass resets at home and
// asks its manager for the next pour.
//
// The six kinds run one `PouredGlass` driven by a `PouredGlassRow`; the named
// classes are thin, because the managers and pourers tell kinds apart by type.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Ui.h"
#include "platform/World.h"
#include "serving/OrderServingScript.h"

class GameManager;
class GlassManager;
class ItemsEconomy;
class ProductsGame;

// Which row of the jug cycle a glass belongs to.
enum class GlassRow { Juice, BreakfastJuice, BreakfastCoffee, Tea, Coffee, Wafle };

struct PouredGlassRow {
    const char* className = "";
    GlassRow glassRow = GlassRow::Juice;
    const std::string* tierKey = nullptr;     // + "2"/"1" the tier; + `unlockedNumber` opens the glass
    const std::string* tierOuter = nullptr;   // joined before the key (the juice serving-price card's)
    std::string (ProductsGame::*orderId)() const = nullptr;
    int32_t (ItemsEconomy::*price)() const = nullptr;
    bool toController = false;                // hands itself to GameManager, not to its manager
    const std::string* tutorialFlag = nullptr;
};

class PouredGlass : public eng::Behaviour<PouredGlass, OrderServingScript> {
public:
    explicit PouredGlass(const PouredGlassRow& row) : row_(&row) {}
    const PouredGlassRow& row() const { return *row_; }

    eng::Ref<GlassManager> glassHolderManager;   // the manager of its row
    eng::Ref<GameManager> gameManager;           // the controller of the coffee glass and the waffle
    eng::Ref<eng::Object> positionOfJug;         // where a moving jug stands to pour into it
    eng::Ref<eng::Object> glassPosition;         // its home
    eng::Ref<eng::Component> juicer;             // its pourer
    std::vector<eng::Sprite> upgradeImage;       // own picture per tier
    std::vector<eng::Sprite> fillImages;         // the drink level's picture per tier
    int32_t unlockedNumber = 0;
    int32_t priceOfItem = 0;
    bool isFilled = false;
    bool isLocked = false;

    void onTap() override;
    // Tier pictures; opens the glass when its key is stored; an open glass asks for a pour.
    virtual void upgradeItem();
    // Writes the order ID; a filled glass under auto-serve is offered at once.
    void serveDrinkAuto();
    void onServingAction() override;
    int tier() const;
    std::string unlockKeyName() const;
    // The drink level (the first child's image).
    eng::Image* level() const;
    GameManager* controller() const;

protected:
    // The serve, with its ID and price, once the glass is filled.
    void handOver();
    // The reset's own start (the coffee glass's and the waffle's tutorial calls).
    virtual void beforeReset() {}
    // After the reset: the row's next cycle step (the waffle shows its raw picture).
    virtual void afterReset();

private:
    const PouredGlassRow* row_;
};

template <class D>
class PouredGlassKind : public eng::Behaviour<D, PouredGlass> {
public:
    PouredGlassKind() : eng::Behaviour<D, PouredGlass>(D::row()) {}
};

class Glass : public PouredGlassKind<Glass> { public: static const PouredGlassRow& row(); };
class CoffeeGlass : public PouredGlassKind<CoffeeGlass> {
public:
    static const PouredGlassRow& row();
    void onTap() override;
};
class TeaCup : public PouredGlassKind<TeaCup> {
public:
    static const PouredGlassRow& row();
    eng::Ref<eng::Object>& positionOfCup() { return positionOfJug; }
    eng::Ref<eng::Object>& cupPosition() { return glassPosition; }
};
class JuiceGlass : public PouredGlassKind<JuiceGlass> {
public:
    static const PouredGlassRow& row();
    // Every tap, served or not, sends the breakfast coffee hint 3.5 s later.
    void onTap() override;
};
class Coffee : public PouredGlassKind<Coffee> {
public:
    static const PouredGlassRow& row();
protected:
    void beforeReset() override;
};
class Wafle : public PouredGlassKind<Wafle> {
public:
    static const PouredGlassRow& row();
    eng::Sprite WafleKAchaImage;   // the raw waffle
    // Cooks an empty waffle under its machine's lid, or serves a cooked one.
    void onTap() override;
protected:
    void beforeReset() override;
    void afterReset() override;
};

#pragma once
// Glasses and other items that stand in their place and are filled there by
// a jug or machine: the waffle a waffle machine bakes and the coffee glass
// the coffee jug fills. The first child's picture is the filling.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Ui.h"
#include "platform/World.h"
#include "serving/OrderServingScript.h"

class GameManager;

struct PouredGlassRow {
    const char* className = "";
    const std::string* tierKey = nullptr;   // + "2"/"1" for the picture; + `unlockedNumber` opens it
    std::string (*orderId)() = nullptr;
    int32_t (*price)() = nullptr;
    bool asksForFillAtRefresh = false;      // the refresh ends by asking its jug for a fill
};

class PouredGlass : public eng::Behaviour<PouredGlass, OrderServingScript> {
public:
    explicit PouredGlass(const PouredGlassRow& row) : row_(&row) {}
    const PouredGlassRow& row() const { return *row_; }

    eng::Ref<GameManager> gameManager;
    bool isFilled = false;
    bool isLocked = false;
    int32_t unlockedNumber = 0;
    std::vector<eng::Sprite> upgradeImage;   // own picture per tier
    std::vector<eng::Sprite> fillImages;     // the filling's picture

    // Tier pictures; opens the glass when its unlock key is stored.
    virtual void upgradeItem();
    // Writes the order ID; a filled glass under auto-serve is offered at once.
    virtual void serveDrinkAuto();

protected:
    GameManager* controller() const;

private:
    const PouredGlassRow* row_;
};

const PouredGlassRow& wafleRow();
const PouredGlassRow& coffeeRow();

class Wafle : public eng::Behaviour<Wafle, PouredGlass> {
public:
    Wafle() : Behaviour(wafleRow()) {}
};

class Coffee : public eng::Behaviour<Coffee, PouredGlass> {
public:
    Coffee() : Behaviour(coffeeRow()) {}
};

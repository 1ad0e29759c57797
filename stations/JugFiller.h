#pragma once
// Jug fillers: the waffle machine bakes one given waffle and the coffee jug
// fills one given coffee glass when the kitchen controller asks, then report
// back to it. `JugFiller` runs the fill once for both from a row of
// `JugFillerRow`; the kinds differ in how the item fills and what they report.
#include <functional>
#include <string>
#include <vector>

#include "platform/Ui.h"
#include "platform/World.h"

class GameManager;
class PouredGlass;

struct JugFillerRow {
    const char* kindName = "";
    const std::string* tierKey = nullptr;   // + "2" / "1"
    int (*timer)() = nullptr;               // the fill time in whole seconds
    void (*sound)() = nullptr;
};

class JugFiller : public eng::Component {
public:
    explicit JugFiller(const JugFillerRow& row) : row_(&row) {}
    const JugFillerRow& row() const { return *row_; }

    eng::Ref<GameManager> gameManager;
    eng::Ref<eng::Object> glass;            // the item this jug's upgrade and auto-serve act on
    eng::Ref<eng::Object> originalJuicer;   // the jug (or lid) scaled and turned back during a fill
    eng::Ref<eng::Object> timer;            // the ring; its first child's fill runs 0 to 1
    eng::Ref<eng::Object> poringImages;
    std::vector<eng::Sprite> spriteOfPouring;
    std::vector<eng::Sprite> upgradeImage;
    bool isWorking = false;

    void jugFillGlass(eng::Object* item);
    void upgradeItem();
    // Stops the jug's tweens; a fill under way is left to finish and report.
    void placeJugOnOriginalPlace();
    void serveDrinkAuto();

protected:
    // The item's own fill, over the fill time; `done` runs when it ends.
    virtual void fillItem(eng::Object* item, int seconds, std::function<void()> done) = 0;
    // The turn back has ended: the look of a finished item and the report.
    virtual void reportFilled(eng::Object* item) = 0;

private:
    void pour(eng::Ref<eng::Object> item);
    const JugFillerRow* row_;
};

const JugFillerRow& wafleJuicerRow();
const JugFillerRow& coffeeJuicerRow();

class WafleJuicer : public eng::Behaviour<WafleJuicer, JugFiller> {
public:
    WafleJuicer() : Behaviour(wafleJuicerRow()) {}
    eng::Sprite CloseWafleImage;   // the closed iron a tapped waffle shows on the machine's parent
protected:
    void fillItem(eng::Object* item, int seconds, std::function<void()> done) override;
    void reportFilled(eng::Object* item) override;
};

class CoffeeJuicer : public eng::Behaviour<CoffeeJuicer, JugFiller> {
public:
    CoffeeJuicer() : Behaviour(coffeeJuicerRow()) {}
protected:
    void fillItem(eng::Object* item, int seconds, std::function<void()> done) override;
    void reportFilled(eng::Object* item) override;
};

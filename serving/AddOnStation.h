#pragma once
// What the add-on, sauce and sweet stations share. A station is a tappable
// object in the kitchen; a tap makes a clone of it that looks like the add-on
// on a plate, carries the add-on's name and price and goes to the plate
// router, which puts it on the first plate that takes it or destroys it.
//
// The three families (Vegitables, Sauce, Sweets) differ only in their field
// names and where their clones go; the members differ only in their row:
// stored tier keys and price. Both are told once here.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/ItemsEconomy.h"
#include "foundation/TappingItems.h"
#include "platform/Ui.h"
#include "platform/World.h"

// One station member.
struct AddOnRow {
    const char* member = "";                       // class name, for log lines
    const std::string* addOnKey = nullptr;         // + "1" / "2": the add-on's own tier
    const std::string* dishKey = nullptr;          // + "1" / "2": the dish tier; none: third plate list
    int32_t (ItemsEconomy::*price)() const = nullptr;
    bool timed = false;                            // a cutting or mixing run comes before the clone
};

class AddOnStation : public TappingItems {
public:
    // Set by the instant-cook power-up on the timed members; lasts the level.
    bool isInstantCookOn = false;

    void onTap() override { clickOnItem(); }

    // Shown once unlocked; the unlock effect plays once per game.
    virtual void DoActiveItems();
    // Kitchen set-up: visibility, then plate sprite, station look and price by tier.
    virtual void upgradeItem();
    // Called on every clone before it is handed on; no member fills it.
    virtual void setPrice(eng::Object* /*clone*/) {}
    virtual void activeInstantCooking();
    virtual void disableTouch() { isClickable = false; }
    virtual void enableTouch() { isClickable = true; }
    // The tap: a clone for the plates, through the family's manager.
    virtual void clickOnItem();
    // The same clone without the clickable test, straight to the controller.
    virtual void autoServe();

    virtual const AddOnRow& row() const;

protected:
    // The family's fields seen by the shared steps.
    struct Look {
        eng::Sprite* plateImage = nullptr;                        // what every clone shows
        const std::vector<eng::Sprite>* byDishTier[3] = {};       // plate sprites by add-on tier, per dish tier
        const std::vector<eng::Sprite>* raw = nullptr;            // the station's own look by add-on tier
        eng::Ref<eng::Object>* cloneObject = nullptr;             // the last clone made
    };
    virtual Look look() = 0;
    // Gives the clone to the family's manager forwarder, or straight to the
    // controller's; a clone nobody can route is destroyed.
    virtual void handOver(eng::Object* clone, bool throughManager) = 0;

    // The add-on tier from the member's key.
    int32_t addOnTier() const;
    // A tap hides the tutorial prompt before anything else.
    static void hidePrompt();
    // A copy of the station for a plate, showing `shows` (the plate sprite by default).
    eng::Object* makeClone(const eng::Sprite* shows = nullptr);
};

// The managers' sweeps over their family's live stations.
template <class S>
void forEachStation(const std::vector<eng::Ref<S>>& stations, void (AddOnStation::*op)()) {
    for (auto& s : stations)
        if (s) (s.get()->*op)();
}

// Every station of member kind M adds its add-on by itself.
template <class M, class S>
void autoServeEach(const std::vector<eng::Ref<S>>& stations) {
    for (auto& s : stations)
        if (s && s->gameObject()->template has<M>()) s->autoServe();
}

// A named member: its row and nothing else.
template <class D, class Family, const AddOnRow* Row>
class AddOnMember : public eng::Behaviour<D, Family> {
public:
    const AddOnRow& row() const override { return *Row; }
};

// The 31 member rows.
namespace AddOnRows {
// Vegitables
extern const AddOnRow AdOn1, AdOn2, AdOn1_1, AdOn4_1, AdOn1_2, AdOn4_2, AdOn2_3, AdOn2_4, AdOn4_5;
extern const AddOnRow CreamRedAdOn, CreamYellowAdOn, CreamPurpleAdOn, StrawbrryAdOn, ChocolateAdOn,
    PurpleBerryAdOn, BreadAdOn, ButterAdOn;
// Sauce
extern const AddOnRow AdOn3, AdOn4, AdOn2_1, AdOn3_1, AdOn2_2, AdOn3_2, AdOn4_3, AdOn4_4, ChickenAdOn, PanCakeAdOn;
// Sweets
extern const AddOnRow AdOn1_3, AdOn3_3, AdOn1_4, AdOn3_4;
} // namespace AddOnRows

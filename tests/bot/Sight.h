#pragma once
// What the player bot sees of a kitchen: the waiting customers' orders, the
// things on the counter it can tap, the stations and what lies on them, the
// dishes, glasses and holders it can hand over, the tutorial's hand and the
// dialogues. Only what the screen shows: objects that are shown, their
// pictures and fills, the ingredient a counter thing stands for (as the player
// knows the tomato by its picture) and the order IDs in the bubbles.
//
// Each kind of kitchen object is read by one row of the kind table
// (`kindReaders`, Sight.cpp); teaching the bot a new station or holder is a
// new row there, see tests/bot/README.md.
#include <string>
#include <vector>

#include "platform/World.h"

namespace bot {

// One open order bubble of a waiting customer.
struct SeenOrder {
    std::string id;         // the order ID the bubble shows
    float patience = 1;     // the customer's patience bar, 1 full .. 0 empty
    int seat = 0;           // seating order, earlier first
    eng::Object* customer = nullptr;
};

// A thing on the counter whose tap gives one ingredient.
struct SeenSource {
    eng::Object* object = nullptr;
    std::string gives;       // the ingredient it stands for
    bool viaStation = false; // goes to a station first (a raw item), else straight to a dish
};

enum class Progress { Empty, Working, Ready, Spoilt };

// A place that turns what was tapped into something ready: a stove, a maker.
struct SeenStation {
    eng::Object* object = nullptr;
    std::string holds;         // the ingredient on it, "" when empty
    eng::Object* item = nullptr;   // what to tap to take it off (or to bin it when spoilt)
    Progress progress = Progress::Empty;
    bool locked = false;
    bool burnSoon = false;     // ready, and its burn has begun
};

// Something a customer can be handed: a dish plate, a glass, a holder's item.
struct SeenServable;
using TakesRule = bool (*)(const SeenServable& s, const std::string& ingredient, bool fromStation);

struct SeenServable {
    eng::Object* object = nullptr;
    std::string base;                 // the dish holder's own name (a plate's), "" for fixed-ID things
    std::vector<std::string> holds;   // what lies on it, in order
    std::string shows;                // the order ID a fixed-ID thing shows when ready, else ""
    bool hasMain = false;             // a plate: its main item lies on it
    bool busy = false;                // flying to a customer or the bin, or locked
    bool locked = false;              // waits for its unlock (its lock shows)
    TakesRule takes = nullptr;        // where a tapped ingredient lands (the router as a player learns it)
};

enum class Screen { Playing, Offer, Rate, Won, Lost };

struct Sight {
    std::vector<SeenOrder> orders;
    std::vector<SeenSource> sources;
    std::vector<SeenStation> stations;
    std::vector<SeenServable> servables;   // in kitchen order (the router's first is the first here)
    eng::Object* hand = nullptr;           // the tutorial's pointing hand, when shown
    Screen screen = Screen::Playing;
    eng::Object* answer = nullptr;         // the button a dialogue is answered with
    int sideTarget = 0;                    // the forbidden event the target bar shows (1 burn, 2 bin, 3 angry)
    int task = 0;                          // the target bar's icon: 0 coins, 1 dishes, 2 happy customers
};

// One kind of kitchen object: recognises it and adds what it shows to the sight.
struct KindReader {
    const char* kind;
    bool (*read)(eng::Object& o, Sight& sight);   // true when o is of this kind
};
const std::vector<KindReader>& kindReaders();

// Looks at the whole screen once.
Sight look();

// The dish plates' rule: a cooked item lands on an empty plate whose dishes
// use it, an add-on on a plate with its main item that lacks it.
bool plateTakes(const SeenServable& p, const std::string& ingredient, bool fromStation);

// The order ID of a product handed over on its own (a naan, a pie, a lassi
// glass...), "" for anything else.
std::string productId(const eng::Object* o);

// Every name the dishes held by a holder of this name are made of (from the
// order catalogue, as the bubbles show them).
const std::vector<std::string>& familyOf(const std::string& base);

} // namespace bot

#pragma once
// The jugs, pots and machines that pour into the fixed glasses: the juice
// machine, the breakfast juice and coffee jugs and the tea pot. A pour runs a
// lead-in, the stream and the timer ring, fills the glass over the machine's
// time, turns the jug upright and reports to the kitchen controller.
//
// The four run one `Pourer` driven by a `PourerRow`; the named classes are thin.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Ui.h"
#include "platform/World.h"

class GameManager;
class ItemsEconomy;
class PouredGlass;

enum class PourLeadIn {
    None,       // pours at once
    Scale,      // two scale tweens of the picture, 0.1 s and 0.3 s
    MoveTilt,   // moves 0.3 s to the glass's jug place, then tilts over 0.1 s
};

struct PourerRow {
    const char* className = "";
    bool busyGuard = false;                   // ignores requests while it pours
    bool setsBusy = true;                     // the juice machine never does
    PourLeadIn leadIn = PourLeadIn::None;
    float tilt = 0;                           // degrees of the pour
    bool teaSound = false;                    // the tea-pouring clip, else the pouring one
    int32_t (ItemsEconomy::*timer)() const = nullptr;
    eng::Vec3 ringFirst{1.7f, 1.7f, 1.7f}, ringSecond{1.5f, 1.5f, 1.5f};   // 0.2 s each
    eng::Vec3 ringEnd{0.7f, 0.7f, 0.7f};
    double ringEndTime = 0.1;
    void (GameManager::*report)() = nullptr;
    bool movesHome = false;                   // going home moves it to `positions[1]`
    const std::string* tierKey = nullptr;     // its refresh's tier key
    const char* pourLine = "";                // the debug line a pour writes
};

class Pourer : public eng::Behaviour<Pourer> {
public:
    explicit Pourer(const PourerRow& row) : row_(&row) {}
    const PourerRow& row() const { return *row_; }

    eng::Ref<GameManager> gameManager;
    std::vector<eng::Ref<eng::Object>> positions;   // element 1 is the rest place
    eng::Ref<eng::Object> glass;                    // the first glass or cup, refreshed with the pourer
    eng::Ref<eng::Object> glass2, glass3;           // the juice machine's other glasses
    eng::Ref<eng::Object> originalJuicer;           // the picture that moves and tilts
    eng::Ref<eng::Object> timer;                    // the ring; its first child's fill runs 0 to 1
    eng::Ref<eng::Object> poringImages;             // the stream
    std::vector<eng::Ref<eng::Object>> streams;     // the juice machine's stream per glass
    std::vector<eng::Sprite> spriteOfPouring;       // stream picture per tier
    std::vector<eng::Sprite> upgradeImage;          // picture per tier
    bool isWorking = false;

    // Pours into one glass unless the row's guard refuses.
    void pourInto(eng::Object* glassObj);
    // Nothing left to pour: stops its tweens (and goes to its rest place).
    void goHome();
    // Pictures by tier, then the first glass's refresh.
    void upgradeItem();

private:
    void startStream(eng::Ref<eng::Object> glassObj);
    eng::Object* streamFor(const eng::Object* glassObj) const;
    const PourerRow* row_;
};

template <class D>
class PourerKind : public eng::Behaviour<D, Pourer> {
public:
    PourerKind() : eng::Behaviour<D, Pourer>(D::row()) {}
};

class TeaMaker : public PourerKind<TeaMaker> {
public:
    static const PourerRow& row();
    void FillTeaCup(eng::Object* cup) { pourInto(cup); }
    void placemakerOnOriginalPlace() { goHome(); }
    eng::Ref<eng::Object>& cup() { return glass; }
    eng::Ref<eng::Object>& originalmaker() { return originalJuicer; }
};
class BreakFastCoffee : public PourerKind<BreakFastCoffee> {
public:
    static const PourerRow& row();
    void jugCoffeeFillGlass(eng::Object* g) { pourInto(g); }
    void placeJugOnOriginalPlace() { goHome(); }
};
class BreakFastJuicer : public PourerKind<BreakFastJuicer> {
public:
    static const PourerRow& row();
    void breakFastCoffeeJugFillGlass(eng::Object* g) { pourInto(g); }
    void placeJugOnOriginalPlace() { goHome(); }
};
class Juicer : public PourerKind<Juicer> {
public:
    static const PourerRow& row();
    void jugFillGlass(eng::Object* g) { pourInto(g); }
    void placeJugOnOriginalPlace() { goHome(); }
};

#pragma once
// The add-on stations whose tap starts a run before anything reaches a plate:
// two cutters (the poori's onion board, the shawarma's fries board or pan),
// which give three portions to their carrier plates after a 5-second run, and
// two mixers of the sauce family (the pratha's mixer with its fade, the
// mandi's sauce, which clones at once). The instant-cook power-up makes every
// run take no time.
#include <vector>

#include "platform/Routine.h"
#include "serving/Sauce.h"
#include "serving/Vegitables.h"

// What the two cutters do differently.
struct CutterRow {
    bool framesOnSecondChild = false;   // the frames show on the station's second child, not its own image
    const char* endStep = nullptr;      // tutorial step sent at the end of a run on `endStepLevel`
    int32_t endStepLevel = 0;
};

class CuttingStation : public eng::Behaviour<CuttingStation, Vegitables> {
public:
    std::vector<eng::Sprite> cutAnimation1;     // cutting frames by add-on tier
    std::vector<eng::Sprite> cutAnimation2;
    std::vector<eng::Sprite> cutAnimation3;
    std::vector<eng::Sprite> cutAnimation;      // the run's frames, refilled from the tier's list; its length counts them
    eng::Sprite ImageForTable;                  // the idle look after every run
    std::vector<eng::Sprite> onionCutInPlate;   // a portion's look by tier
    eng::Sprite onionInPlate;                   // the current tier's portion look
    std::vector<eng::Ref<eng::Object>> onionPlatesForUnlock;   // carriers shown and hidden with the station
    bool isCutting = false;
    eng::RoutineHandle cuttingRoutine;

    static constexpr int32_t kPortions = 3;
    static constexpr double kRunSeconds = 5.0;

    void DoActiveItems() override;
    void upgradeItem() override;
    void clickOnItem() override;
    void startCutting();

protected:
    virtual const CutterRow& cutter() const;
    // A frying pan shows no frames; its burning effect burns for the run.
    virtual bool isFryingPan() const { return false; }
    virtual eng::Object* burningEffect() const { return nullptr; }

private:
    eng::Routine cutting();
    eng::Image* frameImage();
    void makePortion();
};

// A mixer of the sauce family: the pratha's runs a fade before its clone,
// the mandi's clones on the tap itself.
class MixingStation : public eng::Behaviour<MixingStation, Sauce> {
public:
    eng::Ref<eng::Object> mixer;                // shown during a run: its own image and an animation
    std::vector<eng::Sprite> mixAnimation1;     // station look, sauce, mixer, by add-on tier
    std::vector<eng::Sprite> mixAnimation2;
    std::vector<eng::Sprite> mixAnimation3;
    std::vector<eng::Sprite> mixAnimation;      // the tier's three, copied at set-up
    eng::Ref<eng::Image> mixSauce;              // fades in during a run
    float time = 2.0f;                          // a run's length in seconds
    bool isMixing = false;

    void upgradeItem() override;
    void clickOnItem() override;
    void startMixing();

protected:
    // False: the clone is made on the tap, with no run.
    virtual bool mixes() const { return true; }

private:
    void mixed();
    void makeSauce();
};

template <class D, const AddOnRow* Row, const CutterRow* Cut>
class CutterMember : public AddOnMember<D, CuttingStation, Row> {
protected:
    const CutterRow& cutter() const override { return *Cut; }
};

namespace CutterRows {
extern const CutterRow AdOn4_2, AdOn4_5;
}

class AdOn4_2 : public CutterMember<AdOn4_2, &AddOnRows::AdOn4_2, &CutterRows::AdOn4_2> {};   // cut onion, for the onion plates

// Cut fries for the fries plates, on a board or in a frying pan.
class AdOn4_5 : public CutterMember<AdOn4_5, &AddOnRows::AdOn4_5, &CutterRows::AdOn4_5> {
public:
    bool IsFriesFrayPan = false;
    eng::Ref<eng::Object> BurningParticle;   // must be set on a frying pan

protected:
    bool isFryingPan() const override { return IsFriesFrayPan; }
    eng::Object* burningEffect() const override { return BurningParticle.get(); }
};

class AdOn4_3 : public AddOnMember<AdOn4_3, MixingStation, &AddOnRows::AdOn4_3> {};   // pratha sauce mixer

class AdOn4_4 : public AddOnMember<AdOn4_4, MixingStation, &AddOnRows::AdOn4_4> {   // mandi sauce
protected:
    bool mixes() const override { return false; }
};

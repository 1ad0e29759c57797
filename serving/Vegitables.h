#pragma once
// The vegetable and topping stations: their clones go through the controller
// to the plate router's adAdOn.
#include <vector>

#include "serving/AddOnStation.h"

class GameManager;
class VegitableManager;

class Vegitables : public eng::Behaviour<Vegitables, AddOnStation> {
public:
    eng::Ref<VegitableManager> vegitableManager;
    eng::Ref<eng::Object> cloneObject;                 // the last clone made
    eng::Sprite vegiPlateImage;                        // what every clone shows
    std::vector<eng::Sprite> vegiUpgrade0PlateImage;   // by add-on tier, for dish tier 0
    std::vector<eng::Sprite> vegiUpgrade1PlateImage;
    std::vector<eng::Sprite> vegiUpgrade2PlateImage;   // also the list of stations without a dish tier
    std::vector<eng::Sprite> vegiRawImage;             // the station's look by add-on tier
    int32_t unlockedNumber = 0;

protected:
    Look look() override;
    void handOver(eng::Object* clone, bool throughManager) override;
};

template <const AddOnRow* Row, class D>
using VegitableMember = AddOnMember<D, Vegitables, Row>;

class AdOn1 : public VegitableMember<&AddOnRows::AdOn1, AdOn1> {};               // tomato
class AdOn2 : public VegitableMember<&AddOnRows::AdOn2, AdOn2> {};               // lettuce
class AdOn1_1 : public VegitableMember<&AddOnRows::AdOn1_1, AdOn1_1> {};         // onion salad
class AdOn4_1 : public VegitableMember<&AddOnRows::AdOn4_1, AdOn4_1> {};         // fried-rice salad
class AdOn1_2 : public VegitableMember<&AddOnRows::AdOn1_2, AdOn1_2> {};         // dosa salad
class AdOn2_3 : public VegitableMember<&AddOnRows::AdOn2_3, AdOn2_3> {};         // pratha salad
class AdOn2_4 : public VegitableMember<&AddOnRows::AdOn2_4, AdOn2_4> {};         // mandi salad
// The onion board AdOn4_2 and the fries station AdOn4_5 are in TimedAddOns.h.
class CreamRedAdOn : public VegitableMember<&AddOnRows::CreamRedAdOn, CreamRedAdOn> {};
class CreamYellowAdOn : public VegitableMember<&AddOnRows::CreamYellowAdOn, CreamYellowAdOn> {};
class CreamPurpleAdOn : public VegitableMember<&AddOnRows::CreamPurpleAdOn, CreamPurpleAdOn> {};
class StrawbrryAdOn : public VegitableMember<&AddOnRows::StrawbrryAdOn, StrawbrryAdOn> {};
class ChocolateAdOn : public VegitableMember<&AddOnRows::ChocolateAdOn, ChocolateAdOn> {};
class PurpleBerryAdOn : public VegitableMember<&AddOnRows::PurpleBerryAdOn, PurpleBerryAdOn> {};
class BreadAdOn : public VegitableMember<&AddOnRows::BreadAdOn, BreadAdOn> {};
class ButterAdOn : public VegitableMember<&AddOnRows::ButterAdOn, ButterAdOn> {};

class VegitableManager : public eng::Behaviour<VegitableManager> {
public:
    eng::Ref<GameManager> gameManager;
    std::vector<eng::Ref<Vegitables>> vegitables;

    void clickeOnVegitable(Vegitables* clone);
    void upgradeVegitable();
    void activeInstantCooking();
    void disableTouch();
    void enableTouch();
    void adAdOn1InPlateAuto();   // every tomato station adds one by itself
    void adAdOn4InPlateAuto();   // every lettuce station adds one by itself
};

#pragma once
// The sweet stations (kheer, gulab jaman, shawarma sauce and fries): their
// clones go through the controller to the plate router's adAdOn3.
#include <vector>

#include "serving/AddOnStation.h"

class GameManager;
class SweetManager;

class Sweets : public eng::Behaviour<Sweets, AddOnStation> {
public:
    eng::Ref<SweetManager> sweetManager;
    eng::Ref<eng::Object> cloneObject;
    eng::Sprite sweetPlateImage;
    std::vector<eng::Sprite> sweetUpgrade0PlateImage;
    std::vector<eng::Sprite> sweetUpgrade1PlateImage;
    std::vector<eng::Sprite> sweetUpgrade2PlateImage;
    std::vector<eng::Sprite> sweetRawImage;
    int32_t unlockedNumber = 0;
    int32_t siblingIndexNumber = 0;

    // Sweets have no run, so the instant-cook power-up leaves them alone.
    void activeInstantCooking() override {}

protected:
    Look look() override;
    void handOver(eng::Object* clone, bool throughManager) override;
};

template <const AddOnRow* Row, class D>
using SweetMember = AddOnMember<D, Sweets, Row>;

class AdOn1_3 : public SweetMember<&AddOnRows::AdOn1_3, AdOn1_3> {};   // kheer
class AdOn3_3 : public SweetMember<&AddOnRows::AdOn3_3, AdOn3_3> {};   // gulab jaman
class AdOn1_4 : public SweetMember<&AddOnRows::AdOn1_4, AdOn1_4> {};   // shawarma sauce
class AdOn3_4 : public SweetMember<&AddOnRows::AdOn3_4, AdOn3_4> {};   // shawarma fries

class SweetManager : public eng::Behaviour<SweetManager> {
public:
    eng::Ref<GameManager> gameManager;
    std::vector<eng::Ref<Sweets>> sweets;

    void clickOnSweet(Sweets* clone);
    void upgradItems();
    void disableTouch();
    void enableTouch();
    // Only a scene that puts a sauce part on a sweet station makes these do anything.
    void adAdOn3InPlateAuto();
    void adAdOn2InPlateAuto();
};

#pragma once
// The sauce stations (and the egg plate's chicken and the pancake topping):
// their clones go through the controller to the plate router's adAdOn3.
#include <vector>

#include "serving/AddOnStation.h"

class GameManager;
class SauceManager;

class Sauce : public eng::Behaviour<Sauce, AddOnStation> {
public:
    eng::Ref<SauceManager> sauceManager;
    eng::Ref<eng::Object> cloneObject;
    eng::Sprite saucePlateImage;
    std::vector<eng::Sprite> sauceUpgrade0PlateImage;
    std::vector<eng::Sprite> sauceUpgrade1PlateImage;
    std::vector<eng::Sprite> sauceUpgrade2PlateImage;
    std::vector<eng::Sprite> sauceRawImage;
    int32_t unlockedNumber = 0;
    int32_t siblingIndexNumber = 0;

protected:
    Look look() override;
    void handOver(eng::Object* clone, bool throughManager) override;
};

template <const AddOnRow* Row, class D>
using SauceMember = AddOnMember<D, Sauce, Row>;

class AdOn3 : public SauceMember<&AddOnRows::AdOn3, AdOn3> {};                   // ketchup
class AdOn4 : public SauceMember<&AddOnRows::AdOn4, AdOn4> {};                   // hot-dog sauce
class AdOn2_1 : public SauceMember<&AddOnRows::AdOn2_1, AdOn2_1> {};             // fried-rice sauce
class AdOn3_1 : public SauceMember<&AddOnRows::AdOn3_1, AdOn3_1> {};             // BBQ sauce
class AdOn2_2 : public SauceMember<&AddOnRows::AdOn2_2, AdOn2_2> {};             // poori sauce
class AdOn3_2 : public SauceMember<&AddOnRows::AdOn3_2, AdOn3_2> {};             // dosa sauce
// The mixers AdOn4_3 and AdOn4_4 are in TimedAddOns.h.
class ChickenAdOn : public SauceMember<&AddOnRows::ChickenAdOn, ChickenAdOn> {};
class PanCakeAdOn : public SauceMember<&AddOnRows::PanCakeAdOn, PanCakeAdOn> {};

class SauceManager : public eng::Behaviour<SauceManager> {
public:
    eng::Ref<GameManager> gameManager;
    std::vector<eng::Ref<Sauce>> sauces;

    void clickOnSauce(Sauce* clone);
    void upgradSauce();
    void instantCookPowerUp();
    void disableTouch();
    void enableTouch();
    void adAdOn3InPlateAuto();   // every ketchup station adds one by itself
    void adAdOn2InPlateAuto();   // every hot-dog sauce station adds one by itself
};

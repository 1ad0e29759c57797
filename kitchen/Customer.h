#pragma once
// One pooled customer figure: walks to its table spot with an order list,
// shows a bubble per dish, runs its patience, pays for what it was served and
// walks out, which brings the next customer.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Routine.h"
#include "platform/Ui.h"

class CustomerManager;
class CustomerStayPosition;

// Carried by every ingredient icon of an order bubble.
class IngridientName : public eng::Behaviour<IngridientName> {
public:
    std::string ingridientName;
};

class Customer : public eng::Behaviour<Customer> {
public:
    eng::Ref<CustomerManager> customerManager;
    eng::Ref<CustomerStayPosition> customerStayPosition;   // empty when idle or walking out

    eng::Ref<eng::Object> orderBox;
    std::vector<eng::Ref<eng::Object>> orders;             // one bubble per order slot
    eng::Ref<eng::Object> coinsParticles;
    eng::Ref<eng::Text> coinsText;
    std::vector<eng::Ref<eng::Object>> textPositions;      // [0] flight end, [1] home

    eng::Ref<eng::Object> body;
    std::vector<eng::Sprite> bodySprites;                  // empty, or normal, happy, angry
    bool isAnimationDependent = false;
    bool isMan = false;
    std::vector<eng::Ref<eng::Object>> positionsOfCustomer;   // [0] exit, [1] entrance

    eng::Ref<eng::Image> patienceBar;
    eng::Ref<eng::Image> targetedImage;
    std::vector<eng::Sprite> imagesOfTarget;               // by task number
    std::vector<eng::Ref<eng::Object>> positionsOfMoveTargetImages;

    // --- state
    std::vector<std::string> orderID;   // a served slot holds "Garbage_Customer"
    float timeOfCustomer = 0;
    int32_t totalTime = 0;
    int32_t rewardOfItems = 0;
    int32_t dishesServed = 0;
    int32_t targetedNumber = 0;
    bool isSent = false;
    bool isWaiting = false;
    bool isAngery = false;
    bool isTimeOut = false;
    bool isAutoOn = false;
    bool isAutoServeOn = false;
    eng::RoutineHandle patienceRoutine;

    // One visit is one seating; every completion belongs to the visit that
    // started it and is dropped once the customer was reset or seated anew.
    uint64_t visit = 0;
    bool payoutBegun = false;
    bool isWalkingOut = false;

    void sendCustomerWithOrder(const std::vector<std::string>& orderIDs, int32_t targetedObjectNumber);
    void getDishesAndSet() { ++dishesServed; }
    void gotFood();
    void giveCupCakeToCustomer(eng::Object* cupCake);
    void resetCustomer();
    void autoServePowerUpisActive() { isAutoServeOn = true; }
    void checkIfIsAutoServe();

    void openOrderBox();
    void loadOrders();
    eng::Routine startTimerOfCustomer(uint64_t forVisit);
    void collectReward();
    void quitCustomer();
    void sendNextCustomer();
    void refreshCustomer();
    void offPatienceBar();
    void playAnimationOfCustomer(int animationNumber, bool onAnimator);
    void doOffAnimationOfCustomer();
    void happySound();
    void angrySound();

    bool isFigureShowing() const;
    // Where a served item flies to for order slot `slot`.
    eng::Vec3 bubblePosition(int slot) const;

private:
    void resetVisitState();
    void setBodySprite(int index);
    void startPatience();
    void arrivedAtExit();
};

// The classes referenced above, complete for every includer (copies of the
// references need them).
#include "kitchen/CustomerManager.h"

#pragma once
// The kitchen's fixed pool of customers and the table spots they stand at:
// seats a customer with an order list, keeps the seated ones in seating order
// and gives a served thing to the first waiting customer that ordered it.
#include <cstdint>
#include <string>
#include <vector>

#include "kitchen/Customer.h"
#include "kitchen/GameManager.h"
#include "platform/World.h"

class GameManager;
class Customer;
class OrderServingScript;

class CustomerStayPosition : public eng::Behaviour<CustomerStayPosition> {
public:
    eng::Ref<class CustomerManager> customerManager;
    eng::Ref<Customer> customerHoldingSpace;
    bool isOccupied = false;
    float timeToReachPosition = 1.5f;   // entrance to this spot, seconds
    float timeToOutPosition = 1.5f;     // this spot to the exit, seconds
};

class CustomerManager : public eng::Behaviour<CustomerManager> {
public:
    eng::Ref<GameManager> gameManager;
    std::vector<eng::Ref<CustomerStayPosition>> customerStayPosition;   // in priority order
    std::vector<eng::Ref<Customer>> customer;                           // the pool, in priority order
    std::vector<eng::Ref<Customer>> customerOnTableList;                // seated, in seating order
    int32_t angryCustomerCounter = 0;
    // Things matched and still flying to their customer: taken by nobody else.
    std::vector<eng::Ref<OrderServingScript>> itemsInFlight;

    void sendCustomerWithOrder(const std::vector<std::string>& orderIDs, int32_t isThumbsUpTarget);
    void clickedOnItem(OrderServingScript* clickedItem);
    void serveItem(Customer* c, int slot, OrderServingScript* item);
    void dishServed(OrderServingScript* item);
    void customerServed();
    void removecustomerFromList(Customer* c);
    void sendNextCustomer();
    void getAndSetTargetesThing(int32_t rewardOfItems, int32_t dishesServed, bool isAngery);
    void customerIsAngry(int32_t sideTargetNumber);
    int32_t isAnyCustomerWaiting();
    void giveCupCakeToCustomer(eng::Object* cupCake, int32_t waitingCustomerNumber);
    void setTotalTimeOfCustomer(int32_t targetLCustomerTime);
    void activeHappyCustomerPowerUp();
    void autoServePowerUpisActive();
    void resetCustomer();
    void serveReadyItems();
    void sendIDForTutorial(const std::string& id);

    // A customer reached the exit (it is free again).
    void customerReachedExit(Customer* c);
    bool anySpotOccupied() const;
};

#pragma once
// The base of everything a customer can be handed: plates, glasses, cups,
// breads, pies and cakes. It carries the order ID of what it holds now, the
// price the customer pays for it and the flags the serving flow reads.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/World.h"

class OrderServingScript : public eng::Behaviour<OrderServingScript>, public eng::TapHandler {
public:
    std::vector<std::string> orderNames;   // ingredient names, in arrival order
    std::string idOfProduct;               // empty: nothing to serve
    int32_t priceOfServingItem = 0;
    bool isDrink = false;
    bool isSentToCustomer = false;         // matched and on its way to a customer
    bool isClickable = false;
    bool isAutoServeOn = false;

    int32_t PRICE_OF_SERVING_ITEM() const { return priceOfServingItem; }
    void PRICE_OF_SERVING_ITEM(int32_t value) { priceOfServingItem = value; }

    void start() override;

    virtual void onTap() {}
    void onPointerClick() override { onTap(); }
    virtual void resetProductID() { idOfProduct.clear(); }
    // Back to the empty state once the thing has reached its customer.
    virtual void onServingAction() {}
    virtual void autoServePowerUpisActive() {
        isClickable = false;
        isAutoServeOn = true;
    }
};

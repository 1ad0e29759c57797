#pragma once
// The cupcake power-up: a tap gives one cupcake to the waiting customer with
// the least patience left, whose patience fills up again. The count is the
// player's and carries across levels; a level never starts without one.
#include <cstdint>

#include "foundation/TappingItems.h"
#include "kitchen/GameManager.h"
#include "platform/Ui.h"

class CupCakes : public eng::Behaviour<CupCakes, TappingItems> {
public:
    static constexpr int32_t refillWhenEmpty = 5;

    eng::Ref<GameManager> gameManager;
    eng::Ref<eng::Object> parent;        // where the flying cupcakes go
    eng::Ref<eng::Text> cupcakeText;     // the counter
    int32_t waitingCustomerNumber = 10;  // the last tap's customer; 10: none

    // Level start: tops an empty count up, shows the count and the item if it is open.
    void DoActiveItems();
    void onTap() override;

private:
    void showCount();
};

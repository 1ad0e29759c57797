#pragma once
// Shows the kitchen's table set: the second one in the later restaurants.
#include <vector>

#include "platform/World.h"

class TableDecider : public eng::Behaviour<TableDecider> {
public:
    std::vector<eng::Ref<eng::Object>> tables;   // [0] kitchens 0 and 1, [1] kitchens 2 and 3
    void start() override;
};

#pragma once
// Frees the counter's hummus holder slots that the hummus-maker card bought,
// half a second after the kitchen starts.
#include <cstddef>
#include <vector>

#include "platform/World.h"

class UnlockHummasHolder : public eng::Behaviour<UnlockHummasHolder> {
public:
    static constexpr double kDelay = 0.5;

    std::vector<eng::Ref<eng::Object>> hummerHolderOnTable;   // the slots in unlock order

    static constexpr size_t kSlotsNeeded = 3;   // the most the card's count reaches

    void awake() override;
    void start() override;
    void unlockHolders();
};

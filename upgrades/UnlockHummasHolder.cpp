/*
 * Reads the bought count from the settings once, after the delay, and opens that many slots from
 * the front of the list. A short list or an empty slot is only logged, and the rest still open.
 */
#include "upgrades/UnlockHummasHolder.h"

#include <algorithm>
#include <cstdint>

#include "foundation/GameConstants.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "serving/Holders.h"

void UnlockHummasHolder::awake() {
    if (hummerHolderOnTable.size() < kSlotsNeeded)
        eng::log::warn("UnlockHummasHolder: ", hummerHolderOnTable.size(), " hummus slots, the card opens ", kSlotsNeeded);
}

void UnlockHummasHolder::start() {
    invoke(kDelay, [this] { unlockHolders(); });
}

void UnlockHummasHolder::unlockHolders() {
    const int32_t n = eng::Settings::getInt(GameConstants::upgradeHummusMakingCount, 0);
    eng::log::info("value: ", n);
    // A count past the counter's slots frees the slots there are.
    const size_t bought = static_cast<size_t>(std::max<int32_t>(n, 0));
    if (bought > hummerHolderOnTable.size())
        eng::log::warn("UnlockHummasHolder: ", n, " slots bought, ", hummerHolderOnTable.size(), " on the counter");
    for (size_t i = 0; i < std::min(bought, hummerHolderOnTable.size()); ++i) {
        HummusHolder* h = hummerHolderOnTable[i] ? hummerHolderOnTable[i]->getComponent<HummusHolder>() : nullptr;
        if (!h) {
            // A skipped slot still uses up one purchase: with 2 bought and slot 0 empty, only slot
            // 1 opens.
            eng::log::warn("UnlockHummasHolder: slot ", i, " has no hummus holder");
            continue;
        }
        h->isFree = true;
        h->isLocked = false;
    }
}

/*
 * Shows one table set at start, chosen by gpNumber: 0 and 1 give set 0, anything higher set 1.
 */
#include "kitchen/TableDecider.h"

#include "foundation/ItemsEconomy.h"
#include "platform/Log.h"

void TableDecider::start() {
    const int kitchen = ItemsEconomy::instance ? ItemsEconomy::instance->gpNumber : 0;
    const size_t index = kitchen > 1 ? 1 : 0;
    if (index >= tables.size() || !tables[index]) {
        eng::log::warn("TableDecider: no table set ", index);
        return;
    }
    tables[index]->setActive(true);
}

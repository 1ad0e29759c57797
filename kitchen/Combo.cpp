#include "kitchen/Combo.h"

// The streak itself (counter images, window, bonus) comes with the HUD; until
// then a serve only restarts nothing and pays no bonus.
void Combo::doComboOn(int32_t /*coins*/) {}

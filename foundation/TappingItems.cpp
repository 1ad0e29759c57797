/*
 * Reads stored settings to decide whether an item is shown, whether its unlock effect is still
 * owed, and which upgrade tier a key has reached.
 */
#include "foundation/TappingItems.h"

#include "foundation/GameConstants.h"
#include "foundation/SoundManager.h"
#include "platform/Settings.h"

bool TappingItems::isUnlockedByKey() const {
    const std::string key = GameConstants::key(GameConstants::unlockItemsStatus, gameObject()->name);
    return eng::Settings::getInt(key, 0) == 1 || byDefaultUnlock;
}

bool TappingItems::showByUnlockKey() {
    eng::Object* self = gameObject();
    const bool unlocked = isUnlockedByKey();
    const std::string shown = GameConstants::key(GameConstants::unlockItemsStatus, self->name) + "Particles";
    bool played = false;
    if (unlocked && eng::Settings::getInt(shown, 0) == 0) {
        // The mark has its own key, apart from the unlock, so an item open by default also gets
        // its effect just once.
        eng::Settings::setInt(shown, 1);
        if (unlockParticles) unlockParticles->setActive(true);
        SoundManager::play(&SoundManager::upgradeItemSound);
        played = true;
    }
    self->setActive(unlocked);
    return played;
}

int32_t TappingItems::tierOf(const std::string& key) {
    // The higher suffix is tested first: with both "1" and "2" stored, the tier is 2.
    if (eng::Settings::getInt(key + "2", 0) == 1) return 2;
    if (eng::Settings::getInt(key + "1", 0) == 1) return 1;
    return 0;
}

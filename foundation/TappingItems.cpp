#include "foundation/TappingItems.h"

#include "foundation/GameConstants.h"
#include "foundation/SoundManager.h"
#include "platform/Settings.h"

void TappingItems::showByUnlockKey() {
    eng::Object* self = gameObject();
    const std::string key = GameConstants::key(GameConstants::unlockItemsStatus, self->name);
    const bool unlocked = eng::Settings::getInt(key, 0) == 1 || byDefaultUnlock;
    const std::string shown = key + "Particles";
    if (unlocked && eng::Settings::getInt(shown, 0) == 0) {
        eng::Settings::setInt(shown, 1);
        if (unlockParticles) unlockParticles->setActive(true);
        SoundManager::play(&SoundManager::upgradeItemSound);
    }
    self->setActive(unlocked);
}

int32_t TappingItems::tierOf(const std::string& key) {
    if (eng::Settings::getInt(key + "2", 0) == 1) return 2;
    if (eng::Settings::getInt(key + "1", 0) == 1) return 1;
    return 0;
}

#include "kitchen/PowerUp.h"

#include <string>

#include "foundation/GameConstants.h"
#include "foundation/SoundManager.h"
#include "kitchen/GameManager.h"
#include "platform/Settings.h"
#include "platform/Tween.h"
#include "services/CustomAnalytics.h"

namespace {

struct PowerUpRow {
    const std::string& armedFlag;
    const char* designEvent;
    bool PowerUp::*applied;
};

const PowerUpRow& rowOf(int number) {
    static const PowerUpRow rows[4] = {
        {GameConstants::autoOfCustomer, "HappyPowerUpActive", &PowerUp::isHappyCustomers},
        {GameConstants::autoOfStoves, "NoBurnPowerUpActive", &PowerUp::isBurntSave},
        {GameConstants::instantOfStoves, "QuickCookPowerUpActive", &PowerUp::isInstantCooking},
        {GameConstants::doubleCoins, "2XCoinsPowerUpActive", &PowerUp::isDoubleCoins},
    };
    return rows[number];
}

} // namespace

void PowerUp::activeAnyPowerUpAvailable() {
    for (int n = 0; n < 4; ++n) {
        const PowerUpRow& row = rowOf(n);
        if (eng::Settings::getInt(row.armedFlag, 0) == 1) {
            this->*row.applied = true;
            activePowerUp(n);
            CustomAnalytics::logDesignEvent(row.designEvent);
        } else {
            this->*row.applied = false;
        }
    }
}

void PowerUp::activePowerUp(int32_t powerUpNumber) {
    if (positionStatus.size() < positions.size()) positionStatus.resize(positions.size(), false);
    size_t slot = 0;
    bool found = false;
    for (size_t i = 0; i < positionStatus.size(); ++i) {
        if (!positionStatus[i]) {
            slot = i;
            positionStatus[i] = true;
            found = true;
            break;
        }
    }
    if (!found) slot = 0;   // more power-ups than slots: the extra ones share slot 0
    if (gameManager) gameManager->activePowerUp(powerUpNumber);
    if (powerUpNumber < 0 || powerUpNumber >= static_cast<int32_t>(powerUpImages.size())) return;
    eng::Object* icon = powerUpImages[static_cast<size_t>(powerUpNumber)].get();
    if (!icon) return;
    icon->setActive(true);
    if (SoundManager::_instance) SoundManager::_instance->powerUpActiveSound(1.0f);
    if (slot < positions.size() && positions[slot]) eng::tween::moveTo(icon, positions[slot]->position(), 1.0);
}

void PowerUp::resetPowerUps() {
    positionStatus.assign(positions.size(), false);
    for (int n = 0; n < 4; ++n) eng::Settings::setInt(rowOf(n).armedFlag, 0);
}

void PowerUp::autoServePowerUpisActive() {
    if (gameManager) gameManager->autoServePowerUpisActive();
}

/*
 * Switches the shop's tabs and pays kFreeCoins for a watched video. clickOnGetFreeCoins puts
 * shopCheck in the shared GameConstants::checkForWatchVideo before it asks for the video, and
 * onRewardedVideoCompleted pays only while that mark still stands.
 */
#include "frontend/Shop.h"

#include "foundation/GameConstants.h"
#include "foundation/ItemsEconomy.h"
#include "foundation/SoundManager.h"
#include "services/AdsManagerWrapper.h"
#include "services/CustomAnalytics.h"

void Shop::start() {
    if (ItemsEconomy::instance) (void)ItemsEconomy::instance->SET_GET_TOTAL_COINS_OF_GAME();
}

// Turns on the panel at index number and turns the rest off; the chosen tab gets sprite 0, the
// others sprite 1.
void Shop::clickOnEnableMode(int number) {
    SoundManager::play(&SoundManager::buttonSound);
    for (size_t i = 0; i < gemsAndCoins.size(); ++i) {
        const bool on = static_cast<int>(i) == number;
        if (i < coinsAndGemsImages.size() && coinsAndGemsImages[i] && whiteAndBlackSprites.size() >= 2)
            coinsAndGemsImages[i]->sprite = whiteAndBlackSprites[on ? 0 : 1];
        if (gemsAndCoins[i]) gemsAndCoins[i]->setActive(on);
    }
}

void Shop::clickOnGetFreeCoins() {
    GameConstants::checkForWatchVideo = shopCheck;
    SoundManager::play(&SoundManager::buttonSound);
    if (!AdsManagerWrapper::Instance) return;
    // The shop may be gone by the time the video ends, so the callback holds a Ref and tests it.
    eng::Ref<Shop> self(this);
    AdsManagerWrapper::Instance->ShowRewardedVideo([self] {
        if (self) self->onRewardedVideoCompleted();
    });
}

void Shop::onRewardedVideoCompleted() {
    // Another screen asked for the last video: its reward is not ours.
    if (GameConstants::checkForWatchVideo != shopCheck) return;
    // Once per scene visit: the button is gone after the first reward.
    if (freeCoinsButton && !freeCoinsButton->activeSelf()) return;
    if (panel_Coins) panel_Coins->setActive(false);
    // Paid before refreshCounters, so that the counters can read the new total.
    if (ItemsEconomy::instance) ItemsEconomy::instance->SET_GET_TOTAL_COINS_OF_GAME(kFreeCoins);
    if (refreshCounters) refreshCounters();
    SoundManager::play(&SoundManager::coinsAddSound);
    if (freeCoinsButton) freeCoinsButton->setActive(false);
    CustomAnalytics::earn_virtual_currency("coins", kFreeCoins);
}

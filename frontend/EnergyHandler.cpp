/*
 * Keeps the energy bar, its refill countdown and the dialogue that sells a refill. One countdown
 * covers all the missing energy and fills it in a single step when it runs out. Pausing or
 * destroying the object stores the time and the seconds left; starting or resuming subtracts the
 * time spent away and calls showEnergy, which picks the display and restarts the countdown. Flags
 * in the settings tell whether a timer is running and whether its length has already been worked
 * out, so showing the bar again does not start the wait over.
 */
#include "frontend/EnergyHandler.h"

#include <algorithm>
#include <charconv>

#include "foundation/GameConstants.h"
#include "foundation/ItemsEconomy.h"
#include "foundation/LocalizationManager.h"
#include "foundation/SoundManager.h"
#include "platform/Anim.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Settings.h"

using eng::Settings;

int32_t EnergyHandler::energy() const {
    return ItemsEconomy::instance ? ItemsEconomy::instance->SET_GET_TOTAL_ENERGY_OF_GAME()
                                  : Settings::getInt(GameConstants::totalEnergy, 0);
}

// The whole text must be a number: an empty one, or one with trailing characters such as \"12a\",
// gives the fallback. A missing key is read as def, so with a numeric def it does not reach the
// fallback.
int64_t EnergyHandler::storedMillis(const std::string& key, int64_t fallback, const std::string& def) {
    const std::string text = Settings::getString(key, def);
    int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        eng::log::warn("Energy: \"" + key + "\" holds no time (\"" + text + "\"); counted as no time elapsed");
        return fallback;
    }
    return v;
}

void EnergyHandler::start() { calculateEnergy(); }

void EnergyHandler::onApplicationPause(bool paused) {
    if (paused) saveEnergyValuesOnApllicationQuit();
    else calculateEnergy();
}

void EnergyHandler::onDestroy() { saveEnergyValuesOnApllicationQuit(); }

void EnergyHandler::calculateEnergy() {
    // The starting energy is given once; the flag is stored so that later starts skip it.
    if (Settings::getInt(firstTimeGiveAssets, 0) == 0) {
        Settings::setInt(firstTimeGiveAssets, 1);
        if (ItemsEconomy::instance) ItemsEconomy::instance->SET_GET_TOTAL_ENERGY_OF_GAME(energyBuyAndAdd);
    }
    if (Settings::getInt(isTimerRunningForEnergy, 0) == 1) {
        currentMiliSeconds = eng::clock::nowMillis();
        // A missing or unreadable save stamp counts as no time elapsed.
        storedMiliSeconds = storedMillis(energyTimeInMiliSecondsToStore, currentMiliSeconds);
        const bool haveSeconds = Settings::hasKey(SaveSecStatusForEnergy);
        int64_t secs = Settings::getInt(SaveSecStatusForEnergy, 0);
        if (Settings::getInt(isEnergyTimeInMiliSecondsStoreForDifference, 0) == 1) {
            diffMiliSecondsForAddingEnergy =
                currentMiliSeconds - storedMillis(energyTimeInMiliSecondsDorDifference, currentMiliSeconds, "120");
            // Whole minutes since the timer was last worked out, rounded down: 150000 ms gives 2.
            // calculateTimerForRefillEnergy takes them off a new timer.
            minDiffForAddingEnergytime = static_cast<int32_t>(diffMiliSecondsForAddingEnergy / 60000);
        } else {
            minDiffForAddingEnergytime = 0;
        }
        // With 300 seconds saved and 125000 ms away, 175 remain, shown as 2:55. At zero or less
        // both parts become 0, and the countdown then refills after its first wait.
        secs -= (currentMiliSeconds - storedMiliSeconds) / 1000;
        if (secs <= 0) {
            minForCountDown = 0;
            secForCountDown = 0;
        } else {
            minForCountDown = static_cast<int32_t>(secs / 60);
            secForCountDown = static_cast<int32_t>(secs % 60);
        }
        // Without saved seconds there is nothing to count down from: recompute.
        recomputeOnShow_ = !haveSeconds;
    }
    stopCountdown();
    showEnergy();
}

void EnergyHandler::stopCountdown() {
    if (energyRefillRoutine.isRunning()) energyRefillRoutine.stop();
    energyRefillRoutine = {};
}

void EnergyHandler::showEnergy() {
    // A second show never runs two countdowns over the same minutes and seconds.
    stopCountdown();
    const int32_t e = energy();
    const bool recompute = recomputeOnShow_;
    recomputeOnShow_ = false;
    if (e > 0) {
        if (e < energyBuyAndAdd) {
            // EnergyDownStatus holds the energy the timer was last worked out for. The same value
            // lets the countdown go on from the current minutes and seconds; a changed one needs a
            // new length.
            if (e != Settings::getInt(EnergyDownStatus, 0) || recompute) {
                Settings::setInt(EnergyDownStatus, e);
                calculateTimerForRefillEnergy();
            }
            energyRefillRoutine = startCoroutine(counterStartForRefillEnergy());
        }
        showEnergyOnScreen();
    } else {
        // With no energy left this flag does the job of EnergyDownStatus: the length is worked out
        // once, until a refill clears the flag.
        if (Settings::getInt(isCurrentTimeSaveForEnergy, 0) == 0 || recompute) {
            Settings::setInt(isCurrentTimeSaveForEnergy, 1);
            calculateTimerForRefillEnergy();
        }
        energyRefillRoutine = startCoroutine(counterStartForEnergy());
        if (textForEnergy && textForEnergy->gameObject()->parent())
            textForEnergy->gameObject()->parent()->setActive(false);
        if (textForEnergyTimer && textForEnergyTimer->gameObject()->parent())
            textForEnergyTimer->gameObject()->parent()->setActive(true);
    }
}

// The length grows with the missing energy. If a unit takes 10 minutes, full is 5 and 3 are left,
// the timer is 20 minutes, or 16 when 4 have already passed. Only the minutes are set;
// secForCountDown keeps its value.
void EnergyHandler::calculateTimerForRefillEnergy() {
    const int32_t e = energy();
    // Minutes below 0 show as 0: the countdown runs out at the same moment.
    minForCountDown = std::max(0, energyRefillTimer * (energyBuyAndAdd - e) - minDiffForAddingEnergytime);
    Settings::setString(energyTimeInMiliSecondsDorDifference, std::to_string(eng::clock::nowMillis()));
    Settings::setInt(isEnergyTimeInMiliSecondsStoreForDifference, 1);
    Settings::setInt(isTimerRunningForEnergy, 1);
}

void EnergyHandler::showEnergyOnScreen() {
    if (energyForShowOnBar) {
        if (auto* anim = energyForShowOnBar->gameObject()->getComponent<eng::Animation>()) anim->play();
    }
    if (textForEnergy) {
        textForEnergy->text = std::to_string(energy());
        if (auto* p = textForEnergy->gameObject()->parent()) p->setActive(true);
    }
    if (textForEnergyTimer && textForEnergyTimer->gameObject()->parent())
        textForEnergyTimer->gameObject()->parent()->setActive(false);
}

std::string EnergyHandler::clockText() const {
    return std::to_string(minForCountDown) + ":" + std::to_string(secForCountDown);
}

// Both countdowns run here; onBar adds the bar's own timer text, used when no energy is left. The
// first pass only shows the time, so a timer that is already at zero refills one wait later.
eng::Routine EnergyHandler::countdown(bool onBar) {
    bool first = true;
    for (;;) {
        if (!first) {
            if (minForCountDown <= 0 && secForCountDown <= 0) {
                Settings::setInt(isCurrentTimeSaveForEnergy, 0);
                if (textForEnergyRefillTimer) textForEnergyRefillTimer->text = " : ---";
                if (onBar && textForEnergyTimer) textForEnergyTimer->text = "0:0";
                energyRefillRoutine = {}; // the refill must not stop the routine it runs in
                coomonthingsOnEnergyTimerUp();
                co_return;
            }
            // A minute is borrowed when the seconds run out, so 1:1 is followed by 0:60. The
            // seconds shown run from 60 down to 1, which still makes 60 waits a minute.
            if (minForCountDown > 0 && secForCountDown <= 0) {
                --minForCountDown;
                secForCountDown = 60;
            }
        }
        first = false;
        if (onBar && textForEnergyTimer) textForEnergyTimer->text = clockText();
        if (textForEnergyRefillTimer) textForEnergyRefillTimer->text = " : " + clockText();
        --secForCountDown;
        co_await eng::wait(1.0);
    }
}

eng::Routine EnergyHandler::counterStartForEnergy() { return countdown(true); }
eng::Routine EnergyHandler::counterStartForRefillEnergy() { return countdown(false); }

// Reached when the countdown ends and after a purchase. The timer flags are cleared first, so a
// later save or start does not treat the finished timer as running.
void EnergyHandler::coomonthingsOnEnergyTimerUp() {
    Settings::setInt(isEnergyTimeInMiliSecondsStoreForDifference, 0);
    Settings::setInt(isTimerRunningForEnergy, 0);
    setFullEnergy();
    if (showGems) showGems();
}

void EnergyHandler::setFullEnergy() {
    stopCountdown();
    Settings::setInt(isCurrentTimeSaveForEnergy, 0);
    Settings::setInt(differenceMinSavedForEnergy, 0);
    const int32_t e = energy();
    // The economy call adds its argument, so only the missing part is passed: with full at 5 and 2
    // left, it adds 3.
    if (ItemsEconomy::instance) ItemsEconomy::instance->SET_GET_TOTAL_ENERGY_OF_GAME(energyBuyAndAdd - e);
    // Storing the full value makes the next drop in energy differ from it, so showEnergy works out
    // a new timer.
    Settings::setInt(EnergyDownStatus, energyBuyAndAdd);
    SoundManager::play(&SoundManager::itemUnlockSound);
    showEnergy();
}

void EnergyHandler::saveEnergyValuesOnApllicationQuit() {
    // This also runs on destruction, when the settings may already be closed. Without a running
    // timer there is nothing to save.
    if (!Settings::isOpen() || Settings::getInt(isTimerRunningForEnergy, 0) != 1) return;
    Settings::setString(energyTimeInMiliSecondsToStore, std::to_string(eng::clock::nowMillis()));
    // Saved as one number of seconds, 2:55 as 175, to go with the time stamp above;
    // calculateEnergy needs both.
    Settings::setInt(SaveSecStatusForEnergy, secForCountDown + minForCountDown * 60);
}

void EnergyHandler::clickOnBuyEnergyDialogue() {
    SoundManager::play(&SoundManager::buttonSound);
    SoundManager::play(&SoundManager::popUpSound);
    const int32_t e = energy();
    if (e < energyBuyAndAdd) {
        // The price covers only the missing energy: at 3 gems a unit with 2 missing it is 6. Too
        // few gems set buyStatus to 1, which turns the buy button into a way to the shop.
        const int32_t price = gemsPerEnergy * (energyBuyAndAdd - e);
        const int32_t gems = ItemsEconomy::instance ? ItemsEconomy::instance->SET_GET_TOTAL_GEMS_OF_GAME() : 0;
        if (gems < price) {
            if (energyBuyInfo) energyBuyInfo->text = LocalizationManager::translate("Buy");
            buyStatus = 1;
        } else {
            if (energyBuyInfo) energyBuyInfo->text = std::to_string(price);
            buyStatus = 0;
        }
        if (buyButtonOfBuyEnergy) buyButtonOfBuyEnergy->setActive(true);
        if (fullEnergyText) fullEnergyText->enabled = false;
    } else {
        if (textForEnergyRefillTimer) textForEnergyRefillTimer->text = " : ---";
        if (fullEnergyText) fullEnergyText->enabled = true;
        if (buyButtonOfBuyEnergy) buyButtonOfBuyEnergy->setActive(false);
    }
    if (energyBuyDialogue) {
        if (auto* p = energyBuyDialogue->parent()) p->setActive(true);
        energyBuyDialogue->setActive(true);
    }
}

void EnergyHandler::clickOnBuyEnergyButton() {
    const int32_t status = buyStatus;
    if (status == 1) {
        if (openShop) openShop();
        else if (shopDialogue) shopDialogue->setActive(true);
    } else if (ItemsEconomy::instance) {
        // The price is worked out again from the energy at the click, and must be taken before the
        // refill below, after which nothing would be missing.
        ItemsEconomy::instance->SUBTRACT_TOTAL_GEMS_OF_GAME(gemsPerEnergy * (energyBuyAndAdd - energy()));
        coomonthingsOnEnergyTimerUp();
    }
    closeEnergyDialogue(status);
}

void EnergyHandler::closeEnergyDialogue(int number) {
    SoundManager::play(&SoundManager::buttonSound);
    SoundManager::play(&SoundManager::popUpSound);
    if (!energyBuyDialogue) return;
    // Only status 0 hides the parent as well; on the way to the shop it stays active.
    if (number == 0)
        if (auto* p = energyBuyDialogue->parent()) p->setActive(false);
    energyBuyDialogue->setActive(false);
}

void EnergyHandler::clickOnCrossOfDialogues(eng::Object* dialogue) {
    SoundManager::play(&SoundManager::buttonSound);
    SoundManager::play(&SoundManager::popUpSound);
    if (!dialogue) return;
    dialogue->setActive(false);
    if (auto* p = dialogue->parent()) p->setActive(false);
}

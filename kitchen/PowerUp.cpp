/*
 * Applies the power-ups armed in the settings and runs the auto-serve button from tap to purchase
 * to effect. activeAnyPowerUpAvailable walks the four table rows, and each armed one goes through
 * PowerUp::activePowerUp to the GameManager for its effect and then gets an icon in the bar. The
 * button's path is clickOnPowerUp, a dialogue, clickOnOkButton and boostItem, which goes back
 * through PowerUp to the GameManager to switch the serving managers. Opening the buy dialogue asks
 * for frozen time, and both confirming and closing release it. confirmOpen and servingSwitched
 * keep a purchase and a switch from happening twice.
 */
#include "kitchen/PowerUp.h"

#include <string>

#include "foundation/GameConstants.h"
#include "foundation/SoundManager.h"
#include "foundation/ItemsEconomy.h"
#include "foundation/LocalizationManager.h"
#include "kitchen/GameManager.h"
#include "foundation/Shown.h"
#include "kitchen/Tutorial.h"
#include "kitchen/UiMAnager.h"
#include "platform/Settings.h"
#include "platform/Tween.h"
#include "services/CustomAnalytics.h"

namespace {

using shown::setParentShown;
using shown::setShown;

// One row ties a power-up's setting, its analytics event and its bool in PowerUp together. The
// setting's name is held by reference, so the string must outlive the table.
struct PowerUpRow {
    const std::string& armedFlag;
    const char* designEvent;
    bool PowerUp::*applied;
};

// The number is not checked, so callers must stay within 0 to 3. The row order is that of the
// switch in GameManager::activePowerUp: 2 is instant cooking in both.
const PowerUpRow& rowOf(int number) {
    static const PowerUpRow rows[4] = {
        {GameConstants::autoOfCustomer, "HappyPowerUpActive", &PowerUp::isHappyCustomers},
        {GameConstants::autoOfStoves, "NoBurnPowerUpActive", &PowerUp::isBurntSave},
        {GameConstants::instantOfStoves, "QuickCookPowerUpActive", &PowerUp::isInstantCooking},
        {GameConstants::doubleCoins, "2XCoinsPowerUpActive", &PowerUp::isDoubleCoins},
    };
    return rows[number];
}

// Through the text's own localized-text component when it has one.
void setLocalized(eng::Text* t, const std::string& english) {
    if (!t) return;
    // updateText takes no argument, so the English text has to be in place before the component is
    // asked to refresh.
    t->text = english;
    if (auto* lt = t->gameObject()->getComponent<LocalizedText>()) lt->updateText();
    else t->text = LocalizationManager::translate(english);
}

void setText(eng::Text* t, const std::string& s) {
    if (t) t->text = s;
}

void offTutorial() {
    if (Tutorial::instance) Tutorial::instance->offTutorial();
}

} // namespace

void PowerUp::activeAnyPowerUpAvailable() {
    for (int n = 0; n < 4; ++n) {
        const PowerUpRow& row = rowOf(n);
        // Only a stored 1 counts as armed; a setting never written reads as 0. The bool is written
        // in both branches, so a value from an earlier run cannot survive.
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
    // Growing the list keeps the slots already taken and adds free ones, so the first call works
    // although nobody has sized it.
    if (positionStatus.size() < positions.size()) positionStatus.resize(positions.size(), false);
    size_t slot = 0;
    bool found = false;
    // The first free slot wins, whatever the power-up's number. With only 0 and 2 armed, power-up
    // 0 takes slot 0 and power-up 2 takes slot 1, leaving no gap in the bar.
    for (size_t i = 0; i < positionStatus.size(); ++i) {
        if (!positionStatus[i]) {
            slot = i;
            positionStatus[i] = true;
            found = true;
            break;
        }
    }
    if (!found) slot = 0;   // more power-ups than slots: the extra ones share slot 0
    // The effect comes before the icon checks, so a power-up without a picture still works and
    // loses only its icon and sound.
    if (gameManager) gameManager->activePowerUp(powerUpNumber);
    if (powerUpNumber < 0 || powerUpNumber >= static_cast<int32_t>(powerUpImages.size())) return;
    eng::Object* icon = powerUpImages[static_cast<size_t>(powerUpNumber)].get();
    if (!icon) return;
    icon->setActive(true);
    SoundManager::play(&SoundManager::powerUpActiveSound);
    if (slot < positions.size() && positions[slot]) eng::tween::moveTo(icon, positions[slot]->position(), 1.0);
}

void PowerUp::resetPowerUps() {
    // assign overwrites old entries as well, where resize would keep the taken marks and push the
    // next icons to later slots.
    positionStatus.assign(positions.size(), false);
    for (int n = 0; n < 4; ++n) eng::Settings::setInt(rowOf(n).armedFlag, 0);
}

void PowerUp::autoServePowerUpisActive() {
    if (gameManager) gameManager->autoServePowerUpisActive();
}

// Shows the particles only. The boost itself starts in boostItem, which calls this as its last
// step.
void PowerUp::clickOnAutoServePowerUp() {
    if (autoServe) setShown(autoServe->Particles.get(), true);
}

void PowerUp::diableAutoServe() {
    if (!autoServe) return;
    autoServe->unBoostItem();
    setShown(autoServe->Particles.get(), false);
}

// --- the auto-serve button

GameManager* AutoServeCustomerBoost::gameManager() const { return powerUp ? powerUp->gameManager.get() : nullptr; }

void AutoServeCustomerBoost::stopTime() {
    // Through the HUD, which refuses once leaving has begun.
    GameManager* gm = gameManager();
    if (gm && gm->uiManager) gm->uiManager->freezeTime();
}

void AutoServeCustomerBoost::clickOnPowerUp() {
    SoundManager::play(&SoundManager::buttonSound);
    setShown(dialogueInformationPart.get(), true);
    setLocalized(buyInfoText.get(), infoTextOfBoost);
    // The free offer is tested before the lock, so it can be taken even while the button is still
    // locked.
    if (isFreeForUse) {
        FreeBoost();
        return;
    }
    SoundManager::play(&SoundManager::popDownSound);
    if (!isUnlocked) {
        setLocalized(infoText.get(), lockedText);
        offTutorial();
        setParentShown(infoDialogue.get(), true);
        setShown(infoDialogue.get(), true);
        return;
    }
    // Running (or already switched this scene): nothing to buy.
    const bool running = isActive || servingSwitched;
    // An owned boost starts at once without a dialogue, and boostItem takes it off the stock.
    // While auto-serve is running the tap spends nothing.
    if (numberOfBoostAvailable > 0) {
        if (!running) boostItem();
        return;
    }
    if (running) return;
    showBuyDialogue();
}

void AutoServeCustomerBoost::showBuyDialogue() {
    const int32_t gems = ItemsEconomy::instance ? ItemsEconomy::instance->SET_GET_TOTAL_GEMS_OF_GAME() : 0;
    // Exactly enough gems is enough. With a price of 50, a player with 30 gems sees the missing 20
    // and buyStatus 1 leads to the shop, while one with 50 gets the buy button and buyStatus 0.
    if (gems < priceOfPowerUp) {
        setText(textOfInformation.get(), std::to_string(priceOfPowerUp - gems));
        showRows(true, buyGemsButton.get());
        buyStatus = 1;
    } else {
        setText(textOfInformation.get(), "");
        setText(priceText.get(), std::to_string(priceOfPowerUp));
        showRows(false, buyBoostButton.get());
        buyStatus = 0;
    }
    openBuyDialogue();
}

void AutoServeCustomerBoost::FreeBoost() {
    UiMAnager::unfreezeTime();
    // The price 0 is how clickOnOkButton later recognises the free offer, so it must be set before
    // the dialogue opens.
    priceOfPowerUp = 0;
    isFreeForUse = false;
    setText(textOfInformation.get(), "");
    setText(priceText.get(), "0");
    showRows(false, freeUseButton.get());
    buyStatus = 0;
    openBuyDialogue();
    SoundManager::play(&SoundManager::powerUpActiveSound);
    CustomAnalytics::spent_virtual_currency("gems", 0);
}

// The price row or the missing-gems row, and one of the three confirms.
void AutoServeCustomerBoost::showRows(bool missingGems, eng::Object* confirm) {
    setShown(priceText.get(), !missingGems);
    setShown(moreCoinsRequiredObject.get(), missingGems);
    // Comparing each button with the wanted one hides the other two in the same pass, so no
    // confirm from an earlier opening stays visible.
    for (eng::Object* b : {buyGemsButton.get(), buyBoostButton.get(), freeUseButton.get()}) setShown(b, b == confirm);
}

// The rows and buyStatus must be set before this call. It shows the backdrop as well as the
// dialogue and allows one confirm.
void AutoServeCustomerBoost::openBuyDialogue() {
    setShown(dialogueInformationPart.get(), true);
    setLocalized(buyInfoText.get(), infoTextOfBoost);
    setParentShown(buyDialogue.get(), true);
    setShown(buyDialogue.get(), true);
    confirmOpen = true;
    stopTime();
}

void AutoServeCustomerBoost::clickOnOkButton() {
    // Once per opening: a second tap finds the dialogue already confirmed.
    if (!confirmOpen) return;
    confirmOpen = false;
    UiMAnager::unfreezeTime();
    offTutorial();
    // This hides the dialogue but not its backdrop, which is why both paths below hide the parent
    // themselves.
    clickOnCrossButtn(buyDialogue.get());
    if (buyStatus == 1) {
        // The dialogue's backdrop goes too, or it would keep the kitchen's taps.
        setParentShown(buyDialogue.get(), false);
        setParentShown(shopDialogue.get(), true);
        setShown(shopDialogue.get(), true);
        CustomAnalytics::logDesignEvent("open_shop_from_boost_ui");
        return;
    }
    const int32_t price = priceOfPowerUp;
    if (ItemsEconomy::instance) ItemsEconomy::instance->SUBTRACT_TOTAL_GEMS_OF_GAME(price);
    // Only the free offer has the price 0: the player's one free use is spent.
    if (price == 0) eng::Settings::setInt(GameConstants::autoServeBoostFirstUse, 1);
    if (GameManager* gm = gameManager()) gm->showGems();
    SoundManager::play(&SoundManager::powerUpActiveSound);
    // A priced purchase comes from the branch where no boost is owned, so boostItem does not take
    // one from the stock on top of the gems.
    boostItem();
    CustomAnalytics::spent_virtual_currency("gems", price);
    setShown(HighlightBG.get(), false);
    setParentShown(buyDialogue.get(), false);
}

void AutoServeCustomerBoost::boostItem() {
    // Time is released before the guard, so the game goes on even when the boost turns out to be
    // running already.
    UiMAnager::unfreezeTime();
    if (isActive || servingSwitched) return;
    if (numberOfBoostAvailable > 0 && ItemsEconomy::instance)
        ItemsEconomy::instance->SUBTRACT_TOTAL_BOOST_AUTO_SERVE_CUSTOMER(1);
    // Both flags are set before the managers are switched, so isAutoServeActive already answers
    // true to code called during the switch.
    isActive = true;
    servingSwitched = true;
    if (powerUp) powerUp->autoServePowerUpisActive();
    eng::Object* button = gameObject();
    // The button's two faces are found by child position, so their order in the scene matters.
    if (button->childCount() > 0) button->child(0)->setActive(true);
    if (button->childCount() > 1) button->child(1)->setActive(false);
    CustomAnalytics::logDesignEvent("auto_customer_boost_purchased");
    // Auto-serve runs to the level's end.
    if (powerUp) powerUp->clickOnAutoServePowerUp();
}

// servingSwitched stays true on purpose of the one-way switch: clickOnPowerUp goes on treating the
// boost as running and sells no second one in this scene.
void AutoServeCustomerBoost::unBoostItem() {
    isActive = false;
    eng::Settings::setInt(GameConstants::autoServeCustomers, 0);
    setShown(Particles.get(), false);
}

// Leaves frozen time, confirmOpen and the backdrop alone; clickOnOkButton deals with those itself.
void AutoServeCustomerBoost::clickOnCrossButtn(eng::Object* dialogue) {
    SoundManager::play(&SoundManager::buttonSound);
    SoundManager::play(&SoundManager::popDownSound);
    setShown(dialogue, false);
    setShown(dialogueInformationPart.get(), false);
    setShown(priceText.get(), false);
}

// The full way out of a dialogue: unlike clickOnCrossButtn it also releases time and hides the
// backdrop.
void AutoServeCustomerBoost::clickOnCrossButtonOfDialogue(eng::Object* dialogue) {
    UiMAnager::unfreezeTime();
    SoundManager::play(&SoundManager::buttonSound);
    SoundManager::play(&SoundManager::popDownSound);
    // Closing without confirming leaves nothing to confirm.
    if (dialogue == buyDialogue.get()) confirmOpen = false;
    setShown(dialogue, false);
    setParentShown(dialogue, false);
}

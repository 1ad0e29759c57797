// The end of a level: the timed end checks, the decision, the continue offer
// (more time or more customers for gems, at most twice), the shop detour when
// gems are short, and the rate dialogue that may come before the level-end
// screen.
#include <algorithm>
#include <string>

#include "foundation/GameConstants.h"
#include "foundation/ItemsEconomy.h"
#include "foundation/LocalizationManager.h"
#include "foundation/SoundManager.h"
#include "foundation/achievementManager.h"
#include "kitchen/CustomerManager.h"
#include "kitchen/GameComplete.h"
#include "kitchen/GameManager.h"
#include "kitchen/PowerUp.h"
#include "foundation/Shown.h"
#include "kitchen/Tutorial.h"
#include "kitchen/UiMAnager.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/Tween.h"
#include "services/AdsManagerWrapper.h"
#include "services/AdsUtility.h"
#include "services/CustomAnalytics.h"

namespace {

// The two continue offers, by `warningNumber`.
struct OfferRow {
    const char* heading;
    const char* question;
    const char* shownEvent;
    // Logged in place of shownEvent when the player's gems do not cover the price.
    const char* shownNoGemsEvent;
};

const OfferRow& offerOf(int32_t warningNumber) {
    static const OfferRow rows[2] = {
        {"Out of Time!", "Want 40 Seconds More?", "more_time_offer_shown", "more_time_offer_shown_nogems"},
        {"Out of Customers!", "Want 4 Customers More?", "more_customer_offer_shown", "more_customer_offer_shown_nogems"},
    };
    // Every number other than 0 reads the customers row, so the index stays inside the table. The
    // rows are static, which keeps the returned reference valid.
    return rows[warningNumber == 0 ? 0 : 1];
}

// This is the stored settings key itself; changing the text would forget the answers already
// given.
constexpr const char* kCallRateDialogue = "callRateDialogue";
constexpr int32_t kRatePromptAt = 5;

using shown::setParentShown;
using shown::setShown;

// Through the text's own localized-text component when it has one.
void localize(eng::Text* t) {
    if (!t) return;
    // Both ways start from a text that is already set, so callers write the English wording first
    // and localize afterwards.
    if (auto* lt = t->gameObject()->getComponent<LocalizedText>()) lt->updateText();
    else t->text = LocalizationManager::translate(t->text);
}

// Offers bought, ever: 2, 6, 15 and 25 are the stages of the achievement.
void advanceOfferAchievement(int row, int32_t count) {
    static constexpr int32_t bands[4] = {2, 6, 15, 25};
    int step = 0;
    // Counts the stages reached: 7 offers pass 2 and 6 and give step 2, while a single offer gives
    // 0 and reports nothing.
    for (int32_t from : bands)
        if (count >= from) ++step;
    if (step > 0 && achievementManager::instance) achievementManager::instance->advanceStaged(row, step);
}

// The shop pops to 1.1 and settles at 1 over 0.6 s.
void popShop(eng::Object* shop) {
    // The second tween starts from the first one's completion, so the two never drive the scale at
    // the same time.
    eng::tween::scaleTo(shop, 1.1f, 0.3).onComplete([shop] { eng::tween::scaleTo(shop, 1.0f, 0.3); });
}

} // namespace

// --- end checks

void GameManager::commonThingsOnGameComplete(float time) { startCoroutine(endCheckAfter(time)); }

eng::Routine GameManager::endCheckAfter(float seconds) {
    co_await eng::wait(seconds);
    // Tested after the wait, not before it, so several checks may be pending and the first to
    // decide makes the rest do nothing. With 12 customers, 11 departures pass only if time has run
    // out.
    if ((customersInOut >= totalCustomersOfLevel || isTimeOut) && !isGameCompleted) {
        if (uiManager) uiManager->stopTimer();
        commonThingsOnGameComplete();
    }
}

void GameManager::timeEndOfLevel() {
    // Set before the check is started: it lets the check pass even though customers are still
    // missing from the departure count.
    isTimeOut = true;
    if (customerManager) customerManager->resetCustomer();
    commonThingsOnGameComplete(5.0f);
}

// --- the decision

void GameManager::commonThingsOnGameComplete() {
    showGems();
    showCoins();
    setShown(gamePlayUI.get(), false);
    if (uiManager) uiManager->stopTimer();
    if (Tutorial::instance) Tutorial::instance->offTutorial();
    // Makes the buy button answer again for the offer that may follow.
    isWarningDialogueClicked = false;
    // The steps above run on every call, but the decision below is taken once until a bought offer
    // clears the flag.
    if (isGameCompleted) return;
    // Any task number other than 1 or 2 is judged by coins, and the target below follows the same
    // choice.
    const int32_t count = currentTask == 1 ? serveDishes : currentTask == 2 ? thumbsUp : currentCoins;
    const int32_t target = currentTask == 1 ? targetLDishes : currentTask == 2 ? targetLThumbsUp : targetLCoins;
    // Reaching the target exactly wins: with a target of 10, a count of 10 completes the level and
    // 9 does not.
    if (count < target) doLevelFailOrShowWarningdialogue();
    else levelCompleted();
    resetBoosts();
    // Set on a loss too, while the offer is still open; buying the offer clears it again.
    isGameCompleted = true;
    if (customerManager) customerManager->resetCustomer();
}

void GameManager::doLevelFailOrShowWarningdialogue() {
    // With this flag set the level fails at once and no offer is made.
    if (sideTargetStatus) {
        if (gameComplete) gameComplete->levelFailed();
        return;
    }
    showWarningDialogue();
}

void GameManager::abandonLevel() {
    // An end check still waiting finds this flag and leaves without deciding.
    isGameCompleted = true;
    if (uiManager) uiManager->stopTimer();
}

// --- the continue offer

void GameManager::showWarningDialogue() {
    // Counts showings, not purchases: the first two pass and the third fails the level. Coming
    // back from the shop shows the offer anew and so uses one up.
    if (warningDialogueCounter > 1) {
        if (gameComplete) gameComplete->levelFailed();
        return;
    }
    warningDialogueCounter += 1;
    // Drawn again at each showing and kept, so that the price shown, the test below and the later
    // charge are the same number.
    randomGemNumber = eng::random::range(30, 40);
    // A price of 35 with 34 gems gives 1, which sends the buy button to the shop; 35 gems are
    // enough and give 0.
    shopStatus = eng::Settings::getInt(GameConstants::totalGems, 0) < randomGemNumber ? 1 : 0;

    const OfferRow& offer = offerOf(warningNumber);
    if (priceOfWarningDialogue) priceOfWarningDialogue->text = std::to_string(randomGemNumber);
    const size_t icon = warningNumber == 0 ? 0 : 1;
    if (imageOfAlertDialogue && icon < iconOfAlertDialogue.size()) imageOfAlertDialogue->sprite = iconOfAlertDialogue[icon];
    if (warningHeading) {
        warningHeading->text = offer.heading;
        localize(warningHeading.get());
    }
    if (warningdialogueText) {
        warningdialogueText->text = offer.question;
        localize(warningdialogueText.get());
    }
    CustomAnalytics::logDesignEvent(shopStatus == 1 ? offer.shownNoGemsEvent : offer.shownEvent);

    // The dialogue's parent is switched together with it, so every path that closes the dialogue
    // must hide both.
    setParentShown(warningDialogue.get(), true);
    setShown(warningDialogue.get(), true);
    SoundManager::play(&SoundManager::popUpSound);
}

void GameManager::clickOnBuyButtonOfWarningDialogue() {
    // A second tap would charge the gems again and start a second run of sending.
    if (isWarningDialogueClicked) return;
    isWarningDialogueClicked = true;
    SoundManager::play(&SoundManager::buttonSound);
    SoundManager::play(&SoundManager::popUpSound);
    setShown(warningDialogue.get(), false);
    setParentShown(warningDialogue.get(), false);

    if (shopStatus == 1) {
        // isGameCompleted stays true on this path, which is how closing the shop knows to return
        // to the offer.
        openShopDialogue();
        CustomAnalytics::logDesignEvent("open_shop_levelfail_warning");
        return;
    }

    // Undoes the hiding done when the level was decided, as play goes on.
    setShown(gamePlayUI.get(), true);
    if (ItemsEconomy::instance) ItemsEconomy::instance->SUBTRACT_TOTAL_GEMS_OF_GAME(randomGemNumber);
    showGems();

    if (warningNumber == 1) {
        // Exactly four more customers, with the level's last four lists (eight
        // back from the usual four sends past the end; counting from the end
        // keeps it four however many attempts were made or taken back), and
        // the level is through after their four departures.
        customerCounter = totalCustomersOfLevel - 4;
        // With 12 customers both counters become 8, and four departures bring this one back to the
        // 12 that endCheckAfter tests.
        customersInOut = totalCustomersOfLevel - 4;
        if (uiManager) uiManager->decreaseCustomer();
        startCoroutine(startSendingCustomer());
        achievementsDataMoreCustomer();
        CustomAnalytics::logDesignEvent("get_more_customers_offer_purchased");
    } else {
        // Left true, this would let the next end check pass whatever the number of departures.
        isTimeOut = false;
        if (uiManager) uiManager->addSecondsTime();
        // Sending starts over from the first order list, and the departures start from zero with
        // it.
        customerCounter = 0;
        customersInOut = 0;
        startCoroutine(startSendingCustomer());
        CustomAnalytics::logDesignEvent("get_more_time_offer_purchased");
        achievementsDataMoreTime();
    }
    CustomAnalytics::spent_virtual_currency("gems", randomGemNumber);
    // Opens the decision again; until this is cleared, neither the end check nor
    // commonThingsOnGameComplete can decide the level.
    isGameCompleted = false;
}

void GameManager::clickOnNoButtonOdWarningDialogue() {
    SoundManager::play(&SoundManager::buttonSound);
    SoundManager::play(&SoundManager::popUpSound);
    setShown(warningDialogue.get(), false);
    setParentShown(warningDialogue.get(), false);
    if (gameComplete) gameComplete->levelFailed();
}

void GameManager::achievementsDataMoreTime() {
    advanceOfferAchievement(11, GameConstants::addToStoredCount(GameConstants::wantMoreTimeCounter));
}

void GameManager::achievementsDataMoreCustomer() {
    advanceOfferAchievement(12, GameConstants::addToStoredCount(GameConstants::wantMoreCustomersCounter));
}

// --- the shop detour

void GameManager::openShopDialogue() {
    // The buy tap that led here set this flag; cleared, it lets the next offer's button work.
    isWarningDialogueClicked = false;
    isShopClosing = false;
    SoundManager::play(&SoundManager::popUpSound);
    setParentShown(shopDialogue.get(), true);
    setShown(shopDialogue.get(), true);
    if (shopDialogue) popShop(shopDialogue.get());
}

void GameManager::clickOnCrossButtonOfShop() {
    // The close runs 0.6 s; a second tap in that time brings no second offer.
    if (isShopClosing) return;
    isShopClosing = true;
    if (AdsManagerWrapper::Instance) AdsManagerWrapper::Instance->ShowInterstitial();
    SoundManager::play(&SoundManager::buttonSound);
    SoundManager::play(&SoundManager::popUpSound);
    eng::log::debug("working");
    eng::Object* shop = shopDialogue.get();
    if (!shop) {
        // No tween will run to clear the flag, so it is cleared here, and the offer returns at
        // once.
        isShopClosing = false;
        if (isGameCompleted) showWarningDialogue();
        return;
    }
    // The callbacks run after this method has returned, so they hold the controller through a Ref
    // and test it before use.
    eng::Ref<GameManager> self = this;
    eng::tween::scaleTo(shop, 1.1f, 0.3).onComplete([self, shop] {
        eng::tween::scaleTo(shop, 1.0f, 0.3).onComplete([self, shop] {
            setShown(shop, false);
            setParentShown(shop, false);
            if (!self) return;
            self->isShopClosing = false;
            // Only the offer's own detour comes back to an offer; a shop opened
            // during play just closes.
            if (self->isGameCompleted) self->showWarningDialogue();
        });
    });
}

// --- level won and the rate dialogue

void GameManager::levelCompleted() {
    isSucceeded = true;
    const int32_t counter = eng::Settings::getInt(GameConstants::dialogueCounter, 0);
    // Asks only at exactly 5. After the reset to 1, four more wins bring the counter back to 5 and
    // the next one asks again. Once the player has answered, the counter moves on to 6 and past
    // the test.
    if (counter == kRatePromptAt && eng::Settings::getInt(kCallRateDialogue, 0) == 0) {
        // The level-end screen is not opened on this path; answerRateDialogue opens it once a
        // button is pressed.
        callRateDialogue();
        eng::Settings::setInt(GameConstants::dialogueCounter, 1);
    } else {
        if (gameComplete) gameComplete->levelCompleted();
        eng::Settings::setInt(GameConstants::dialogueCounter, counter + 1);
    }
}

void GameManager::callRateDialogue() {
    setParentShown(rateDialogue.get(), true);
    setShown(rateDialogue.get(), true);
    // Time stands still while the dialogue is open, so each of its buttons has to go through
    // answerRateDialogue, which starts it again.
    if (uiManager) uiManager->freezeTime();
    else eng::world().setTimeScale(0);
}

void GameManager::clickOnLikeButton() {
    // Stored for good, so the dialogue is not offered by later wins.
    eng::Settings::setInt(kCallRateDialogue, 1);
    AdsUtility::openRateApp();
    answerRateDialogue("Like Button Pressed from Rate Dialogue");
}

void GameManager::clickOnDontLikeButton() {
    eng::Settings::setInt(kCallRateDialogue, 1);
    AdsUtility::sendFeedbackEmail(AdsUtility::supportEmail);
    answerRateDialogue("Don't Like Button Pressed from Rate Dialogue");
}

// Stores no answer, so the dialogue may come back after further wins.
void GameManager::clickOnNotNow() { answerRateDialogue("Not Now Button Pressed from Rate Dialogue"); }

void GameManager::answerRateDialogue(const char* buttonText) {
    UiMAnager::unfreezeTime();
    CustomAnalytics::logDesignEvent(std::string(buttonText) + "_gameplay");
    SoundManager::play(&SoundManager::buttonSound);
    setShown(rateDialogue.get(), false);
    setParentShown(rateDialogue.get(), false);
    if (gameComplete) gameComplete->levelCompleted();
}

// --- leaving through a kitchen button

void GameManager::changeScene(int32_t number) {
    // Leaves as the exit does, without its energy cost; the power-ups are disarmed.
    resetBoosts();
    // Without a UI manager the scene is loaded directly: number 1 loads scene 1, and any other
    // number loads the kitchen scene by name.
    if (uiManager) uiManager->loadScene(number);
    else if (number == 1) eng::world().loadScene(1);
    else eng::world().loadScene("GamePlay");
}

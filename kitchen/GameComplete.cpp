/*
 * Takes a level from its last moment to the scene change. The three face methods first claim the
 * screen through beginFace, then settle statistics, gems or energy, fill the labels and open a
 * dialogue. The completed face leaves the clock running for the countTotalCoins coroutine, while
 * the failed and bonus-over faces end by freezing it. A rewarded video comes back through
 * onRewardedVideoCompleted, which pays once under the isVideoRewardPaid flag. The leaving buttons
 * meet in leave, which must set isLeaving and restart the clock before Load starts its wait.
 */
#include "kitchen/GameComplete.h"

#include "foundation/GameConstants.h"
#include "foundation/ItemsEconomy.h"
#include "foundation/SoundManager.h"
#include "foundation/achievementManager.h"
#include "kitchen/PowerUp.h"
#include "kitchen/UiMAnager.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/Tween.h"
#include "services/AdsManagerWrapper.h"
#include "services/CustomAnalytics.h"
#include "services/GoogleGameCenter.h"

namespace {

// A position in the saved achievement rows, used by levelCompleted; reordering those rows would
// mark a different achievement.
constexpr int kKeysAchievement = 1;

// These three lookups give null while their service object does not exist, so the callers test the
// result before using it.
SoundManager* sound() { return SoundManager::_instance.get(); }
ItemsEconomy* economy() { return ItemsEconomy::instance.get(); }
AdsManagerWrapper* ads() { return AdsManagerWrapper::Instance.get(); }

// Gives null both for an index past the end and for an entry that is not wired, so a scene with
// fewer labels or reward rows just shows less.
template <class T>
T* at(const std::vector<eng::Ref<T>>& list, size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}

void setText(eng::Text* t, const std::string& s) {
    if (t) t->text = s;
}

// The count reached of a task: coins, dishes served or happy customers.
bool countOfTask(const GameManager& g, int32_t& count) {
    // For a task outside 0 to 2 the count is left untouched and false is returned, so the callers
    // write no figures.
    switch (g.currentTask) {
    case 0: count = g.currentCoins; return true;
    case 1: count = g.serveDishes; return true;
    case 2: count = g.thumbsUp; return true;
    default: return false;
    }
}

// Sub-levels are stored from 0 but shown from 1: level 12 with sub-level 0 reads "12 - 1".
std::string levelAndJob(const GameManager& g) {
    return std::to_string(g.levelNumber) + " - " + std::to_string(g.subLevelNumber + 1);
}

// Used by the completed and failed faces, not by the bonus-over one. Load hides the banner again
// just before the scene changes.
void showBanner() {
    if (AdsManagerWrapper* a = ads()) {
        a->HideBannerAds();
        a->ShowBanner(eng::ads::AdSize::banner(), eng::ads::AdPosition::TopLeft);
    }
}

} // namespace

// Must run before anything is paid or taken, because its false return is what stops a second
// payout. No method of this class clears shownFace, so the claim holds until the object goes.
bool GameComplete::beginFace(const char* face) {
    if (!shownFace.empty()) {
        eng::log::warn("Level end: ", face, " asked for while the ", shownFace, " face is up; ignored");
        return false;
    }
    shownFace = face;
    eng::log::info("Level end: ", face);
    return true;
}

// An offer of exactly 2 stands for doubling, other values for a plain number of coins.
// onRewardedVideoCompleted reads the offer by the same rule, and the two must change together or
// the button promises something else than is paid. bonusForm only drops the space: an offer of 500
// gives "500Coins" instead of "500 Coins".
std::string GameComplete::videoLabel(bool bonusForm) const {
    const int32_t coins = gameManager ? gameManager->currentCoins : 0;
    const int32_t offer = ItemsEconomy::coinsForWatchVideo(coins);
    if (offer == 2) return "2x Coins";
    return std::to_string(offer) + (bonusForm ? "Coins" : " Coins");
}

void GameComplete::setWatchVideoText(size_t index, bool bonusForm) {
    setText(at(watchVideoText, index), videoLabel(bonusForm));
}

void GameComplete::showSideTargetIcon() {
    GameManager* g = gameManager.get();
    // Side target 0 means none and is no error, so it returns without a warning. Other values
    // index the picture list directly, without subtracting 1.
    if (!g || g->sideTarget == 0 || !sideTarget) return;
    if (g->sideTarget < 0 || g->sideTarget >= static_cast<int32_t>(sideTargetSprite.size())) {
        eng::log::warn("Level end: no side-target picture for ", g->sideTarget);
        return;
    }
    sideTarget->sprite = sideTargetSprite[static_cast<size_t>(g->sideTarget)];
    // The size comes from the sprite, so this has to follow the assignment.
    sideTarget->setNativeSize();
    sideTarget->enabled = true;
}

void GameComplete::showFaceWithParent(eng::Object* dialogue) {
    if (!dialogue) return;
    if (dialogue->parent()) dialogue->parent()->setActive(true);
    dialogue->setActive(true);
}

// The freeze falls 0.6 s after the call on both paths: after two tweens of 0.3 s each, or after a
// timer of the same length when no dialogue is wired. The callbacks hold checked references
// because the screen or the dialogue may be gone by the time they run.
void GameComplete::popAndFreeze(eng::Object* dialogue, float endScale) {
    eng::Ref<GameComplete> self(this);
    // A leaving button pressed during the pop has already restarted the clock
    // for its 3-s wait; freezing then would leave the game on the overlay.
    auto freeze = [self] {
        if (self && !self->isLeaving) eng::world().setTimeScale(0);
    };
    if (!dialogue) {
        eng::tween::timer(this, 0.6).onComplete(freeze);
        return;
    }
    eng::Ref<eng::Object> d(dialogue);
    eng::tween::scaleTo(dialogue, 1.2f, 0.3).onComplete([d, endScale, freeze] {
        if (d) eng::tween::scaleTo(d.get(), endScale, 0.3).onComplete(freeze);
    });
}

void GameComplete::openFailFace(bool bonusOver) {
    setWatchVideoText(1, bonusOver);
    showSideTargetIcon();
    if (SoundManager* s = sound()) {
        s->stopMusic();
        s->levelFailSound(1.0f);
    }
    if (GameManager* g = gameManager.get()) setText(at(levelText, 1), "Level " + levelAndJob(*g));
}

// The bars show the saved totals, so levelOver pays its gems before calling this.
void GameComplete::popFailFace(eng::Object* dialogue, float endScale) {
    showFaceWithParent(dialogue);
    popAndFreeze(dialogue, endScale);
    if (GameManager* g = gameManager.get()) {
        g->showGems();
        g->showCoins();
    }
}

// --- the faces

void GameComplete::levelCompleted() {
    // This saved flag is set back to 0 by GameManager::start on the next play. It is tested before
    // beginFace so that a refused call does not claim the screen.
    if (eng::Settings::getInt(GameConstants::isLevelCompleted, 0) != 0) return;
    if (!beginFace("completed")) return;
    eng::Settings::setInt(GameConstants::isLevelCompleted, 1);
    GameManager* g = gameManager.get();

    addCoinsInLeaderBoard();
    if (g) {
        // Sub-levels 0, 1 and 2 earn 2, 3 and 5 gems; for another sub-level the field keeps the
        // value it already has.
        switch (g->subLevelNumber) {
        case 0: randomGemsToAdd = 2; break;
        case 1: randomGemsToAdd = 3; break;
        case 2: randomGemsToAdd = 5; break;
        default: break;
        }
        CustomAnalytics::logLevelCompleted(std::to_string(g->levelNumber), std::to_string(g->subLevelNumber));
        CustomAnalytics::earn_virtual_currency("coins", g->currentCoins);
    }
    setWatchVideoText(0, false);
    // Paid before showGems below, which reads the saved total.
    if (ItemsEconomy* e = economy()) e->SET_GET_TOTAL_GEMS_OF_GAME(randomGemsToAdd);
    if (g) {
        g->showGems();
        g->showCoins();
        // The next level's entry is written after whichever sub-level was completed, not just the
        // last. Completing level 7 at sub-level 0 writes 1 for level 8 and a sub-level count of 1
        // for level 7.
        eng::Settings::setInt(GameConstants::key(GameConstants::levelNumber, g->levelNumber + 1), 1);
        eng::Settings::setInt(
            GameConstants::key(GameConstants::key(GameConstants::levelNumber, GameConstants::subLevels), g->levelNumber),
            g->subLevelNumber + 1);
    }
    if (SoundManager* s = sound()) {
        s->stopMusic();
        s->levelCompleteSound(1.0f);
    }
    if (g) {
        setText(at(levelText, 0), levelAndJob(*g));
        eng::Settings::setInt(GameConstants::key(GameConstants::keyGot, g->levelNumber), g->targetLKeys);
    }
    if (g && g->targetLKeys >= 1) {
        if (achievementManager* record = achievementManager::instance.get()) {
            auto& rows = record->data.achievements;
            if (kKeysAchievement < static_cast<int>(rows.size())) {
                Achievement& row = rows[kKeysAchievement];
                // Only statuses 0 and 1 move on to 2. A row already at 2 or beyond is left alone
                // and not saved again.
                if (row.status == 0 || row.status == 1) {
                    row.status = 2;
                    row.bar_filling = 1.0f;
                    record->saveData();
                }
            }
        }
    }
    showFaceWithParent(levelCompleteDialogue.get());
    // The routine's waits need a running clock, which is why this face does not go through
    // popAndFreeze.
    startCoroutine(countTotalCoins());
    for (auto& stars : starsParticles) {
        if (!stars) continue;
        stars->gameObject()->setActive(true);
        stars->play();
    }
    showBanner();
}

void GameComplete::levelFailed() {
    // Once per level end: a second call takes no second energy.
    if (!beginFace("failed")) return;
    GameManager* g = gameManager.get();

    achievementManager::addToStatistic(&Player_Stat::levels_failed);
    addCoinsInLeaderBoard();
    if (g) CustomAnalytics::logLevelFailed(std::to_string(g->levelNumber), std::to_string(g->subLevelNumber));
    if (ItemsEconomy* e = economy()) e->SUBTRACT_TOTAL_ENERGY_OF_GAME(1);
    openFailFace(false);
    if (g) {
        if (targetImageOnLevelFail && g->currentTask >= 0 &&
            g->currentTask < static_cast<int32_t>(targetImageSprite.size()))
            targetImageOnLevelFail->sprite = targetImageSprite[static_cast<size_t>(g->currentTask)];
        int32_t count = 0;
        if (countOfTask(*g, count)) {
            // countOfTask has already turned away other task numbers, so the last branch can only
            // be task 2. With 7 of 10 dishes served, the two labels read "7" and "/10".
            const int32_t target = g->currentTask == 0   ? g->targetLCoins
                                   : g->currentTask == 1 ? g->targetLDishes
                                                         : g->targetLThumbsUp;
            setText(at(targetTextForLevelFail, 0), std::to_string(count));
            setText(at(targetTextForLevelFail, 1), "/" + std::to_string(target));
        }
    }
    showBanner();
    popFailFace(levelFailDialogue.get(), 0.8f);
}

void GameComplete::levelOver() {
    if (!beginFace("bonusOver")) return;
    GameManager* g = gameManager.get();
    // The bonus level ends here: decided, so no later check, report or back
    // key acts on it, and the armed power-ups are spent.
    if (g) {
        g->isGameCompleted = true;
        if (g->uiManager) g->uiManager->stopTimer();
        g->resetBoosts();
    }

    addCoinsInLeaderBoard();
    openFailFace(true);
    if (g) {
        int32_t count = 0;
        if (countOfTask(*g, count)) setText(targetCoinsTextForLevelover.get(), std::to_string(count));
    }
    if (g && GameManager::isBonusLevel()) {
        // Integer division, so only full thousands count: 2750 coins give number 2 and 10 gems,
        // while 999 coins give number 0 and nothing is paid.
        number = g->currentCoins / 1000;
        if (g->currentCoins >= 1000) {
            gems = number * 5;
            if (ItemsEconomy* e = economy()) e->SET_GET_TOTAL_GEMS_OF_GAME(gems);
        }
    }
    setText(targetGemsTextForLevelover.get(), std::to_string(gems));
    popFailFace(levelOverDialogue.get(), 1.0f);
}

// --- count-ups

void GameComplete::scaleReward(size_t index, float scale) {
    if (eng::Object* row = at(combinationOfReward, index)) eng::tween::scaleTo(row, scale, 0.2);
}

// The random figures are only for show until the counter runs out. From 1.0 in steps of 0.05 that
// takes about 20 ticks, or some two seconds at the callers' 0.1 s pause. The counter belongs to
// the calling coroutine, so each count-up ends on its own.
bool GameComplete::coinsTick(float& counter, int32_t value) {
    SoundManager::play(&SoundManager::coinsCountSound, 0.5f);
    setText(totalCoinsText.get(), std::to_string(eng::random::range(0, value)));
    counter -= 0.05f;
    if (counter > 0) return false;
    setText(totalCoinsText.get(), std::to_string(value));
    SoundManager::play(&SoundManager::coinsAddSound);
    return true;
}

// Only displays; the gems were paid before it started, so leaving early loses none. The coin
// figure is read once at the start, while gameManager is tested again after later waits because it
// may have gone meanwhile.
eng::Routine GameComplete::countTotalCoins() {
    const int32_t value = gameManager ? gameManager->currentCoins : 0;
    float counter = 1.0f;
    scaleReward(0, 1.2f);
    co_await eng::wait(0.2);
    scaleReward(0, 1.0f);
    while (!coinsTick(counter, value)) co_await eng::wait(0.1);

    scaleReward(1, 1.2f);
    co_await eng::wait(0.2);
    // The buttons appear before the gems, keys and combo rows have played, so the player need not
    // wait for those.
    for (auto& button : nextButtons)
        if (button) button->setActive(true);
    setText(gemsText.get(), std::to_string(randomGemsToAdd));
    scaleReward(1, 1.0f);
    co_await eng::wait(0.2);

    SoundManager::play(&SoundManager::itemUnlockSound);
    scaleReward(2, 1.2f);
    co_await eng::wait(0.2);
    if (gameManager) setText(keyText.get(), std::to_string(gameManager->targetLKeys));
    scaleReward(2, 1.0f);
    co_await eng::wait(0.2);

    SoundManager::play(&SoundManager::itemUnlockSound);
    scaleReward(3, 1.2f);
    co_await eng::wait(0.2);
    if (gameManager) setText(comboText.get(), "+" + std::to_string(gameManager->getComboCoins()));
    scaleReward(3, 1.0f);
    callAd();
}

// Reuses the coin row and total text of countTotalCoins, so the paid reward takes the place of the
// level's coins there.
eng::Routine GameComplete::countRewardOfWatchVideo(int32_t reward) {
    float counter = 1.0f;
    scaleReward(0, 1.2f);
    co_await eng::wait(0.2);
    scaleReward(0, 1.0f);
    while (!coinsTick(counter, reward)) co_await eng::wait(0.1);
}

// --- videos

void GameComplete::clickOnWatch() {
    // The offer pays once per level end, whatever the taps.
    if (isVideoRewardPaid) return;
    // This shared tag says who asked for the video. It has to be set before the request, since
    // onRewardedVideoCompleted pays nothing under another tag.
    GameConstants::checkForWatchVideo = "GameComplete";
    if (AdsManagerWrapper* a = ads()) {
        eng::Ref<GameComplete> self(this);
        a->ShowRewardedVideo([self] {
            if (self) self->onRewardedVideoCompleted();
        });
    }
    CustomAnalytics::logDesignEvent("rewarded_ad_shown_coins_gameplay");
}

void GameComplete::onRewardedVideoCompleted() {
    if (GameConstants::checkForWatchVideo != "GameComplete") return;
    // Tested again here because several taps can each request a video before the first one has
    // paid.
    if (isVideoRewardPaid) return;
    isVideoRewardPaid = true;
    GameManager* g = gameManager.get();
    const int32_t coins = g ? g->currentCoins : 0;
    const int32_t offer = ItemsEconomy::coinsForWatchVideo(coins);
    // Doubling is done in 64 bits because a count above 1,073,741,823 would overflow 32 bits;
    // saturate then brings the result back to 32. With 300 coins, an offer of 2 pays 600, while an
    // offer of 500 pays 500.
    const int64_t wide = offer == 2 ? int64_t{coins} * 2 : int64_t{offer};
    const int32_t reward = ItemsEconomy::saturate(wide);
    startCoroutine(countRewardOfWatchVideo(reward));
    if (ItemsEconomy* e = economy()) e->SET_GET_TOTAL_COINS_OF_GAME(reward);
    if (g) g->showCoins();
    SoundManager::play(&SoundManager::coinsCountSound);
    for (auto& label : watchVideoText)
        if (label && label->gameObject()->parent()) label->gameObject()->parent()->setActive(false);
    CustomAnalytics::earn_virtual_currency("coins", coins);
    if (reward_panel) reward_panel->setActive(false);
}

void GameComplete::calickOnSkipLevelWatchVedio() {
    const int32_t level = gameManager ? gameManager->levelNumber : 0;
    CustomAnalytics::logDesignEvent("rewardedAd_levelskip_" + std::to_string(level));
    SoundManager::play(&SoundManager::buttonSound);
    GameConstants::checkForWatchVideo = "SkipLevel";
    if (AdsManagerWrapper* a = ads()) {
        eng::Ref<GameComplete> self(this);
        a->ShowRewardedVideo([self] {
            if (self) self->onRewardedVideoCompleted();
        });
    }
}

void GameComplete::openFacebookPage() {
    SoundManager::play(&SoundManager::buttonSound);
}

// --- services

void GameComplete::addCoinsInLeaderBoard() {
    // Without a sign-in the score is dropped, not kept for later.
    if (!GoogleGameCenter::isSignedIn()) return;
    GoogleGameCenter::SubmitScore(GameConstants::coinsLeaderBoard, gameManager ? gameManager->currentCoins : 0);
}

void GameComplete::callAd() {
    if (AdsManagerWrapper* a = ads()) a->ShowInterstitial();
}

void GameComplete::commonThings(const std::string& /*text*/) {
    eng::world().setTimeScale(1);
    SoundManager::play(&SoundManager::buttonSound);
}

// --- leaving

void GameComplete::leave(const char* button, int32_t sceneIndex) {
    // Set before the clock restarts, so a pop still running cannot freeze it during Load's wait.
    isLeaving = true;
    eng::world().setTimeScale(1);
    commonThings(button);
    startCoroutine(Load(sceneIndex));
}

// Home and Next both load scene 1; the saved shouldLevelScreenActive, 0 here and 1 for Next, is
// the only setting that differs.
void GameComplete::clickOnHome() {
    eng::Settings::setInt(GameConstants::shouldLevelScreenActive, 0);
    leave("Home", 1);
}

void GameComplete::clickOnNext() {
    eng::Settings::setInt(GameConstants::shouldLevelScreenActive, 1);
    leave("Next", 1);
}

void GameComplete::clickOnReplay() {
    GameManager* g = gameManager.get();
    // The level and sub-level to play again travel to the next scene through the settings. Without
    // a game manager there is nothing to save, and scene 2 is loaded instead of scene 1.
    if (g) {
        eng::Settings::setInt(GameConstants::shouldTargetScreenOn, 1);
        eng::Settings::setInt(GameConstants::shouldLevelScreenActive, 1);
        eng::Settings::setInt(GameConstants::levelNumber, g->levelNumber);
        eng::Settings::setInt(GameConstants::subLevels, g->subLevelNumber);
    }
    leave("Replay", g ? 1 : 2);
}

// The parameter hides the member of the same name, which holds the thousands of a bonus level;
// here it is the scene index.
eng::Routine GameComplete::Load(int32_t number) {
    if (gameManager && gameManager->uiManager && gameManager->uiManager->loading)
        gameManager->uiManager->loading->setActive(true);
    // This wait follows the game clock and would not end at time scale 0, so a new caller must
    // restart the clock first, as leave does.
    co_await eng::wait(3.0);
    if (AdsManagerWrapper* a = ads()) a->HideBannerAds();
    eng::world().loadScene(static_cast<int>(number));
}

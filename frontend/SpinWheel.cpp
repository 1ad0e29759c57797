/*
 * Runs the prize wheel from opening to payout. initializeSpin decides whether the wheel is due and
 * schedualSpin opens it; clickOnSpinbutton draws the sector, SpinTheWheel turns to it and opens
 * the claim dialogue, and giveReward pays and closes through clickOnCrossButton. spun_ and
 * claimed_ limit an opening to one spin and one claim, and only schedualSpin clears them.
 * itemNumber links the steps: it indexes both the reward sprites and prizes(), so the two lists
 * need the same order.
 */
#include "frontend/SpinWheel.h"

#include "foundation/ItemsEconomy.h"
#include "foundation/SoundManager.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Notifications.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "services/AdsManagerWrapper.h"

using eng::Settings;

namespace {
// Scale to `peak`, then to `rest`, 0.3 s each; `done` after both.
void pop(eng::Object* o, float peak, float rest, std::function<void()> done = {}) {
    // With no object, or one that is gone after the first step, done is not called.
    if (!o) return;
    eng::Ref<eng::Object> ref(o);
    eng::tween::scaleTo(o, peak, 0.3).onComplete([ref, rest, done] {
        if (!ref) return;
        eng::tween::scaleTo(ref.get(), rest, 0.3).onComplete([done] {
            if (done) done();
        });
    });
}
} // namespace

const std::vector<SpinWheel::PrizeRow>& SpinWheel::prizes() {
    static const std::vector<PrizeRow> rows = {
        {Prize::Coins, 300, true},
        {Prize::Gems, 30, false},
        {Prize::Gems, 20, false},
        {Prize::DoubleCoinsBoost, 1, false},
        {Prize::NoBurnBoost, 1, false},
        {Prize::InstantCookBoost, 1, false},
        {Prize::Coins, 500, false},
        {Prize::NoAngryCustomerBoost, 1, false},
    };
    return rows;
}

// One full turn per second plus the sector's offset: 45 degrees per item, sector 3 and 7 s give
// 135 + 2520 = 2655.
float SpinWheel::restAngle(float perItem, int32_t sector, int32_t seconds) {
    return perItem * static_cast<float>(sector) + static_cast<float>(seconds) * 360.0f;
}

void SpinWheel::awake() {
    // The first wheel to wake keeps the shared slot, and onDestroy empties it only for that same
    // wheel.
    if (!spinWheel) spinWheel = this;
}

void SpinWheel::onDestroy() {
    if (spinWheel.get() == this) spinWheel.reset();
}

void SpinWheel::initializeSpin() {
    spinning = false;
    anglePerItem = reward.empty() ? 0.0f : static_cast<float>(360 / static_cast<int>(reward.size()));
    // On the first run schedualSpin stores the current time, so the check at the end finds the
    // wheel just opened and does not open it again.
    if (Settings::getInt(isDailySpinForFirstTime, 0) == 0) {
        Settings::setInt(isDailySpinForFirstTime, 1);
        schedualSpin();
    }
    const std::string text = Settings::getString(dailySpinInMiliSecondsToStore, "0");
    // An unreadable text leaves this at 0, and the current time minus 0 is far more than a day, so
    // the wheel opens.
    int64_t last = 0;
    try {
        last = std::stoll(text);
    } catch (const std::exception&) {
        eng::log::warn("SpinWheel: no opening time in \"" + text + "\"; the wheel is due");
    }
    if (eng::clock::nowMillis() - last > kDayMillis) schedualSpin();
}

void SpinWheel::schedualSpin() {
    spun_ = false;
    claimed_ = false;
    if (claimRewardDialogue)
        if (auto* b = claimRewardDialogue->getComponentInChildren<eng::Button>(true)) b->interactable = true;
    clickOnDailySpinButton();
    // The day counts from here, whether or not the player spins.
    Settings::setString(dailySpinInMiliSecondsToStore, std::to_string(eng::clock::nowMillis()));
    eng::notify::sendSimple(24.0 * 3600.0, "Tavolette", "You Daily Free Reward is Ready to be Collected.",
                            {0, 0.6f, 1, 1}, eng::notify::messageIcon);
}

void SpinWheel::clickOnDailySpinButton() {
    SoundManager::play(&SoundManager::buttonSound);
    SoundManager::play(&SoundManager::popUpSound);
    if (!dailySpin) return;
    dailySpin->setActive(true);
    if (dailySpin->childCount() > 0) pop(dailySpin->child(0), 0.9f, 0.67f);
}

void SpinWheel::clickOnSpinbutton() {
    if (spinning || spun_ || reward.empty()) return;
    spun_ = true;
    randomTime = eng::random::range(6, 10);
    // The result is fixed before the wheel moves; the animation only travels to it. range leaves
    // out its upper end, so the index stays inside reward.
    itemNumber = eng::random::range(0, static_cast<int>(reward.size()));
    spinning = true; // a tap in the same frame is ignored too
    startCoroutine(SpinTheWheel(static_cast<float>(randomTime),
                                              restAngle(anglePerItem, itemNumber, randomTime)));
    startCoroutine(playSound());
    SoundManager::play(&SoundManager::spiningSound);
}

eng::Routine SpinWheel::SpinTheWheel(float time, float maxAngle) {
    spinning = true;
    // Must be false before playSound tests it: a true left from an earlier spin would end that
    // loop after one play.
    isSpinStopped = false;
    SoundManager::play(&SoundManager::spiningSound);
    double timer = 0;
    const float start = spin ? spin->rotationZ() : 0.0f;
    // Measured from where the wheel stands, so it ends at maxAngle wherever it started: from 135
    // to 2655 is a travel of 2520.
    const float travel = maxAngle - start;
    const eng::Ease curve = animationCurves.empty()
                                ? eng::Ease::OutCubic
                                : animationCurves[eng::random::range(0, static_cast<int>(animationCurves.size()))];
    while (timer < time) {
        if (spin) spin->setRotationZ(start + travel * eng::evaluateEase(curve, static_cast<float>(timer / time)));
        timer += eng::gameTime().deltaTime;
        co_await eng::nextFrame();
    }
    isSpinStopped = true;
    SoundManager::play(&SoundManager::spinStopedSound);
    // The last frame drawn in the loop falls short of the full time, so the exact end is set here.
    if (spin) spin->setRotationZ(start + travel);
    if (claimRewardImage && itemNumber >= 0 && itemNumber < static_cast<int32_t>(reward.size()))
        claimRewardImage->sprite = reward[itemNumber];
    co_await eng::wait(1.0);
    if (claimRewardDialogue) {
        claimRewardDialogue->setActive(true);
        SoundManager::play(&SoundManager::popUpSound);
        pop(claimRewardDialogue.get(), 1.1f, 1.0f);
    }
}

// Tests the flag after playing, so a last sound can come up to about 0.3 s after the wheel stops.
eng::Routine SpinWheel::playSound() {
    for (;;) {
        SoundManager::play(&SoundManager::spiningSound);
        if (isSpinStopped) co_return;
        co_await eng::wait(0.3);
    }
}

void SpinWheel::giveReward() {
    // The claim button is off from the tap: one claim per opening.
    if (claimed_ || !spun_ || !isSpinStopped || !claimRewardDialogue || !claimRewardDialogue->activeSelf()) return;
    claimed_ = true;
    if (claimRewardDialogue)
        if (auto* b = claimRewardDialogue->getComponentInChildren<eng::Button>()) b->interactable = false;
    ItemsEconomy* e = ItemsEconomy::instance.get();
    if (e && itemNumber >= 0 && itemNumber < static_cast<int32_t>(prizes().size())) {
        const PrizeRow& p = prizes()[itemNumber];
        switch (p.prize) {
        case Prize::Coins: e->SET_GET_TOTAL_COINS_OF_GAME(p.amount); break;
        case Prize::Gems: e->SET_GET_TOTAL_GEMS_OF_GAME(p.amount); break;
        case Prize::DoubleCoinsBoost: e->SET_GET_TOTAL_BOOST_DOUBLE_COINS(p.amount); break;
        case Prize::NoBurnBoost: e->SET_GET_TOTAL_BOOST_NO_BURN(p.amount); break;
        case Prize::InstantCookBoost: e->SET_GET_TOTAL_BOOST_INSTANT_COOK(p.amount); break;
        case Prize::NoAngryCustomerBoost: e->SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY(p.amount); break;
        }
        SoundManager::play(p.coinsSound ? &SoundManager::coinsAddSound : &SoundManager::sparckleSound);
    }
    SoundManager::play(&SoundManager::popUpSound);
    eng::Ref<eng::Object> claim = claimRewardDialogue;
    eng::Ref<SpinWheel> self(this);
    // Two closings follow each other: the dialogue goes after 0.6 s, then clickOnCrossButton takes
    // the wheel away after another 0.6 s.
    pop(claim.get(), 1.1f, 1.0f, [claim, self] {
        if (claim) claim->setActive(false);
        if (self) self->clickOnCrossButton();
    });
    spinning = false;
    // Called after the payment, so the counters can show the new totals.
    if (showGems) showGems();
    if (showCoins) showCoins();
}

void SpinWheel::clickOnCrossButton() {
    SoundManager::play(&SoundManager::buttonSound);
    SoundManager::play(&SoundManager::popUpSound);
    eng::Ref<eng::Object> wheel = dailySpin;
    eng::Ref<eng::Object> claim = claimRewardDialogue;
    // The callback holds the two objects and not this, so it can finish without the SpinWheel.
    pop(wheel.get(), 1.1f, 1.0f, [wheel, claim] {
        if (wheel) wheel->setActive(false);
        if (claim) claim->setActive(false);
    });
    if (AdsManagerWrapper::Instance) {
        AdsManagerWrapper::Instance->HideBannerAds();
        AdsManagerWrapper::Instance->ShowRectBanner(eng::ads::AdSize::mediumRectangle(),
                                                    eng::ads::AdPosition::BottomLeft);
    }
}

#include "stations/Stove.h"

#include "foundation/GameConstants.h"
#include "foundation/ItemsEconomy.h"
#include "foundation/SoundManager.h"
#include "foundation/achievementManager.h"
#include "kitchen/GameManager.h"
#include "kitchen/Tutorial.h"
#include "platform/Anim.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/Tween.h"
#include "stations/CookingItem.h"
#include "stations/StoveManager.h"

using eng::Image;
using eng::Object;

namespace {

using stationPictures::firstChildImage;
using stationPictures::imageOf;

const eng::Sprite* spriteAt(const std::vector<eng::Sprite>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? &list[static_cast<size_t>(i)] : nullptr;
}

ItemsEconomy* economy() { return ItemsEconomy::instance.get(); }
int pattyCook() { return economy() ? economy()->TIMER_OF_COOKING_PATTY_STOVE() : 0; }
int pattyBurn() { return economy() ? economy()->TIMER_OF_BURNING_PATTY_STOVE() : 0; }
int fishCook() { return economy() ? economy()->TIMER_OF_COOKING_FISH_STOVE() : 0; }
int fishBurn() { return economy() ? economy()->TIMER_OF_BURNING_FISH_STOVE() : 0; }

SoundManager* sound() { return SoundManager::_instance.get(); }
void grilling() { if (auto* s = sound()) s->grillingSound(1); }
void fryingFish() { if (auto* s = sound()) s->fryingSound(0.7f); }

const StoveKindRow kPatty{
    .kindName = "PattyStove",
    .unlockKey = &GameConstants::unlockPattyStoves,
    .cookingTime = pattyCook,
    .burningTime = pattyBurn,
    .tutorialLevel = 1,
    .tutorialExempt = true,
    .cookedStep = "A1",
    .placingSound = grilling,
    .popFirst = 2, .popSecond = 2,
    .fade = StoveFade::CookTime,
    .burnEndPop = 2,
    .holdsCookRoutine = true,
    .countsBurn = true,
};

const StoveKindRow kFish{
    .kindName = "FishStove",
    .unlockKey = &GameConstants::unlockFishStoves,
    .cookingTime = fishCook,
    .burningTime = fishBurn,
    .tutorialLevel = 1,
    .tutorialExempt = true,
    .cookedStep = "B1",
    .placingSound = fryingFish,
    .popFirst = 2, .popSecond = 2,
    .fade = StoveFade::CookTime,
    .burnEndPop = 2,
    .holdsCookRoutine = true,
    .countsBurn = true,
};

// The egg pan cooks on the patty grill's times.
const StoveKindRow kEgg{
    .kindName = "EggStove",
    .unlockKey = &GameConstants::unlockEggStoves,
    .cookingTime = pattyCook,
    .burningTime = pattyBurn,
    .tutorialLevel = 1,
    .tutorialExempt = true,
    .cookedStep = "EggCooked",
    .placingSound = grilling,
    .popFirst = 2.7f, .popSecond = 2.5f,
    .fade = StoveFade::Fixed7_5,
    .burnEndPop = 0.7f,
    .holdsCookRoutine = true,
    .countsBurn = false,
};

} // namespace

const StoveKindRow& pattyStoveRow() { return kPatty; }
const StoveKindRow& fishStoveRow() { return kFish; }
const StoveKindRow& eggStoveRow() { return kEgg; }

// ---------------------------------------------------------------- Stove

Image* Stove::timerRing() const { return imageOf(timer.get()); }
Image* Stove::timerFill() const { return firstChildImage(timer.get()); }

CookingItem* Stove::cookingItemOnStove() const {
    return itemOnStove ? itemOnStove->getComponent<CookingItem>() : nullptr;
}

void Stove::doFreeStoves() {
    hasDoneCook = false;
    isFree = true;
    if (auto* fill = timerFill()) eng::tween::kill(fill);
    if (timer) {
        eng::tween::kill(timer.get());
        timer->setActive(false);
    }
    disableSmoke();
    stopCookCoroutine();
    stopBurnCoroutine();
    if (Object* item = itemOnStove.get()) {
        eng::tween::kill(item);
        if (auto* img = imageOf(item)) eng::tween::kill(img);
        if (item->childCount() > 0) {
            eng::tween::kill(item->child(0));
            if (auto* childImg = firstChildImage(item)) eng::tween::kill(childImg);
        }
        eng::destroy(item);
    }
    itemOnStove = nullptr;
}

// ---------------------------------------------------------------- CycleStove

void CycleStove::upgradeItems() {
    const std::string key = GameConstants::key(row().unlockKey ? *row().unlockKey : "", unlockedNumber);
    if (eng::Settings::getInt(key, 0) == 1) {
        isLocked = false;
        isFree = true;
        onUnlocked();
        if (lockOfStove) lockOfStove->setActive(false);
    }
    GameManager* gm = stoveManager ? stoveManager->gameManager.get() : nullptr;
    isTutorialLevel = gm && gm->levelNumber == row().tutorialLevel;
}

void CycleStove::setCookingTime() {
    timeOfStoveForCook = isInstantCook ? 0.0f : static_cast<float>(row().cookingTime ? row().cookingTime() : 0);
}

void CycleStove::getItem(Object* item) {
    if (!item) return;
    setCookingTime();
    if (row().placingSound) row().placingSound();

    itemOnStove = item;
    isFree = false;
    if (auto* ci = item->getComponent<CookingItem>()) ci->occupiesStove = this;

    if (positionOfItem) item->setPosition(positionOfItem->position());
    item->setParent(gameObject(), true);

    if (timer) timer->setAsLastSibling();
    if (auto* ring = timerRing(); ring && !counterImages.empty()) ring->sprite = counterImages[0];
    if (auto* fill = timerFill(); fill && !counterChildImages.empty()) fill->sprite = counterChildImages[0];

    // The item pops up and settles; the timer and the cook follow 0.2 s later.
    eng::Ref<Object> placed = item;
    eng::tween::scaleTo(item, 1.1f, 0.1).onComplete([this, placed] {
        if (auto* fill = timerFill()) fill->fillAmount = 0;
        if (!placed) return;
        eng::tween::scaleTo(placed.get(), scaleOfItem, 0.1).onComplete([this] { afterPlacingPops(); });
    });
}

void CycleStove::afterPlacingPops() {
    popTimer();
    startProgress();
    if (row().holdsCookRoutine) {
        cookCorutine.stop();
        cookCorutine = startCoroutine(waitTillItemCooked());
    } else {
        startCoroutine(waitTillItemCooked());
    }
}

void CycleStove::popTimer() {
    if (!timer) return;
    timer->setActive(true);
    eng::Ref<Object> t = timer;
    const float second = row().popSecond;
    eng::tween::scaleTo(timer.get(), row().popFirst, 0.2).onComplete([t, second] {
        if (t) eng::tween::scaleTo(t.get(), second, 0.2);
    });
}

void CycleStove::startProgress() {
    Object* item = itemOnStove.get();
    if (!item) return;
    double rawFade = timeOfStoveForCook;
    double cookedFade = timeOfStoveForCook - 1.0;
    if (row().fade == StoveFade::Fixed7_5) rawFade = cookedFade = 7.5;
    if (auto* raw = imageOf(item)) eng::tween::fadeTo(raw, 0.0f, rawFade);
    if (auto* cooked = firstChildImage(item)) eng::tween::fadeTo(cooked, 1.0f, cookedFade);
}

void CycleStove::showOnlySmoke(int index) {
    for (int i = 0; i < static_cast<int>(smoke.size()); ++i)
        if (smoke[static_cast<size_t>(i)]) smoke[static_cast<size_t>(i)]->setActive(i == index);
}

eng::Routine CycleStove::waitTillItemCooked() {
    showOnlySmoke(0);
    const double cookFor = timeOfStoveForCook;
    if (auto* fill = timerFill()) {
        eng::Ref<Object> t = timer;
        eng::tween::fillTo(fill, 1.0f, cookFor).onComplete([t] { if (t) t->setActive(false); });
    }
    co_await eng::wait(cookFor);

    hasDoneCook = true;
    if (auto* tutorial = Tutorial::instance.get()) tutorial->sendIDForTutorial(row().cookedStep);
    if (auto* s = sound()) s->itemCookSound(1);
    if (CookingItem* item = cookingItemOnStove()) {
        item->isCooked = true;
        if (row().holdsCookRoutine)
            if (auto* clip = item->gameObject()->getComponent<eng::Animation>()) clip->play();
    }
    if ((row().tutorialExempt && isTutorialLevel) || isAutoOn) co_return;

    burnCorutine.stop();
    burnCorutine = startCoroutine(waitTillItemBurnt());
}

eng::Routine CycleStove::waitTillItemBurnt() {
    Image* fill = timerFill();
    if (fill) fill->fillAmount = 0;
    if (auto* ring = timerRing(); ring && counterImages.size() > 1) ring->sprite = counterImages[1];
    if (fill && counterChildImages.size() > 1) fill->sprite = counterChildImages[1];
    if (timer) timer->setActive(true);

    const double burnFor = row().burningTime ? row().burningTime() : 0;
    if (fill) {
        eng::Ref<Object> t = timer;
        const float pop = row().burnEndPop;
        eng::tween::fillTo(fill, 1.0f, burnFor).onComplete([t, pop] {
            if (!t) return;
            eng::tween::scaleTo(t.get(), pop, 0.1).onComplete([t] { if (t) t->setActive(false); });
        });
    }
    co_await eng::wait(burnFor);

    showOnlySmoke(1);
    CookingItem* item = cookingItemOnStove();
    if (item) {
        item->isCooked = false;
        item->isBurnt = true;
    }
    if (row().countsBurn) achievementManager::addToStatistic(&Player_Stat::items_burned);
    if (stoveManager) stoveManager->itemIsBurnt(economy() ? economy()->burnStatusNumber : 1);
    if (item) showBurnt(*item);
}

void CycleStove::showBurnt(CookingItem& item) {
    const eng::Sprite* burnt = spriteAt(item.imagesTransforamtion, 2);
    if (!burnt) {
        eng::log::warn(row().kindName, ": item has no burnt picture");
        return;
    }
    if (auto* child = firstChildImage(item.gameObject())) child->sprite = *burnt;
}

void CycleStove::disableSmoke() {
    for (auto& s : smoke)
        if (s) s->setActive(false);
}

void CycleStove::stopBurnCoroutine() { burnCorutine.stop(); }

void CycleStove::stopCookCoroutine() {
    if (row().holdsCookRoutine) cookCorutine.stop();
    Stove::stopCookCoroutine();
}

// ---------------------------------------------------------------- kinds

void FishStove::onUnlocked() {
    if (byDelfaultStove) byDelfaultStove->setActive(true);
}

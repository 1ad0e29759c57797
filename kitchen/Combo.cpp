#include "kitchen/Combo.h"

#include "foundation/ItemsEconomy.h"
#include "platform/Random.h"

void Combo::doComboOn(int32_t coins) {
    // The running window ends here without ending the streak.
    countdown.kill();
    if (comboCounter < static_cast<int32_t>(comboCounterImages.size())) {
        if (eng::Image* img = comboCounterImages[static_cast<size_t>(comboCounter)].get())
            img->gameObject()->setActive(true);
        comboCounter += 1;
        timeToIncrease += 2.0f;
    }
    // The first serve of a streak never pays: r is drawn below the streak length.
    const int32_t r = eng::random::range(0, comboCounter);
    const int32_t bonus = ItemsEconomy::saturate(int64_t{r} * coins);
    comboCoins = ItemsEconomy::saturate(int64_t{comboCoins} + bonus);

    eng::Ref<Combo> self = this;
    if (animateCircle) {
        animateCircle->fillAmount = 1;
        countdown = eng::tween::fillTo(animateCircle.get(), 0, timeToIncrease);
    } else {
        countdown = eng::tween::timer(this, timeToIncrease);
    }
    countdown.setEase(eng::Ease::Linear).onComplete([self] {
        if (self) self->streakOver();
    });

    // Straight into the stored total: the bonus is no part of the level's coins task.
    if (ItemsEconomy::instance) ItemsEconomy::instance->SET_GET_TOTAL_COINS_OF_GAME(bonus);
}

void Combo::streakOver() {
    comboCounter = 0;
    timeToIncrease = comboTimer;
    for (auto& img : comboCounterImages)
        if (img) img->gameObject()->setActive(false);
}

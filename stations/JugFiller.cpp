/*
 * Fills one glass or waffle at a time and tells the game manager when it is done. jugFillGlass
 * accepts the item and raises isWorking, and after the jug's lead-in pour starts the ring for show
 * and the kind's fillItem as the real clock. When fillItem calls back, the item is marked filled,
 * the jug turns back, isWorking drops and reportFilled does the kind's last step. A fillItem must
 * therefore run its callback even when a picture is missing, or the jug would refuse later items.
 */
#include "stations/JugFiller.h"

#include "foundation/GameConstants.h"
#include "foundation/ItemsEconomy.h"
#include "foundation/SoundManager.h"
#include "foundation/TappingItems.h"
#include "kitchen/GameManager.h"
#include "platform/Log.h"
#include "platform/Tween.h"
#include "serving/PouredGlass.h"
#include "stations/MakerParts.h"
#include "stations/Stove.h"

using eng::Image;
using eng::Object;
using stationPictures::firstChildImage;
using stationPictures::imageOf;

namespace {

using makerParts::seconds;
using makerParts::sound;

int wafleTime() { return seconds(&ItemsEconomy::TIMER_OF_WAFLE); }
int juicerTime() { return seconds(&ItemsEconomy::TIMER_OF_JUICER); }
void wafleSound() { if (auto* s = sound()) s->wafleMachineSound(1); }
void coffeeSound() { if (auto* s = sound()) s->TeapouringSound(1); }

const JugFillerRow kWafle{"WafleJuicer", &GameConstants::unlockWafleGlasses, wafleTime, wafleSound};
const JugFillerRow kCoffee{"CoffeeJuicer", &GameConstants::unlockCoffeeGlasses, juicerTime, coffeeSound};

// Accepts null, so callers can pass an item that vanished during a tween and test only the result.
PouredGlass* pouredOf(Object* o) { return o ? o->getComponent<PouredGlass>() : nullptr; }

void showSprite(Image* img, const std::vector<eng::Sprite>& list, int i, const char* what) {
    makerParts::showPicture(img, list, i, what);
}

} // namespace

const JugFillerRow& wafleJuicerRow() { return kWafle; }
const JugFillerRow& coffeeJuicerRow() { return kCoffee; }

void JugFiller::jugFillGlass(Object* item) {
    PouredGlass* poured = pouredOf(item);
    // An item that cannot be poured, one that is already full and one that arrives while the jug
    // is busy are dropped before the sound; nothing is queued.
    if (!poured || isWorking || poured->isFilled) return;
    if (row().sound) row().sound();
    isWorking = true;
    // The lead-in: two scale steps to 1 (a pause for a jug standing at 1).
    eng::Ref<Object> target = item;
    Object* jug = originalJuicer.get();
    if (!jug) {
        // With no jug to animate, the 0.4 seconds of lead-in are skipped.
        pour(target);
        return;
    }
    eng::Ref<Object> jugRef = jug;
    eng::tween::scaleTo(jug, 1.0f, 0.1).onComplete([this, jugRef, target] {
        if (!jugRef) return;
        eng::tween::scaleTo(jugRef.get(), 1.0f, 0.3).onComplete([this, target] { pour(target); });
    });
}

void JugFiller::pour(eng::Ref<Object> item) {
    if (!item) {
        // The item went away during the lead-in; releasing the jug here keeps it usable for the
        // next one.
        isWorking = false;
        return;
    }
    const int seconds = row().timer ? row().timer() : 0;
    if (poringImages) poringImages->setActive(true);
    if (Object* t = timer.get()) {
        eng::Ref<Object> ring = t;
        if (Image* fill = firstChildImage(t)) {
            fill->fillAmount = 0;
            // The ring fills, stretches for 0.3 seconds and hides itself, without touching
            // isWorking or the item.
            eng::tween::fillTo(fill, 1.0f, seconds).onComplete([ring] {
                if (!ring) return;
                eng::tween::scaleTo(ring.get(), eng::Vec3{2.5f, 2.5f, 0.7f}, 0.3).onComplete([ring] {
                    if (ring) ring->setActive(false);
                });
            });
        }
        t->setActive(true);
        eng::tween::scaleTo(t, 2.0f, 0.2).onComplete([ring] {
            if (ring) eng::tween::scaleTo(ring.get(), 2.5f, 0.2);
        });
    }
    // This decides when the pour ends. With a 3 second timer and a jug present, coffee reports 0.4
    // + 3 + 0.1 = 3.5 seconds after jugFillGlass; a waffle, whose fill takes a second longer,
    // reports after 4.5.
    fillItem(item.get(), seconds, [this, item] {
        if (poringImages) poringImages->setActive(false);
        if (auto* poured = pouredOf(item.get())) poured->isFilled = true;
        Object* jug = originalJuicer.get();
        auto turned = [this, item] {
            // Released before the report, so whatever the report sets off finds the jug free. If
            // the item is gone, only the report is skipped.
            isWorking = false;
            if (item) reportFilled(item.get());
        };
        if (jug) eng::tween::rotateTo(jug, 0, 0.1).onComplete(turned);
        else turned();
    });
}

void JugFiller::upgradeItem() {
    // One tier indexes both picture lists, while the glass picks its look in its own upgradeItem.
    const int t = TappingItems::tierOf(row().tierKey ? *row().tierKey : std::string());
    showSprite(imageOf(originalJuicer.get()), upgradeImage, t, row().kindName);
    showSprite(imageOf(poringImages.get()), spriteOfPouring, t, row().kindName);
    if (auto* poured = pouredOf(glass.get())) poured->upgradeItem();
}

void JugFiller::placeJugOnOriginalPlace() {
    // Killing the lead-in or the turn back would cut the fill off its report
    // and leave the jug busy for the level.
    if (isWorking) return;
    if (originalJuicer) eng::tween::kill(originalJuicer.get());
}

void JugFiller::serveDrinkAuto() {
    // Fills and serves in one step, without the lead-in, the ring or reportFilled, and regardless
    // of isWorking. Level and flag come first, so the glass is already full when its own
    // serveDrinkAuto runs.
    Object* item = glass.get();
    PouredGlass* poured = pouredOf(item);
    if (!poured) return;
    if (Image* level = firstChildImage(item)) level->fillAmount = 1;
    poured->isFilled = true;
    poured->serveDrinkAuto();
}

// ---------------------------------------------------------------- waffle machine

void WafleJuicer::fillItem(Object* item, int seconds, std::function<void()> done) {
    Image* batter = firstChildImage(item);
    if (!batter) {
        eng::log::warn("WafleJuicer: the waffle has no filling");
        // Takes as long as the bake below, so a waffle without a filling image still completes and
        // frees the machine.
        eng::tween::timer(this, seconds + 1.0).onComplete(std::move(done));
        return;
    }
    // Far above full intensity: the tween only serves as the bake's clock.
    eng::tween::colorTo(batter, eng::Color{255, 255, 255, 255}, seconds + 1.0).onComplete(std::move(done));
}

void WafleJuicer::reportFilled(Object* item) {
    // The baked look is tier 2's at every tier.
    if (Object* parent = gameObject()->parent())
        showSprite(imageOf(parent), upgradeImage, 2, "WafleJuicer");
    if (auto* poured = pouredOf(item); poured && item->childCount() > 0) {
        showSprite(firstChildImage(item), poured->fillImages, 2, "Wafle");
        item->child(0)->setActive(true);
    }
    // Told last, so the manager receives the waffle with its baked pictures already set.
    if (GameManager* gm = gameManager.get()) gm->wafleFilled(item);
}

// ---------------------------------------------------------------- coffee jug

void CoffeeJuicer::fillItem(Object* item, int seconds, std::function<void()> done) {
    Image* level = firstChildImage(item);
    if (!level) {
        eng::log::warn("CoffeeJuicer: the coffee glass has no drink level");
        eng::tween::timer(this, seconds).onComplete(std::move(done));
        return;
    }
    // The visible level is the clock here, and it takes the same time as the ring's fill, so both
    // reach full together.
    eng::tween::fillTo(level, 1.0f, seconds).onComplete(std::move(done));
}

void CoffeeJuicer::reportFilled(Object* /*item*/) {
    if (GameManager* gm = gameManager.get()) gm->coffeeFilled();
}

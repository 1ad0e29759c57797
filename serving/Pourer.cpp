/*
 * Runs one pour from request to report as a chain of tweens, each step starting the next from its
 * completion callback. pourInto checks the glass and brings the jug into place, then startStream
 * shows the stream and the ring and raises the drink level. The end of that tween marks the glass
 * filled and, once the jug is upright, calls the row's GameManager method. On rows that set
 * isWorking, the flag goes up with the request and comes down just before that report.
 */
#include "serving/Pourer.h"

#include "foundation/GameConstants.h"
#include "foundation/ItemsEconomy.h"
#include "foundation/SoundManager.h"
#include "foundation/TappingItems.h"
#include "kitchen/GameManager.h"
#include "platform/Log.h"
#include "platform/Tween.h"
#include "serving/PouredGlass.h"
#include "stations/MakerParts.h"

using eng::Image;
using eng::Object;
using eng::Vec3;

namespace {

using GC = GameConstants;

const PourerRow kTeaMaker{"TeaMaker", true, true, PourLeadIn::MoveTilt, 45, false, &ItemsEconomy::TIMER_OF_TeaMaker,
                          {1.7f, 1.7f, 1.7f}, {1.5f, 1.5f, 1.5f}, {0.7f, 0.7f, 0.7f}, 0.1,
                          &GameManager::teacupFilled, true, &GC::unlockTeaCups, "TeaCup filling"};
const PourerRow kBreakFastCoffee{"BreakFastCoffee", true, true, PourLeadIn::MoveTilt, -45, true,
                                 &ItemsEconomy::TIMER_OF_JUICER, {2, 2, 2}, {2.5f, 2.5f, 2.5f}, {2.5f, 2.5f, 0.7f},
                                 0.3, &GameManager::glassBreakfastsCoffeeFilled, true, nullptr, ""};
// Sets its busy flag but never reads it: every request for an empty glass pours.
const PourerRow kBreakFastJuicer{"BreakFastJuicer", false, true, PourLeadIn::Scale, 0, false,
                                 &ItemsEconomy::TIMER_OF_JUICER, {2, 2, 2}, {2.5f, 2.5f, 2.5f}, {2.5f, 2.5f, 0.7f},
                                 0.3, &GameManager::glassBreakfastsFilled, false, nullptr, ""};
// Three spouts and no busy state: pours run side by side, each reporting on its own.
const PourerRow kJuicer{"Juicer", false, false, PourLeadIn::None, 0, false, &ItemsEconomy::TIMER_OF_JUICER,
                        {1.7f, 1.7f, 1.7f}, {1.5f, 1.5f, 1.5f}, {0.7f, 0.7f, 0.7f}, 0.1,
                        &GameManager::glassFilled, false, &GC::unlockJuiceGlasses, "glass filling"};

PouredGlass* pouredOf(const Object* o) { return o ? o->getComponent<PouredGlass>() : nullptr; }
Image* imageOf(const Object* o) { return o ? o->getComponent<Image>() : nullptr; }
Image* firstChildImage(const Object* o) { return o && o->childCount() > 0 ? o->child(0)->getComponent<Image>() : nullptr; }

} // namespace

const PourerRow& TeaMaker::row() { return kTeaMaker; }
const PourerRow& BreakFastCoffee::row() { return kBreakFastCoffee; }
const PourerRow& BreakFastJuicer::row() { return kBreakFastJuicer; }
const PourerRow& Juicer::row() { return kJuicer; }

void Pourer::pourInto(Object* glassObj) {
    PouredGlass* g = pouredOf(glassObj);
    if (!g || g->isFilled || (row().busyGuard && isWorking)) return;
    // Only a bought glass is poured.
    if (g->isLocked) return;
    if (*row().pourLine) eng::log::debug(row().pourLine);
    // A new pour replaces one still running on this glass: the old one never reports.
    if (Image* level = g->level()) eng::tween::kill(level);
    if (SoundManager* s = SoundManager::_instance.get()) {
        if (row().teaSound) s->TeapouringSound(1);
        else s->pouringSound(1);
    }
    // Set before the lead-in, so a guarded pourer already turns away a second request in the 0.4 s
    // before the stream starts.
    if (row().setsBusy) isWorking = true;

    // The callbacks run after this call has returned, when the glass or the pourer may be gone, so
    // they hold Refs and test them first.
    eng::Ref<Object> target = glassObj;
    eng::Ref<Pourer> self = this;
    Object* jug = originalJuicer.get();
    // Without a lead-in, or a jug to move, the stream starts at once.
    if (row().leadIn == PourLeadIn::None || !jug) {
        startStream(target);
        return;
    }
    eng::Ref<Object> jugRef = jug;
    if (row().leadIn == PourLeadIn::Scale) {
        eng::tween::scaleTo(jug, 1.0f, 0.1).onComplete([self, jugRef, target] {
            if (!self || !jugRef) return;
            eng::tween::scaleTo(jugRef.get(), 1.0f, 0.3).onComplete([self, target] {
                if (self) self->startStream(target);
            });
        });
        return;
    }
    // A glass without a jug place is poured from where the jug stands. The 0.3 s move and the 0.1
    // s tilt still run, so the stream starts 0.4 s after the request either way.
    const Vec3 at = g->positionOfJug ? g->positionOfJug->position() : jug->position();
    const float tilt = row().tilt;
    eng::tween::moveTo(jug, at, 0.3).onComplete([self, jugRef, target, tilt] {
        if (!self || !jugRef) return;
        eng::tween::rotateTo(jugRef.get(), tilt, 0.1).onComplete([self, target] {
            if (self) self->startStream(target);
        });
    });
}

// Returns null when the name matches no spout, or when the second or third glass is missing or
// locked; startStream then pours without showing a stream.
Object* Pourer::streamFor(const Object* glassObj) const {
    if (streams.empty()) return poringImages.get();
    // The juice machine: the spout over the glass of that name.
    const std::string& name = glassObj ? glassObj->name : std::string();
    if (name == "Glass 1") return streams[0].get();
    auto open = [](const eng::Ref<Object>& o) {
        const PouredGlass* p = pouredOf(o.get());
        return p && !p->isLocked;
    };
    if (name == "Glass 2" && streams.size() > 1 && open(glass2)) return streams[1].get();
    if (name == "Glass 3" && streams.size() > 2 && open(glass3)) return streams[2].get();
    return nullptr;
}

void Pourer::startStream(eng::Ref<Object> target) {
    PouredGlass* g = pouredOf(target.get());
    if (!g) {
        // The glass vanished during the lead-in. If the flag stayed up, a guarded pourer would
        // refuse every later request.
        if (row().setsBusy) isWorking = false;
        return;
    }
    if (Object* s = streamFor(target.get())) s->setActive(true);
    // One duration drives both the ring and the drink level, so they finish together. It is 0 when
    // there is no ItemsEconomy.
    const double seconds = row().timer && ItemsEconomy::instance ? (ItemsEconomy::instance.get()->*row().timer)() : 0;
    if (Object* t = timer.get()) {
        eng::Ref<Object> ring = t;
        const Vec3 second = row().ringSecond, end = row().ringEnd;
        const double endTime = row().ringEndTime;
        if (Image* fill = firstChildImage(t)) {
            fill->fillAmount = 0;
            eng::tween::fillTo(fill, 1.0f, seconds).onComplete([ring, end, endTime] {
                if (!ring) return;
                eng::tween::scaleTo(ring.get(), end, endTime).onComplete([ring] {
                    if (ring) ring->setActive(false);
                });
            });
        }
        t->setActive(true);
        // Growing and settling take 0.2 s each and run beside the fill: the tea maker's ring goes
        // to 1.7, back to 1.5, and shrinks to 0.7 once its fill is complete.
        eng::tween::scaleTo(t, row().ringFirst, 0.2).onComplete([ring, second] {
            if (ring) eng::tween::scaleTo(ring.get(), second, 0.2);
        });
    }
    eng::Ref<Pourer> self = this;
    // Shared by the level tween and the plain timer below, so a glass is finished the same way
    // with or without a drink level.
    auto filled = [self, target] {
        if (!self || !target) return;
        Pourer* p = self.get();
        // The stream of that name goes off, open or not.
        if (!p->streams.empty()) {
            const std::string& name = target->name;
            // Glass 2 gives index 1, Glass 3 index 2 and any other name 0, matching the order
            // streamFor uses.
            const size_t i = name == "Glass 2" ? 1 : name == "Glass 3" ? 2 : 0;
            if (i < p->streams.size() && p->streams[i]) p->streams[i]->setActive(false);
        } else if (p->poringImages) {
            p->poringImages->setActive(false);
        }
        // With a jug to turn upright, this comes 0.1 s before the report, so a tap in between can
        // already serve the glass.
        if (PouredGlass* pg = pouredOf(target.get())) pg->isFilled = true;
        auto report = [self] {
            if (!self) return;
            Pourer* q = self.get();
            // Cleared before the report, so the controller's method can ask this pourer for the
            // next glass at once.
            if (q->row().setsBusy) q->isWorking = false;
            if (GameManager* gm = q->gameManager.get(); gm && q->row().report) (gm->*q->row().report)();
        };
        if (Object* jug = p->originalJuicer.get()) eng::tween::rotateTo(jug, 0, 0.1).onComplete(report);
        else report();
    };
    if (Image* level = g->level()) {
        eng::tween::fillTo(level, 1.0f, seconds).onComplete(filled);
    } else {
        eng::log::warn(row().className, ": ", target->name, " has no drink level");
        eng::tween::timer(this, seconds).onComplete(filled);
    }
}

void Pourer::goHome() {
    Object* jug = originalJuicer.get();
    if (!jug) return;
    // Stops a tween still moving or turning the jug, so that it does not pull against the move
    // home. For rows without movesHome this is all that happens.
    eng::tween::kill(jug);
    if (!row().movesHome) return;
    if (positions.size() > 1 && positions[1]) eng::tween::moveTo(jug, positions[1]->position(), 0.3);
    else eng::log::warn(row().className, ": no rest place (positions[1])");
}

void Pourer::upgradeItem() {
    // A row without a tier key, such as those of the breakfast jugs, stays at tier 0.
    const int t = row().tierKey ? TappingItems::tierOf(*row().tierKey) : 0;
    const std::string who = std::string(row().className) + " " + gameObject()->name;
    // Compares addresses, not text: the test asks whether this is the juice machine's row.
    if (row().tierKey == &GC::unlockJuiceGlasses && gameManager)
        eng::log::debug("New ", gameManager->gameObject()->name, " Upgraded");
    Image* picture = imageOf(originalJuicer.get());
    if (!picture) picture = imageOf(gameObject());
    makerParts::showPicture(picture, upgradeImage, t, who);
    if (poringImages && !spriteOfPouring.empty()) makerParts::showPicture(imageOf(poringImages.get()), spriteOfPouring, t, who);
    // Comes last because an open glass may ask for a pour from its own upgradeItem, and the new
    // pictures are in place by then. glass2 and glass3 are not refreshed here.
    if (PouredGlass* g = pouredOf(glass.get())) g->upgradeItem();
}

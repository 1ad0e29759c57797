/*
 * Shows each tutorial hint once, remembering it by a flag in the settings. A caller sends an ID,
 * and sendIDForTutorial picks the first step of that ID whose flag is still 0, stores 1 and shows
 * the text, the background and, where the step asks for it, the hand. Sending the same ID again
 * therefore moves along its chain; once the chain is finished only the locked taps are reopened.
 * offTutorial takes everything off the screen. The steps name backgrounds and objects by index, so
 * the table and the scene's lists must keep the same order.
 */
#include "kitchen/Tutorial.h"

#include <array>

#include "foundation/GameConstants.h"
#include "foundation/LocalizationManager.h"
#include "foundation/SoundManager.h"
#include "kitchen/GameManager.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/Tween.h"

namespace {

// Row makers, one per kind of hint.
// The bar, the object taking taps again and the hand on it.
constexpr TutorialStep point(const char* id, const char* flag, int bg, int object) {
    // The values after the flag are the side target, breakfast dialogue, background, object,
    // tappable, hand and breakfast frame. The makers differ only in these, so a new field in
    // TutorialStep means a change in each of them.
    return {id, flag, 0, false, bg, object, true, true, false};
}
// The bar and the object taking taps again, no hand.
constexpr TutorialStep unlock(const char* id, const char* flag, int bg, int object) {
    return {id, flag, 0, false, bg, object, true, false, false};
}
// The bar and the hand on a thing the kitchen made (it takes taps already).
constexpr TutorialStep handOnly(const char* id, const char* flag, int bg, int object) {
    // tappable is false here, so reopenTaps passes these steps over too.
    return {id, flag, 0, false, bg, object, false, true, false};
}
// The breakfast dialogue and the object taking taps again.
constexpr TutorialStep morning(const char* id, const char* flag, int bg, int object) {
    return {id, flag, 0, true, bg, object, true, false, false};
}
// A breakfast egg step: as above, with the breakfast frame shown.
constexpr TutorialStep egg(const char* id, const char* flag, int bg, int object) {
    return {id, flag, 0, true, bg, object, true, false, true};
}
// A side-target rule: the bar with the rule's text and no object.
constexpr TutorialStep side(const char* id, int sideTarget) {
    // There is no flag name because flagOf builds the key from the side target's number. Object -1
    // means none, so no lookup is made and no missing object is logged.
    return {id, nullptr, sideTarget, false, 12, -1, false, false, false};
}

// Steps of one ID stand together, in chain order.
constexpr std::array kSteps = {
    point("A1", "isPattyTutorialPlayed", 0, 0),
    point("A1", "isPattyStoveTutorialPlayed", 1, 1),
    point("A1", "isPattyPlateTutorialPlayed", 2, 2),
    point("A1_0", "isShashlikTutorialPlayed", 13, 12),
    point("A1_0", "isShashlikStoveTutorialPlayed", 14, 13),
    point("A1_0", "isShashlikPlateTutorialPlayed", 15, 14),
    point("A1_1", "isDosaTutorialPlayed", 27, 26),
    point("A1_1", "isDosaStoveTutorialPlayed", 28, 27),
    point("A1_1", "isDosaPlateTutorialPlayed", 29, 28),
    point("A1_2", "isJalaibiTutorialPlayed", 0, 0),
    point("A1_2", "isJalaibiStoveTutorialPlayed", 1, 1),
    point("A1_2", "isSheeraPlateTutorialPlayed", 2, 2),
    point("A1_2", "isJalaibiPlateTutorialPlayed", 3, 3),
    point("A1_3", "isShawarmaBreadTutorialPlayed", 0, 0),
    point("A1_3", "isShawarmaBreadStoveTutorialPlayed", 1, 1),
    point("A1_3", "isShawarmaMeatTutorialPlayed", 2, 2),
    point("A1_3", "isShawarmaMeatStoveTutorialPlayed", 3, 3),
    point("A1_3", "isShawarmaPlateTutorialPlayed", 4, 4),
    point("A2", "isPattyVegiTutorialPlayed", 8, 8),
    point("A2_0", "isShashlikSaledTutorialPlayed", 21, 20),
    point("A2_1", "isDosaSaledTutorialPlayed", 38, 37),
    point("A2_2", "isKheerTutorialPlayed", 12, 12),
    point("A2_3", "isShawarmaSouceTutorialPlayed", 13, 13),
    point("A3", "isPattySauceTutorialPlayed", 10, 10),
    point("A3_0", "isBBQSauceTutorialPlayed", 23, 22),
    point("A3_1", "isDosaSauceTutorialPlayed", 41, 40),
    point("A3_2", "isGulabJamanTutorialPlayed", 14, 14),
    point("A3_3", "isShawarmaFriesTutorialPlayed", 15, 15),
    point("A3_3", "isShawarmaFriesPlateTutorialPlayed", 16, 17),
    point("B1", "isFishTutorialPlayed", 3, 3),
    point("B1", "isFishStoveTutorialPlayed", 4, 4),
    point("B1", "isFishPlateTutorialPlayed", 5, 5),
    point("B1_0", "isRiceTutorialPlayed", 16, 15),
    point("B1_0", "isRicePaneTutorialPlayed", 17, 16),
    point("B1_0", "isRicePlateTutorialPlayed", 18, 17),
    point("B1_1", "isPooriTutorialPlayed", 30, 29),
    point("B1_1", "isPooriPaneTutorialPlayed", 31, 30),
    point("B1_1", "isBhajiTutorialPlayed", 32, 31),
    point("B1_1", "isBhajiPaneTutorialPlayed", 33, 32),
    point("B1_1", "isPooriPlateTutorialPlayed", 34, 33),
    point("B1_2", "isPrathaTutorialPlayed", 4, 4),
    point("B1_2", "isPrathaPaneTutorialPlayed", 5, 5),
    point("B1_2", "isKababTutorialPlayed", 6, 6),
    point("B1_2", "isKababPaneTutorialPlayed", 7, 7),
    point("B1_2", "isPrathaPlateTutorialPlayed", 8, 8),
    point("B1_3", "isMandiRiceTutorialPlayed", 5, 5),
    point("B1_3", "isMandiRiceStoveTutorialPlayed", 6, 6),
    point("B1_3", "isMandiMeatTutorialPlayed", 7, 7),
    point("B1_3", "isMandiMeatStoveTutorialPlayed", 8, 8),
    point("B1_3", "isMandiPlateTutorialPlayed", 9, 9),
    point("B2", "isFishVegiTutorialPlayed", 9, 9),
    point("B2_0", "isManchorianSauceTutorialPlayed", 24, 23),
    point("B2_1", "isPooriSaladTutorialPlayed", 39, 38),
    point("B2_1", "isPooriSaladPlateTutorialPlayed", 40, 39),
    point("B2_2", "isPrathaSauceTutorialPlayed", 14, 14),
    point("B2_3", "isMandiSaladTutorialPlayed", 14, 14),
    point("B3", "isFishSauceTutorialPlayed", 11, 11),
    point("B3_0", "isRiceSaladTutorialPlayed", 22, 21),
    point("B3_1", "isPooriSauceTutorialPlayed", 42, 41),
    point("B3_2", "isPrathaSaladTutorialPlayed", 15, 15),
    point("B3_3", "isMandiSouceTutorialPlayed", 17, 16),
    unlock("C1", "isCakeBowlTutorialPlayed", 10, 15),
    point("C1_0", "isPieMakerTutorialPlayed", 26, 18),
    handOnly("C1_0_Click", "isPieTutorialPlayed", 19, 25),
    point("C1_1", "islassiGlassTutorialPlayed", 35, 34),
    point("C1_2", "isugerCaneTutorialPlayed", 9, 9),
    point("C1_3", "hummusMachineClickedTutorialPlayed", 10, 10),
    point("C1_3", "hummusClickedTutorialPlayed", 11, 11),
    unlock("CAKE_A", "isPlateCakeTutorialPlayed", 8, 13),
    unlock("CREAMWHITE", "isCakeCreamWhiteTutorialPlayed", 11, 14),
    point("D1", "isColdDrinkTutorialPlayed", 7, 7),
    point("D1_0", "isSodaDrinkTutorialPlayed", 20, 19),
    point("D1_1", "isGolGappyMakerClickedTutorialPlayed", 36, 35),
    handOnly("D1_1_Click", "isGolGappyClickedTutorialPlayed", 37, 36),
    point("D1_2", "tanddorClickedTutorialPlayed", 10, 10),
    handOnly("D1_2_Click", "nanClickedTutorialPlayed", 11, 11),
    point("D1_3", "isCoffeeTutorialPlayed", 12, 12),
    unlock("D2", "isCofeeDrinkTutorialPlayed", 6, 10),
    morning("D3", "isD3TutorialPlayed", 19, 7),
    morning("D4", "isD4TutorialPlayed", 20, 8),
    egg("E1", "isEggButtonTutorialPlayed", 12, 0),
    egg("EggBreadButton", "isEggPlateBreadTutorialPlayed", 15, 2),
    egg("EggCooked", "isEggCookedTutorialPlayed", 13, 1),
    egg("EggCookedPlate", "isEggPlateTutorialPlayed", 14, 3),
    point("F1", "isCakeClickTutorialPlayed", 25, 6),
    unlock("Oven", "isOvenCakeTutorialPlayed", 7, 12),
    morning("P1", "isPanCakeTutorialPlayed", 16, 4),
    morning("PanCakePlate", "isPanCakePlateTutorialPlayed", 18, 6),
    morning("PanCakeStove", "isPanCakeStoveTutorialPlayed", 17, 5),
    side("UseForSidetutprial1", 1),
    side("UseForSidetutprial2", 2),
    side("UseForSidetutprial3", 3),
    point("W1", "isWafleTutorialPlayed", 9, 11),
    handOnly("c1_Click", "isCakePlateTutorialPlayed", 6, 24),
};

// Only part of the kitchen's hints is listed. The vegetable and sauce steps, such as
// isPattyVegiTutorialPlayed, are left out and can still appear on a later visit. The names must
// match those in kSteps exactly, since they are the settings keys.
constexpr const char* kKitchen0End[] = {
    "isPattyTutorialPlayed", "isPattyStoveTutorialPlayed", "isPattyPlateTutorialPlayed",
    "isFishTutorialPlayed",  "isFishStoveTutorialPlayed",  "isFishPlateTutorialPlayed",
    "isColdDrinkTutorialPlayed", "isCakeClickTutorialPlayed", "isCakePlateTutorialPlayed",
};
// The same kind of list for kitchen 1: the sauce and salad hints, such as
// isMandiSaladTutorialPlayed, are not in it and stay open.
constexpr const char* kKitchen1End[] = {
    "isShawarmaBreadTutorialPlayed", "isShawarmaBreadStoveTutorialPlayed", "isShawarmaMeatTutorialPlayed",
    "isShawarmaMeatStoveTutorialPlayed", "isShawarmaPlateTutorialPlayed", "isShawarmaFriesTutorialPlayed",
    "isShawarmaFriesPlateTutorialPlayed", "isMandiRiceTutorialPlayed", "isMandiRiceStoveTutorialPlayed",
    "isMandiMeatTutorialPlayed", "isMandiMeatStoveTutorialPlayed", "isMandiPlateTutorialPlayed",
    "hummusMachineClickedTutorialPlayed", "hummusClickedTutorialPlayed", "isCoffeeTutorialPlayed",
};

// activeInHierarchy also takes the parents into account, so a tutorial under a hidden parent
// counts as inactive.
bool activeObject(const eng::Component* c) { return c->gameObject() && c->gameObject()->activeInHierarchy(); }

} // namespace

std::span<const TutorialStep> Tutorial::steps() { return kSteps; }

// The pointers lead into the constant table and stay valid after the return. Whole IDs are
// compared, so "C1" does not pick up "C1_0" or "C1_0_Click", and an unknown ID gives an empty
// chain.
std::vector<const TutorialStep*> Tutorial::chainOf(const std::string& id) {
    std::vector<const TutorialStep*> chain;
    for (const TutorialStep& s : kSteps)
        if (id == s.id) chain.push_back(&s);
    return chain;
}

std::string Tutorial::flagOf(const TutorialStep& step) {
    // Side-target rows carry a null flag, so they have to be handled before the flag is turned
    // into a string.
    if (step.sideTarget != 0) return GameConstants::key(GameConstants::runtutorialForSideTarget, step.sideTarget);
    return step.flag ? step.flag : "";
}

const std::string& Tutorial::textOf(const TutorialStep& step) {
    // Number 0 means no side target and falls through to the shared text, as does a number beyond
    // the list. All ordinary steps end up there too; what sets them apart is their background,
    // object and hand.
    if (step.sideTarget > 0 && step.sideTarget < static_cast<int>(GameConstants::sideTargetText.size()))
        return GameConstants::sideTargetText[static_cast<size_t>(step.sideTarget)];
    return GameConstants::tutorialText[58];
}

std::span<const char* const> Tutorial::kitchenEndFlags(int gpNumber) {
    if (gpNumber == 0) return kKitchen0End;
    if (gpNumber == 1) return kKitchen1End;
    // Other kitchens get an empty list, so onDisable stores nothing for them.
    return {};
}

void Tutorial::awake() {
    // The scene's first tutorial; one left over from a closed scene reads empty.
    if (!instance) instance = this;
}

void Tutorial::onDestroy() {
    // Only the registered tutorial clears the pointer. A second one being destroyed must not
    // unregister the first.
    if (instance.get() == this) instance = nullptr;
}

// The scene ends (or the tutorial is hidden): the kitchen's main dishes count
// as taught after the first visit, whether or not every hint was reached.
void Tutorial::onDisable() {
    GameManager* gm = GameManager::instance.get();
    // Without a controller the kitchen is unknown, so no flag is stored.
    if (!gm) return;
    for (const char* flag : kitchenEndFlags(gm->gpNumber)) eng::Settings::setInt(flag, 1);
}

eng::Object* Tutorial::objectAt(int index) const {
    GameManager* gm = gameManager.get();
    // The range is checked on the signed index, before the cast: -1 turned into size_t would be a
    // huge position. Callers get null for a missing controller, a bad index or an empty entry
    // alike.
    if (!gm || index < 0 || index >= static_cast<int>(gm->objectsForTutorial.size())) return nullptr;
    return gm->objectsForTutorial[static_cast<size_t>(index)].get();
}

// A chain advances by one step per call. The first "A1" shows background 0 and points at object 0,
// the second uses 1 and 1, the third 2 and 2, and the fourth finds all three flags set and goes to
// reopenTaps.
void Tutorial::sendIDForTutorial(const std::string& id) {
    eng::log::debug("tutorial id>>>>>>> ", id);
    if (id.empty()) return;
    const TutorialStep* step = nullptr;
    for (const TutorialStep* s : chainOf(id)) {
        // A flag never written reads as 0 and counts as not taught. The search stops at the first
        // such step, so the table order is the teaching order.
        if (eng::Settings::getInt(flagOf(*s), 0) == 0) {
            step = s;
            break;
        }
    }
    if (!step) {
        reopenTaps(id);
        return;
    }

    // Stored before anything shows: a hint that cannot show now is not offered again.
    eng::Settings::setInt(flagOf(*step), 1);

    // Both calls return early on an inactive tutorial, but the steps below still run, so the
    // object gets its taps back even when no text can be shown.
    if (step->breakfast) typeWordOnDialogueBreakfast(textOf(*step), step->bg);
    else typeWordOnDialogueOfCharacter(textOf(*step), step->bg);

    // A step without an object skips the lookup. When the object should exist but does not, the
    // text still shows and only the taps and the hand are left out.
    eng::Object* target = step->object >= 0 ? objectAt(step->object) : nullptr;
    if (step->object >= 0 && !target) eng::log::debug("tutorial: step ", id, " has no object ", step->object);
    // The object's own picture only: what lies on it (an item on a plate) stays as it is.
    if (step->tappable && target)
        for (auto* g : target->getComponents<eng::Graphic>()) g->raycastTarget = true;
    if (step->breakfastFrame && dialogueBreakfast) dialogueBreakfast->setActive(true);
    // The target may be null at this point; MoveHandOnPositionAndClick checks for that itself.
    if (step->hand) MoveHandOnPositionAndClick(target);
}

// A chain already taught (the kitchen's end flags store it after the first
// visit) shows nothing, but the objects its steps would open must not stay
// locked by a tutorial job's tap lock: the hint stays untaught, the taps come back.
void Tutorial::reopenTaps(const std::string& id) {
    // All steps of the chain are reopened, not just the last, since any of their objects may be
    // locked. An ID without steps does nothing.
    for (const TutorialStep* s : chainOf(id)) {
        // Steps that never open an object are skipped, among them the side-target rows with object
        // -1.
        if (!s->tappable) continue;
        if (eng::Object* target = objectAt(s->object))
            for (auto* g : target->getComponents<eng::Graphic>()) g->raycastTarget = true;
    }
}

void Tutorial::showBackground(int bgNumber) {
    // The index and the entry are both checked, so a scene with fewer backgrounds loses only the
    // picture and the text still appears.
    if (bgNumber < 0 || bgNumber >= static_cast<int>(bgsForTutorial.size()) || !bgsForTutorial[static_cast<size_t>(bgNumber)]) {
        eng::log::debug("tutorial: no background ", bgNumber);
        return;
    }
    // Backgrounds already showing are left alone; offTutorial is what hides them.
    bgsForTutorial[static_cast<size_t>(bgNumber)]->setActive(true);
}

void Tutorial::typeWordOnDialogueOfCharacter(const std::string& text, int bgNumber) {
    SoundManager::play(&SoundManager::itemThrowSound);
    // The sound has already played by now, so it is heard even when an inactive tutorial shows
    // nothing.
    if (!activeObject(this)) return;
    showBackground(bgNumber);
    if (dialogueBar) dialogueBar->setActive(true);
    if (textOfCharecter) {
        textOfCharecter->text = text;
        // As in the power-up dialogues, the text is set first and the component is asked to
        // refresh it afterwards.
        if (auto* localized = textOfCharecter->gameObject()->getComponent<LocalizedText>()) localized->updateText();
    }
    if (!dialogueBar) return;
    // Entry 2 is the place of the bar while a hint shows. If it is missing, the bar stays where it
    // is, already active and with its text.
    if (dialogueBarPositions.size() < 3 || !dialogueBarPositions[2]) {
        eng::log::debug("tutorial: the hint bar has no shown position");
        return;
    }
    // The callback keeps a reference of its own because the bar may be gone when the move ends 0.3
    // seconds later; the test inside then finds it empty.
    eng::Ref<eng::Object> bar = dialogueBar;
    eng::tween::moveTo(bar.get(), dialogueBarPositions[2]->position(), 0.3).onComplete([bar] {
        if (bar) bar->setActive(true);
    });
}

void Tutorial::typeWordOnDialogueBreakfast(const std::string& text, int bgNumber) {
    SoundManager::play(&SoundManager::itemThrowSound);
    if (!activeObject(this)) return;
    showBackground(bgNumber);
    if (textOfCharecter) textOfCharecter->text = text;
}

void Tutorial::MoveHandOnPositionAndClick(eng::Object* position) {
    // A null position is normal here: it comes from a step whose object the scene lacks.
    if (!position || !hand || !activeObject(this)) return;
    hand->setActive(true);
    // The hand is placed at once, because pulseHand moves it for the first time only at the end of
    // its first growth.
    hand->setPosition(position->position());
    pulseHand(position);
}

// Grows and shrinks the hand on its target until offTutorial kills its tweens;
// the target may move (a plate flying), so the hand follows it at each beat.
void Tutorial::pulseHand(eng::Ref<eng::Object> target) {
    eng::Object* h = hand.get();
    if (!h) return;
    // The previous tweens go first. Otherwise two hints in a row would leave two loops pulling the
    // same hand between two targets.
    eng::tween::kill(h);
    // The callbacks hold a reference instead of using this, as the tutorial may be destroyed while
    // a tween is still running.
    eng::Ref<Tutorial> self = this;
    // One round takes 0.6 seconds, 0.3 growing and 0.3 shrinking, and the hand catches up with its
    // target once per round, at full size. If the target has gone, it goes on pulsing at the last
    // place.
    eng::tween::scaleTo(h, 1.2f, 0.3).onComplete([self, target] {
        Tutorial* t = self.get();
        if (!t || !t->hand) return;
        if (target) t->hand->setPosition(target->position());
        eng::tween::scaleTo(t->hand.get(), 1.0f, 0.3).onComplete([self, target] {
            // Each round starts the next, so the loop has no end of its own and runs until its
            // tweens are killed or the tutorial or the hand is gone.
            if (Tutorial* again = self.get()) again->pulseHand(target);
        });
    });
}

// Clears the screen only. The stored flags stay, so a hint that was switched off early still
// counts as taught.
void Tutorial::offTutorial() {
    // showBackground never hides anything, so several backgrounds can be on at once and all of
    // them are switched off here.
    for (auto& bg : bgsForTutorial)
        if (bg) bg->setActive(false);
    if (hand) {
        // Hiding the hand alone is not enough: the tween loop has to be killed, or it would keep
        // starting new rounds.
        eng::tween::kill(hand.get());
        hand->setActive(false);
    }
    if (dialogueBar) dialogueBar->setActive(false);
    if (dialogueBreakfast) dialogueBreakfast->setActive(false);
    // Back to a rest place at once; this also ends a show move still running.
    int r = eng::random::range(0, 2);
    // The drawn index is checked against the list, so with too few positions the bar is hidden but
    // not moved.
    if (dialogueBar && r < static_cast<int>(dialogueBarPositions.size()) && dialogueBarPositions[static_cast<size_t>(r)])
        eng::tween::moveTo(dialogueBar.get(), dialogueBarPositions[static_cast<size_t>(r)]->position(), 0.0);
}

void Tutorial::toggleTutorial() {
    SoundManager::play(&SoundManager::buttonSound);
}

// Hides just the object the button passes in; the rest of the hint is left to offTutorial.
void Tutorial::clickOnOnButton(eng::Object* objectToOff) {
    SoundManager::play(&SoundManager::buttonSound);
    if (objectToOff) objectToOff->setActive(false);
}

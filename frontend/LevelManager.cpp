/*
 * Carries the player from the map to the kitchen. A refresh walks the level buttons, grants keys
 * that were won but not yet counted, and redraws each button from flags in Settings. A click on an
 * open button loads the job into ItemsEconomy, stores the choice and opens the target or objective
 * screen, and Play there starts a short wait before the menu loads the kitchen scene. The economy
 * has to be filled before either screen opens, because both copy their numbers from it. The
 * first-run start takes the same road without a click.
 */
#include "frontend/LevelManager.h"

#include "foundation/GameConstants.h"
#include "foundation/ItemsEconomy.h"
#include "foundation/LocalizationManager.h"
#include "foundation/Shown.h"
#include "foundation/SoundManager.h"
#include "foundation/achievementManager.h"
#include "frontend/AssetsLoadingScript.h"
#include "frontend/MainMenuUI.h"
#include "frontend/SetProfileValues.h"
#include "kitchen/Tutorial.h"
#include "platform/Anim.h"
#include "platform/Log.h"
#include "platform/Notifications.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "platform/Tween.h"
#include "services/AdsManagerWrapper.h"
#include "services/CustomAnalytics.h"
#include "services/RemoteValues.h"
#include "upgrades/UpgradeItemsManager.h"

using eng::Settings;
using GC = GameConstants;

namespace {

void hideBanners() {
    if (AdsManagerWrapper::Instance) AdsManagerWrapper::Instance->HideBannerAds();
}
void show(const eng::Ref<eng::Object>& o, bool on) { shown::setShown(o.get(), on); }
void showWithParent(eng::Object* o, bool on) {
    shown::setParentShown(o, on);
    shown::setShown(o, on);
}
// Without an economy this gives 0, so callers take their low-energy path instead of failing.
int32_t energy() { return ItemsEconomy::instance ? ItemsEconomy::instance->SET_GET_TOTAL_ENERGY_OF_GAME() : 0; }
int32_t gems() { return ItemsEconomy::instance ? ItemsEconomy::instance->SET_GET_TOTAL_GEMS_OF_GAME() : 0; }

std::string reachedKey(int32_t level) { return GC::key(GC::levelNumber, level); }
std::string jobsWonKey(int32_t level) { return GC::key(GC::key(GC::levelNumber, GC::subLevels), level); }
std::string keyWonKey(int32_t level) { return GC::key(GC::keyGot, level); }
// Won and added are separate flags, so a key can be won in one place and counted once in another.
// Inside LevelManager's own methods the bare name means the static string, which hides this
// function.
std::string keyAddedKey(int32_t level) { return GC::key(GC::key(GC::keyGot, LevelManager::keyAddedKey), level); }
bool reached(int32_t level) { return Settings::getInt(reachedKey(level), 0) == 1; }

// Stores the chosen job as the kitchen reads it.
void storeChoice(int32_t level, int32_t job, bool bonus) {
    Settings::setInt(GC::levelNumber, level);
    Settings::setInt(GC::subLevels, job);
    Settings::setInt(GC::bunusLevelCheck, bonus ? 1 : 0);
}

} // namespace

// ---------------------------------------------------------------- Level

void Level::start() {
    // A second start must not add a second listener, or one click would run selectLevel twice.
    if (listening_) return;
    listening_ = true;
    if (auto* b = gameObject()->getComponent<eng::Button>()) {
        eng::Ref<Level> self = this;
        b->addListener([self] {
            if (self) self->selectLevel();
        });
    }
}

// Paints the locked look first, then lets the key total and the reached flag override it.
// levelNumber must already be set, since the saved flags are looked up by it.
void Level::playAnimations() {
    eng::Object* self = gameObject();
    if (selfImage) selfImage->sprite = lockImage;

    if (Settings::getInt(GC::keyValue, 0) >= requiredKeys) {
        self->setActive(true);
        eng::Ref<eng::Object> me = self;
        eng::tween::scaleTo(self, 1.2f, 0.3).onComplete([me] {
            if (me) eng::tween::scaleTo(me.get(), eng::Vec3{0.9f, 0.9f, 1}, 0.3);
        });
        for (auto& door : nextKeyDoor) show(door, true);
    }

    // Written before the first reached() test, so a fresh save still has level 1 to play.
    Settings::setInt(reachedKey(1), 1);
    subLevelNumbers = Settings::getInt(jobsWonKey(levelNumber), 1);
    // Runs before the key grant below, so a key granted by this button counts for the buttons
    // refreshed after it, and for this one at the next refresh.
    checkIsLevelOpen();

    auto* button = self->getComponent<eng::Button>();
    if (reached(levelNumber)) {
        // Grants a won key exactly once. With won 1, added 0 and a total of 4, the added flag
        // becomes 1 and the total 5; the next refresh finds added 1 and leaves the total alone.
        if (Settings::getInt(keyWonKey(levelNumber), 0) == 1 && Settings::getInt(keyAddedKey(levelNumber), 0) == 0) {
            Settings::setInt(keyAddedKey(levelNumber), 1);
            Settings::setInt(GC::keyValue, Settings::getInt(GC::keyValue, 0) + 1);
            startCoroutine(keyAddAnimation());
        }
        // These lines set the look of the current level; the finished branch below switches the
        // picture, circle and particles off again.
        show(keyObject, false);
        show(proPic, true);
        show(whiteCircle, true);
        show(particles, true);
        if (text) text->gameObject()->setActive(true);
        show(starParent, true);

        LevelManager* map = levelManager ? levelManager.get() : LevelManager::instance.get();
        // A level counts as finished once the next level's reached flag is set; there is no
        // finished flag of its own.
        if (reached(levelNumber + 1)) {
            // Clamped to 0 to 3, then also bounded by the child count. A stored 2 lights children
            // 0 and 1.
            const int won = subLevelNumbers < 1 ? 0 : subLevelNumbers > 3 ? 3 : subLevelNumbers;
            if (starParent)
                for (int i = 0; i < won && i < starParent->childCount(); ++i) starParent->child(i)->setActive(true);
            // Turns the jobs won into the job to play next: 1 becomes 2, and 3 becomes 4, which
            // selectLevel reads as no job left. On the current level the stored number is used as
            // it is.
            if (subLevelNumbers >= 1 && subLevelNumbers <= 3) subLevelNumbers += 1;
            if (text) {
                text->hasOutline = true;
                text->outlineColor = finishedOutline;
            }
            if (selfImage) selfImage->sprite = completeLevelStone;
            show(newWorldButton, true);
            // The bonus button stands in its dialogue, not in a world's view.
            if (map && !isBonusLevel) {
                // The view is chosen first because it sets worldNumber, which picks the scroll bar
                // that the next call moves. Buttons refresh in list order, so the last finished
                // one decides which view stays open.
                map->activeScrolView(scrolViewNumber);
                map->changeScrollValue(*this);
            }
            // Shows the key only while it is still to be collected. After a grant in this same
            // pass it is hidden here, and keyAddAnimation shows it again one second later.
            show(keyObject, Settings::getInt(keyAddedKey(levelNumber), 0) == 0);
            show(proPic, false);
            show(whiteCircle, false);
            show(particles, false);
        } else {
            if (text) {
                text->hasOutline = true;
                text->outlineColor = currentOutline;
            }
            if (selfImage) selfImage->sprite = unlockLevelStone;
            if (map && !isBonusLevel) map->changeScrollValue(*this);
        }
        if (button) button->interactable = true;
    } else {
        show(starParent, false);
    }

    if (keyStatus) {
        // Read again because the grant above may have raised the total. The shown count is capped
        // at the slot size: 7 keys for 5 slots read "5/5", 3 keys read "3/5".
        const int32_t keys = Settings::getInt(GC::keyValue, 0);
        keyStatus->text = std::to_string(keys < slotKeys ? keys : slotKeys) + "/" + std::to_string(slotKeys);
    }
    if (text) text->text = std::to_string(levelNumber);
}

void Level::checkIsLevelOpen() {
    // A missing key total counts as one key here, unlike everywhere else.
    isOpen = Settings::getInt(GC::keyValue, 1) >= requiredKeys;
}

// Started by the refresh that grants the key. The fade takes one second and the flight five, so
// the image is fully faded well before the key arrives.
eng::Routine Level::keyAddAnimation() {
    co_await eng::wait(1.0);
    SoundManager::play(&SoundManager::itemUnlockSound);
    eng::Object* k = keyObject.get();
    if (!k) co_return;
    // The key's own animation is stopped so that it does not compete with the tweens below.
    if (auto* a = k->getComponent<eng::Animation>()) a->stop();
    k->setActive(true);
    if (auto* img = k->getComponent<eng::Image>()) eng::tween::fadeTo(img, 0.0f, 1.0);
    // With no target set the key flies to where it already is, so the completion below still runs
    // and hides it.
    const eng::Vec3 to = keyMovePosition[0] ? keyMovePosition[0]->position() : k->position();
    eng::Ref<eng::Object> key = k;
    eng::Ref<eng::Object> rest = keyMovePosition[1];
    eng::tween::moveTo(k, to, 5.0).onComplete([key, rest] {
        if (!key) return;
        // Hidden before it goes back to its resting place, so the jump is not seen.
        key->setActive(false);
        if (rest) key->setPosition(rest->position());
    });
}

// Checks run in a fixed order: enough keys, some energy, a job left, a job that loads, a kitchen
// that is downloaded. The first one that fails ends the click, most of them with a dialogue or the
// download.
void Level::selectLevel() {
    SoundManager::play(&SoundManager::buttonSound);
    LevelManager* map = levelManager ? levelManager.get() : LevelManager::instance.get();
    if (!map) return;
    // isOpen comes from the last refresh; keys gained since then do not count until playAnimations
    // runs again.
    if (!isOpen) {
        map->ShowWhyLevelCantOpen(requiredKeys, true);
        return;
    }
    if (energy() > 0) {
        // Clearing the flag while there is energy lets the reminder be scheduled again the next
        // time energy runs out.
        Settings::setInt(LevelManager::notificationForEnergyKey, 0);
        if (subLevelNumbers > 3) {
            map->showNoJobAvailableDialogue();
            return;
        }
        ItemsEconomy* economy = ItemsEconomy::instance.get();
        if (!economy || !economy->initializeData(levelNumber, subLevelNumbers)) {
            // No target screen for a job the table cannot give: Play would
            // open the kitchen on whatever was loaded before.
            eng::log::error("Level: level ", levelNumber, " job ", subLevelNumbers, " could not be loaded");
            return;
        }
        // Stored only after the job has loaded, so a failed load leaves the earlier choice in
        // Settings untouched.
        storeChoice(levelNumber, subLevelNumbers, isBonusLevel);
        // A restaurant served from its server is fetched first; the download
        // screen opens the target screen once its bundle is in.
        if (AssetsLoadingScript* dl = AssetsLoadingScript::instance.get()) {
            const auto scene = MainMenuUI::kitchenSceneOf(economy->gpNumber);
            // A listed scene that is not marked as downloaded starts its download and ends the
            // click. A downloaded scene breaks out of the loop, and a scene that is not listed at
            // all falls through; both go on to the screen below.
            for (size_t i = 0; i < dl->sceneNamesToAsseign.size(); ++i) {
                if (dl->sceneNamesToAsseign[i] != scene) continue;
                if (i < dl->isDownloaded.size() && dl->isDownloaded[i]) break;
                dl->counter = dl->indexOf(dl->assetBundleNames.size() > i ? dl->assetBundleNames[i] : std::string());
                dl->LoadDLCButton();
                return;
            }
        }
        if (isBonusLevel) map->showObjectiveScreen(isTable1 ? 1 : 2);
        else map->showTargetScreen();
        return;
    }
    map->showEnergyLowMsg();
    // The message appears on every click without energy, but the reminder, due 3600 seconds (one
    // hour) later, is scheduled only once until a click with energy clears the flag.
    if (Settings::getInt(LevelManager::notificationForEnergyKey, 0) == 0) {
        Settings::setInt(LevelManager::notificationForEnergyKey, 1);
        eng::notify::sendSimple(3600.0, "Grillora", "You Energy is Refilled, Challenge Yourself for Next Levels.",
                                {0, 0.6f, 1, 1}, eng::notify::messageIcon);
    }
}

// ---------------------------------------------------------------- LevelManager

void LevelManager::awake() {
    // A manager that fails to register stops here, and onEnable and start compare instance with
    // this, so it stays idle.
    if (!eng::registerSceneSingleton(this, instance)) return;
    if (!Settings::hasKey(tutorialStartKey)) show(ImageShowOnlyWhenDefaultLevelStart, true);
}

void LevelManager::onDestroy() {
    // Only the registered manager clears the pointer; another one being destroyed must not take
    // the live one away.
    if (instance.get() == this) instance = nullptr;
}

void LevelManager::onEnable() {
    if (instance.get() != this) return;
    if (setProfileValues) setProfileValues->updateNotificationText();
    hideBanners();
}

// Runs the map's start-up work once: the earned coins go into the achievement record, the stored
// boost counts are tested for stage steps, and the first-run start comes last because it may open
// the target screen.
void LevelManager::start() {
    if (instance.get() != this) return;
    RemoteValues::Instance().iniliaze();
    CustomAnalytics::logDesignEvent("MapScreen");
    hideBanners();
    if (achievementManager* record = achievementManager::instance.get()) {
        record->data.statistics.coins_earned = Settings::getInt(GC::totalEarnedCoins, 0);
        record->saveData();
    }
    noBurnBoostCounter = Settings::getInt(GC::noBurnBoostCounter, 0);
    instentCookBoostCounter = Settings::getInt(GC::instantCookingBoostCounter, 0);
    doubleCoinsBoostCounter = Settings::getInt(GC::doubleCoinsBoostCounter, 0);
    noAngryBoostCounter = Settings::getInt(GC::noAngryBoostCounter, 0);
    updateAchievementData(noBurnBoostCounter, 7);
    updateAchievementData(instentCookBoostCounter, 6);
    updateAchievementData(doubleCoinsBoostCounter, 8);
    updateAchievementData(noAngryBoostCounter, 9);
    PlatDefaultLevelClick();
}

// Does nothing without a record, for an index outside the achievement list, or once the status is
// above 1.
void LevelManager::updateAchievementData(int32_t counter, int achievementNo) {
    achievementManager* record = achievementManager::instance.get();
    if (!record || achievementNo < 0 || achievementNo >= static_cast<int>(record->data.achievements.size())) return;
    if (record->data.achievements[static_cast<size_t>(achievementNo)].status > 1) return;
    // Uses 3, 8, 15 and 25 are the four stage steps; a step leaves its reward
    // waiting for the profile screen, as every staged achievement does.
    static constexpr int32_t uses[] = {3, 8, 15, 25};
    // Only an exact match advances: a counter of 8 gives step 2, while 9 gives none. A counter
    // still at 8 on the next start passes step 2 again.
    for (int step = 1; step <= 4; ++step)
        if (uses[step - 1] == counter) record->advanceStaged(achievementNo, step);
}

void LevelManager::PlatDefaultLevelClick() {
    if (Settings::hasKey(tutorialStartKey)) return;
    show(ImageShowOnlyWhenDefaultLevelStart, true);
    // The key is set before the attempt, so the automatic start is tried once even when it ends in
    // the energy message.
    Settings::setInt(tutorialStartKey, 1);
    // Play only what was prepared: with nothing loaded the kitchen would open
    // on whatever level the economy started with.
    if (PlayByDefaultLevel1()) clickOnPlayButtonOfTargetScreen();
    else showEnergyLowMsg();
}

bool LevelManager::PlayByDefaultLevel1() {
    if (energy() <= 0 || subLevelNumber > 3) return false;
    Settings::setInt(notificationForEnergyKey, 0);
    ItemsEconomy* economy = ItemsEconomy::instance.get();
    if (!economy || !economy->initializeData(1, 1)) {
        eng::log::error("LevelManager: level 1 job 1 could not be loaded");
        return false;
    }
    storeChoice(1, 1, false);
    showTargetScreen();
    return true;
}

// A button's place in the list is its level number, index 0 being level 1. Reordering the list
// would attach saved progress to the wrong buttons.
void LevelManager::playAnimationsOfLevel() {
    for (size_t i = 0; i < level.size(); ++i) {
        Level* l = level[i].get();
        if (!l) continue;
        l->levelNumber = static_cast<int32_t>(i) + 1;
        l->playAnimations();
    }
    // The key counter shows the total the refresh just granted.
    updateKeys();
    // A one-shot request to open the target screen. It is cleared only when it is served, so with
    // no energy it waits for a later refresh.
    if (Settings::getInt(GC::shouldTargetScreenOn, 0) == 1 && energy() > 0) {
        Settings::setInt(GC::shouldTargetScreenOn, 0);
        showTargetScreen();
    }
}

// Scales to the peak in 0.2 seconds and then to the rest size in another 0.2. It does not make the
// object visible, so callers do that first.
void LevelManager::popIn(eng::Object* o, float peak, float rest) {
    if (!o) return;
    eng::Ref<eng::Object> ref = o;
    eng::tween::scaleTo(o, peak, 0.2).onComplete([ref, rest] {
        if (ref) eng::tween::scaleTo(ref.get(), eng::Vec3{rest, rest, 1}, 0.2);
    });
}

void LevelManager::showTargetScreen() {
    // Filled before the screen is shown, so old texts do not flash up.
    commonDataOfTargetScreen();
    eng::Object* screen = targetScreen.get();
    if (!screen) return;
    shown::setParentShown(screen, true);
    // Tweens still running on the screen are paused before the new pop-in begins.
    eng::tween::pause(screen);
    screen->setActive(true);
    popIn(screen, 0.8f, 0.8f);
}

// Reads the stored bonus flag, so storeChoice must have run before. num 1 picks the first bonus
// picture and any other value the second.
void LevelManager::showObjectiveScreen(int num) {
    show(bonusLevelDialog, false);
    show(unlockBonusLevelDialog, false);
    const bool paid = Settings::getInt(GC::bunusLevelCheck, 0) == 1 && Settings::getInt(GC::gemsForBunusLevelPlay, 0) == 1;
    if (playButton_ObjectiveScreen)
        if (auto* img = playButton_ObjectiveScreen->getComponent<eng::Image>())
            img->sprite = paid ? playButtonGems : playButtonEnergy;
    if (ObjectiveScreen && ObjectiveScreen->childCount() > 1)
        if (auto* img = ObjectiveScreen->child(1)->getComponent<eng::Image>())
            img->sprite = num == 1 ? bonusLevel1 : bonusLevel2;
    commonDataOfTargetScreen();
    if (!ObjectiveScreen) return;
    showWithParent(ObjectiveScreen.get(), true);
    popIn(ObjectiveScreen.get(), 1.2f, 1.0f);
}

// Coins win over dishes and dishes over thumbs up, so one main target is named even when several
// are set. For 40 coins, 5 dishes and 60 seconds the result is "Earn 40 coins" and " in 60
// seconds, " plus the side text.
LevelManager::Sentence LevelManager::targetSentence(int32_t coins, int32_t dishes, int32_t thumbsUp, int32_t time,
                                                    int32_t side) {
    Sentence s;
    if (coins > 0) {
        s = {0, "Earn " + std::to_string(coins) + " coins", "", false, std::to_string(coins)};
    } else if (dishes > 0) {
        s = {1, "Serve " + std::to_string(dishes) + " dishes", "", false, std::to_string(dishes)};
    } else if (thumbsUp > 0) {
        s = {2, "Get " + std::to_string(thumbsUp) + " thumbs up", "", false, std::to_string(thumbsUp)};
    }
    // A side number outside the table gives an empty text instead of reading past its end.
    const std::string sideText =
        side >= 0 && side < static_cast<int32_t>(GC::sideTargetText.size()) ? GC::sideTargetText[static_cast<size_t>(side)]
                                                                          : std::string();
    if (time <= 0) {
        // Begins with the full stop because it is joined straight onto the target: "Serve 5
        // dishes" becomes "Serve 5 dishes." and then the side text.
        s.time = "." + sideText;
        s.clock = false;
    } else {
        s.time = " in " + std::to_string(time) + " seconds, " + sideText;
        s.clock = true;
    }
    return s;
}

// Fills both the target and the objective screen from the loaded job. With no economy the numbers
// from the last fill stay, and keyJob is -1, so no key is shown.
void LevelManager::commonDataOfTargetScreen() {
    if (ItemsEconomy* e = ItemsEconomy::instance.get()) {
        levelNumber = e->levelNumber;
        subLevelNumber = e->subLevelNumber;
        targetLTime = e->targetTime;
        targetLDishes = e->targetDishes;
        targetLThumbsUp = e->targetThumbsUp;
        targetLCoins = e->targetCoins;
        sideTargetNumber = e->sideTarget;
    }
    const int32_t keyJob = ItemsEconomy::instance ? ItemsEconomy::instance->keyNumber : -1;

    // The job is 0-based here, so it equals the number of jobs before it. Job 1 lights one star,
    // fills the bar to 0.5 and, on level 3, reads "3 - 2".
    for (size_t i = 0; i < levelCounterStars.size(); ++i)
        if (levelCounterStars[i])
            levelCounterStars[i]->sprite =
                levelCounterStarSprite[static_cast<int32_t>(i) < subLevelNumber ? 1 : 0];
    for (size_t i = 0; i < keysOnLevelTarget.size(); ++i) show(keysOnLevelTarget[i], static_cast<int32_t>(i) == keyJob);
    if (fillerOfLevelCounter) fillerOfLevelCounter->fillAmount = 0.5f * static_cast<float>(subLevelNumber);

    if (textForLevelNumber)
        textForLevelNumber->text = std::to_string(levelNumber) + " - " + std::to_string(subLevelNumber + 1);

    if (sideTarget) {
        // Side target 0 means none, so entry 0 of the images is not used and the image is hidden.
        const bool has = sideTargetNumber >= 1 && sideTargetNumber < static_cast<int32_t>(sideTargetImages.size());
        if (has) sideTarget->sprite = sideTargetImages[static_cast<size_t>(sideTargetNumber)];
        sideTarget->gameObject()->setActive(has);
    }

    const Sentence s = targetSentence(targetLCoins, targetLDishes, targetLThumbsUp, targetLTime, sideTargetNumber);
    // Also keeps the index -1 out of targetedIcons.
    if (s.icon >= 0) {
        targetTextForNotification = s.target;
        if (targetImage) targetImage->sprite = targetedIcons[static_cast<size_t>(s.icon)];
        if (targetText) targetText->text = s.number;
    }
    timerTextForNotification = s.time;
    if (timer) timer->gameObject()->setActive(s.clock);

    // The upgrade hint, on levels past the first two while a card is left.
    UpgradeItemsManager* upgrades = upgradeItemManager.get();
    const bool hint = levelNumber > 2 && upgrades && !upgrades->checkIsAllItemsUpgraded();
    // The button's own place is recorded once, before a hint first moves it. Recorded later, it
    // could be the hint's place, and the button would not return.
    if (playButton && !playHomeKnown_) {
        playHome_ = playButton->localPosition();
        playHomeKnown_ = true;
    }
    if (hint) {
        const std::string levelKey = GC::key(levelUpgradeClickedKey, levelNumber);
        // On levels 3 to 8 the hand points at the upgrade button each time until that button has
        // been clicked once. After that it still points the first time each of these levels is
        // opened, as the per-level key records.
        if (levelNumber <= 8 &&
            (Settings::getInt(GC::upgradeClickedToturial, 0) == 0 || Settings::getInt(levelKey, 0) == 0)) {
            Settings::setInt(levelKey, 1);
            if (levelNumber >= 6 && !upgrades->arrows.empty() && upgrades->arrows[0])
                if (auto* anim = upgrades->arrows[0]->getComponent<eng::Animator>()) anim->enabled = true;
            if (Tutorial::instance && upgradeButton) Tutorial::instance->MoveHandOnPositionAndClick(upgradeButton.get());
        }
        if (playButton && placeOfPlayButton) playButton->setPosition(placeOfPlayButton->position());
        if (upgradeButton) {
            upgradeButton->setActive(true);
            if (upgradeButton->childCount() > 0) {
                eng::Object* mark = upgradeButton->child(0);
                // Switched on before the handler runs, because the handler may switch the mark off
                // again when there is nothing to recommend.
                mark->setActive(true);
                if (auto* h = mark->getComponent<ExclaimationAnimationHandler>()) h->shouldUpgradeButtonAnimate();
            }
        }
    } else {
        // A screen filled for an earlier level must not keep its hint.
        if (playButton && playHomeKnown_) playButton->setLocalPosition(playHome_);
        show(upgradeButton, false);
    }

    if (notificationText) notificationText->text = targetTextForNotification + timerTextForNotification;
    SoundManager::play(&SoundManager::buttonSound);
    SoundManager::play(&SoundManager::popUpSound);
}

void LevelManager::hideTargetScreen() { showWithParent(targetScreen.get(), false); }

// Play for both screens, also called directly by the first-run start. The paid test matches the
// one that chose the button's picture in showObjectiveScreen, so the two must change together.
void LevelManager::clickOnPlayButtonOfTargetScreen() {
    hideBanners();
    if (upgradeItemManager) upgradeItemManager->upgradeAllITemStatus();
    SoundManager::play(&SoundManager::buttonSound);
    const bool paid = Settings::getInt(GC::bunusLevelCheck, 0) == 1 && Settings::getInt(GC::gemsForBunusLevelPlay, 0) == 1;
    // A paid bonus game needs at least 5 gems. This only checks the balance and takes nothing;
    // with 4 or fewer the shop opens in place of the objective screen.
    if (paid && gems() <= 4) {
        if (shopDialog) {
            showWithParent(shopDialog.get(), true);
            popIn(shopDialog.get(), 1.2f, 1.0f);
        }
        showWithParent(ObjectiveScreen.get(), false);
        return;
    }
    load_ = startCoroutine(Load());
}

eng::Routine LevelManager::Load() {
    // The chosen screen stays up for two seconds before the scene change. The menu is tested after
    // the wait, when it is needed.
    co_await eng::wait(2.0);
    if (mainMenuUi) mainMenuUi->loadScene();
    else eng::log::error("LevelManager: no menu to open the kitchen from");
}

void LevelManager::showInformationDialogue() {
    SoundManager::play(&SoundManager::popUpSound);
    showWithParent(informationDialogue.get(), true);
    popIn(informationDialogue.get(), 1.2f, 1.0f);
}

// Joins separately translated pieces around two numbers, the keys needed and the keys owned. No
// spaces are added, so a gap beside a number has to come from the translations.
void LevelManager::ShowWhyLevelCantOpen(int32_t requiredKeys, bool isLevel) {
    const std::string text = LocalizationManager::translate("You need") + std::to_string(requiredKeys) +
                             LocalizationManager::translate(isLevel ? "keys to play" : "openWorld") +
                             std::to_string(Settings::getInt(GC::keyValue, 0)) + LocalizationManager::translate("Play the previous levels");
    if (informationDialogueText) informationDialogueText->text = text;
    showInformationDialogue();
}

void LevelManager::showEnergyLowMsg() {
    if (informationDialogueText)
        informationDialogueText->text = "You don't have enough energy to play this level, Buy some energy";
    showInformationDialogue();
}

void LevelManager::ShowWhyLevelCantOpenAssetBundle() {
    if (informationDialogueText) {
        informationDialogueText->text = "Asset Downloading Required";
        // A LocalizedText on the same object refreshes itself; without one the text is translated
        // here.
        if (auto* t = informationDialogueText->gameObject()->getComponent<LocalizedText>()) t->updateText();
        else informationDialogueText->text = LocalizationManager::translate("Asset Downloading Required");
    }
    showInformationDialogue();
}

void LevelManager::showNoJobAvailableDialogue() {
    SoundManager::play(&SoundManager::buttonSound);
    SoundManager::play(&SoundManager::popUpSound);
    showWithParent(noJobAvaiableDialogue.get(), true);
}

void LevelManager::clickOnOkbuttonOfFindJob() { showWithParent(noJobAvaiableDialogue.get(), false); }

// Shared by the dialogues, with the one to close passed in. It also ends a running tutorial hint
// and hides the target content.
void LevelManager::clickOnCrossButtonOfDialogue(eng::Object* dialogue) {
    if (Tutorial::instance) Tutorial::instance->offTutorial();
    SoundManager::play(&SoundManager::buttonSound);
    SoundManager::play(&SoundManager::popDownSound);
    hideBanners();
    show(targetContent, false);
    showWithParent(dialogue, false);
}

void LevelManager::clickOnShowTargetContent() { show(targetContent, true); }

void LevelManager::clickOnUpgradeButton() {
    Settings::setInt(GC::upgradeClickedToturial, 1);
    if (Tutorial::instance) Tutorial::instance->offTutorial();
    // With no economy this is -1, which fails the range test below like any other unknown
    // restaurant.
    const int32_t gp = ItemsEconomy::instance ? ItemsEconomy::instance->gpNumber : -1;
    UpgradeItemsManager* upgrades = upgradeItemManager.get();
    const bool exists = upgrades && gp >= 0 && gp <= 3 && gp < static_cast<int32_t>(upgrades->upgradeWindows.size()) &&
                        upgrades->upgradeWindows[static_cast<size_t>(gp)];
    if (!exists) {
        // Hiding the target screen would leave the player on a bare map.
        eng::log::error("LevelManager: no upgrade window for restaurant ", gp);
        return;
    }
    // Hidden only once the upgrade window is known to exist.
    hideTargetScreen();
    upgrades->showUpgradeWindow(gp);
}

void LevelManager::BonusLevelClicked() {
    // Reaching level 41 decides between the bonus level's dialogue and the one that says how to
    // unlock it.
    eng::Object* d = reached(41) ? bonusLevelDialog.get() : unlockBonusLevelDialog.get();
    if (!d) return;
    showWithParent(d, true);
    popIn(d, 1.1f, 1.0f);
}

// A number outside the list hides every view but is still kept in worldNumber, which is why
// changeScrollValue checks the range again.
void LevelManager::activeScrolView(int n) {
    for (size_t i = 0; i < scrolViews.size(); ++i) show(scrolViews[i], static_cast<int>(i) == n);
    worldNumber = n;
}

void LevelManager::changeScrollValue(const Level& l) {
    if (worldNumber >= 0 && worldNumber < static_cast<int>(scrollValueBar.size()) &&
        scrollValueBar[static_cast<size_t>(worldNumber)])
        scrollValueBar[static_cast<size_t>(worldNumber)]->value = l.valueOfScroll;
}

// The callback wired by the menu scene comes first, and the menu itself is the fallback; showGems
// works the same way.
void LevelManager::showCoins() {
    if (showCoinsOfMenu) showCoinsOfMenu();
    else if (mainMenuUi) mainMenuUi->showCoins();
}

void LevelManager::showGems() {
    if (showGemsOfMenu) showGemsOfMenu();
    else if (mainMenuUi) mainMenuUi->showGems();
}

void LevelManager::updateKeys() {
    const std::string keys = std::to_string(Settings::getInt(GC::keyValue, 0));
    for (auto& t : newEateryText)
        if (t) t->text = keys;
}

// Marks the next level as reached and redraws the map: passing 4 makes level 5 reached, and level
// 4 then shows as finished. Nothing here clears isPressed, so later calls do nothing.
void LevelManager::LoadingScreen(int32_t levelNumberOfButton) {
    if (isPressed) return;
    Settings::setInt(reachedKey(levelNumberOfButton + 1), 1);
    isPressed = true;
    playAnimationsOfLevel();
}

// ---------------------------------------------------------------- helpers

void PlayDefaultLevelfortheFirstTime::PlatDefaultLevelClick() { startCoroutine(waitAndStart()); }

eng::Routine PlayDefaultLevelfortheFirstTime::waitAndStart() {
    co_await eng::wait(1.0);
    // Tested after the wait, because LevelManager's own first-run start may have set the key in
    // the meantime.
    if (Settings::hasKey(LevelManager::tutorialStartKey)) co_return;
    LevelManager* map = LM.get();
    if (!map) co_return;
    if (map->ImageShowOnlyWhenDefaultLevelStart) map->ImageShowOnlyWhenDefaultLevelStart->setActive(true);
    Settings::setInt(LevelManager::tutorialStartKey, 1);
    if (energy() <= 0 || map->subLevelNumber > 3 || !IE) {
        map->showEnergyLowMsg();
        co_return;
    }
    Settings::setInt(LevelManager::notificationForEnergyKey, 0);
    if (!IE->initializeData(1, 1)) {
        eng::log::error("PlayDefaultLevelfortheFirstTime: level 1 job 1 could not be loaded");
        map->showEnergyLowMsg();
        co_return;
    }
    // The choice is stored and the screen opened before Play is pressed, the order a real click
    // would give.
    storeChoice(1, 1, false);
    map->showTargetScreen();
    map->clickOnPlayButtonOfTargetScreen();
}

void ExclaimationAnimationHandler::shouldUpgradeButtonAnimate() {
    const bool recommend = upgradeItemManager && upgradeItemManager->isAnyRecomendationAvailabe();
    if (recommend) {
        if (animationOfUpgradeButton) animationOfUpgradeButton->play();
        return;
    }
    // With nothing to recommend the handler hides its own object, so whoever shows the mark must
    // do so before calling this.
    gameObject()->setActive(false);
    if (animationOfUpgradeButton) animationOfUpgradeButton->stop();
}

LevelMapTable LevelMapTable::load() {
    LevelMapTable t;
    auto text = eng::resources::loadText("LevelMap");
    if (!text) {
        eng::log::error("LevelMap: the map table is missing");
        return t;
    }
    if (!eng::fromJson(*text, t)) {
        eng::log::error("LevelMap: the map table could not be read");
        // Returns a fresh table rather than t, which a failed read may have partly filled, so
        // callers get either the whole map or an empty one.
        return LevelMapTable{};
    }
    return t;
}

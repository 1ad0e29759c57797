// The controller's set-up of a level and the sending of customers. The
// hand-overs live beside it: GameManagerStations.cpp (stoves,
// cooked items, the side target) and GameManagerServing.cpp (plates, holders,
// payouts, power-ups); the end of the level is GameManagerLevelEnd.cpp.
#include "kitchen/GameManager.h"

#include <algorithm>
#include <string>

#include "services/CustomAnalytics.h"
#include "foundation/GameConstants.h"
#include "foundation/ItemsEconomy.h"
#include "foundation/SoundManager.h"
#include "foundation/achievementManager.h"
#include "kitchen/CupCakes.h"
#include "kitchen/CustomerManager.h"
#include "kitchen/GameComplete.h"
#include "frontend/MainMenu.h"
#include "kitchen/PowerUp.h"
#include "kitchen/Tutorial.h"
#include "kitchen/UiMAnager.h"
#include "platform/Anim.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "serving/GlassManagers.h"
#include "serving/HolderManagers.h"
#include "serving/Pourer.h"
#include "serving/PlateManager.h"
#include "serving/Sauce.h"
#include "serving/Sweets.h"
#include "serving/Vegitables.h"
#include "stations/CookingItem.h"
#include "stations/JugFiller.h"
#include "stations/StoveManager.h"
#include "stations/TapMaker.h"

namespace {

// Level-row values index scene lists; a bad one is logged and skipped.
eng::Object* checkedAt(const std::vector<eng::Ref<eng::Object>>& list, int32_t index, const char* what) {
    if (index < 0 || index >= static_cast<int32_t>(list.size())) {
        eng::log::warn("GameManager: ", what, " ", index, " is outside the scene's ", list.size());
        return nullptr;
    }
    eng::Object* o = list[static_cast<size_t>(index)].get();
    if (!o) eng::log::warn("GameManager: ", what, " ", index, " is not wired");
    return o;
}

void show(int32_t index, const std::vector<eng::Ref<eng::Object>>& list, const char* what) {
    if (eng::Object* o = checkedAt(list, index, what)) o->setActive(true);
}

void pulse(eng::Object* icon) {
    if (!icon) return;
    if (auto* anim = icon->getComponent<eng::Animation>()) anim->play();
}

// No more customers come once the clock ran out or the level is decided (a
// failed side target decides it at once).
bool sendingStopped(const GameManager& gm) { return gm.isTimeOut || gm.isGameCompleted; }

} // namespace

std::unique_ptr<eng::Component> GameManager::cloneComponent() const {
    eng::log::warn("GameManager: a kitchen controller is not copied; the copy starts blank");
    return std::make_unique<GameManager>();
}

void GameManager::awake() {
    // The first live controller stays; a closed scene's controller is gone.
    if (!instance) instance = this;
}

void GameManager::onDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void GameManager::start() {
    MainMenu::IsAds = true;
    playGame();
    showCoins();
    showGems();
    eng::Settings::setInt(GameConstants::isLevelCompleted, 0);
    achievementManager::addToStatistic(&Player_Stat::levels_tried);
}

bool GameManager::isBonusLevel() { return eng::Settings::getInt(GameConstants::bunusLevelCheck, 0) == 1; }

void GameManager::setTapsOf(eng::Object* o, bool on) {
    if (!o) return;
    for (auto* g : o->getComponentsInChildren<eng::Graphic>(true)) g->raycastTarget = on;
}

void GameManager::playGame() {
    ItemsEconomy* economy = ItemsEconomy::instance.get();
    if (!economy) {
        eng::log::error("GameManager: no economy; the level cannot be set up");
        return;
    }
    // 1. The level row.
    isGameCompleted = false;
    levelNumber = economy->levelNumber;
    subLevelNumber = economy->subLevelNumber;
    targetLTime = economy->targetTime;
    targetLDishes = economy->targetDishes;
    targetLThumbsUp = economy->targetThumbsUp;
    targetLCoins = economy->targetCoins;
    targetLKeys = economy->targetKeys;
    gpNumber = economy->gpNumber;
    targetLCustomerTime = economy->targetCustomerTime;
    totalCustomersOfLevel = economy->totalCustomerOfLevel;
    sideTarget = economy->sideTarget;

    // 2. The kitchen's music.
    if (SoundManager* sound = SoundManager::_instance.get()) {
        if (gpNumber >= 0 && gpNumber < static_cast<int32_t>(sound->gamePlayMusic.size()))
            sound->changeTrack(sound->gamePlayMusic[static_cast<size_t>(gpNumber)]);
        else
            eng::log::warn("GameManager: no music for kitchen ", gpNumber);
    }

    // 3. The breakfast introduction, once per device.
    if (levelNumber == 61 && economy->gpNumber == 3 && !eng::Settings::hasKey("PlayOnce")) {
        eng::Settings::setInt("PlayOnce", 1);
        invoke(1.0, [this] { doClickOffForBreakfast(); });
        invoke(5.0, [this] { StartBreakfastTutorial(); });
    }

    // 4. Background.
    const std::vector<int32_t>& unlocks = economy->unlockItemNumbers;
    unlockItemNumber.assign(unlocks.size(), 0);
    show(gpNumber, bg, "background");

    // 5. Breakfast kitchen from level 61 on.
    if (gpNumber == 3 && levelNumber >= 61) show(3, unlockItemsbyLevel, "unlock item");

    // 6. Tutorial tap lock.
    doOffClicksOfObjectsForTutorial();

    // 7. Only this kitchen's layout.
    if (gpNumber < 0 || gpNumber >= static_cast<int32_t>(gplays.size()))
        eng::log::warn("GameManager: kitchen ", gpNumber, " has no layout among ", gplays.size());
    for (size_t i = 0; i < gplays.size(); ++i)
        if (gplays[i]) gplays[i]->setActive(static_cast<int32_t>(i) == gpNumber);

    // 8. The items this job unlocks.
    for (size_t i = 0; i < unlocks.size(); ++i) {
        int32_t n = unlocks[i];
        unlockItemNumber[i] = n;
        if (eng::Object* item = checkedAt(unlockItemsbyLevel, n, "unlock item")) {
            eng::Settings::setInt(GameConstants::key(GameConstants::unlockItemsStatus, item->name), 1);
            item->setActive(true);
        }
    }

    // 9. Patience.
    if (customerManager) customerManager->setTotalTimeOfCustomer(targetLCustomerTime);

    // 10. The task: coins, else dishes, else happy customers.
    int32_t taskTarget = 0;
    bool hasTask = true;
    if (targetLCoins >= 1) { currentTask = 0; taskTarget = targetLCoins; }
    else if (targetLDishes >= 1) { currentTask = 1; taskTarget = targetLDishes; }
    else if (targetLThumbsUp >= 1) { currentTask = 2; taskTarget = targetLThumbsUp; }
    else { currentTask = 0; hasTask = false; }
    if (hasTask && uiManager) uiManager->setTotalTarget(currentTask, taskTarget, sideTarget);

    // 11. The clock, or the customers-left count.
    if (targetLTime >= 1) {
        warningNumber = 0;
        if (uiManager) uiManager->setTargetIconAndTextForCustomerOrTime(0, targetLTime);
    } else {
        warningNumber = 1;
        if (uiManager) uiManager->setTargetIconAndTextForCustomerOrTime(1, totalCustomersOfLevel);
    }

    // 12. Sending: a single customer on the first job of a tutorial level.
    static constexpr int32_t singleCustomerLevels[] = {1, 21, 41, 61, 121};
    bool single = subLevelNumber == 0 &&
                  std::find(std::begin(singleCustomerLevels), std::end(singleCustomerLevels), levelNumber) !=
                      std::end(singleCustomerLevels);
    if (single) startCoroutine(startTutorial());
    else startCoroutine(startSendingCustomer());

    // 13. Armed power-ups, then the stations read their keys.
    if (powerUps) powerUps->activeAnyPowerUpAvailable();
    UpgradeItemsAllItems();

    // 14. Bonus level: the first play costs energy, later ones gems.
    if (isBonusLevel()) {
        if (bonusLevelHeader) bonusLevelHeader->setActive(true);
        if (eng::Settings::getInt(GameConstants::gemsForBunusLevelPlay, 0) == 1) {
            economy->SUBTRACT_TOTAL_GEMS_OF_GAME(5);
        } else {
            eng::Settings::setInt(GameConstants::gemsForBunusLevelPlay, 1);
            economy->SUBTRACT_TOTAL_ENERGY_OF_GAME(1);
        }
    }

    // 15.
    CustomAnalytics::logLevelStarted(std::to_string(levelNumber), std::to_string(subLevelNumber));

    // 16. More of the breakfast kitchen as its levels go on.
    if (gpNumber == 3) {
        if (levelNumber >= 62) show(1, unlockItemsbyLevel, "unlock item");
        if (levelNumber >= 63) show(3, unlockItemsbyLevel, "unlock item");
        if (levelNumber >= 64) show(2, unlockItemsbyLevel, "unlock item");
    }
}

void GameManager::doOffClicksOfObjectsForTutorial() {
    if (!GameConstants::isTutorialLevel(levelNumber) || subLevelNumber != 0) return;
    std::string flag = GameConstants::key(GameConstants::tutorialLevel1Status, levelNumber);
    if (eng::Settings::getInt(flag, 0) != 0) return;
    eng::Settings::setInt(flag, 1);
    for (auto& o : objectsForTutorial) setTapsOf(o.get(), false);
}

void GameManager::doClickOffForBreakfast() {
    size_t n = std::min<size_t>(10, objectsForTutorial.size());
    if (n < 10) eng::log::warn("GameManager: the breakfast kitchen has ", objectsForTutorial.size(), " tutorial objects");
    for (size_t i = 0; i < n; ++i) setTapsOf(objectsForTutorial[i].get(), false);
}

void GameManager::StartBreakfastTutorial() { sendIDForTutorial("E1"); }

eng::Routine GameManager::startTutorial() {
    co_await eng::wait(3.0);
    commonThingsOnCustomerSend();
}

eng::Routine GameManager::startSendingCustomer() {
    co_await eng::wait(3.0);
    commonThingsOnCustomerSend();
    co_await eng::wait(5.0);
    commonThingsOnCustomerSend();
    co_await eng::wait(7.0);
    commonThingsOnCustomerSend();
    co_await eng::wait(9.0);
    commonThingsOnCustomerSend();
}

void GameManager::sendNextCustomer() {
    if (sendingStopped(*this)) return;
    customersInOut += 1;
    commonThingsOnCustomerSend();
}

void GameManager::customerReachedExit() {
    // Every leaver's attempt may have been taken back while nobody was free;
    // with the kitchen empty nobody would depart again, so send one now.
    if (sendingStopped(*this)) return;
    if (!customerManager || customerManager->anySpotOccupied()) return;
    if (!orderListsRemain()) return;
    commonThingsOnCustomerSend();
}

bool GameManager::orderListsRemain() const { return isBonusLevel() || customerCounter < totalCustomersOfLevel; }

void GameManager::commonThingsOnCustomerSend() {
    customerCounter += 1;
    bool bonus = isBonusLevel();
    if (customerCounter <= totalCustomersOfLevel) {
        if (uiManager) uiManager->descreaseCustomerCounter();
        prePareOrder();
        if (customerManager) customerManager->sendCustomerWithOrder(idsOfOrders, currentTask);
    } else if (bonus) {
        customerCounter = 0;
        startCoroutine(startSendingCustomer());
    }
    if (!bonus) commonThingsOnGameComplete(2.0f);
}

void GameManager::prePareOrder() {
    if (!ItemsEconomy::instance) return;
    const auto& lists = ItemsEconomy::instance->levelDataList;
    if (customerCounter > static_cast<int32_t>(lists.size())) return;   // the last list used goes again
    // A rewound counter (customers offer) can point before the first list.
    int32_t index = std::max<int32_t>(customerCounter - 1, 0);
    if (index < static_cast<int32_t>(lists.size())) idsOfOrders = lists[static_cast<size_t>(index)];
}

void GameManager::showCoins() {
    pulse(coinsForShowOnBar.get());
    if (textForCoins) textForCoins->text = std::to_string(eng::Settings::getInt(GameConstants::totalCoins, 0));
}

void GameManager::showGems() {
    pulse(gemsForShowOnBar.get());
    if (textForGems) textForGems->text = std::to_string(eng::Settings::getInt(GameConstants::totalGems, 0));
}

// --- station refresh

void GameManager::UpgradeItemsAllItems() {
    // Each kitchen's machines, then every kitchen's managers; absent ones are
    // skipped. The stations join this table as they are built.
    upgradeMakersOfKitchen();
    // Sweets only where a kitchen serves them.
    if ((gpNumber == 1 || gpNumber == 3 || gpNumber == 4) && sweetManager) sweetManager->upgradItems();
    if (pieMaker) pieMaker->upgradeItem();
    // Stoves unlock before the items pick their tier pictures.
    if (stoveManager) stoveManager->upgradeStoves();
    if (cookingItemManager) cookingItemManager->upgradeMeat();
    if (plateManager) plateManager->upgradePlates();
    if (vegitableManager) vegitableManager->upgradeVegitable();
    if (vegitableManager) vegitableManager->upgradeVegitable();
    if (glassHolderManager) glassHolderManager->upgradeGlassHolders();
    if (wafleHolderManager) wafleHolderManager->upgradeGlassHolders();
    if (coffeeHolderManager) coffeeHolderManager->upgradeGlassHolders();
    if (sauceManager) sauceManager->upgradSauce();
    if (dessertHolderManager) dessertHolderManager->upgradeCakeHolder();
    if (cupCakes) cupCakes->DoActiveItems();
}

void GameManager::upgradeMakersOfKitchen() {
    switch (gpNumber) {
    case 0:
        if (juicer) juicer->upgradeItem();
        break;
    case 1:
    case 4:
        if (hummuseMaker) hummuseMaker->upgradeItem();
        else eng::log::warn("GameManager: kitchen ", gpNumber, " has no hummus maker wired");
        if (indianDishesHolderManager) indianDishesHolderManager->upgradeItems();
        break;
    case 2:
        for (auto* jug : {waflejuicer1.get(), waflejuicer2.get(), waflejuicer3.get()})
            if (jug) jug->upgradeItem();
        if (coffeejuicer) coffeejuicer->upgradeItem();
        if (cakeMaker) cakeMaker->upgradeItem();
        // Nothing else opens the bought soda machines.
        if (juicer_Soda_Mangaer) juicer_Soda_Mangaer->upgradeItem();
        break;
    case 3:
        if (indianDishesHolderManager) indianDishesHolderManager->upgradeItems();
        // Nothing else refreshes the first cup, so the tea would never pour.
        if (teamaker) teamaker->upgradeItem();
        break;
    default:
        break;
    }
}

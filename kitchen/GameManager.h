#pragma once
// The controller of one level in a kitchen scene: copies the level row, lays
// out the kitchen, unlocks the level's items, chooses the task, runs the
// sending of customers and routes every hand-over between stations, plates,
// holders and customers to the manager that owns the next step.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Routine.h"
#include "platform/Ui.h"
#include "platform/World.h"

// Station and serving managers and machines (wired by the scene, some absent).
class StoveManager;
class CookingItemManager;
class PlateManager;
class BunManager;
class VegitableManager;
class GlassHolderManager;
class WafleHolderManager;
class CoffeHolderManager;
class DessertHolderManager;
class SauceManager;
class SweetManager;
class IndianDishesHolderManager;
class Jicer_Soda_Manager;
class Juicer;
class BreakFastJuicer;
class BreakFastCoffee;
class TeaMaker;
class CakeMaker;
class HummusMaking;
class PieMaker;
class WafleJuicer;
class CoffeeJuicer;
// Things handed through the controller.
class CookingItem;
class Vegitables;
class Sauce;
class Sweets;
class Bun;
class OrderServingScript;
// Level parts.
class CustomerManager;
class GameComplete;
class UiMAnager;
class PowerUp;
class CupCakes;

class GameManager : public eng::Component {
public:
    static inline eng::Ref<GameManager> instance;

    // --- station and serving managers (absent ones are skipped at every use)
    eng::Ref<StoveManager> stoveManager;
    eng::Ref<CookingItemManager> cookingItemManager;
    eng::Ref<PlateManager> plateManager;
    eng::Ref<BunManager> bunManager;
    eng::Ref<VegitableManager> vegitableManager;
    eng::Ref<GlassHolderManager> glassHolderManager;
    eng::Ref<WafleHolderManager> wafleHolderManager;
    eng::Ref<CoffeHolderManager> coffeeHolderManager;
    eng::Ref<DessertHolderManager> dessertHolderManager;
    eng::Ref<SauceManager> sauceManager;
    eng::Ref<SweetManager> sweetManager;
    eng::Ref<IndianDishesHolderManager> indianDishesHolderManager;
    eng::Ref<Jicer_Soda_Manager> juicer_Soda_Mangaer;

    // --- machines
    eng::Ref<Juicer> juicer;
    eng::Ref<BreakFastJuicer> juicerBreakfast;
    eng::Ref<BreakFastCoffee> coffeeBreakfast;
    eng::Ref<TeaMaker> teamaker;
    eng::Ref<CakeMaker> cakeMaker;
    eng::Ref<HummusMaking> hummuseMaker;
    eng::Ref<PieMaker> pieMaker;
    eng::Ref<WafleJuicer> waflejuicer1;
    eng::Ref<WafleJuicer> waflejuicer2;
    eng::Ref<WafleJuicer> waflejuicer3;
    eng::Ref<CoffeeJuicer> coffeejuicer;

    // --- level parts
    eng::Ref<CustomerManager> customerManager;
    eng::Ref<GameComplete> gameComplete;
    eng::Ref<UiMAnager> uiManager;
    eng::Ref<PowerUp> powerUps;
    eng::Ref<CupCakes> cupCakes;

    // --- scene objects
    std::vector<eng::Ref<eng::Object>> gplays;              // one layout per kitchen number
    std::vector<eng::Ref<eng::Object>> bg;                  // one background per kitchen number
    std::vector<eng::Ref<eng::Object>> unlockItemsbyLevel;  // indexed by the row's unlock numbers
    std::vector<eng::Ref<eng::Object>> objectsForTutorial;
    eng::Ref<eng::Object> gamePlayUI;
    eng::Ref<eng::Object> rateDialogue;
    eng::Ref<eng::Object> shopDialogue;
    eng::Ref<eng::Object> warningDialogue;
    eng::Ref<eng::Object> bonusLevelHeader;
    eng::Ref<eng::Object> angryCustomerUI;
    eng::Ref<eng::Object> trashUI;
    eng::Sprite iconAngryCustomer_off;
    eng::Sprite iconTrash_off;
    eng::Ref<eng::Text> textForCoins;
    eng::Ref<eng::Text> textForGems;
    eng::Ref<eng::Object> coinsForShowOnBar;
    eng::Ref<eng::Object> gemsForShowOnBar;
    eng::Ref<eng::Text> warningHeading;
    eng::Ref<eng::Text> warningdialogueText;
    eng::Ref<eng::Text> priceOfWarningDialogue;
    eng::Ref<eng::Image> imageOfAlertDialogue;
    std::vector<eng::Sprite> iconOfAlertDialogue;

    // --- level row, copied at set-up
    int32_t levelNumber = 0;
    int32_t subLevelNumber = 0;
    int32_t targetLTime = 0;
    int32_t targetLDishes = 0;
    int32_t targetLThumbsUp = 0;
    int32_t targetLCoins = 0;
    int32_t targetLKeys = 0;
    int32_t targetLCustomerTime = 0;
    int32_t totalCustomersOfLevel = 0;
    int32_t sideTarget = 0;
    int32_t gpNumber = 0;
    std::vector<int32_t> unlockItemNumber;

    // --- level progress
    int32_t currentTask = 0;       // 0 coins, 1 dishes served, 2 happy customers
    int32_t currentCoins = 0;
    int32_t serveDishes = 0;
    int32_t thumbsUp = 0;
    int32_t customerCounter = 0;   // send attempts; attempt n uses order list n
    int32_t customersInOut = 0;    // departures counted
    int32_t warningNumber = 0;     // 0 clock level, 1 customers level
    int32_t warningDialogueCounter = 0;
    int32_t randomGemNumber = 0;
    int32_t shopStatus = 0;
    int32_t itemIsInBinCount = 0;
    int32_t itemIsInBinIcon = 0;

    // --- flags
    bool isGameCompleted = false;
    bool isSucceeded = false;
    bool isTimeOut = false;
    bool sideTargetStatus = false;
    bool doubleCoinsOn = false;
    bool isWarningDialogueClicked = false;

    std::vector<std::string> idsOfOrders;  // the order list of the customer being sent

    // A scene controller is never cloned; a copy starts blank.
    std::unique_ptr<eng::Component> cloneComponent() const override;

    void awake() override;
    void start() override;
    void onDestroy() override;

    // --- set-up and sending
    void playGame();
    void UpgradeItemsAllItems();
    // The makers and jugs that only their own kitchen number refreshes, before the sweets.
    void upgradeMakersOfKitchen();
    eng::Routine startTutorial();
    eng::Routine startSendingCustomer();
    void commonThingsOnCustomerSend();
    void prePareOrder();
    void sendNextCustomer();
    void showCoins();
    void showGems();
    void doOffClicksOfObjectsForTutorial();
    void doClickOffForBreakfast();
    void StartBreakfastTutorial();
    // A customer reached the exit; sends one more when nothing else would.
    void customerReachedExit();

    // --- level end (kitchen/GameManagerLevelEnd.cpp)
    void commonThingsOnGameComplete(float time);
    void commonThingsOnGameComplete();
    void timeEndOfLevel();
    void doLevelFailOrShowWarningdialogue();
    void showWarningDialogue();
    void levelCompleted();
    void callRateDialogue();
    void clickOnBuyButtonOfWarningDialogue();
    void clickOnNoButtonOdWarningDialogue();
    void clickOnCrossButtonOfShop();
    void clickOnLikeButton();
    void clickOnDontLikeButton();
    void clickOnNotNow();
    void openShopDialogue();
    void achievementsDataMoreTime();
    void achievementsDataMoreCustomer();
    // The player leaves the kitchen: nothing decides the level any more.
    void abandonLevel();

    // --- routing of hand-overs (each passes its argument on unchanged)
    void assignMeatToStove(CookingItem* item);        // kitchen/GameManagerStations.cpp
    void placeMeatInPLate(CookingItem* item);         // kitchen/GameManagerStations.cpp
    void clickeOnVegitable(Vegitables* vegi);
    void clickeOnSauce(Sauce* sauce);
    void clickeOnSweet(Sweets* sweet);
    void clickOnBun(Bun* buns);
    void changePLateImage();
    void clickedOnItemForServing(OrderServingScript* plateClicked);
    void sendCakeOnPositions(eng::Object* cake);
    void sendPieOnPositions(eng::Object* pie);
    void sendSodaGlassOnPositions(eng::Object* glass);
    void breakfastFillGlass(eng::Object* glass);
    void breakfastCoffeeFillGlass(eng::Object* glass);
    void wafleFillGlass(eng::Object* glass);
    void coffeFillGlass(eng::Object* glass);
    void glassFilled();
    void teacupFilled();
    void glassBreakfastsFilled();
    void glassBreakfastsCoffeeFilled();
    void wafleFilled(eng::Object* waflesObj);
    void coffeeFilled();
    void placeJugOnOriginalPlace();
    void placeJugOnOriginalPlaceBreakfastMode();
    void placeJugOnOriginalPlaceBreakfastCoffeeMode();
    void placeWafleJugOnOriginalPlace1();
    void placeWafleJugOnOriginalPlace2();
    void placeWafleJugOnOriginalPlace3();
    void adComboCoins(int32_t coins);
    int32_t getComboCoins();
    int32_t isAnyCustomerWaiting();
    void giveCupCakeToCustomer(eng::Object* cupCake, int32_t waitingCustomerNumber);
    void sendIDForTutorial(const std::string& id);
    void resetBoosts();
    void bunusLevelOver();
    // A thrown-away item on a bonus level spends the next bin mark; the third ends the level.
    void countItemInBinOfBonusLevel();
    // Entry points for scene wiring.
    void jugFillGlass(eng::Object* glass);
    void makerFillCup(eng::Object* cup);
    void fillSodaGlass();
    void placeCupOnOriginalPlace();
    void sendSodaWafleOnPositions(eng::Object* glass);
    void upgradeJuicer();
    void changeScene(int32_t number);
    void sendGlassOnPositions(eng::Object* glass);
    void sendWafleOnPositions(eng::Object* glass);

    // --- operations with rules of their own
    void getAndSetTargetesThing(int32_t rewardOfItems, int32_t dishesServed, bool isAngery);
    void setSideTargetStatus(int32_t sideTargetNumber);  // kitchen/GameManagerStations.cpp
    void activePowerUp(int32_t number);
    void autoServePowerUpisActive();
    void serveReadyItems();
    void clickOnAdsButton();

    // Switches the taps of a scene object (and its children) off or on.
    static void setTapsOf(eng::Object* o, bool on);
    // Bonus level: the stored "BonusLevel" reads 1.
    static bool isBonusLevel();
    // Order lists are left to send (a bonus level always has).
    bool orderListsRemain() const;
    // The level is decided (won, lost or on its continue offer): no report changes it any more.
    bool isLevelDecided() const { return isGameCompleted || isSucceeded; }

private:
    eng::Routine endCheckAfter(float seconds);
    void answerRateDialogue(const char* buttonText);
    bool isShopClosing = false;   // the shop's close is under way
};

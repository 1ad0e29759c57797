#pragma once
// The level map of the menu scene: one button per level, grouped in one view
// per restaurant, the target screen of the chosen job (the objective screen
// for the bonus level), the map's dialogues, the key granted for a won key
// job, the boost-use achievements and the first-run start of level 1, job 1.
// The chosen level reaches the kitchen only through the economy store and the
// stored "LevelNumber", "SubLevelsOfResturent" and "BonusLevel".
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Anim.h"
#include "platform/Json.h"
#include "platform/Routine.h"
#include "platform/Ui.h"
#include "platform/World.h"

class ItemsEconomy;
class LevelManager;
class MainMenuUI;
class SetProfileValues;
class UpgradeItemsManager;

// One level button.
class Level : public eng::Behaviour<Level> {
public:
    eng::Ref<LevelManager> levelManager;
    eng::Ref<eng::Object> whiteCircle;
    eng::Ref<eng::Object> particles;
    eng::Ref<eng::Object> proPic;
    eng::Ref<eng::Object> starParent;               // three star images, children 0 to 2
    std::vector<eng::Ref<eng::Object>> nextKeyDoor;
    eng::Ref<eng::Text> text;                       // the level number, outlined
    eng::Ref<eng::Object> keyObject;
    std::array<eng::Ref<eng::Object>, 2> keyMovePosition{};  // [0] where the won key flies, [1] where it rests
    eng::Ref<eng::Object> newWorldButton;
    int32_t levelNumber = 0;
    int32_t subLevelNumbers = 1;                    // job to play next, 1 to 3; 4 when none is left
    int32_t key = 0;
    int32_t stars = 0;
    int32_t sceneNumber = 0;
    int32_t requiredKeys = 0;
    int32_t slotKeys = 0;
    int32_t scrolViewNumber = 0;
    bool isBonusLevel = false;
    bool isTable1 = false;
    float valueOfScroll = 0;
    bool isOpen = false;
    eng::Sprite completeLevelStone;
    eng::Sprite unlockLevelStone;
    eng::Sprite lockImage;
    eng::Ref<eng::Image> selfImage;
    eng::Ref<eng::Text> keyStatus;

    // The button's click is bound when its scene starts.
    void start() override;

    void playAnimations();
    void checkIsLevelOpen();
    void selectLevel();
    eng::Routine keyAddAnimation();

    // Outline colours of the finished and the current level's number.
    static constexpr eng::Color finishedOutline{0.37f, 0.39f, 0.301f, 1.0f};   // fully opaque
    static constexpr eng::Color currentOutline{0.12f, 0.38f, 0.61f, 1.0f};

private:
    bool listening_ = false;
};

class LevelManager : public eng::Behaviour<LevelManager> {
public:
    static inline eng::Ref<LevelManager> instance;
    static inline const std::string tutorialStartKey = "TutorialStart";
    static inline const std::string notificationForEnergyKey = "isNotificationForEnergySet";
    static inline const std::string levelUpgradeClickedKey = "isThisLEvelUpgradeClicked";
    static inline const std::string keyAddedKey = "isAdded of";   // "GotKeyOfLevel" + this + n

    eng::Ref<MainMenuUI> mainMenuUi;
    std::vector<eng::Ref<Level>> level;             // every level button, in map order
    eng::Ref<UpgradeItemsManager> upgradeItemManager;
    eng::Ref<eng::Object> placeOfPlayButton;
    eng::Ref<eng::Object> playButton;
    eng::Ref<eng::Object> targetScreen;
    eng::Ref<eng::Object> noJobAvaiableDialogue;
    eng::Ref<eng::Object> informationDialogue;
    eng::Ref<eng::Object> upgradeButton;
    eng::Ref<eng::Object> targetContent;
    std::vector<eng::Ref<eng::Object>> scrolViews;  // one per world
    eng::Ref<eng::Image> targetImage;
    eng::Ref<eng::Image> timer;
    eng::Ref<eng::Image> sideTarget;
    std::vector<eng::Ref<eng::Image>> levelCounterStars;
    std::vector<eng::Ref<eng::Object>> keysOnLevelTarget;   // one per job
    eng::Ref<eng::Image> fillerOfLevelCounter;
    std::array<eng::Sprite, 2> levelCounterStarSprite{};    // [0] empty, [1] won
    std::array<eng::Sprite, 3> targetedIcons{};             // coins, dishes, thumbs up
    std::vector<eng::Sprite> sideTargetImages;              // by side-target number
    eng::Ref<eng::Text> textForLevelNumber;
    eng::Ref<eng::Text> targetText;
    std::vector<eng::Ref<eng::Text>> newEateryText;
    eng::Ref<eng::Text> notificationText;                   // the target sentence
    eng::Ref<eng::Text> informationDialogueText;
    std::vector<eng::Ref<eng::Scrollbar>> scrollValueBar;   // one per world
    bool isPressed = false;
    int32_t levelNumber = 0;
    int32_t subLevelNumber = 0;                             // 0-based job
    int32_t targetLTime = 0;
    int32_t targetLDishes = 0;
    int32_t targetLThumbsUp = 0;
    int32_t targetLCoins = 0;
    int32_t sideTargetNumber = 0;
    int32_t worldNumber = 0;
    std::string targetTextForNotification;
    std::string timerTextForNotification;
    int32_t instentCookBoostCounter = 0;
    int32_t noBurnBoostCounter = 0;
    int32_t doubleCoinsBoostCounter = 0;
    int32_t noAngryBoostCounter = 0;
    eng::Ref<eng::Object> bonusLevelDialog;
    eng::Ref<eng::Object> unlockBonusLevelDialog;
    eng::Ref<eng::Object> shopDialog;
    eng::Sprite bonusLevel1;
    eng::Sprite bonusLevel2;
    eng::Sprite playButtonEnergy;
    eng::Sprite playButtonGems;
    eng::Ref<eng::Object> playButton_ObjectiveScreen;
    eng::Ref<eng::Object> ObjectiveScreen;
    eng::Ref<SetProfileValues> setProfileValues;
    eng::Ref<eng::Object> ImageShowOnlyWhenDefaultLevelStart;

    // The menu bar's counters, as the menu scene wires them.
    std::function<void()> showCoinsOfMenu;
    std::function<void()> showGemsOfMenu;

    void awake() override;
    void onEnable() override;
    void start() override;
    void onDestroy() override;

    void playAnimationsOfLevel();
    void showTargetScreen();
    void showObjectiveScreen(int num);
    void commonDataOfTargetScreen();
    void hideTargetScreen();
    void clickOnPlayButtonOfTargetScreen();
    eng::Routine Load();
    void PlatDefaultLevelClick();
    // True when level 1, job 1 was prepared and its target screen opened.
    bool PlayByDefaultLevel1();
    void updateAchievementData(int32_t counter, int achievementNo);
    void ShowWhyLevelCantOpen(int32_t requiredKeys, bool isLevel);
    void showEnergyLowMsg();
    void showNoJobAvailableDialogue();
    void showInformationDialogue();
    void ShowWhyLevelCantOpenAssetBundle();
    void BonusLevelClicked();
    void clickOnUpgradeButton();
    void clickOnCrossButtonOfDialogue(eng::Object* dialogue);
    void clickOnOkbuttonOfFindJob();
    void clickOnShowTargetContent();
    void activeScrolView(int n);
    void changeScrollValue(const Level& l);
    void showCoins();
    void showGems();
    void updateKeys();
    void LoadingScreen(int32_t levelNumberOfButton);

    // The sentence of a job's targets: the first target above 0 and the time
    // part; an empty first part when no target is above 0.
    struct Sentence {
        int icon = -1;          // index into targetedIcons; -1 none
        std::string target;     // "Earn 40 coins"
        std::string time;       // "." + side text, or " in t seconds, " + side text
        bool clock = false;
        std::string number;     // the target's number
    };
    static Sentence targetSentence(int32_t coins, int32_t dishes, int32_t thumbsUp, int32_t time, int32_t side);

private:
    eng::RoutineHandle load_;
    eng::Vec3 playHome_{};          // the Play button's own place, before a hint moves it
    bool playHomeKnown_ = false;
    void popIn(eng::Object* o, float peak, float rest);
};

// The first-run start again, 1 s after its trigger, for a scene that wires it.
class PlayDefaultLevelfortheFirstTime : public eng::Behaviour<PlayDefaultLevelfortheFirstTime> {
public:
    eng::Ref<LevelManager> LM;
    eng::Ref<ItemsEconomy> IE;
    void PlatDefaultLevelClick();
    eng::Routine waitAndStart();
};

// The hint on the target screen's upgrade button.
class ExclaimationAnimationHandler : public eng::Behaviour<ExclaimationAnimationHandler> {
public:
    eng::Ref<UpgradeItemsManager> upgradeItemManager;
    eng::Ref<eng::Animation> animationOfUpgradeButton;
    void shouldUpgradeButtonAnimate();
};

// The map's content, generated beside "GameData" (tools/make_gamedata.py):
// the worlds and every level button in map order, the bonus level's last.
struct LevelMapButton {
    int32_t levelNumber = 0;
    int32_t requiredKeys = 0;
    int32_t slotKeys = 0;
    int32_t scrolViewNumber = 0;
    float valueOfScroll = 0;
    bool isBonusLevel = false;
    bool isTable1 = false;
    ENG_JSON_RECORD(LevelMapButton, levelNumber, requiredKeys, slotKeys, scrolViewNumber, valueOfScroll, isBonusLevel,
                    isTable1)
};
struct LevelMapWorld {
    int32_t worldNumber = 0;
    int32_t needKeys = 0;
    std::string name;
    ENG_JSON_RECORD(LevelMapWorld, worldNumber, needKeys, name)
};
struct LevelMapTable {
    std::vector<LevelMapWorld> worlds;
    std::vector<LevelMapButton> levels;
    ENG_JSON_RECORD(LevelMapTable, worlds, levels)

    // The resource "LevelMap"; empty, with a log line, when missing or bad.
    static LevelMapTable load();
};

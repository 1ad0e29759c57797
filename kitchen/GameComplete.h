#pragma once
// The level-end screen of a kitchen scene, with three faces: level completed,
// level failed and bonus level over. It pays the level's rewards, writes the
// map progress, takes the energy of a failed level, counts the coins up,
// offers a rewarded video for extra coins and asks for an interstitial. Its
// Home, Next and Replay buttons go back to the menu scene after 3 s.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Anim.h"
#include "platform/Routine.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "kitchen/GameManager.h"

class GameComplete : public eng::Behaviour<GameComplete> {
public:
    eng::Ref<GameManager> gameManager;
    eng::Ref<eng::Object> levelCompleteDialogue;   // each face is shown with its parent
    eng::Ref<eng::Object> levelFailDialogue;
    eng::Ref<eng::Object> levelOverDialogue;
    std::vector<eng::Ref<eng::Object>> combinationOfReward;   // [0] coins, [1] gems, [2] keys, [3] combo
    std::vector<eng::Ref<eng::Object>> nextButtons;           // shown once the coins are counted
    int32_t randomGemsToAdd = 2;
    eng::Ref<eng::Image> targetImageOnLevelFail;
    std::vector<eng::Sprite> targetImageSprite;               // by task number
    eng::Ref<eng::Image> sideTarget;
    std::vector<eng::Sprite> sideTargetSprite;                // by side-target number
    std::vector<eng::Ref<eng::Text>> levelText;               // [0] completed, [1] failed and bonus over
    std::vector<eng::Ref<eng::Text>> targetTextForLevelFail;  // [0] count reached, [1] "/" + target
    eng::Ref<eng::Text> keyText;
    eng::Ref<eng::Text> gemsText;
    eng::Ref<eng::Text> totalCoinsText;
    eng::Ref<eng::Text> comboText;
    std::vector<eng::Ref<eng::Text>> watchVideoText;          // label of each video button (its parent)
    std::vector<eng::Ref<eng::ParticleSystem>> starsParticles;
    eng::Ref<eng::Text> targetCoinsTextForLevelover;
    eng::Ref<eng::Text> targetGemsTextForLevelover;
    int32_t number = 0;   // whole thousands of coins of a bonus level
    int32_t gems = 0;     // gems won in a bonus level
    eng::Ref<eng::Object> reward_panel;

    // The face that is up: "completed", "failed", "bonusOver"; empty while none is.
    std::string shownFace;
    // The extra coins of this level end's video have been paid.
    bool isVideoRewardPaid = false;
    // A leaving button was pressed; nothing may freeze the clock any more.
    bool isLeaving = false;

    // --- the faces
    void levelCompleted();
    void levelFailed();
    void levelOver();

    // --- buttons
    void clickOnHome();
    void clickOnNext();
    void clickOnReplay();
    void clickOnWatch();
    void calickOnSkipLevelWatchVedio();
    void openFacebookPage();

    // Completion action handed to the ads facade.
    void onRewardedVideoCompleted();

    void addCoinsInLeaderBoard();
    void callAd();
    void commonThings(const std::string& text);

    eng::Routine countTotalCoins();
    eng::Routine countRewardOfWatchVideo(int32_t reward);
    eng::Routine Load(int32_t number);

private:
    // One face per level end: the first one opened wins.
    bool beginFace(const char* face);
    std::string videoLabel(bool bonusForm) const;
    void setWatchVideoText(size_t index, bool bonusForm);
    void showSideTargetIcon();
    void showFaceWithParent(eng::Object* dialogue);
    // Pops the dialogue to 1.2 and back to `endScale`, then freezes the clock.
    void popAndFreeze(eng::Object* dialogue, float endScale);
    // What the failed and bonus-over faces (one shared panel) do alike first and last.
    void openFailFace(bool bonusOver);
    void popFailFace(eng::Object* dialogue, float endScale);
    void leave(const char* button, int32_t sceneIndex);
    // One tick of a count-up: true when it wrote the final value.
    bool coinsTick(float& counter, int32_t value);
    void scaleReward(size_t index, float scale);
};

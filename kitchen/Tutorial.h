#pragma once
// The guided tutorial of a scene. Stations, plates, holders, customers and the
// target bar send it step IDs when a hint could help; it looks the ID up in
// the step table, shows the first step of the ID that was never shown, marks
// it shown in the stored settings for good, lets its kitchen object take taps
// again and points the hand at it. The menu scene uses only its hand.
#include <span>
#include <string>
#include <vector>

#include "platform/Ui.h"
#include "platform/World.h"

class GameManager;

// One step of the table. Steps of one ID stand together, in chain order.
struct TutorialStep {
    const char* id = "";
    const char* flag = nullptr;   // stored done flag; none on the side-target rows
    int sideTarget = 0;           // 1..3: a side-target rule (its flag and text follow the number)
    bool breakfast = false;       // breakfast dialogue instead of the hint bar
    int bg = 0;                   // index into bgsForTutorial
    int object = -1;              // index into objectsForTutorial; -1 none
    bool tappable = false;        // the object takes taps again
    bool hand = false;            // the hand points at the object
    bool breakfastFrame = false;  // dialogueBreakfast is shown as well
};

class Tutorial : public eng::Behaviour<Tutorial> {
public:
    static inline eng::Ref<Tutorial> instance;

    eng::Ref<GameManager> gameManager;
    eng::Ref<eng::Object> hand;
    eng::Ref<eng::Object> dialogueBar;
    eng::Ref<eng::Text> textOfCharecter;
    std::vector<eng::Ref<eng::Object>> dialogueBarPositions;   // [0], [1] rest, [2] shown
    eng::Ref<eng::Object> dialogueBreakfast;                    // may be absent
    std::vector<eng::Ref<eng::Object>> bgsForTutorial;

    void awake() override;
    void onDisable() override;
    void onDestroy() override;

    void sendIDForTutorial(const std::string& id);
    void offTutorial();
    void MoveHandOnPositionAndClick(eng::Object* position);
    void typeWordOnDialogueOfCharacter(const std::string& text, int bgNumber);
    void typeWordOnDialogueBreakfast(const std::string& text, int bgNumber);

    // Buttons.
    void toggleTutorial();
    void clickOnOnButton(eng::Object* objectToOff);

    // The whole step table, and the steps of one ID in chain order (empty when unknown).
    static std::span<const TutorialStep> steps();
    static std::vector<const TutorialStep*> chainOf(const std::string& id);
    // The stored done flag and the text of a step.
    static std::string flagOf(const TutorialStep& step);
    static const std::string& textOf(const TutorialStep& step);
    // The flags stored when a kitchen scene ends, by kitchen number (empty for the others).
    static std::span<const char* const> kitchenEndFlags(int gpNumber);

private:
    void reopenTaps(const std::string& id);
    void pulseHand(eng::Ref<eng::Object> target);
    void showBackground(int bgNumber);
    eng::Object* objectAt(int index) const;
};

#pragma once
// The target bar: the task's icon, the side target's icon, the running count
// over the total and a fill bar.
#include <cstdint>
#include <vector>

#include "platform/Ui.h"

class UiMAnager;

class TargetedScript : public eng::Behaviour<TargetedScript> {
public:
    eng::Ref<UiMAnager> uiManager;
    eng::Ref<eng::Text> targetTotalText;
    eng::Ref<eng::Text> targetCurrentText;
    eng::Ref<eng::Text> bonus_TargetCurrentText;
    eng::Ref<eng::Image> targetedIcon;
    eng::Ref<eng::Image> sideTargetImage;
    std::vector<eng::Sprite> targetIconSprite;    // by task number
    std::vector<eng::Sprite> sideTargetSprites;   // by side-target status number
    eng::Ref<eng::Image> fillBar;

    int32_t iconNumberActive = 0;
    float totalTargetSet = 0;
    float difference = 0;
    int32_t targetCurrent = 0;

    void start() override;
    void setTargetIconAndText(int32_t iconNumber, int32_t totalTarget, int32_t sideTarget);
    void addToTarget(int32_t amount);

private:
    eng::Text* currentText() const;
};

// The classes referenced above, complete for every includer (copies of the
// references need them).
#include "kitchen/UiMAnager.h"

/*
 * Draws the progress towards the level's target. setTargetIconAndText stores the total and empties
 * the bar, and addToTarget then redraws the count and the fill. The amount passed in is the whole
 * count so far, so it replaces the old one. In a bonus level currentText sends the count to a
 * separate text.
 */
#include "kitchen/TargetedScript.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/Shown.h"
#include "kitchen/GameManager.h"
#include "kitchen/Tutorial.h"
#include "kitchen/UiMAnager.h"
#include "platform/Tween.h"

using shown::setShown;

void TargetedScript::start() {
    if (!GameManager::isBonusLevel()) return;
    setShown(bonus_TargetCurrentText.get(), true);
    setShown(targetCurrentText.get(), false);
    setShown(targetTotalText.get(), false);
}

eng::Text* TargetedScript::currentText() const {
    return GameManager::isBonusLevel() ? bonus_TargetCurrentText.get() : targetCurrentText.get();
}

void TargetedScript::setTargetIconAndText(int32_t iconNumber, int32_t totalTarget, int32_t sideTarget) {
    totalTargetSet = static_cast<float>(totalTarget);
    iconNumberActive = iconNumber;
    if (sideTarget != 0) {
        if (Tutorial::instance) Tutorial::instance->sendIDForTutorial("UseForSidetutprial" + std::to_string(sideTarget));
        if (sideTargetImage) {
            // Number 0 means no side target, so sprite 0 is never used, and a number past the list
            // keeps the sprite already there.
            if (sideTarget > 0 && sideTarget < static_cast<int>(sideTargetSprites.size()))
                sideTargetImage->sprite = sideTargetSprites[sideTarget];
            setShown(sideTargetImage.get(), true);
        }
    } else {
        setShown(sideTargetImage.get(), false);
    }
    if (targetedIcon && iconNumber >= 0 && iconNumber < static_cast<int>(targetIconSprite.size()))
        targetedIcon->sprite = targetIconSprite[iconNumber];
    if (fillBar) fillBar->fillAmount = 0;
    if (targetTotalText) targetTotalText->text = "/" + std::to_string(totalTarget);
    if (auto* t = currentText()) t->text = "0";
}

void TargetedScript::addToTarget(int32_t amount) {
    // A bar never set up has no target: empty at nothing, full at anything
    // (never 0 / 0).
    if (totalTargetSet > 0) difference = static_cast<float>(amount) / totalTargetSet;
    else difference = amount > 0 ? 1.0f : 0.0f;
    // Only the fill is clamped: 50 of 40 gives 1.25 and a full bar, while the text still says 50.
    if (fillBar) eng::tween::fillTo(fillBar.get(), std::clamp(difference, 0.0f, 1.0f), 0.2);
    if (targetedIcon) {
        eng::Object* icon = targetedIcon->gameObject();
        eng::tween::scaleTo(icon, 1.2f, 0.1).onComplete([icon] { eng::tween::scaleTo(icon, 1.0f, 0.1); });
    }
    targetCurrent = amount;
    if (auto* t = currentText()) t->text = std::to_string(amount);
}

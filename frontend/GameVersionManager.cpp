/*
 * Puts the app's version string into a text, and saves numbered PNG screenshots through key and
 * capture callbacks set from outside.
 */
#include "frontend/GameVersionManager.h"

#include "platform/AppInfo.h"
#include "platform/Log.h"

void GameVersionManager::ChangeGameVersionText() {
    if (VersionText) VersionText->text = eng::app::info().version;
}

void TakeScreenshot::update() {
    if (!keyDown || !keyDown()) return;
    ++count;
    if (capture) capture(folder + "/" + std::to_string(count) + ".png");
    eng::log::info("Screenshot captured ", count);
}

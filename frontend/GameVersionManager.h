#pragma once
// Writes the application's version into its text each time it is shown.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Ui.h"
#include "platform/World.h"

class GameVersionManager : public eng::Behaviour<GameVersionManager> {
public:
    eng::Ref<eng::Text> VersionText;
    void onEnable() override { ChangeGameVersionText(); }
    void ChangeGameVersionText();
};

// Developer aid, in no shipped scene: on each press of its key, saves a
// screenshot named by a running count into `folder`.
class TakeScreenshot : public eng::Behaviour<TakeScreenshot> {
public:
    int32_t count = 0;
    std::string folder = "screenshots";
    std::function<bool()> keyDown;                          // the key went down this frame
    std::function<bool(const std::string& path)> capture;   // writes the picture
    void update() override;
};

#include "app/StateDump.h"

#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "platform/desktop/DesktopApp.h"

namespace app {

std::string stateJson(const eng::desktop::App& a) {
    nlohmann::json j;
    auto& w = eng::world();
    j["scene"] = w.activeSceneName();
    j["frames"] = a.frames();
    j["seconds"] = a.seconds();
    j["fps"] = a.fps();
    j["gameTime"] = w.time().time;
    j["screenshot"] = a.screenshotWritten();
    int objects = 0;
    nlohmann::json texts = nlohmann::json::object();
    nlohmann::json pictures = nlohmann::json::array();
    w.forEachObject([&](eng::Object* o) {
        ++objects;
        if (auto* t = o->getComponent<eng::Text>(); t && !t->text.empty() && !texts.contains(o->name)) texts[o->name] = t->text;
        // What the window shows where, so a test can look for it in a screenshot.
        if (auto* img = o->getComponent<eng::Image>(); img && img->enabled && !img->sprite.empty() && img->color.a > 0.5f) {
            const eng::Rect r = o->worldRect();
            pictures.push_back({{"name", o->name}, {"sprite", img->sprite.name}, {"rect", {r.x, r.y, r.w, r.h}}});
        }
    });
    j["pictures"] = pictures;
    j["activeObjects"] = objects;
    j["texts"] = texts;
    return j.dump(2);
}

bool writeStateDump(const std::string& path, const eng::desktop::App& a) {
    return eng::files::writeTextAtomic(path, stateJson(a) + "\n");
}

} // namespace app

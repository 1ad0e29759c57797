/*
 * Collects what the app, the settings, the world and the kitchen hold at one moment into a JSON
 * text, and can save that text to a file. stateJson fills the general figures first, then walks
 * the world's objects once for the count, the texts and the pictures. Kitchen figures are added
 * only while a GameManager exists. writeStateDump passes the result on to the file helper.
 */
#include "app/StateDump.h"

#include <nlohmann/json.hpp>

#include "app/SpritePictures.h"
#include "kitchen/Customer.h"
#include "kitchen/CustomerManager.h"
#include "kitchen/GameManager.h"
#include "platform/Settings.h"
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
    j["totalCoins"] = eng::Settings::getInt("TotalCoins", 0);
    int objects = 0;
    // Made as an explicit object, and the pictures as an explicit array, so that a scene without
    // any is written as {} and [] rather than null.
    nlohmann::json texts = nlohmann::json::object();
    nlohmann::json pictures = nlohmann::json::array();
    w.forEachObject([&](eng::Object* o) {
        ++objects;
        // Texts are keyed by object name, so of several objects sharing a name only the first with
        // a non-empty text is kept. Pictures go into a list, where equal names all stay.
        if (auto* t = o->getComponent<eng::Text>(); t && !t->text.empty() && !texts.contains(o->name)) texts[o->name] = t->text;
        // What the window shows where, so a test can look for it in a screenshot.
        if (auto* img = o->getComponent<eng::Image>(); img && img->enabled && !img->sprite.empty() && img->color.a > 0.5f) {
            const eng::Rect r = o->worldRect();
            const std::string picture = app::emojiFor(img->sprite.name);
            // The order matters: a picture file outranks the table, and the empty test must come
            // before picture[0] is looked at. rfind with position 0 asks whether the text begins
            // with "o#". Without a file, "Counter" gives "#9a6a43" and so "flat", and "Patty"
            // gives "emoji".
            const char* look = !eng::SpriteRegistry::instance().fileOf(img->sprite.name).empty() ? "file"
                               : picture.empty()                                                ? "tile"
                               : picture[0] == '#' || picture.rfind("o#", 0) == 0               ? "flat"
                                                                                                : "emoji";
            pictures.push_back({{"name", o->name}, {"sprite", img->sprite.name}, {"look", look},
                                {"rect", {r.x, r.y, r.w, r.h}}});
        }
    });
    j["pictures"] = pictures;
    // With no GameManager the "kitchen" key is absent altogether, so a reader must check for it
    // first.
    if (GameManager* gm = GameManager::instance.get()) {
        nlohmann::json k;
        k["level"] = gm->levelNumber;
        k["job"] = gm->subLevelNumber;
        k["task"] = gm->currentTask;
        k["coins"] = gm->currentCoins;
        k["dishesServed"] = gm->serveDishes;
        k["thumbsUp"] = gm->thumbsUp;
        k["customersSent"] = gm->customerCounter;
        k["customersInOut"] = gm->customersInOut;
        k["completed"] = gm->isGameCompleted;
        k["succeeded"] = gm->isSucceeded;
        // Stays an empty list when there is no customer manager; empty slots in the manager's list
        // are skipped.
        nlohmann::json customers = nlohmann::json::array();
        if (CustomerManager* cm = gm->customerManager.get())
            for (auto& ref : cm->customer)
                if (Customer* c = ref.get())
                    customers.push_back({{"name", c->gameObject()->name}, {"sent", c->isSent}, {"waiting", c->isWaiting},
                                         {"orders", c->orderID}, {"reward", c->rewardOfItems},
                                         {"dishesServed", c->dishesServed}, {"angry", c->isAngery}});
        k["customers"] = customers;
        j["kitchen"] = k;
    }
    j["activeObjects"] = objects;
    j["texts"] = texts;
    return j.dump(2);
}

bool writeStateDump(const std::string& path, const eng::desktop::App& a) {
    return eng::files::writeTextAtomic(path, stateJson(a) + "\n");
}

} // namespace app

// The desktop app: flags, data folders, the settings store, the start scene, the window.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <future>
#include <string>

#include "platform/Log.h"

#ifdef KR_HAVE_SDL
#include "app/SpritePictures.h"
#include "app/StateDump.h"
#include "platform/Files.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/desktop/Options.h"
#include "scenes/Boot.h"

int main(int argc, char** argv) {
    using namespace eng;
    const auto parsed = desktop::parseOptions(argc, argv);
    if (!parsed.ok()) {
        std::fprintf(stderr, "%s\n%s", parsed.error.c_str(), desktop::usage(argv[0]).c_str());
        return 2;
    }
    const desktop::Options& opt = parsed.options;
    if (opt.help) { std::fputs(desktop::usage(argv[0]).c_str(), stdout); return 0; }
    if (opt.version) { std::printf("Kitchen Rush %s\n", KR_VERSION); return 0; }
    if (!opt.userDir.empty()) files::setDataDir(opt.userDir);
    if (!opt.dataDir.empty()) resources::setDir(opt.dataDir);
    const std::string userDir = files::dataDir();
    if (!files::makeDirs(userDir)) {
        const bool isFile = errno == ENOTDIR && files::exists(userDir);
        std::fprintf(stderr, "Kitchen Rush: %s cannot hold the player's data: %s\n", userDir.c_str(),
                     isFile ? "it is a file, not a folder" : std::strerror(errno));
        return 2;
    }
    // One copy of the game per player folder: a second one would overwrite the first one's progress.
    files::FolderLock lock(userDir);
    if (lock.heldElsewhere()) {
        std::fprintf(stderr, "Kitchen Rush is already running with the player's data in %s; close it first.\n",
                     userDir.c_str());
        return 1;
    }
    files::removeStaleTemporaries(userDir);
    SpriteRegistry::instance().scanFiles(resources::dir());

    desktop::App app(opt, "Kitchen Rush");
    app.setEmojiLookup(app::emojiFor);
    // The store opens while the window starts: nothing reads it before the
    // first scene. The world is made first, so the two never race to make it.
    world();
    auto settings = std::async(std::launch::async, [path = files::dataPath("settings.db")] { Settings::open(path); });
    const bool up = app.init();
    settings.get();
    if (!up) { Settings::close(); return 1; }

    registerAllScenes();
    setStartLevel(opt.level, opt.job);
    world().loadScene(0);
    world().flushSceneLoad();

    const int code = app.run();
    if (!opt.dumpState.empty() && !app::writeStateDump(opt.dumpState, app)) log::error("cannot write ", opt.dumpState);
    log::info("frames ", app.frames(), " in ", app.seconds(), " s: ", app.fps(), " fps");
    Settings::close();
    return code;
}

#else

int main() {
    eng::log::error("this build has no desktop front end (SDL2, SDL2_ttf, SDL2_image and SDL2_mixer are needed)");
    return 1;
}

#endif

#include "platform/desktop/DesktopApp.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstring>
#include <dirent.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/OpeningSound.h"
#include "platform/Resources.h"
#include "platform/Sound.h"
#include "platform/UrlOpener.h"
#include "platform/WebClient.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "platform/desktop/Fonts.h"
#include "platform/desktop/MixerSound.h"
#include "platform/desktop/Painter.h"

namespace eng::desktop {
namespace {

// A press that travels further than this (logical pixels) before release is a drag, not a tap.
constexpr float kTapSlop = 40;

double now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// A render node of the kernel's graphics drivers, or the vendor driver's device.
bool hasGraphicsDevice() {
    if (files::exists("/dev/nvidia0")) return true;
    DIR* d = ::opendir("/dev/dri");
    if (!d) return false;
    bool found = false;
    while (const dirent* e = ::readdir(d))
        if (std::strncmp(e->d_name, "renderD", 7) == 0 || std::strncmp(e->d_name, "card", 4) == 0) found = true;
    ::closedir(d);
    return found;
}

Vec2 centreOf(const Object* o) {
    const Rect r = o->worldRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
}

} // namespace

App::App(Options options, std::string title) : opt_(std::move(options)), title_(std::move(title)) {
    // Without a session bus, SDL's video start has one launched (a process
    // started and waited for) only to look for an input method, which a bus
    // made just for us never has. Set here, before any thread of ours starts.
    if (!opt_.headless && !std::getenv("DBUS_SESSION_BUS_ADDRESS")) ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
}

App::~App() {
    net::shutdown();
    url::setBackend({});
    world().setRenderer({});
    painter_.reset();
    pictures_.reset();
    text_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlUp_) {
        // The mixer backend may still be held by the engine; it closes audio itself.
        sound::setBackend(std::make_shared<SilentSoundBackend>());
        opening_.reset();
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }
}

void App::setEmojiLookup(PictureBook::EmojiLookup f) {
    lookup_ = f;
    if (pictures_) pictures_->setEmojiLookup(std::move(f));
}

void App::setBackground(Color c) { if (painter_) painter_->setBackground(c); }

bool App::init() {
    if (!opt_.script.empty()) {
        auto text = files::readText(opt_.script);
        if (!text) { log::error("cannot read script ", opt_.script); return false; }
        script_ = parseScript(*text);
        if (!script_.ok()) { log::error("script ", opt_.script, ": ", script_.error); return false; }
    }
    if (opt_.headless) {
        sound::setBackend(std::make_shared<SilentSoundBackend>());
        return true;
    }
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");       // no touches made up from the mouse
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1"); // the back button reaches us as AC_Back
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // Fonts are looked up and the audio device opens while the window and its
    // renderer start: none of them is needed before the first frame is drawn.
    auto fonts = std::async(std::launch::async, &FontFiles::find);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log::error("cannot start SDL: ", SDL_GetError());
        return false;
    }
    sdlUp_ = true;
    if (!opt_.mute) {
        const std::string dir = resources::dir() + "/sounds";
        opening_ = std::make_shared<OpeningSound>([dir]() -> std::shared_ptr<SoundBackend> { return MixerSound::open(dir); });
        sound::setBackend(opening_);
    } else {
        sound::setBackend(std::make_shared<SilentSoundBackend>());
    }
    if (TTF_Init() != 0) log::warn("no text: ", TTF_GetError());
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) log::warn("no PNG support: ", IMG_GetError());

    // Without a graphics device GL is emulated on the processor, and its start
    // (a shader compiler loaded and run) costs more than the first frames; SDL's
    // own renderer draws the same pictures without it. SDL_RENDER_DRIVER still wins.
    if (!hasGraphicsDevice()) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (opt_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opt_.windowW, opt_.windowH, flags);
    if (!window_) {
        log::error("cannot open a window: ", SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 320, 180);
    const Uint32 rflags = SDL_RENDERER_ACCELERATED | (opt_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    renderer_ = SDL_CreateRenderer(window_, -1, rflags);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        log::error("cannot draw in the window: ", SDL_GetError());
        return false;
    }
    SDL_RenderSetLogicalSize(renderer_, kLogicalW, kLogicalH);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    log::info("drawing with ", info.name ? info.name : "?");

    FontFiles found = fonts.get();
    text_ = std::make_unique<TextPainter>(renderer_, std::move(found.text));
    pictures_ = std::make_unique<PictureBook>(renderer_, *text_, found.emoji);
    pictures_->setEmojiLookup(lookup_);
    painter_ = std::make_unique<Painter>(renderer_, *text_, *pictures_);
    world().setRenderer([this] { painter_->draw(); });
    url::setBackend([](const std::string& address) { return SDL_OpenURL(address.c_str()) == 0; });
    return true;
}

void App::goBackground() {
    if (background_) return;
    background_ = true;
    log::info("app in the background: progress saved");
    world().appBackground();
}

void App::goForeground() {
    if (!background_) return;
    background_ = false;
    log::info("app in the foreground");
    world().appForeground();
}

void App::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        quit_ = true;
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        goBackground();
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        goForeground();
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) goBackground();
        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED) goForeground();
        break;
    case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
            if (!e.key.repeat) world().pressBack();
            world().setBackHeld(true);
        }
        break;
    case SDL_KEYUP:
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) world().setBackHeld(false);
        break;
    // With a logical size set, SDL hands mouse positions over in logical pixels.
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        pressed_ = true;
        pressAt_ = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !pressed_) break;
        pressed_ = false;
        if (std::hypot(e.button.x - pressAt_.x, e.button.y - pressAt_.y) <= kTapSlop) world().tapAt(pressAt_);
        break;
    // Touches arrive normalised to the logical area.
    case SDL_FINGERDOWN:
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        fingerId_ = static_cast<long long>(e.tfinger.fingerId);
        fingerAt_ = {e.tfinger.x * kLogicalW, e.tfinger.y * kLogicalH};
        break;
    case SDL_FINGERUP: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || static_cast<long long>(e.tfinger.fingerId) != fingerId_) break;
        fingerId_ = -1;
        const Vec2 up{e.tfinger.x * kLogicalW, e.tfinger.y * kLogicalH};
        if (std::hypot(up.x - fingerAt_.x, up.y - fingerAt_.y) <= kTapSlop) world().tapAt(fingerAt_);
        break;
    }
    default:
        break;
    }
}

// A click at a logical point, through SDL's own queue as a real one would come.
void App::clickAt(Vec2 p) {
    if (!window_) { world().tapAt(p); return; }
    int wx = 0, wy = 0;
    SDL_RenderLogicalToWindow(renderer_, p.x, p.y, &wx, &wy);
    SDL_WarpMouseInWindow(window_, wx, wy);
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = SDL_GetWindowID(window_);
        e.button.which = 0;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = wx;
        e.button.y = wy;
        SDL_PushEvent(&e);
    }
}

// A finger tap, as a touch screen would send it: position normalised to the window.
void App::touchAt(Vec2 p) {
    if (!window_) { world().tapAt(p); return; }
    int wx = 0, wy = 0, ww = 1, wh = 1;
    SDL_RenderLogicalToWindow(renderer_, p.x, p.y, &wx, &wy);
    SDL_GetWindowSize(window_, &ww, &wh);
    for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = 1;
        e.tfinger.x = static_cast<float>(wx) / std::max(1, ww);
        e.tfinger.y = static_cast<float>(wy) / std::max(1, wh);
        e.tfinger.pressure = type == SDL_FINGERDOWN ? 1.0f : 0.0f;
        e.tfinger.windowID = SDL_GetWindowID(window_);
        SDL_PushEvent(&e);
    }
}

void App::runScript() {
    const double t = world().time().realtime;
    while (nextStep_ < script_.steps.size() && script_.steps[nextStep_].at <= t) {
        const ScriptStep& s = script_.steps[nextStep_++];
        switch (s.kind) {
        case ScriptStep::Kind::Tap:
            clickAt(s.point);
            break;
        case ScriptStep::Kind::Touch:
            touchAt(s.point);
            break;
        case ScriptStep::Kind::Click:
            if (Object* o = world().find(s.name)) clickAt(centreOf(o));
            else log::warn("script: no active object '", s.name, "' at ", t, " s");
            break;
        case ScriptStep::Kind::Back:
            if (!window_) { world().pressBack(); break; }
            for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
                SDL_Event e{};
                e.type = type;
                e.key.windowID = SDL_GetWindowID(window_);
                e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
                e.key.keysym.sym = SDLK_ESCAPE;
                e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
                SDL_PushEvent(&e);
            }
            break;
        case ScriptStep::Kind::Quit:
            if (!window_) { quit_ = true; break; }
            SDL_Event e{};
            e.type = SDL_QUIT;
            SDL_PushEvent(&e);
            break;
        }
    }
}

bool App::saveScreenshot(const std::string& path) {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    const int w = std::max(1, static_cast<int>(std::lround(kLogicalW * sx)));
    const int h = std::max(1, static_cast<int>(std::lround(kLogicalH * sy)));
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
    if (!ok) log::error("cannot read the window: ", SDL_GetError());
    // Written beside the target and renamed, so a reader never sees half a file.
    const std::string tmp = path + ".tmp";
    if (ok && IMG_SavePNG(s, tmp.c_str()) != 0) { log::error("cannot write ", tmp, ": ", IMG_GetError()); ok = false; }
    SDL_FreeSurface(s);
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) { log::error("cannot rename ", tmp); ok = false; }
    if (!ok) std::remove(tmp.c_str());
    else log::info("screenshot ", path, " (", w, "x", h, ")");
    return ok;
}

int App::run() {
    int refresh = 60;
    if (window_) {
        SDL_DisplayMode mode{};
        if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) refresh = mode.refresh_rate;
    }
    const double minFrame = opt_.vsync && !opt_.headless ? 1.0 / refresh : 0;
    const double start = now();
    double last = start;
    int exitCode = 0;
    while (!quit_) {
        if (window_) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) handle(e);
            if (quit_) break;
        }
        if (opening_) {
            opening_->poll();
            if (!opening_->opening()) opening_.reset();
        }
        const double t = now();
        const double dt = t - last;
        last = t;
        world().frame(dt);
        ++frames_;
        runScript();
        const bool due = opt_.after >= 0 && world().time().realtime >= opt_.after;
        if (window_) {
            if (due && !opt_.screenshot.empty() && !screenshotDone_) {
                screenshotDone_ = saveScreenshot(opt_.screenshot);
                if (!screenshotDone_) exitCode = 1;
            }
            SDL_RenderPresent(renderer_);
            if (world().activeSceneName() != drawnScene_) {
                drawnScene_ = world().activeSceneName();
                // On the steady clock, for scripts/measure-startup.py; in fixed
                // decimals (six digits of seconds since boot are a tenth of a second).
                log::info("first frame of \"", drawnScene_, "\" on screen at ", std::to_string(now()), " s");
            }
        }
        if (due || world().quitRequested()) quit_ = true;
        // Without a working vsync, do not spin faster than the display.
        if (minFrame > 0) {
            const double left = minFrame - (now() - t);
            if (left > 0.0005) std::this_thread::sleep_for(std::chrono::duration<double>(left));
        }
    }
    seconds_ = now() - start;
    world().appQuit();
    return exitCode;
}

} // namespace eng::desktop

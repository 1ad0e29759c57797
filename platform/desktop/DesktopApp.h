#pragma once
// The engine in a window: the frame loop on the real clock, the scene drawn at a
// fixed logical resolution, the mouse and touches as taps, Escape and the
// Android back button as the back key, focus and window changes as the app's
// background and foreground. `--headless` runs the same loop without a window.
#include <functional>
#include <memory>
#include <string>

#include "platform/Math.h"
#include "platform/desktop/Options.h"
#include "platform/desktop/Pictures.h"
#include "platform/desktop/Script.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace eng { class OpeningSound; }

namespace eng::desktop {

class TextPainter;
class Painter;

class App {
public:
    App(Options options, std::string title);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Window, renderer, fonts and sound; false (logged) when the window cannot open.
    bool init();
    void setEmojiLookup(PictureBook::EmojiLookup f);
    void setBackground(Color c);
    // Frames until the window closes, the game asks to quit or --after runs out;
    // then the app's quit hooks. Returns the process exit code.
    int run();

    unsigned long long frames() const { return frames_; }
    double seconds() const { return seconds_; }
    double fps() const { return seconds_ > 0 ? static_cast<double>(frames_) / seconds_ : 0; }
    bool screenshotWritten() const { return screenshotDone_; }

private:
    void handle(const SDL_Event& e);
    void runScript();
    void clickAt(Vec2 logical);
    void touchAt(Vec2 logical);
    void goBackground();
    void goForeground();
    bool saveScreenshot(const std::string& path);

    Options opt_;
    std::string title_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<TextPainter> text_;
    std::unique_ptr<PictureBook> pictures_;
    std::unique_ptr<Painter> painter_;
    std::shared_ptr<OpeningSound> opening_;   // the audio device while it opens
    PictureBook::EmojiLookup lookup_;
    Script script_;
    size_t nextStep_ = 0;
    bool quit_ = false;
    bool background_ = false;
    bool pressed_ = false;
    Vec2 pressAt_{};
    long long fingerId_ = -1;
    Vec2 fingerAt_{};
    bool screenshotDone_ = false;
    bool sdlUp_ = false;
    unsigned long long frames_ = 0;
    double seconds_ = 0;
    std::string drawnScene_;   // the scene of the last frame put on screen
};

} // namespace eng::desktop

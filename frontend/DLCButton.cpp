/*
 * Switches one button between downloading a bundle and opening its scene, depending on whether the
 * bundle's file exists and parses. LoadDLC checks the disk and sets the button up; StartDownLoad
 * writes the file and then runs LoadDLC again, so a fresh download passes the same check as an old
 * one. The mounted bundle is static and therefore shared by all these buttons.
 */
#include "frontend/DLCButton.h"

#include <cstdio>

#include "platform/BundleCache.h"
#include "platform/Files.h"
#include "platform/Log.h"

void DLCButton::start() { startCoroutine(LoadDLC()); }

void DLCButton::onDestroy() {
    if (request_) request_->abort();
}

eng::Routine DLCButton::LoadDLC() {
    dlcPath = eng::files::dataDir() + "/DLC/";
    if (!eng::files::exists(dlcPath)) eng::files::makeDirs(dlcPath);
    sceneNames.clear();
    // The previous bundle is unmounted before its reference is dropped, whichever button mounted
    // it.
    if (assetBundle) {
        assetBundle->unmount();
        assetBundle.reset();
    }
    buttonImage = gameObject()->getComponent<eng::Image>();
    button = gameObject()->getComponent<eng::Button>();
    if (button) button->interactable = false;
    const std::string name = eng::bundles::nameFromUrl(dlcUrl);
    // A URL that yields no name leaves filePath empty, which counts as not downloaded and later
    // makes StartDownLoad stop early.
    filePath = name.empty() ? std::string() : dlcPath + name;
    downloaded = !filePath.empty() && eng::files::isFile(filePath);
    if (downloaded) {
        co_await eng::nextFrame();   // the load is not instant on a device; keep the same shape here
        std::string error;
        auto bytes = eng::files::readText(filePath);
        auto b = bytes ? eng::bundles::Bundle::parse(*bytes, &error) : nullptr;
        if (b) {
            b->mount();
            assetBundle = b;
            for (const auto& s : b->GetAllScenePaths()) sceneNames.push_back(s);
        } else {
            eng::log::warn("DLCButton: ", filePath, " does not load (", bytes ? error : "unreadable", "); deleted");
            std::remove(filePath.c_str());
            downloaded = false;
        }
    }
    if (progressSlider) progressSlider->gameObject()->setActive(false);
    SetDownloadIamge();
}

void DLCButton::SetDownloadIamge() {
    if (!button) return;
    button->interactable = true;
    // LoadDLC comes through here again after a download; without clearing, the old download
    // listener would still fire beside the one that opens the scene.
    button->removeAllListeners();
    if (downloaded) {
        if (buttonImage) buttonImage->sprite = availableImage;
        button->addListener([this] { LoadScene(sceneName); });
        if (dlcText) dlcText->text.clear();
    } else {
        if (buttonImage) buttonImage->sprite = downloadImage;
        button->addListener([this] { Download(); });
        if (dlcText) dlcText->text = kDownloadText;
    }
}

void DLCButton::Download() {
    if (eng::net::reachable()) downloadRoutine_ = startCoroutine(StartDownLoad());
    else invoke(2.0, [] {});
}

eng::Routine DLCButton::StartDownLoad() {
    if (dlcUrl.empty()) {
        eng::log::info("Dlc url is empty");
        co_return;
    }
    if (filePath.empty()) {
        eng::log::warn("DLCButton: no safe file name in ", dlcUrl);
        co_return;
    }
    if (loading) loading->setActive(true);
    if (progressSlider) progressSlider->gameObject()->setActive(true);
    if (button) button->interactable = false;
    request_ = eng::net::get(dlcUrl);
    // The local copy keeps this request alive for the loop even if request_ is replaced.
    auto req = request_;
    bool first = true;
    while (!req->isDone()) {
        if (progressSlider) progressSlider->setValue(req->progress());
        // The connection is not tested on the first pass, only after a frame has gone by. Once it
        // is lost, the request is aborted and the button comes back after a one-second wait.
        if (!first && !eng::net::reachable()) {
            req->abort();
            if (loading) loading->setActive(false);
            co_await eng::wait(1.0);
            if (button) button->interactable = true;
            co_return;
        }
        first = false;
        co_await eng::nextFrame();
    }
    if (req->ok()) {
        // On success the button stays disabled until LoadDLC has read the file back; if the write
        // fails it is enabled here for another try.
        if (eng::files::writeTextAtomic(filePath, req->bytes())) {
            if (progressSlider) progressSlider->gameObject()->setActive(false);
            startCoroutine(LoadDLC());
        } else if (button) {
            button->interactable = true;
        }
    } else {
        eng::log::info("DLCButton: ", req->error());
        if (button) button->interactable = true;
    }
    if (loading) loading->setActive(false);
}

void DLCButton::StopDownload() {
    if (loading) loading->setActive(false);
    // The routine is stopped before the abort, so it does not go on to handle the aborted request
    // as a failed download.
    downloadRoutine_.stop();
    if (request_) request_->abort();
}

void DLCButton::LoadScene(const std::string& name) {
    if (eng::world().hasScene(name)) eng::world().loadScene(name);
    else eng::log::warn("DLCButton: no scene \"", name, "\"");
}

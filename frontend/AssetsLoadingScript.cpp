/*
 * Downloads one asset bundle at a time, mounts it and then calls showTargetScreen. LoadDLCButton
 * takes the entry that counter selects and starts LoadDLC, which fetches the manifest, reads the
 * bundle's hash from it and gets the bundle from the cache or the network. A failure leads to the
 * backup addresses, the cached copy or a notice that retries after two seconds. Each successful
 * path ends in takeBundle and Start_Disclaimer, which closes the panel. The lists of names,
 * addresses and scenes run in parallel, so one index must mean the same bundle in all of them.
 */
#include "frontend/AssetsLoadingScript.h"

#include <nlohmann/json.hpp>

#include "foundation/LocalizationManager.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "scenes/SceneKit.h"

namespace {
constexpr float kW = 1920, kH = 1080;
}

// A missing file gives an empty Config, and so does any error in it: if the third bundle lacks its
// url, the first two are dropped as well. The lists therefore keep equal lengths.
AssetsLoadingScript::Config AssetsLoadingScript::readConfig() {
    Config c;
    const std::string path = eng::files::dataDir() + "/downloads.json";
    auto text = eng::files::readText(path);
    if (!text) return c;
    try {
        const auto j = nlohmann::json::parse(*text);
        c.versionUrl = j.value("manifest", "");
        // Backups fall back to the main addresses, so a file without them makes the second attempt
        // ask the same place again.
        c.backupVersionUrl = j.value("backupManifest", c.versionUrl);
        for (const auto& b : j.value("bundles", nlohmann::json::array())) {
            const std::string name = b.at("name").get<std::string>();
            const std::string url = b.at("url").get<std::string>();
            if (!eng::files::isSafeName(name)) throw std::runtime_error("unsafe bundle name " + name);
            c.assetBundleNames.push_back(name);
            c.urls.push_back(url);
            c.backupUrl.push_back(b.value("backupUrl", url));
            c.sceneNamesToAsseign.push_back(b.value("scene", ""));
        }
    } catch (const std::exception& e) {
        eng::log::warn("downloads: ", path, " ignored: ", e.what());
        return Config{};
    }
    return c;
}

AssetsLoadingScript* AssetsLoadingScript::create(const Config& config) {
    using eng::Vec3;
    eng::Object* root = eng::newObject("AssetsLoading");
    auto* s = root->addComponent<AssetsLoadingScript>();
    // When another instance already holds the singleton, that one is returned with its own
    // settings and config is not applied.
    if (instance.get() != s) return instance.get();
    s->versionUrl = config.versionUrl;
    s->backupVersionUrl = config.backupVersionUrl;
    s->assetBundleNames = config.assetBundleNames;
    s->urls = config.urls;
    s->backupUrl = config.backupUrl;
    s->sceneNamesToAsseign = config.sceneNamesToAsseign;
    s->Instructions = config.Instructions.empty()
                          ? std::vector<std::string>{"Serve before the patience runs out", "Upgrades make dishes pay more",
                                                     "Boosts help on hard levels", "Spin the wheel once a day"}
                          : config.Instructions;
    const size_t n = s->assetBundleNames.size();
    // Both lists get one slot per bundle name, because counter indexes them too; a null slot means
    // that nothing is mounted there.
    s->isDownloaded.assign(n, false);
    s->assetBundle.assign(n, nullptr);

    eng::Object* canvas = kit::node("DLC_canvas", root, {kW / 2, kH / 2}, {kW, kH}, false);
    kit::picture(canvas, "panel_dim", true);
    s->DLC_canvas = canvas;
    eng::Object* panel = kit::pictureNode("downloadingPanel", canvas, {0, 0}, {1100, 560}, "panel_dialogue");
    s->downloadingPanel = panel;
    const eng::Color ink(0.23f, 0.16f, 0.12f);
    kit::label(panel, "Title", {0, -210}, {1000, 80}, LocalizationManager::translate("Asset Downloading Required"), 54)->color = ink;
    s->ShowText = kit::label(panel, "ShowText", {0, -90}, {1000, 120}, "", 40);
    s->downloadingText = kit::label(panel, "downloadingText", {0, 40}, {1000, 70}, "", 44);
    s->ShowText->color = ink;
    s->downloadingText->color = ink;
    kit::pictureNode("progressBack", panel, {0, 140}, {900, 50}, "panel_barback");
    eng::Object* fill = kit::pictureNode("progressSlider", panel, {0, 140}, {900, 50}, "bar_fill");
    s->progressSlider = fill->getComponent<eng::Image>();
    s->progressSlider->filled = true;
    s->progressSlider->fillAmount = 0;
    s->linkInfo = kit::label(panel, "linkInfo", {480, 240}, {120, 40}, "", 24);
    s->linkInfo->color = ink;
    eng::Object* notice = kit::dialogue("internetConnectDialogue", canvas, {0, 0}, {900, 300},
                                        LocalizationManager::translate("No Internet"), -90, 50);
    if (auto* title = notice->getComponentInChildren<eng::Text>(true)) title->color = ink;
    s->internetConnectDialogue = notice;
    return s;
}

// Gives -1 for an unlisted name, a value that LoadDLCButton refuses as counter.
int AssetsLoadingScript::indexOf(const std::string& bundleName) const {
    for (size_t i = 0; i < assetBundleNames.size(); ++i)
        if (assetBundleNames[i] == bundleName) return static_cast<int>(i);
    return -1;
}

void AssetsLoadingScript::awake() { eng::registerSingleton(this, instance); }

void AssetsLoadingScript::onDestroy() {
    if (manifestReq_) manifestReq_->abort();
    if (bundleReq_) bundleReq_->abort();
    for (auto& b : assetBundle)
        if (b) b->unmount();
}

void AssetsLoadingScript::setText(const eng::Ref<eng::Text>& t, const std::string& key) {
    if (t) t->text = LocalizationManager::translate(key);
}

void AssetsLoadingScript::LoadDLCButton() {
    // counter is checked against each list read below, since a caller may fill them with different
    // lengths.
    if (counter < 0 || counter >= static_cast<int>(assetBundleNames.size()) || counter >= static_cast<int>(urls.size()) ||
        counter >= static_cast<int>(sceneNamesToAsseign.size())) {
        eng::log::warn("AssetsLoadingScript: no bundle ", counter);
        return;
    }
    if (DLC_canvas) DLC_canvas->setActive(true);
    isDone = false;
    // isDone has just gone back to false, so an earlier tips loop still in its four-second wait
    // would carry on beside the new one.
    tipsRoutine_.stop();
    tipsRoutine_ = startCoroutine(waitforchange());
    // Bundles mounted earlier are released first, even the selected one, so a repeated tap goes
    // through the whole load again.
    for (size_t i = 0; i < assetBundle.size(); ++i) unloadAssets(static_cast<int>(i));
    if (linkInfo) linkInfo->text = "DL";
    if (downloadingPanel) downloadingPanel->setActive(true);
    assetBundleName = assetBundleNames[counter];
    dlcUrl = urls[counter];
    sceneName = sceneNamesToAsseign[counter];
    usedBackups_ = false;
    restart();
}

// Starts the load over with nothing left from the previous attempt: the pending retry, both
// requests and the old coroutine are ended first. usedBackups_ and the current addresses are kept,
// so a retry after the switch asks the backups again.
void AssetsLoadingScript::restart() {
    if (retryCall_) cancelInvoke(retryCall_);
    retryCall_ = 0;
    if (manifestReq_) manifestReq_->abort();
    if (bundleReq_) bundleReq_->abort();
    loadRoutine_.stop();
    loadRoutine_ = startCoroutine(LoadDLC());
}

// The dialogue stays up during the retry; it is closed later, when a bundle download is under way
// or a cached copy is taken.
void AssetsLoadingScript::DisableInternetPanel() { restart(); }

void AssetsLoadingScript::unloadAssets(int number) {
    if (number < 0 || number >= static_cast<int>(assetBundle.size())) return;
    if (number < static_cast<int>(isDownloaded.size())) isDownloaded[number] = false;
    if (auto& b = assetBundle[number]) {
        b->unmount();
        b.reset();
    }
}

void AssetsLoadingScript::showNotice(const std::string& key) {
    setText(ShowText, key);
    if (internetConnectDialogue) internetConnectDialogue->setActive(true);
    // At most one retry is pending, so repeated notices push it back instead of adding another.
    if (retryCall_) cancelInvoke(retryCall_);
    retryCall_ = invoke(2.0, [this] {
        // Cleared before the restart, which would otherwise try to cancel the very call it is
        // running in.
        retryCall_ = 0;
        DisableInternetPanel();
    });
}

void AssetsLoadingScript::switchToBackups() {
    if (usedBackups_) {
        // The backups failed as well: wait for the retry instead of asking again at once.
        showNotice("Connect to Internet for Downloading Game Assets");
        return;
    }
    usedBackups_ = true;
    if (linkInfo) linkInfo->text = "BL";
    versionUrl = backupVersionUrl;
    if (counter < static_cast<int>(backupUrl.size())) dlcUrl = backupUrl[counter];
    // The new run begins again at the manifest, now from the backup address. Callers inside
    // LoadDLC must return right after this call, or two runs would go on together.
    loadRoutine_ = startCoroutine(LoadDLC());
}

bool AssetsLoadingScript::takeCachedOrNotice() {
    // This is the hash LoadDLC stored from the last usable manifest; it lets the cache be asked
    // when no manifest can be fetched.
    const std::string hash = eng::Settings::getString("HashCode" + assetBundleName, "");
    if (auto b = eng::bundles::loadCached(dlcUrl, hash)) {
        if (internetConnectDialogue) internetConnectDialogue->setActive(false);
        setText(downloadingText, "Loading . . .");
        takeBundle(b);
        return true;
    }
    showNotice("Connect to Internet for Downloading Game Assets");
    return false;
}

eng::Routine AssetsLoadingScript::LoadDLC() {
    setText(ShowText, "Downloading Game Assets");
    sceneNames.clear();
    manifestReq_ = eng::bundles::download(versionUrl);
    auto manifest = manifestReq_;
    while (!manifest->isDone()) {
        if (!eng::net::reachable()) {
            manifest->abort();
            takeCachedOrNotice();
            co_return;
        }
        setText(downloadingText, "Downloading. . .");
        co_await eng::nextFrame();
    }
    if (!manifest->error().empty()) {
        // An error while the network is reachable points to the address, so the backups are tried;
        // without a network only the cache can help.
        if (!eng::net::reachable()) takeCachedOrNotice();
        else switchToBackups();
        co_return;
    }
    // The manifest is searched by the name taken from the address, while the stored hash is filed
    // under assetBundleName.
    const std::string bundleKey = eng::bundles::nameFromUrl(dlcUrl);
    const auto listed = manifest->bundle()->manifestHash(bundleKey);
    const std::string hash = listed.value_or("");
    manifestReq_.reset();
    if (!eng::bundles::isUsableHash(hash)) {
        eng::log::warn("AssetsLoadingScript: the manifest has no usable hash for \"", bundleKey, "\"");
        switchToBackups();
        co_return;
    }
    setText(downloadingText, "Downloading. . .");
    eng::Settings::setString("HashCode" + assetBundleName, hash);
    bundleReq_ = eng::bundles::fromCacheOrDownload(dlcUrl, hash);
    // The local handle keeps the request alive after bundleReq_ is reset below, where its bundle
    // is still read.
    auto request = bundleReq_;
    while (!request->isDone()) {
        if (progressSlider) progressSlider->fillAmount = request->progress();
        if (!eng::net::reachable()) {
            request->abort();
            showNotice("No Internet");
            co_return;
        }
        if (internetConnectDialogue) internetConnectDialogue->setActive(false);
        co_await eng::nextFrame();
    }
    bundleReq_.reset();
    if (!request->bundle()) {
        if (!eng::net::reachable()) showNotice("No Internet");
        else switchToBackups();
        co_return;
    }
    // A request that is done at the first check skips the loop, so the bar is filled here.
    if (progressSlider) progressSlider->fillAmount = 1;
    takeBundle(request->bundle());
}

void AssetsLoadingScript::takeBundle(std::shared_ptr<eng::bundles::Bundle> b) {
    // Tested before mounting, so that a mounted bundle has a slot from which unloadAssets can
    // release it.
    if (counter >= static_cast<int>(assetBundle.size())) return;
    b->mount();
    // The scene paths must be read before b is moved into its slot.
    for (const auto& s : b->GetAllScenePaths()) sceneNames.push_back(s);
    assetBundle[counter] = std::move(b);
    startCoroutine(Start_Disclaimer());
}

eng::Routine AssetsLoadingScript::Start_Disclaimer() {
    co_await eng::wait(1.0);
    if (counter < static_cast<int>(isDownloaded.size())) isDownloaded[counter] = true;
    if (downloadingPanel) downloadingPanel->setActive(false);
    if (progressSlider) progressSlider->fillAmount = 0;
    if (DLC_canvas) DLC_canvas->setActive(false);
    // Ends the tips loop at its next wake-up, up to four seconds later. The callback comes last,
    // when the panel is closed and the bundle is marked as downloaded.
    isDone = true;
    if (showTargetScreen) showTargetScreen();
}

eng::Routine AssetsLoadingScript::waitforchange() {
    while (!isDone) {
        // Tips share ShowText with the notices, so they pause while the network is unreachable and
        // leave the notice readable.
        if (eng::net::reachable() && !Instructions.empty()) {
            const int i = eng::random::range(0, static_cast<int>(Instructions.size()));
            setText(ShowText, Instructions[static_cast<size_t>(i)]);
        }
        co_await eng::wait(4.0);
    }
}

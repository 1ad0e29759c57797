#pragma once
// Restaurant download: fetches the bundle manifest, stores the bundle's hash
// under "HashCode" + name, loads the bundle through the versioned cache while a
// panel shows progress and tips, then opens the level's target screen. Offline
// it takes the cached copy under the stored hash, or shows the notice and
// tries again every 2 s. A failed, truncated or unverified download is never
// taken: the backups are tried once per start, then the notice and the retry.
//
// A long-lived singleton; its canvas, panels and buttons live under its own
// kept root, so a later scene's copy (which destroys itself) never owns them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/BundleCache.h"
#include "platform/Routine.h"
#include "platform/Ui.h"
#include "platform/World.h"

class AssetsLoadingScript : public eng::Behaviour<AssetsLoadingScript> {
public:
    static inline eng::Ref<AssetsLoadingScript> instance;
    // Opens the selected level's target screen; the level map sets it.
    static inline std::function<void()> showTargetScreen;

    std::vector<bool> isDownloaded;
    eng::Ref<eng::Object> DLC_canvas;
    std::vector<std::string> Instructions;
    eng::Ref<eng::Text> ShowText;
    eng::Ref<eng::Object> internetConnectDialogue;
    float incrementvalue = 0;                 // not read
    eng::Ref<eng::Object> Disclaimer;         // not read
    bool downloaded = false;                  // not read
    std::string versionUrl;
    std::string backupVersionUrl;
    std::vector<std::string> assetBundleNames;
    std::vector<std::string> urls;
    std::vector<std::string> backupUrl;
    std::vector<std::string> sceneNamesToAsseign;
    std::string assetBundleName, dlcUrl, sceneName;
    eng::Ref<eng::Object> downloadingPanel;
    eng::Ref<eng::Text> downloadingText;
    eng::Ref<eng::Image> progressSlider;      // its fill is the progress
    bool isDone = false;
    int counter = 0;
    std::string dlcPath, filePath;            // not read
    eng::Ref<eng::Text> linkInfo;
    std::vector<std::string> sceneNames;
    std::vector<std::shared_ptr<eng::bundles::Bundle>> assetBundle;

    struct Config {
        std::string versionUrl, backupVersionUrl;
        std::vector<std::string> assetBundleNames, urls, backupUrl, sceneNamesToAsseign;
        std::vector<std::string> Instructions;
    };
    // "downloads.json" in the data folder; empty (nothing to download) when missing or bad.
    static Config readConfig();
    // The kept root with the canvas, panels and buttons, set up from `config`.
    static AssetsLoadingScript* create(const Config& config);
    // Index of a configured bundle, or -1.
    int indexOf(const std::string& bundleName) const;

    void awake() override;
    void onDestroy() override;

    void LoadDLCButton();
    void DisableInternetPanel();
    void unloadAssets(int number);

    eng::Routine LoadDLC();
    eng::Routine waitforchange();
    eng::Routine Start_Disclaimer();

private:
    bool usedBackups_ = false;
    eng::RoutineHandle loadRoutine_, tipsRoutine_;
    unsigned long long retryCall_ = 0;
    std::shared_ptr<eng::bundles::BundleRequest> manifestReq_, bundleReq_;

    void restart();
    void switchToBackups();
    void showNotice(const std::string& text);
    void takeBundle(std::shared_ptr<eng::bundles::Bundle> b);
    bool takeCachedOrNotice();
    void setText(const eng::Ref<eng::Text>& t, const std::string& key);
};

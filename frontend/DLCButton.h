#pragma once
// A button that keeps one bundle as a file in "DLC/" under the data folder:
// the download look until the file is there and loads, then the play look,
// whose click opens its scene. A download is written under a temporary name
// and renamed; a file that does not load is deleted and the download look
// returns.
#include <memory>
#include <string>
#include <vector>

#include "platform/Bundle.h"
#include "platform/Routine.h"
#include "platform/Ui.h"
#include "platform/WebClient.h"
#include "platform/World.h"

class DLCButton : public eng::Behaviour<DLCButton> {
public:
    eng::Sprite availableImage, downloadImage;
    bool downloaded = false;
    std::string dlcUrl;
    std::string sceneName;
    eng::Ref<eng::Object> loading;
    eng::Ref<eng::Slider> progressSlider;
    eng::Ref<eng::Text> dlcText;
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Image> buttonImage;
    static inline std::shared_ptr<eng::bundles::Bundle> assetBundle;
    std::string dlcPath, filePath;
    std::vector<std::string> sceneNames;

    static inline const std::string kDownloadText =
        "To Play This Game, You Need To Download Assets Once From Our Server\n Press The Download Button To Start Download";

    void start() override;
    void onDestroy() override;

    eng::Routine LoadDLC();
    void Download();
    eng::Routine StartDownLoad();
    void StopDownload();
    void LoadScene(const std::string& name);
    void SetDownloadIamge();
    void DisableInternetPanel() {}

private:
    eng::RoutineHandle downloadRoutine_;
    std::shared_ptr<eng::net::Request> request_;
};

#include "frontend/SceneLoading.h"

#include "foundation/SoundManager.h"
#include "platform/Log.h"

void AsyncSceneLoading::LoadNewScene(const std::string& sceneName) {
    if (cts) {
        cts->cancel();
        cts.reset();
        return;
    }
    auto source = std::make_shared<CancellationSource>();
    cts = source;
    startCoroutine(PerformSceneLoading(source, sceneName));
}

eng::Routine AsyncSceneLoading::PerformSceneLoading(std::shared_ptr<CancellationSource> token, std::string sceneName) {
    // Each run owns its source: a cancelled run ends quietly and leaves a newer run's source alone.
    auto finish = [this, token] {
        if (cts == token) {
            cts->cancel();
            cts.reset();
        }
    };
    if (token->isCancelled()) co_return;
    auto op = eng::world().loadSceneAsync(sceneName);
    op->allowSceneActivation = false;
    // Built before the co_await: a capturing temporary inside it is not safe with this compiler.
    auto loaded = eng::waitUntil([op, token] { return token->isCancelled() || op->isDropped() || op->progress() >= 0.9f; });
    co_await loaded;
    if (token->isCancelled() || op->isDropped()) {
        finish();
        co_return;
    }
    op->allowSceneActivation = true;
    eng::log::info("Task cancelled");
    finish();
}

void SceneButton::LoadScene(const std::string& sceneName) { eng::world().loadScene(sceneName); }

void InitializeEverything::loadScene() {
    if (SoundManager::_instance) SoundManager::_instance->changeTrack(SoundManager::_instance->levelSelectionMusic);
    eng::world().loadScene("Main Menu");
}

#include "kitchen/Tutorial.h"

#include "platform/Log.h"

void Tutorial::awake() { eng::registerSceneSingleton(this, instance); }

void Tutorial::onDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void Tutorial::sendIDForTutorial(const std::string& id) { eng::log::debug("Tutorial step: ", id); }

void Tutorial::offTutorial() {}

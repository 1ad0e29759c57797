#pragma once
// The guided tutorial of a kitchen scene. Stations, plates and customers send
// it step IDs; it shows the next unplayed step.
#include <string>

#include "platform/World.h"

class Tutorial : public eng::Behaviour<Tutorial> {
public:
    static inline eng::Ref<Tutorial> instance;

    void awake() override;
    void onDestroy() override;

    void sendIDForTutorial(const std::string& id);
    void offTutorial();
};

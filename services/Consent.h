#pragma once
// The privacy-consent screen.
#include "platform/World.h"

class Consent : public eng::Behaviour<Consent> {
public:
    // True when the app starts; cleared once a consent screen has started in this run.
    static inline bool firstRunOnly = true;
};

#pragma once
// Analytics as the consenting player's: events kept in memory only, none yet.
#include "platform/Analytics.h"
#include "platform/Settings.h"
#include "services/CustomAnalytics.h"

namespace krtest {

inline void recordAnalyticsInMemory() {
    eng::Settings::setInt(CustomAnalytics::consentKey, 2);
    eng::analytics::setFileOutput(false);
    eng::analytics::clearRecorded();
}

} // namespace krtest

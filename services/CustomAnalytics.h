#pragma once
// Reports what the player does to the analytics service, only while the stored
// consent says accepted (2). Failures of the service never reach the caller.
#include <cstdint>
#include <string>

class CustomAnalytics {
public:
    CustomAnalytics() = delete;

    // Stored consent: 0 not asked, 1 declined, 2 accepted.
    static inline const std::string consentKey = "ConsentValue";
    // Last consent value read; -1 before the first report.
    static inline int32_t ConsentValue = -1;

    // Reads the stored consent every time: a player who declines after having
    // accepted is not reported from then on.
    static int getConsentValue();

    // level and levelNo are decimal texts (level number, 0-based job).
    static void logLevelStarted(const std::string& level, const std::string& levelNo);
    static void logLevelFailed(const std::string& level, const std::string& levelNo);
    static void logLevelCompleted(const std::string& level, const std::string& levelNo);
    static void logDesignEvent(const std::string& eventName);
    static void spent_virtual_currency(const std::string& currency, int32_t amount);
    static void earn_virtual_currency(const std::string& currency, int32_t amount);
    static void upgrade_item(const std::string& name, const std::string& details);

private:
    static bool consentGiven();
    static void logLevelEvent(const char* prefix, const char* what, const std::string& level,
                              const std::string& levelNo);
};

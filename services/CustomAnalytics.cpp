/*
 * Sends level, currency and item events, each behind the same two steps: consentGiven() reads the
 * stored value afresh and stops everything but 2, then guarded() runs the send and turns a
 * standard exception into a log line. The three level methods share logLevelEvent and differ only
 * in event prefix and log label.
 */
#include "services/CustomAnalytics.h"

#include <charconv>
#include <exception>
#include <stdexcept>

#include "platform/Analytics.h"
#include "platform/Log.h"
#include "platform/Settings.h"

namespace {

// The whole text must be a decimal number in 32-bit range.
int parseLevel(const std::string& text) {
    int value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // from_chars skips no blanks and takes no plus sign, so " 7", "+7" and "12a" are refused, as
    // is 2147483648, one past the range; "-3" passes.
    const auto [end, ec] = std::from_chars(first, last, value);
    if (text.empty() || ec != std::errc() || end != last)
        throw std::invalid_argument("level is not a number: \"" + text + "\"");
    return value;
}

template <class Send>
void guarded(Send send) {
    try {
        send();
    } catch (const std::exception& e) {
        eng::log::info("Analytics: Error in Analytics: ", e.what());
    }
}

} // namespace

int CustomAnalytics::getConsentValue() {
    // A key never written reads as 0, which consentGiven() refuses just like 1.
    ConsentValue = eng::Settings::getInt(consentKey, 0);
    return ConsentValue;
}

bool CustomAnalytics::consentGiven() {
    if (getConsentValue() == 2) return true;
    eng::log::info("Analytics: Cant LogEvent: Consent is Not Given...");
    return false;
}

void CustomAnalytics::logLevelEvent(const char* prefix, const char* what, const std::string& level,
                                    const std::string& levelNo) {
    if (!consentGiven()) return;
    guarded([&] {
        // Parsed inside guarded(), so a bad level is logged and no event goes out. levelNo is
        // passed on as it is.
        const int number = parseLevel(level);
        // Up to 250 the numbers become part of the event name: "12" and "3" give
        // level_started_12_3. From 251 the name stays level_started and both texts go as
        // arguments, so higher levels add no new names.
        if (number > 250) {
            eng::analytics::logEvent(prefix, level, levelNo);
        } else {
            const std::string name = std::string(prefix) + "_" + level + "_" + levelNo;
            eng::analytics::logEvent(name);
            eng::log::info("Analytics: ", name);
        }
        eng::log::info("Analytics: ", what, ":", level, ":", levelNo);
    });
}

void CustomAnalytics::logLevelStarted(const std::string& level, const std::string& levelNo) {
    logLevelEvent("level_started", "logLevelStarted", level, levelNo);
}

void CustomAnalytics::logLevelFailed(const std::string& level, const std::string& levelNo) {
    logLevelEvent("level_failed", "logLevelFailed", level, levelNo);
}

void CustomAnalytics::logLevelCompleted(const std::string& level, const std::string& levelNo) {
    logLevelEvent("level_completed", "logLevelCompleted", level, levelNo);
}

void CustomAnalytics::logDesignEvent(const std::string& eventName) {
    if (!consentGiven()) return;
    guarded([&] {
        eng::analytics::logEvent(eventName);
        eng::log::info("Analytics: ", eventName);
    });
}

void CustomAnalytics::spent_virtual_currency(const std::string& currency, int32_t amount) {
    if (!consentGiven()) return;
    guarded([&] { eng::analytics::logEvent("spend_virtual_currency", currency, static_cast<int64_t>(amount)); });
}

void CustomAnalytics::earn_virtual_currency(const std::string& currency, int32_t amount) {
    if (!consentGiven()) return;
    guarded([&] { eng::analytics::logEvent("earn_virtual_currency", currency, static_cast<int64_t>(amount)); });
}

void CustomAnalytics::upgrade_item(const std::string& name, const std::string& details) {
    if (!consentGiven()) return;
    guarded([&] { eng::analytics::logEvent("item_updrade", name, details); });
}

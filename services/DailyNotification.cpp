/*
 * Replaces the scene's notification rather than adding another: start() cancels under kId, then
 * ScheduleCustom() sends record() under the same kId.
 */
#include "services/DailyNotification.h"

#include <exception>

#include "platform/Log.h"

eng::notify::Notification DailyNotification::record() {
    eng::notify::Notification r;
    r.id = kId;
    r.title = "Custom notification";
    r.message = "Message";
    r.ticker = "Ticker";
    r.sound = true;
    r.vibrate = true;
    r.lights = true;
    r.smallIcon = eng::notify::heartIcon;
    r.r = 0;
    r.g = 0.5f;
    r.b = 0;
    r.largeIcon = eng::notify::appIcon;
    return r;
}

void DailyNotification::start() {
    // Has its own try, so a failed cancel is logged and the new notification is still scheduled.
    try {
        eng::notify::cancel(kId);
        eng::log::info("Notification: Daily Notification Canceled.");
    } catch (const std::exception& e) {
        eng::log::info("Notification: Exception in Scheduling...", e.what());
    }
    ScheduleCustom();
}

// Cancels nothing itself; start() does that first.
void DailyNotification::ScheduleCustom() {
    try {
        eng::notify::send(record(), kDelaySeconds);
    } catch (const std::exception& e) {
        eng::log::info("Notification: Exception in Creating...", e.what());
    }
}

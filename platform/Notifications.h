#pragma once
// Local notifications, our stand-in for the phone's facility: a simple form
// (delay, title, message, accent colour, small icon) and the full record. The
// pending list lives in the data folder (atomic write), so it survives a
// restart; a notification falls due by eng::clock and is then delivered:
// logged, and shown by whoever listens (the window's toast).
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Json.h"
#include "platform/Math.h"
#include "platform/World.h"

namespace eng::notify {

struct Notification {
    int32_t id = 0;
    int64_t dueMillis = 0;          // eng::clock milliseconds
    std::string title;
    std::string message;
    std::string smallIcon;
    std::string largeIcon;
    std::string ticker;
    float r = 1, g = 1, b = 1, a = 1; // accent colour
    bool sound = true;
    bool vibrate = true;
    bool lights = true;
    ENG_JSON_RECORD(Notification, id, dueMillis, title, message, smallIcon, largeIcon, ticker, r, g, b, a, sound,
                    vibrate, lights)
};

// What the real facility throws: an icon it does not ship, or no permission.
class NotificationError : public std::runtime_error {
public:
    explicit NotificationError(const std::string& what) : std::runtime_error(what) {}
};

inline const std::string messageIcon = "notify_icon_message";
inline const std::string heartIcon = "notify_icon_heart";
inline const std::string appIcon = "app_icon";   // the large icon: the app's own
inline const std::string fileName = "notifications.json";

// The full record, due `delaySeconds` from now; a pending one with the same id
// is replaced. Throws NotificationError on an unknown icon or without permission.
void send(Notification n, double delaySeconds);
// The simple form: a fresh id (returned), sound, vibration and lights on.
// Errors are logged and swallowed, as the facility's simple call does.
int32_t sendSimple(double delaySeconds, const std::string& title, const std::string& message, Color accent,
                   const std::string& smallIcon = messageIcon);
void cancel(int32_t id);
void cancelAll();

std::vector<Notification> pending();
std::vector<Notification> delivered();   // this run, in delivery order

// Delivers every pending notification whose time has come; returns how many.
int deliverDue();
// Called for each delivery (after the log line).
void setListener(std::function<void(const Notification&)> fn);

// Tests: refuse every schedule, as a phone without permission.
void setPermissionDenied(bool denied);
// Forgets what is in memory and reads the pending list of the data folder again
// (a restart); a missing or bad file is an empty list.
void reload();

// Delivers due notifications every frame and shows the last one as a toast
// (its Text child) for a few seconds.
class NotificationPump : public Behaviour<NotificationPump> {
public:
    Ref<Object> toast;
    double toastSeconds = 4;
    void start() override;
    void update() override;
private:
    double shownFor_ = 0;
    bool listening_ = false;
};

} // namespace eng::notify

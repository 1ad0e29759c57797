#pragma once
// Reschedules the one local notification of its scene each time the scene
// starts: cancel 1234, then the full record 5 s later. Failures are logged.
#include <cstdint>
#include <string>

#include "platform/Notifications.h"
#include "platform/Ui.h"
#include "platform/World.h"

class DailyNotification : public eng::Behaviour<DailyNotification> {
public:
    static constexpr int kId = 1234;
    int32_t Hours = 0;                   // set in the scene, not read
    eng::Ref<eng::Text> MessageText;     // set in the scene, not read

    void start() override;
    void ScheduleCustom();
    static eng::notify::Notification record();
    static constexpr double kDelaySeconds = 5;
};

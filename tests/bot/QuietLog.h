#pragma once
// The bot's long runs log every level's set-up: errors only while one lives.
#include "platform/Log.h"

namespace krtest {

struct QuietLog {
    eng::LogLevel was = eng::log::minLevel();
    QuietLog() { eng::log::setMinLevel(eng::LogLevel::Error); }
    ~QuietLog() { eng::log::setMinLevel(was); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;
};

} // namespace krtest

/*
 * Passes log lines to one process-wide sink, or to stderr while none is set; LogCapture takes the
 * sink's place for its lifetime. write() applies no level filter itself: debug() and info()
 * compare with minLevel() before they call it.
 */
#include "platform/Log.h"
#include <cstdio>
#include <vector>

namespace eng {
namespace {
log::Sink g_sink;
LogLevel g_min = LogLevel::Info;
const char* levelName(LogLevel l) {
    switch (l) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}
} // namespace

namespace log {
void setSink(Sink sink) { g_sink = std::move(sink); }
void setMinLevel(LogLevel level) { g_min = level; }
LogLevel minLevel() { return g_min; }
void write(LogLevel level, const std::string& line) {
    if (g_sink) { g_sink(level, line); return; }
    std::fprintf(stderr, "[%s] %s\n", levelName(level), line.c_str());
}
} // namespace log

LogCapture::LogCapture() {
    log::setSink([this](LogLevel l, const std::string& s) { lines_.push_back(std::string(levelName(l)) + ": " + s); });
}
// Leaves stderr output behind, not a sink that was set before the capture.
LogCapture::~LogCapture() { log::setSink({}); }
bool LogCapture::contains(const std::string& part) const {
    for (auto& l : lines_) if (l.find(part) != std::string::npos) return true;
    return false;
}
} // namespace eng

#pragma once
// Debug log with levels. A sink can be installed to capture lines (tests).
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace eng {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

namespace log {
using Sink = std::function<void(LogLevel, const std::string&)>;
void setSink(Sink sink);          // empty sink restores stderr output
void setMinLevel(LogLevel level); // lines below are dropped
LogLevel minLevel();
void write(LogLevel level, const std::string& line);

template <class... A>
std::string cat(const A&... a) {
    std::ostringstream os;
    (os << ... << a);
    return os.str();
}
template <class... A> void debug(const A&... a) { if (minLevel() <= LogLevel::Debug) write(LogLevel::Debug, cat(a...)); }
template <class... A> void info(const A&... a) { if (minLevel() <= LogLevel::Info) write(LogLevel::Info, cat(a...)); }
template <class... A> void warn(const A&... a) { write(LogLevel::Warning, cat(a...)); }
template <class... A> void error(const A&... a) { write(LogLevel::Error, cat(a...)); }
} // namespace log

// Captures log lines for the lifetime of the object (tests).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    bool contains(const std::string& part) const;
    const std::vector<std::string>& lines() const { return lines_; }
private:
    std::vector<std::string> lines_;
};

} // namespace eng

#pragma once
// Analytics service stand-in: events with at most one parameter. Every event is
// kept in memory (tests read it back) and, unless switched off, appended as one
// JSON line to "analytics.jsonl" in the data folder.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace eng::analytics {

struct Event {
    std::string name;
    std::string paramName;                            // empty: no parameter
    std::variant<std::monostate, std::string, int64_t> value;
    bool operator==(const Event&) const = default;
};

// Each throws std::runtime_error when a failure was armed with failNext().
void logEvent(const std::string& name);
void logEvent(const std::string& name, const std::string& paramName, const std::string& value);
void logEvent(const std::string& name, const std::string& paramName, int64_t value);

const std::vector<Event>& recorded();
void clearRecorded();
// Off: events are only kept in memory.
void setFileOutput(bool on);
// Tests: the next `count` sends throw with this message and record nothing.
void failNext(const std::string& message, int count = 1);

} // namespace eng::analytics

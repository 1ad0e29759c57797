/*
 * Keeps analytics events in memory and, while file output is on, also appends each as one JSON
 * line to a log file. The logEvent overloads all go through send, which can be armed by failNext
 * to throw instead.
 */
#include "platform/Analytics.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "platform/Log.h"

namespace eng::analytics {
namespace {

struct State {
    std::vector<Event> events;
    bool fileOutput = true;
    std::string failure;
    int failuresLeft = 0;
};

State& state() {
    static State s;
    return s;
}

// An append-only event log, not player data: a torn last line is the worst a
// crash can leave, so lines are appended rather than rewriting the file.
void appendLine(const Event& e) {
    const std::string path = files::dataPath("analytics.jsonl");
    // Without a data path only the file line is skipped; send still records the event in memory.
    if (path.empty()) return;
    nlohmann::ordered_json j;
    j["event"] = e.name;
    if (!e.paramName.empty()) {
        // At most one branch matches the variant. An event "level" with parameter "number" and
        // value 3 becomes {"event":"level","params":{"number":3}}.
        if (auto* s = std::get_if<std::string>(&e.value)) j["params"][e.paramName] = *s;
        if (auto* i = std::get_if<int64_t>(&e.value)) j["params"][e.paramName] = *i;
    }
    std::ofstream out(path, std::ios::app);
    if (!out) {
        log::warn("analytics: cannot write ", path);
        return;
    }
    // The replace handler substitutes invalid UTF-8, where the default one would throw.
    out << j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
}

void send(Event e) {
    State& s = state();
    // Throws before anything is written or recorded, so a failed event leaves no trace.
    if (s.failuresLeft > 0) {
        --s.failuresLeft;
        throw std::runtime_error(s.failure);
    }
    // Must precede the push, which moves from the event.
    if (s.fileOutput) appendLine(e);
    s.events.push_back(std::move(e));
}

} // namespace

void logEvent(const std::string& name) { send({name, {}, std::monostate{}}); }

void logEvent(const std::string& name, const std::string& paramName, const std::string& value) {
    send({name, paramName, value});
}

void logEvent(const std::string& name, const std::string& paramName, int64_t value) {
    send({name, paramName, value});
}

const std::vector<Event>& recorded() { return state().events; }
void clearRecorded() { state().events.clear(); }
void setFileOutput(bool on) { state().fileOutput = on; }

// Overwrites any remaining count; 0 disarms it.
void failNext(const std::string& message, int count) {
    state().failure = message;
    state().failuresLeft = count;
}

} // namespace eng::analytics

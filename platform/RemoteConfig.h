#pragma once
// Remote configuration, our stand-in for the hosted service. Defaults are set
// in code; a fetch reads the server's values from "remote_config.json" in the
// data folder (no file: the fetch fails as a network error would). A fetch
// within the cache lifetime of the last successful one is served from the
// cache without a server read. Fetched and activated values, and the time of
// the last successful fetch, live in the data folder (atomic writes), so they
// survive a restart. Answers come through the world's main-thread queue in a
// later frame; time is eng::clock.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace eng::remote {

struct Value {
    std::string text;
    double number = 0;
    bool fromServer = false;   // false: the default (or nothing)
    int64_t asLong() const { return static_cast<int64_t>(number); }
};

enum class TaskState { Completed, Faulted, Cancelled };
enum class FetchStatus { None, Success, Failure, Pending };
enum class FailureReason { None, Throttled, Error };

struct Info {
    FetchStatus lastFetchStatus = FetchStatus::None;
    FailureReason lastFetchFailureReason = FailureReason::None;
    int64_t throttledEndMillis = 0;   // eng::clock milliseconds
    int64_t fetchTimeMillis = 0;      // of the last successful fetch
};

void setDefaults(const std::map<std::string, Value>& defaults);
// `done` runs once on the main thread when the fetch ends.
void fetch(double cacheLifetimeSeconds, std::function<void(TaskState)> done);
// Makes the last fetched values the active ones; false when there were none new.
bool activate();
// The active value of `key`, else its default, else an empty value.
Value getValue(const std::string& key);
const Info& info();

// The eng::clock time as "yyyy-MM-dd HH:mm:ss".
std::string formatMillis(int64_t ms);

// Tests.
enum class Outcome { Serve, Throttled, Error, Pending };
// The answer of every later server fetch (Serve: the file decides).
void scriptOutcome(Outcome outcome, int64_t throttleSeconds = 3600);
int serverFetches();
// Forgets what this run holds (the files stay: the next use reads them).
void reset();

} // namespace eng::remote

/*
 * Registers the default table, starts one fetch and activates its result when the service reports
 * success. iniliaze() runs this chain once per wrapper: defaults, fetch, then FetchComplete() by
 * callback. getRemoteValue() asks the service directly and does not check how far that chain has
 * come.
 */
#include "services/RemoteValues.h"

#include "platform/Log.h"

using eng::remote::FailureReason;
using eng::remote::FetchStatus;
using eng::remote::TaskState;
using eng::remote::Value;

namespace {
// The text form drops the fraction while the number keeps it: 120 gives "120" and 120, 2.5 would
// give "2" and 2.5.
Value number(double n) { return Value{std::to_string(static_cast<long long>(n)), n, false}; }
Value text(const std::string& s) { return Value{s, 0, false}; }
} // namespace

std::unique_ptr<RemoteValues>& RemoteValues::slot() {
    static std::unique_ptr<RemoteValues> s;
    return s;
}

RemoteValues& RemoteValues::Instance() {
    auto& s = slot();
    if (!s) s = std::make_unique<RemoteValues>();
    return *s;
}

// Destroys the wrapper, so a reference taken from Instance() earlier must not be used again; the
// next Instance() makes a fresh one with is_initialized false.
void RemoteValues::resetForTests() { slot().reset(); }

const std::vector<std::pair<std::string, Value>>& RemoteValues::defaultTable() {
    static const std::vector<std::pair<std::string, Value>> table = {
        {"AdDelay", number(120)},
        {"NoBurnBoost", number(25)},
        {"InstantCookBoost", number(27)},
        {"HappyCustomerBoost", number(30)},
        {"DoubleCoinsBoostPrice", number(35)},
        {"CoinsOnRewardedVideo", number(100)},
        {"GameVersion", text("5.8")},
    };
    return table;
}

void RemoteValues::iniliaze() {
    if (is_initialized) return;
    defaults.clear();
    for (const auto& [key, value] : defaultTable()) defaults[key] = value;
    // Comes before the fetch, so the defaults are registered whatever becomes of the download.
    eng::remote::setDefaults(defaults);
    FetchDataAsync();
    // Stays set after a failed fetch too, so iniliaze() does not try again in this run.
    is_initialized = true;
}

void RemoteValues::FetchDataAsync() {
    log("Fetching data...");
    // The wrapper lives for the whole run; a reset in tests drops the answer.
    RemoteValues* self = this;
    eng::remote::fetch(kCacheLifetimeSeconds, [self](TaskState task) {
        // Compares the pointer before using it, since the wrapper may be gone when the answer
        // comes.
        if (slot().get() == self) self->FetchComplete(task);
    });
}

void RemoteValues::FetchComplete(TaskState fetchTask) {
    // The task state is only logged; the status in info below decides whether anything is
    // activated.
    switch (fetchTask) {
    case TaskState::Cancelled: log("Fetch canceled."); break;
    case TaskState::Faulted: log("Fetch encountered an error."); break;
    case TaskState::Completed: log("Fetch completed successfully!"); break;
    }
    const eng::remote::Info& info = eng::remote::info();
    switch (info.lastFetchStatus) {
    case FetchStatus::Success:
        eng::remote::activate();
        log("Remote data loaded and ready (last fetch time " + eng::remote::formatMillis(info.fetchTimeMillis) + ").");
        break;
    case FetchStatus::Failure:
        if (info.lastFetchFailureReason == FailureReason::Throttled)
            log("Fetch throttled until " + eng::remote::formatMillis(info.throttledEndMillis));
        else
            log("Fetch failed for unknown reason");
        break;
    case FetchStatus::Pending: log("Latest Fetch call still pending."); break;
    case FetchStatus::None: break;
    }
}

Value RemoteValues::getRemoteValue(const std::string& key) {
    Value v = eng::remote::getValue(key);
    log("Getting Remote Value for Key: " + key + " Value:" + v.text);
    return v;
}

void RemoteValues::log(const std::string& msg) { eng::log::info("RemoteConfig::", msg); }

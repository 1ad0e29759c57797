/*
 * Keeps three layers of values in one static State: the defaults set in code, the last fetched
 * table and the active table. fetch() works out its answer at once, from the cache or from
 * askServer(), but posts the state change to the world's queue. activate() then copies fetched
 * over active, and getValue() looks in active before the defaults. The fetched and active tables
 * are saved as JSON, and ensureLoaded() reads them back at first use.
 */
#include "platform/RemoteConfig.h"

#include <cstdlib>
#include <ctime>
#include <nlohmann/json.hpp>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace eng::remote {

namespace {

using Table = std::map<std::string, std::string>;

const char* kServerFile = "remote_config.json";
const char* kStateFile = "remote_config_state.json";

struct State {
    bool loaded = false;
    std::map<std::string, Value> defaults;
    Table fetched;              // last successful fetch
    int64_t fetchedMillis = 0;
    // True once activate() has taken these values; a second activate() then returns false until a
    // new fetch succeeds.
    bool fetchedActivated = false;
    Table active;
    Info info;
    Outcome outcome = Outcome::Serve;
    int64_t throttleSeconds = 3600;
    int serverFetches = 0;
};

State& state() {
    static State s;
    return s;
}

Value fromText(const std::string& text, bool fromServer) {
    Value v;
    v.text = text;
    v.fromServer = fromServer;
    char* end = nullptr;
    const double d = std::strtod(text.c_str(), &end);
    // Only a text that strtod consumes to its end is a number: "12" gives 12, while "12px" stops
    // at the p and leaves number at 0. An empty text would pass the end test, so it is ruled out
    // first.
    if (!text.empty() && end && *end == '\0') v.number = d;
    return v;
}

// Server values may be texts, numbers or switches; each is kept as its text.
bool readTable(const nlohmann::json& j, Table& out) {
    if (!j.is_object()) return false;
    // A null, array or nested object fails the whole table, and out may then hold the entries read
    // before it, so a caller must not use it. Integers are tested before is_number(), which is
    // true for them too.
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it->is_string()) out[it.key()] = it->get<std::string>();
        else if (it->is_boolean()) out[it.key()] = it->get<bool>() ? "true" : "false";
        else if (it->is_number_integer()) out[it.key()] = std::to_string(it->get<int64_t>());
        else if (it->is_number()) out[it.key()] = nlohmann::json(it->get<double>()).dump();
        else return false;
    }
    return true;
}

void save() {
    State& s = state();
    nlohmann::json j;
    j["fetched"] = s.fetched;
    j["fetchedMillis"] = s.fetchedMillis;
    j["fetchedActivated"] = s.fetchedActivated;
    j["active"] = s.active;
    if (!files::writeTextAtomic(files::dataPath(kStateFile), j.dump()))
        log::warn("RemoteConfig: cannot keep the fetched values in ", kStateFile);
}

void ensureLoaded() {
    State& s = state();
    if (s.loaded) return;
    // Set before reading, so a missing or broken file is tried once and not on each call.
    s.loaded = true;
    auto text = files::readText(files::dataPath(kStateFile));
    if (!text) return;
    try {
        nlohmann::json j = nlohmann::json::parse(*text);
        Table fetched, active;
        if (!readTable(j.at("fetched"), fetched) || !readTable(j.at("active"), active))
            throw std::runtime_error("not a table of values");
        s.fetched = std::move(fetched);
        s.active = std::move(active);
        s.fetchedMillis = j.at("fetchedMillis").get<int64_t>();
        s.fetchedActivated = j.at("fetchedActivated").get<bool>();
    } catch (const std::exception& e) {
        log::warn("RemoteConfig: ", kStateFile, " is unreadable (", e.what(), "); starting from the defaults");
        // The tables may already be moved in when fetchedMillis or fetchedActivated throws, so all
        // four fields are cleared together.
        s.fetched.clear();
        s.active.clear();
        s.fetchedMillis = 0;
        s.fetchedActivated = false;
    }
}

struct Answer {
    TaskState task = TaskState::Completed;
    Info info;
    bool gotValues = false;
    Table values;
};

Answer askServer(int64_t now) {
    State& s = state();
    Answer a;
    // Starting from the current info lets a failure keep the time of the last successful fetch.
    a.info = s.info;
    ++s.serverFetches;
    switch (s.outcome) {
    case Outcome::Throttled:
        a.task = TaskState::Faulted;
        a.info.lastFetchStatus = FetchStatus::Failure;
        a.info.lastFetchFailureReason = FailureReason::Throttled;
        // With the default of 3600 seconds the end lies 3,600,000 ms after now.
        a.info.throttledEndMillis = now + s.throttleSeconds * 1000;
        return a;
    case Outcome::Error:
        a.task = TaskState::Faulted;
        a.info.lastFetchStatus = FetchStatus::Failure;
        a.info.lastFetchFailureReason = FailureReason::Error;
        return a;
    case Outcome::Pending:
        a.info.lastFetchStatus = FetchStatus::Pending;
        return a;
    case Outcome::Serve: break;
    }
    auto text = files::readText(files::dataPath(kServerFile));
    bool ok = false;
    if (text) {
        try {
            ok = readTable(nlohmann::json::parse(*text), a.values);
        } catch (const std::exception&) {
            ok = false;
        }
        if (!ok) log::warn("RemoteConfig: ", kServerFile, " is not a table of values");
    }
    if (!ok) {
        a.task = TaskState::Faulted;
        a.info.lastFetchStatus = FetchStatus::Failure;
        a.info.lastFetchFailureReason = FailureReason::Error;
        return a;
    }
    a.gotValues = true;
    a.info.lastFetchStatus = FetchStatus::Success;
    a.info.lastFetchFailureReason = FailureReason::None;
    a.info.fetchTimeMillis = now;
    return a;
}

} // namespace

void setDefaults(const std::map<std::string, Value>& defaults) {
    ensureLoaded();
    state().defaults = defaults;
}

void fetch(double cacheLifetimeSeconds, std::function<void(TaskState)> done) {
    ensureLoaded();
    State& s = state();
    const int64_t now = clock::nowMillis();
    Answer a;
    const auto lifetime = static_cast<int64_t>(cacheLifetimeSeconds * 1000.0);
    // When the clock has been set back before the last fetch, the cache is not used. With a
    // lifetime of 60 seconds, values 59,999 ms old are served here and values 60,000 ms old are
    // not; a lifetime of 0 goes to the server each time.
    if (s.fetchedMillis > 0 && now >= s.fetchedMillis && now - s.fetchedMillis < lifetime) {
        a.info = s.info;   // the cache answers: no server read
        a.info.lastFetchStatus = FetchStatus::Success;
        a.info.lastFetchFailureReason = FailureReason::None;
        a.info.fetchTimeMillis = s.fetchedMillis;
    } else {
        a = askServer(now);
    }
    // The new state is stored before done runs, so the callback can call activate() and get these
    // values. A cached answer has gotValues false and leaves the fetched table and its activated
    // flag alone.
    world().post([a, done = std::move(done)] {
        State& st = state();
        st.info = a.info;
        if (a.gotValues) {
            st.fetched = a.values;
            st.fetchedMillis = a.info.fetchTimeMillis;
            st.fetchedActivated = false;
            save();
        }
        if (done) done(a.task);
    });
}

bool activate() {
    ensureLoaded();
    State& s = state();
    if (s.fetchedMillis == 0 || s.fetchedActivated) return false;
    s.active = s.fetched;
    s.fetchedActivated = true;
    save();
    return true;
}

Value getValue(const std::string& key) {
    ensureLoaded();
    const State& s = state();
    if (auto it = s.active.find(key); it != s.active.end()) return fromText(it->second, true);
    if (auto it = s.defaults.find(key); it != s.defaults.end()) return it->second;
    return Value{};
}

const Info& info() { return state().info; }

std::string formatMillis(int64_t ms) {
    // Days from 0001-01-01 to 1970-01-01.
    constexpr int64_t kEpochMillis = 62'135'596'800'000;
    // An input of 62,135,596,800,000 gives t = 0, printed as 1970-01-01 00:00:00 in UTC.
    const std::time_t t = static_cast<std::time_t>((ms - kEpochMillis) / 1000);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32] = {};
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

void scriptOutcome(Outcome outcome, int64_t throttleSeconds) {
    state().outcome = outcome;
    state().throttleSeconds = throttleSeconds;
}

int serverFetches() { return state().serverFetches; }

void reset() { state() = State{}; }

} // namespace eng::remote

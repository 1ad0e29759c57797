#pragma once
// The game's remote configuration: in-code defaults, one fetch per run with a
// 5-hour cache lifetime, activation when the fetch succeeds, lookups by key.
// Every fetch problem is only logged; nothing waits for the fetch.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/RemoteConfig.h"

class RemoteValues {
public:
    // The run's wrapper, made on first use.
    static RemoteValues& Instance();

    static constexpr double kCacheLifetimeSeconds = 5 * 60 * 60;

    bool is_initialized = false;
    std::map<std::string, eng::remote::Value> defaults;

    // The keys and their defaults, in the order they are registered.
    static const std::vector<std::pair<std::string, eng::remote::Value>>& defaultTable();

    void iniliaze();
    void FetchDataAsync();
    void FetchComplete(eng::remote::TaskState fetchTask);
    eng::remote::Value getRemoteValue(const std::string& key);
    static void log(const std::string& msg);

    // Tests: a new run.
    static void resetForTests();

private:
    static std::unique_ptr<RemoteValues>& slot();
};

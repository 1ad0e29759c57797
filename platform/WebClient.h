#pragma once
// GET requests over libcurl on worker threads. Progress and the result reach
// the request object through the world's main-thread queue, so game code reads
// them like any other state. Only https is fetched (certificates checked);
// plain http only to loopback hosts (tests, a local server). Redirects are few
// and https only; a size cap and timeouts bound every transfer.
//
// Reachability follows what the transfers saw: none after a failed connect or
// name lookup, back once a request succeeds. Tests can force it either way; a
// forced "none" also fails new and running requests, so polls and requests agree.
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace eng::net {

struct Limits {
    long long maxBytes = 64LL * 1024 * 1024;
    long connectSeconds = 10;
    long stallSeconds = 20;       // below 1 byte/s for this long ends the transfer
    long maxRedirects = 3;
};

class Request {
public:
    float progress() const { return progress_; }       // 0..1 (0 while the size is unknown)
    bool isDone() const { return done_; }
    bool ok() const { return done_ && error_.empty(); }
    const std::string& error() const { return error_; } // empty when it succeeded
    long status() const { return status_; }
    const std::string& bytes() const { return body_; }
    long long received() const { return received_; }
    const std::string& url() const { return url_; }
    void abort();
    // Runs once on the main thread when the request ends (not after abort()).
    std::function<void(Request&)> onDone;

    // internal
    struct Shared;
    std::shared_ptr<Shared> shared;
    std::string url_;
    float progress_ = 0;
    bool done_ = false;
    bool aborted_ = false;
    std::string error_;
    long status_ = 0;
    std::string body_;
    long long received_ = 0;
};

// Why an address is refused, or empty when it may be fetched.
std::string refusal(const std::string& url);
bool isLoopbackHost(const std::string& host);

std::shared_ptr<Request> get(const std::string& url, const Limits& limits = {});

bool reachable();
void forceReachability(std::optional<bool> reachable);   // tests; nullopt: follow the transfers
int requestCount();                                      // transfers started (tests)
// Aborts every transfer and waits for the workers (tests, app exit).
void shutdown();

} // namespace eng::net

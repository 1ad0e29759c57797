/*
 * Fetches addresses with libcurl, one worker thread per accepted request, and brings progress and
 * results back through world().post. get checks the address, then gives a new thread a Transfer;
 * run drives curl, whose callbacks onData and onProgress fill or stop that Transfer, and finish
 * posts the outcome. Workers hold the Request weakly and change its fields only inside posted
 * calls, so those fields need no lock; the shared flags abort and finished are the direct link
 * between both sides. Finished threads are joined at the next get, the rest in shutdown.
 */
#include "platform/WebClient.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <curl/curl.h>

#include "platform/Log.h"
#include "platform/World.h"

namespace eng::net {

// Outlives the Request through shared ownership: the worker can read abort and set finished after
// the game has dropped its handle.
struct Request::Shared {
    std::atomic<bool> abort{false};
    std::atomic<bool> finished{false};
};

namespace {

std::atomic<int> g_reach{1};        // 1 reachable, 0 none
std::atomic<int> g_forced{-1};      // -1 follow, 0 none, 1 reachable
std::atomic<int> g_requests{0};

struct Workers {
    std::mutex m;
    std::vector<std::pair<std::thread, std::shared_ptr<Request::Shared>>> list;
    void reap() {
        std::lock_guard lock(m);
        for (auto it = list.begin(); it != list.end();) {
            // A set flag means run is at its end, so this join hardly blocks the caller.
            if (it->second->finished) {
                it->first.join();
                it = list.erase(it);
            } else {
                ++it;
            }
        }
    }
};
Workers& workers() {
    static Workers w;
    return w;
}

void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

struct Transfer {
    std::weak_ptr<Request> req;
    std::shared_ptr<Request::Shared> shared;
    long long maxBytes = 0;
    std::string body;
    bool tooBig = false;
    bool lostNetwork = false;
    std::chrono::steady_clock::time_point lastPost{};
};

size_t onData(char* data, size_t size, size_t n, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t len = size * n;
    // The cap holds even when the server names no size. With maxBytes 10 and 8 bytes stored, a
    // block of 3 makes 11: returning 0 makes curl end the transfer, and run reports tooBig before
    // curl's own write error.
    if (static_cast<long long>(t->body.size() + len) > t->maxBytes) {
        t->tooBig = true;
        return 0;
    }
    t->body.append(data, len);
    return len;
}

int onProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    // A nonzero return makes curl stop the transfer; lostNetwork tells run that the cause was a
    // forced outage and not an abort.
    if (t->shared->abort) return 1;
    if (g_forced == 0) {
        t->lostNetwork = true;
        return 1;
    }
    const auto clock = std::chrono::steady_clock::now();
    // At most one update per 30 ms keeps a fast download from flooding the main-thread queue.
    if (clock - t->lastPost > std::chrono::milliseconds(30)) {
        t->lastPost = clock;
        const float p = total > 0 ? std::min(1.0f, static_cast<float>(now) / static_cast<float>(total)) : 0.0f;
        const long long got = now;
        world().post([w = t->req, p, got] {
            if (auto r = w.lock(); r && !r->isDone()) {
                r->progress_ = p;
                r->received_ = got;
            }
        });
    }
    return 0;
}

void finish(const std::weak_ptr<Request>& w, std::string error, long status, std::string body) {
    world().post([w, error = std::move(error), status, body = std::move(body)]() mutable {
        auto r = w.lock();
        // An aborted request is already done, so a result that was posted before the abort is
        // dropped here.
        if (!r || r->isDone() || r->aborted_) return;
        r->error_ = std::move(error);
        r->status_ = status;
        r->received_ = static_cast<long long>(body.size());
        r->body_ = std::move(body);
        if (r->error_.empty()) r->progress_ = 1;
        r->done_ = true;
        if (!r->error_.empty()) log::info("web: ", r->url(), ": ", r->error_);
        if (r->onDone) {
            auto fn = r->onDone;   // the callback may drop its own request
            fn(*r);
        }
    });
}

void run(std::string url, bool loopback, Limits limits, Transfer* t) {
    CURL* c = curl_easy_init();
    std::string error;
    long status = 0;
    if (!c) {
        error = "cannot start a transfer";
    } else {
        char msg[CURL_ERROR_SIZE] = {0};
        curl_easy_setopt(c, CURLOPT_URL, url.c_str());
        // Timeouts must work without signals, because several transfers may run on different
        // threads.
        curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(c, CURLOPT_ERRORBUFFER, msg);
        curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, loopback ? "http,https" : "https");
        // Redirects have their own rule: even a loopback http address may be sent on to https
        // addresses alone.
        curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(c, CURLOPT_MAXREDIRS, limits.maxRedirects);
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, limits.connectSeconds);
        curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, limits.stallSeconds);
        curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, onData);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, t);
        curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, onProgress);
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, t);
        curl_easy_setopt(c, CURLOPT_USERAGENT, "KitchenRush/" KR_VERSION);
        // A loopback server is reached directly, whatever proxy the machine names.
        if (loopback) curl_easy_setopt(c, CURLOPT_NOPROXY, "*");
        const CURLcode rc = curl_easy_perform(c);
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
        // The flags come first, since a stop from either callback also leaves rc with a generic
        // curl error.
        if (t->lostNetwork) {
            error = "no network";
        } else if (t->tooBig) {
            error = "larger than " + std::to_string(limits.maxBytes) + " bytes";
        } else if (rc != CURLE_OK) {
            error = msg[0] ? msg : curl_easy_strerror(rc);
            // Just a failed connection or name lookup marks the network as gone; a stall or a
            // broken transfer leaves the last verdict.
            if (rc == CURLE_COULDNT_CONNECT || rc == CURLE_COULDNT_RESOLVE_HOST || rc == CURLE_COULDNT_RESOLVE_PROXY)
                g_reach = 0;
        } else if (status >= 400) {
            error = "HTTP " + std::to_string(status);
            g_reach = 1;
        } else {
            g_reach = 1;
        }
        curl_easy_cleanup(c);
    }
    if (!t->shared->abort) {
        std::string body = error.empty() ? std::move(t->body) : std::string();
        finish(t->req, std::move(error), status, std::move(body));
    }
    t->shared->finished = true;
    // get made the Transfer; the worker owns it and frees it whether or not the request was
    // aborted.
    delete t;
}

} // namespace

bool isLoopbackHost(const std::string& hostIn) {
    const std::string host = lower(hostIn);
    if (host == "localhost" || host == "::1" || host == "[::1]") return true;
    in_addr v4{};
    return ::inet_pton(AF_INET, host.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127;
}

std::string refusal(const std::string& url) {
    CURLU* u = curl_url();
    if (!u) return "cannot parse";
    std::string why;
    char* scheme = nullptr;
    char* host = nullptr;
    // Without flags curl guesses no scheme, so "example.com/a" ends as "not an address".
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        why = "not an address";
    } else if (curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK ||
               curl_url_get(u, CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        why = "no host";
    } else {
        const std::string s = lower(scheme);
        if (s == "http" && !isLoopbackHost(host)) why = "plain http only to this machine";
        else if (s != "http" && s != "https") why = "only https addresses are fetched";
    }
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(u);
    return why;
}

void Request::abort() {
    if (done_) return;
    // The request ends at once on the game's side; the worker notices the flag in its next
    // progress call and then posts no result.
    aborted_ = true;
    done_ = true;
    error_ = "aborted";
    if (shared) shared->abort = true;
}

std::shared_ptr<Request> get(const std::string& url, const Limits& limits) {
    globalInit();
    workers().reap();
    auto r = std::make_shared<Request>();
    r->url_ = url;
    r->shared = std::make_shared<Request::Shared>();
    std::string why = refusal(url);
    if (why.empty() && g_forced == 0) why = "no network";
    if (!why.empty()) {
        log::warn("web: refused ", url, ": ", why);
        // A refusal is posted like a real result, so the caller still has time to set onDone on
        // the returned request.
        finish(r, why, 0, {});
        return r;
    }
    ++g_requests;
    std::string host;
    if (CURLU* u = curl_url()) {
        char* h = nullptr;
        if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK && curl_url_get(u, CURLUPART_HOST, &h, 0) == CURLUE_OK)
            host = h;
        curl_free(h);
        curl_url_cleanup(u);
    }
    auto* t = new Transfer;
    t->req = r;
    t->shared = r->shared;
    t->maxBytes = limits.maxBytes;
    // Held while the thread is stored, so shutdown sees either no entry or a complete one. reap
    // has to run earlier: it takes the same mutex, which is not recursive.
    std::lock_guard lock(workers().m);
    workers().list.emplace_back(std::thread(run, url, isLoopbackHost(host), limits, t), r->shared);
    return r;
}

bool reachable() {
    const int f = g_forced;
    return f >= 0 ? f == 1 : g_reach == 1;
}

void forceReachability(std::optional<bool> r) {
    g_forced = r ? (*r ? 1 : 0) : -1;
    // Going back to the transfers starts from reachable and forgets earlier failures.
    if (!r) g_reach = 1;
}

int requestCount() { return g_requests; }

void shutdown() {
    std::vector<std::pair<std::thread, std::shared_ptr<Request::Shared>>> all;
    {
        std::lock_guard lock(workers().m);
        all.swap(workers().list);
    }
    // All flags are set before the first join, so the waits overlap instead of adding up.
    for (auto& [th, sh] : all) sh->abort = true;
    for (auto& [th, sh] : all) th.join();
}

} // namespace eng::net

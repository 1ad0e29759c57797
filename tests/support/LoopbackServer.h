/*
 * Listens on one socket with an accept thread that gives each connection its own thread, where
 * handle() reads the request, looks up the route and sends the answer. Tests change routes and
 * read counts from their own thread, so both maps are guarded by one mutex. A handler copies its
 * route under that lock and sends without it, so a slow or stalled answer never blocks the test.
 * Waiting loops watch a stop flag, which the destructor raises before joining the threads.
 */
#pragma once
// A small HTTP server inside the test process, on 127.0.0.1 and a port the
// system picks. Each path answers from its route: whole, in slow pieces,
// truncated (a length it never reaches), stalled, cut mid-way, or an error
// status. It counts requests per path.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace krtest {

class LoopbackServer {
public:
    enum class Mode { Whole, Pieces, Truncate, Stall, CutMidway, Redirect };
    struct Route {
        int status = 200;
        std::string body;
        Mode mode = Mode::Whole;
        // Read only in Redirect mode, which answers 302 whatever status says.
        std::string location;    // Redirect
    };

    LoopbackServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int one = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 16);
        // Port 0 lets the system choose, so the real port has to be read back from the socket
        // before url() can use it.
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        // Started last, because the thread uses fd_ as soon as it runs.
        accept_ = std::thread([this] { acceptLoop(); });
    }
    ~LoopbackServer() {
        stop_ = true;
        // The accept thread is joined first so that conns_ can no longer grow while the next loop
        // walks it. The listening socket is closed after both, since acceptLoop() polls it.
        accept_.join();
        for (auto& t : conns_) t.join();
        ::close(fd_);
    }
    // The threads capture this, so the object must stay where it was built.
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int port() const { return port_; }
    // Replaces an earlier route for the same path. An answer already under way keeps the copy it
    // took.
    void route(const std::string& path, Route r) {
        std::lock_guard l(m_);
        routes_[path] = std::move(r);
    }
    void serve(const std::string& path, const std::string& body, Mode mode = Mode::Whole) {
        Route r;
        r.body = body;
        r.mode = mode;
        route(path, r);
    }
    void fail(const std::string& path, int status) {
        Route r;
        r.status = status;
        r.body = "error";
        route(path, r);
    }
    // Paths without a route are counted too, because handle() counts before it looks the route up.
    // A path never requested gives 0.
    int hits(const std::string& path) const {
        std::lock_guard l(m_);
        auto it = hits_.find(path);
        return it == hits_.end() ? 0 : it->second;
    }
    int totalHits() const {
        std::lock_guard l(m_);
        int n = 0;
        for (auto& [k, v] : hits_) n += v;
        return n;
    }

private:
    void acceptLoop() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            // The 20 ms limit brings the loop back to check stop_ even when nobody connects.
            if (::poll(&p, 1, 20) <= 0) continue;
            const int c = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (c < 0) continue;
            conns_.emplace_back([this, c] { handle(c); });
        }
    }
    // send() may take only part of the data, so it repeats from the offset reached. MSG_NOSIGNAL
    // makes a departed client an error return instead of a signal that would end the test process.
    bool sendAll(int c, const std::string& s) {
        size_t off = 0;
        while (off < s.size()) {
            const ssize_t n = ::send(c, s.data() + off, s.size() - off, MSG_NOSIGNAL);
            if (n <= 0) return false;
            off += static_cast<size_t>(n);
        }
        return true;
    }
    void handle(int c) {
        std::string req;
        char buf[2048];
        // Reads up to the blank line that ends the headers; a request body is not waited for.
        while (req.find("\r\n\r\n") == std::string::npos && !stop_) {
            pollfd p{c, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) break;
            req.append(buf, static_cast<size_t>(n));
        }
        const auto sp1 = req.find(' ');
        const auto sp2 = req.find(' ', sp1 + 1);
        // The path lies between the first two spaces: "GET /a HTTP/1.1" has them at 3 and 6,
        // giving "/a". A query string stays part of the path.
        const std::string path = sp1 == std::string::npos ? "" : req.substr(sp1 + 1, sp2 - sp1 - 1);
        Route r;
        bool known = false;
        {
            std::lock_guard l(m_);
            ++hits_[path];
            if (auto it = routes_.find(path); it != routes_.end()) { r = it->second; known = true; }
        }
        if (!known) { r.status = 404; r.body = "not found"; }
        std::string head = "HTTP/1.1 " + std::to_string(r.status) + (r.status < 400 ? " OK" : " Error") + "\r\n";
        if (r.mode == Mode::Redirect) head = "HTTP/1.1 302 Found\r\nLocation: " + r.location + "\r\n";
        // The two broken modes announce more than they send: a 100-byte body is declared as 210.
        head += "Content-Length: " + std::to_string(r.mode == Mode::Truncate || r.mode == Mode::CutMidway
                                                         ? r.body.size() * 2 + 10 : r.body.size()) + "\r\n";
        head += "Connection: close\r\n\r\n";
        sendAll(c, head);
        const size_t half = r.body.size() / 2;
        switch (r.mode) {
        case Mode::Whole: case Mode::Redirect: sendAll(c, r.body); break;
        case Mode::Pieces:
            // A 200-byte body goes out as 64, 64, 64 and 8 bytes, with a 15 ms pause after each.
            for (size_t at = 0; at < r.body.size() && !stop_; at += 64) {
                sendAll(c, r.body.substr(at, 64));
                std::this_thread::sleep_for(std::chrono::milliseconds(15));
            }
            break;
        case Mode::Truncate: sendAll(c, r.body); break;
        case Mode::Stall:
            // Half the body is sent, then the connection is held open until the server is
            // destroyed, so the client has to give up by itself.
            sendAll(c, r.body.substr(0, half));
            while (!stop_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            break;
        case Mode::CutMidway: {
            sendAll(c, r.body.substr(0, half));
            // Linger switched on with zero seconds makes the close() below drop the connection at
            // once.
            linger lg{1, 0};   // a reset, not a clean end
            ::setsockopt(c, SOL_SOCKET, SO_LINGER, &lg, sizeof lg);
            break;
        }
        }
        ::close(c);
    }

    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread accept_;
    std::vector<std::thread> conns_;
    // Mutable because the const counters lock it too.
    mutable std::mutex m_;
    std::map<std::string, Route> routes_;
    std::map<std::string, int> hits_;
};

} // namespace krtest

// The libcurl client against a server inside this process (127.0.0.1 only).
#include <gtest/gtest.h>

#include "platform/WebClient.h"
#include "tests/support/Downloads.h"
#include "tests/support/LoopbackServer.h"

using eng::world;
using Mode = krtest::LoopbackServer::Mode;

namespace {

// Every test gets a new fixture object and so a new server, which is why the hit counts below
// start from zero.
class WebClient : public ::testing::Test {
protected:
    void SetUp() override { world().reset(); }
    // The client is shut down here, while the server member still exists, because members are
    // destroyed only after TearDown. The forced reachability outlives a test, so it is cleared for
    // the next one.
    void TearDown() override {
        eng::net::shutdown();
        eng::net::forceReachability(std::nullopt);
        world().reset();
    }
    krtest::LoopbackServer server;

    // A wait that runs out is only a non-fatal failure, so the request handed back may then still
    // be running.
    std::shared_ptr<eng::net::Request> fetch(const std::string& path, eng::net::Limits limits = {}) {
        auto r = eng::net::get(server.url(path), limits);
        EXPECT_TRUE(krtest::pumpUntil([&] { return r->isDone(); })) << path;
        return r;
    }
};

TEST_F(WebClient, BytesArriveWithProgressThroughTheQueue) {
    std::string body(4000, '\0');
    // The cast wraps at 256, so index 37 gives 259 and stores 3. As 7 is odd, all 256 byte values
    // turn up, zeros among them, and a body cut at a zero byte would not compare equal.
    for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 7);
    server.serve("/data.bin", body, Mode::Pieces);
    auto r = eng::net::get(server.url("/data.bin"));
    EXPECT_FALSE(r->isDone());   // never inside the call
    float midway = 0;
    ASSERT_TRUE(krtest::pumpUntil([&] {
        // Sampled only before the end, so the final 1.0 cannot count as progress; without a value
        // in between, midway stays 0 and the check below fails.
        if (!r->isDone() && r->progress() > 0 && r->progress() < 1) midway = r->progress();
        return r->isDone();
    }));
    EXPECT_TRUE(r->ok()) << r->error();
    EXPECT_EQ(r->bytes(), body);
    EXPECT_EQ(r->status(), 200);
    EXPECT_EQ(r->progress(), 1.0f);
    EXPECT_GT(midway, 0.0f);
    EXPECT_TRUE(eng::net::reachable());
}

TEST_F(WebClient, FailuresEndAsErrorsWithoutBytes) {
    const std::string body(3000, 'x');
    struct Case { const char* path; int status; Mode mode; };
    // The first two answer with an error status and a body, the last two with status 200, so
    // neither a body nor a good status is enough for success.
    const Case cases[] = {
        {"/missing", 404, Mode::Whole},
        {"/broken", 500, Mode::Whole},
        {"/short", 200, Mode::Truncate},
        {"/cut", 200, Mode::CutMidway},
    };
    for (const auto& c : cases) {
        krtest::LoopbackServer::Route route;
        route.status = c.status;
        route.body = body;
        route.mode = c.mode;
        server.route(c.path, route);
        auto r = fetch(c.path);
        EXPECT_FALSE(r->ok()) << c.path;
        EXPECT_FALSE(r->error().empty()) << c.path;
        EXPECT_TRUE(r->bytes().empty()) << c.path;
    }
}

TEST_F(WebClient, SizeCapEndsTheTransfer) {
    server.serve("/big", std::string(10000, 'b'));
    eng::net::Limits small;
    small.maxBytes = 1000;
    auto r = fetch("/big", small);
    EXPECT_FALSE(r->ok());
    EXPECT_TRUE(r->bytes().empty());
}

TEST_F(WebClient, AbortEndsAStalledTransferAndDropsItsAnswer) {
    server.serve("/stall", std::string(2000, 's'), Mode::Stall);
    auto r = eng::net::get(server.url("/stall"));
    bool called = false;
    r->onDone = [&](eng::net::Request&) { called = true; };
    krtest::pumpFor(0.3);
    EXPECT_FALSE(r->isDone());
    r->abort();
    EXPECT_TRUE(r->isDone());
    EXPECT_FALSE(r->ok());
    eng::net::shutdown();   // the worker ends at once
    // Pumping gives an answer still waiting in the queue its chance to call onDone; without it the
    // check below would prove little.
    krtest::pumpFor(0.1);
    EXPECT_FALSE(called);
}

TEST_F(WebClient, RedirectsAreHttpsOnly) {
    krtest::LoopbackServer::Route hop;
    hop.mode = Mode::Redirect;
    // A direct request to this same address is accepted, so the failure comes from the redirect,
    // and zero hits show it was not followed.
    hop.location = server.url("/target");
    server.route("/hop", hop);
    server.serve("/target", "there");
    auto r = fetch("/hop");
    EXPECT_FALSE(r->ok());
    EXPECT_EQ(server.hits("/target"), 0);
}

TEST_F(WebClient, AddressRules) {
    struct Case { const char* url; bool allowed; };
    const Case cases[] = {
        {"https://cdn.example.com/a.bundle", true},
        {"http://127.0.0.1:8080/a", true},
        {"http://localhost/a", true},
        {"http://[::1]:9/a", true},
        {"http://example.com/a", false},
        {"http://10.0.0.1/a", false},
        {"http://127.0.0.1.example.com/a", false},
        {"ftp://127.0.0.1/a", false},
        {"file:///etc/passwd", false},
        {"", false},
        {"not an address", false},
    };
    for (const auto& c : cases) EXPECT_EQ(eng::net::refusal(c.url).empty(), c.allowed) << c.url;

    const int before = eng::net::requestCount();
    auto r = eng::net::get("http://example.com/x");
    ASSERT_TRUE(krtest::pumpUntil([&] { return r->isDone(); }));
    EXPECT_FALSE(r->ok());
    EXPECT_EQ(eng::net::requestCount(), before);   // never sent
}

TEST_F(WebClient, ReachabilityFollowsTheTransfers) {
    int closedPort = 0;
    {
        // The inner scope destroys this server once its port is noted, leaving a local port where
        // the connection should fail.
        krtest::LoopbackServer gone;
        closedPort = gone.port();
    }
    auto r = eng::net::get("http://127.0.0.1:" + std::to_string(closedPort) + "/x");
    ASSERT_TRUE(krtest::pumpUntil([&] { return r->isDone(); }));
    EXPECT_FALSE(r->ok());
    EXPECT_FALSE(eng::net::reachable());

    server.serve("/ok", "fine");
    EXPECT_TRUE(fetch("/ok")->ok());
    EXPECT_TRUE(eng::net::reachable());

    // Forced none: polls and requests agree.
    eng::net::forceReachability(false);
    EXPECT_FALSE(eng::net::reachable());
    auto refused = fetch("/ok");
    EXPECT_FALSE(refused->ok());
    // The one hit is from the successful fetch above; a second would mean the refused request had
    // reached the server.
    EXPECT_EQ(server.hits("/ok"), 1);
}

TEST_F(WebClient, ForcedNoneFailsARunningTransfer) {
    server.serve("/stall", std::string(2000, 's'), Mode::Stall);
    auto r = eng::net::get(server.url("/stall"));
    krtest::pumpFor(0.2);
    eng::net::forceReachability(false);
    ASSERT_TRUE(krtest::pumpUntil([&] { return r->isDone(); }));
    EXPECT_EQ(r->error(), "no network");
}

} // namespace

/*
 * Drives the notification queue on a fixed clock. send and sendSimple add to a pending list,
 * deliverDue moves the entries whose time has come to the delivered list and calls the listener,
 * and cancel takes pending ones out. The queue, clock, permission flag and listener outlive a
 * single test, so the fixture resets the first three, while a test that sets a listener clears it
 * itself.
 */
#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Notifications.h"
#include "tests/platform/TempDir.h"

namespace {

using namespace eng::notify;

class NotificationsTest : public ::testing::Test {
protected:
    krtest::TempDir dir;
    void SetUp() override {
        // Must come before reload(), which reads the pending list from a file in this folder.
        eng::files::setDataDir(dir.path());
        eng::clock::setFixedMillis(63'000'000'000'000);
        setPermissionDenied(false);
        reload();
        cancelAll();
    }
    void TearDown() override {
        cancelAll();
        eng::clock::setFixedMillis(0);
    }
    static Notification record(int id, const std::string& title) {
        Notification n;
        n.id = id;
        n.title = title;
        n.smallIcon = messageIcon;
        return n;
    }
};

TEST_F(NotificationsTest, SameIdReplacesAndCancelRemovesOnlyThatId) {
    send(record(7, "first"), 60);
    send(record(8, "other"), 60);
    send(record(7, "second"), 120);
    auto p = pending();
    ASSERT_EQ(p.size(), 2u);
    // The new id 7 is due after 120 s and id 8 after 60 s, so the replacement sits at index 1.
    EXPECT_EQ(p[1].title, "second");
    EXPECT_EQ(p[1].dueMillis, eng::clock::nowMillis() + 120'000);
    cancel(7);
    p = pending();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].id, 8);
    cancel(99); // unknown id: nothing happens
    EXPECT_EQ(pending().size(), 1u);
}

TEST_F(NotificationsTest, DeliveredWhenDueOnTheClockInDueOrder) {
    int heard = 0;
    setListener([&](const Notification&) { ++heard; });
    const int a = sendSimple(86400, "Tavolette", "later", {0, 0.6f, 1, 1});
    const int b = sendSimple(10, "Tavolette", "sooner", {0, 0.6f, 1, 1});
    EXPECT_NE(a, b);
    // The delay is exact to the millisecond: at 9'999 the 10 s entry still waits, one more makes
    // it due.
    eng::clock::advanceFixed(9'999);
    EXPECT_EQ(deliverDue(), 0);
    eng::clock::advanceFixed(1);
    EXPECT_EQ(deliverDue(), 1);
    eng::clock::advanceFixed(86'400'000);
    EXPECT_EQ(deliverDue(), 1);
    auto d = delivered();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].message, "sooner");
    EXPECT_FLOAT_EQ(d[1].g, 0.6f);
    EXPECT_EQ(heard, 2);
    EXPECT_TRUE(pending().empty());
    // The listener holds a reference to the local heard, so it must not outlive the test.
    setListener(nullptr);
}

TEST_F(NotificationsTest, PendingListSurvivesARestartAndABadFileIsEmpty) {
    sendSimple(30, "T", "kept", {1, 0, 0, 1});
    reload();
    auto p = pending();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].message, "kept");
    eng::clock::advanceFixed(30'000);
    EXPECT_EQ(deliverDue(), 1);

    ASSERT_TRUE(eng::files::writeTextAtomic(eng::files::dataPath(fileName), "{not json"));
    reload();
    EXPECT_TRUE(pending().empty());
}

TEST_F(NotificationsTest, UnknownIconOrNoPermissionThrowsButTheSimpleFormDoesNot) {
    Notification n = record(1, "x");
    n.smallIcon = "no_such_icon";
    EXPECT_THROW(send(n, 1), NotificationError);
    setPermissionDenied(true);
    EXPECT_THROW(send(record(2, "y"), 1), NotificationError);
    // Permission is still denied here; the simple form reports that as id 0 and queues nothing.
    EXPECT_EQ(sendSimple(1, "T", "m", {1, 1, 1, 1}), 0);
    EXPECT_TRUE(pending().empty());
}

} // namespace

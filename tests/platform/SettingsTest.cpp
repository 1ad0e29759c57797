// The settings store: memory reads, one-transaction commits, crash and damage recovery.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/World.h"
#include "tests/platform/TempDir.h"

using namespace eng;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        world().reset();
        Settings::openInMemory();
    }
    void TearDown() override { Settings::openInMemory(); }
    std::string db() const { return tmp / "settings.db"; }
    krtest::TempDir tmp;
};

// Runs `body` in a child process and returns its exit status (-signal when killed).
int inChild(const std::function<void()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        log::setSink([](LogLevel, const std::string&) {});
        body();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

int rowsInFile(const std::string& path) {
    sqlite3* h = nullptr;
    sqlite3_open_v2(path.c_str(), &h, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    int n = -1;
    if (sqlite3_prepare_v2(h, "SELECT count(*) FROM kv", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        n = sqlite3_column_int(s, 0);
    sqlite3_finalize(s);
    sqlite3_close(h);
    return n;
}

} // namespace

TEST_F(SettingsTest, ValuesSurviveCloseAndReopen) {
    ASSERT_TRUE(Settings::open(db()));
    Settings::setInt("TotalCoins", 250);
    Settings::setInt("Negative", -2147483647 - 1);
    Settings::setString("isSelectedSelected", "localizedText_en.json");
    Settings::setString("Empty", "");
    Settings::setInt("Gone", 1);
    ASSERT_TRUE(Settings::commit());
    Settings::deleteKey("Gone");
    Settings::setInt("TotalCoins", 300);
    Settings::close();  // commits first
    EXPECT_FALSE(Settings::isOpen());

    ASSERT_TRUE(Settings::open(db()));
    EXPECT_EQ(Settings::getInt("TotalCoins"), 300);
    EXPECT_EQ(Settings::getInt("Negative"), -2147483647 - 1);
    EXPECT_EQ(Settings::getString("isSelectedSelected"), "localizedText_en.json");
    EXPECT_TRUE(Settings::hasKey("Empty"));
    EXPECT_EQ(Settings::getString("Empty", "x"), "");
    EXPECT_FALSE(Settings::hasKey("Gone"));
    EXPECT_EQ(Settings::getInt("Gone", 7), 7);

    Settings::deleteAll();
    Settings::setInt("After", 1);
    EXPECT_EQ(Settings::getInt("TotalCoins", 5), 5);
    Settings::close();
    ASSERT_TRUE(Settings::open(db()));
    EXPECT_FALSE(Settings::hasKey("TotalCoins"));
    EXPECT_EQ(Settings::getInt("After"), 1);
    EXPECT_EQ(rowsInFile(db()), 1);
}

TEST_F(SettingsTest, FrameEndCommitsOnceForEverythingWritten) {
    ASSERT_TRUE(Settings::open(db()));
    Settings::setInt("a", 1);
    Settings::setInt("a", 2);
    Settings::setString("b", "x");
    EXPECT_TRUE(Settings::dirty());
    EXPECT_EQ(rowsInFile(db()), 0);
    world().runFrames(1);
    EXPECT_FALSE(Settings::dirty());
    EXPECT_EQ(rowsInFile(db()), 2);
    Settings::setInt("a", 2);  // unchanged: nothing to write
    EXPECT_FALSE(Settings::dirty());
}

TEST_F(SettingsTest, CrashLosesNothingCommitted) {
    for (const bool kill9 : {false, true}) {
        const std::string path = tmp / (kill9 ? "kill.db" : "exit.db");
        const int status = inChild([&] {
            if (!Settings::open(path)) ::_exit(3);
            for (int i = 0; i < 50; ++i) Settings::setInt("k" + std::to_string(i), i);
            Settings::setString("s", "committed");
            if (!Settings::commit()) ::_exit(4);
            Settings::setInt("k0", 999);   // never committed
            Settings::setInt("late", 1);
            if (kill9) ::raise(SIGKILL);
            ::_exit(0);
        });
        EXPECT_EQ(status, kill9 ? -SIGKILL : 0);
        ASSERT_TRUE(Settings::open(path));
        for (int i = 0; i < 50; ++i) EXPECT_EQ(Settings::getInt("k" + std::to_string(i), -1), i);
        EXPECT_EQ(Settings::getString("s"), "committed");
        EXPECT_FALSE(Settings::hasKey("late"));
        Settings::close();
    }
}

TEST_F(SettingsTest, DamagedFileIsKeptAsideAndDefaultsApply) {
    struct Case { const char* name; std::string bytes; } cases[] = {
        {"garbage", std::string(5000, '\x5a')},
        {"truncated header", std::string("SQLite format 3\0\x10\x00", 18)},
    };
    for (const auto& c : cases) {
        krtest::TempDir dir;
        const std::string path = dir / "settings.db";
        ASSERT_TRUE(files::writeTextAtomic(path, c.bytes));
        {
            LogCapture logs;
            EXPECT_TRUE(Settings::open(path)) << c.name;
            EXPECT_TRUE(logs.contains("damaged")) << c.name;
        }
        EXPECT_EQ(Settings::getInt("TotalCoins", 40), 40);
        Settings::setInt("TotalCoins", 41);
        EXPECT_TRUE(Settings::commit());
        Settings::close();

        int asideCount = 0;
        for (auto& e : std::filesystem::directory_iterator(dir.path())) {
            const std::string name = e.path().filename().string();
            if (name.rfind("settings.db.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos) {
                ++asideCount;
                EXPECT_EQ(*files::readText(e.path().string()), c.bytes) << c.name;
            }
        }
        EXPECT_EQ(asideCount, 1) << c.name;
        ASSERT_TRUE(Settings::open(path));
        EXPECT_EQ(Settings::getInt("TotalCoins"), 41) << c.name;
        Settings::close();
    }
}

TEST_F(SettingsTest, ReadingTheOtherTypeGivesTheDefault) {
    Settings::setString("name", "12");
    Settings::setInt("count", 12);
    EXPECT_EQ(Settings::getInt("name", -1), -1);
    EXPECT_EQ(Settings::getString("count", "def"), "def");
    EXPECT_TRUE(Settings::hasKey("name"));
    EXPECT_TRUE(Settings::hasKey("count"));
    Settings::setInt("name", 5);  // a key changes type when written as the other
    EXPECT_EQ(Settings::getInt("name"), 5);
    EXPECT_EQ(Settings::getString("name", "d"), "d");
}

TEST_F(SettingsTest, OddKeysAndTextsRoundTrip) {
    const std::string keys[] = {"with space", "a/b\\c", "quote\"s'", "x'); DROP TABLE kv;--", "Ключ 🍔", "",
                                "LevelNumberSubLevelsOfResturent12", std::string("nul\0inside", 10), "Case", "case"};
    ASSERT_TRUE(Settings::open(db()));
    int i = 0;
    for (const auto& k : keys) {
        Settings::setInt(k, i);
        Settings::setString(k + "#s", k + "'; --");
        ++i;
    }
    Settings::close();
    ASSERT_TRUE(Settings::open(db()));
    i = 0;
    for (const auto& k : keys) {
        EXPECT_EQ(Settings::getInt(k, -1), i) << k;
        EXPECT_EQ(Settings::getString(k + "#s"), k + "'; --") << k;
        ++i;
    }
    EXPECT_EQ(rowsInFile(db()), 2 * i);
}

TEST_F(SettingsTest, LockedFileIsNeverMovedAside) {
    ASSERT_TRUE(Settings::open(db()));
    Settings::setInt("kept", 1);
    Settings::close();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(db().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture logs;
        EXPECT_FALSE(Settings::open(db()));
        EXPECT_TRUE(logs.contains("locked"));
    }
    Settings::setInt("memory", 1);
    EXPECT_TRUE(Settings::isOpen());
    Settings::close();
    sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(tmp.path()))
        files += e.path().filename().string().find("corrupt") != std::string::npos;
    EXPECT_EQ(files, 0);
    ASSERT_TRUE(Settings::open(db()));
    EXPECT_EQ(Settings::getInt("kept"), 1);
}

TEST_F(SettingsTest, FailedCommitKeepsChangesForTheNextOne) {
    ASSERT_TRUE(Settings::open(db()));
    Settings::setInt("a", 1);
    ASSERT_TRUE(Settings::commit());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(db().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO kv VALUES('other', 0, 1, NULL);", nullptr, nullptr, nullptr), SQLITE_OK);
    Settings::setInt("a", 2);
    Settings::deleteKey("a");
    Settings::setString("b", "x");
    {
        LogCapture logs;
        EXPECT_FALSE(Settings::commit());
        EXPECT_TRUE(logs.contains("failed"));
    }
    EXPECT_TRUE(Settings::dirty());
    EXPECT_FALSE(Settings::hasKey("a"));
    sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(Settings::commit());
    Settings::close();
    ASSERT_TRUE(Settings::open(db()));
    EXPECT_FALSE(Settings::hasKey("a"));
    EXPECT_EQ(Settings::getString("b"), "x");
    EXPECT_EQ(rowsInFile(db()), 1);
}

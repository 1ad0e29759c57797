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
#include "tests/platform/FaultyVfs.h"
#include "tests/platform/TempDir.h"

using namespace eng;

namespace {

// Settings is one store shared by the whole process, so each test starts on an in-memory store and
// opens a file itself when it needs one.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        world().reset();
        Settings::openInMemory();
    }
    // Runs before tmp is destroyed, so no store is still open on a file when its folder is
    // removed.
    void TearDown() override { Settings::openInMemory(); }
    std::string db() const { return tmp / "settings.db"; }
    krtest::TempDir tmp;
};

// Runs `body` in a child process and returns its exit status (-signal when killed).
int inChild(const std::function<void()>& body) {
    // The child works on its own copy of the process, so it can commit, exit or be killed without
    // changing the parent's Settings.
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Silences the log in the child only; the parent's sink is untouched.
        log::setSink([](LogLevel, const std::string&) {});
        // A body that returns is followed by _exit, so the child never goes on to run the
        // remaining tests or the parent's exit handlers.
        body();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child killed by SIGKILL gives -9 and one that calls _exit(3) gives 3, so a signal cannot
    // be mistaken for an exit code.
    return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

// Damaged stores kept aside (their journals not counted).
int asideCopies(const std::string& dir) {
    int n = 0;
    for (auto& e : std::filesystem::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        n += name.find("corrupt") != std::string::npos && name.find("-wal") == std::string::npos &&
             name.find("-shm") == std::string::npos;
    }
    return n;
}

// A store of `n` integer keys (long enough to spread the key index over pages), closed.
void writeStore(const std::string& path, int n) {
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_TRUE(Settings::open(path));
    for (int i = 0; i < n; ++i) Settings::setInt("LevelNumberSubLevelsOfResturent_" + std::string(40, 'k') + std::to_string(i), i);
    // One string row on top of the integers, so a store written with n = 400 holds 401 rows.
    Settings::setString("isSelectedSelected", "localizedText_en.json");
    // Closing commits the rows to the file, whose raw bytes the callers then compare or damage.
    Settings::close();
}

// Page numbers count from 1 as SQLite does, so a field left at 0 means the query found nothing.
struct PageInfo {
    int pageSize = 0;
    int tableRoot = 0;
    int indexRoot = 0;
};

// Asks SQLite directly over a read-only connection, so looking up the layout neither goes through
// Settings nor changes the file.
PageInfo pagesOf(const std::string& path) {
    PageInfo info;
    sqlite3* h = nullptr;
    sqlite3_open_v2(path.c_str(), &h, SQLITE_OPEN_READONLY, nullptr);
    // Gives the first column of the first row, or 0 when the statement fails or has no row.
    // Finalizing a null statement does nothing, so both paths may reach it.
    auto one = [h](const char* sql) {
        sqlite3_stmt* s = nullptr;
        int v = 0;
        if (sqlite3_prepare_v2(h, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW) v = sqlite3_column_int(s, 0);
        sqlite3_finalize(s);
        return v;
    };
    info.pageSize = one("PRAGMA page_size");
    info.tableRoot = one("SELECT rootpage FROM sqlite_master WHERE name = 'kv'");
    // Found through its table, so the test does not depend on the index's own name.
    info.indexRoot = one("SELECT rootpage FROM sqlite_master WHERE type = 'index' AND tbl_name = 'kv'");
    sqlite3_close(h);
    return info;
}

// Destroys one page in place and keeps the file's length, so the damage shows only when that page
// is read. The store must be closed, because the whole file is read and replaced.
void overwritePage(const std::string& path, const PageInfo& info, int page) {
    std::string bytes = *files::readText(path);
    // Page 1 starts at byte 0; with 4096-byte pages, page 3 starts at 8192.
    const size_t at = static_cast<size_t>(page - 1) * static_cast<size_t>(info.pageSize);
    ASSERT_LE(at + static_cast<size_t>(info.pageSize), bytes.size());
    // 0xff is not a valid b-tree page type, so SQLite reports corruption when it reaches this
    // page.
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), info.pageSize, '\xff');
    ASSERT_TRUE(files::writeTextAtomic(path, bytes));
}

// The first child of an interior table page (a leaf in a two-level table).
int firstChildOf(const std::string& path, const PageInfo& info, int page) {
    const std::string bytes = *files::readText(path);
    // Goes through unsigned char so that bytes above 0x7f do not turn negative before the shifts.
    const auto u = [&](size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(bytes[i])); };
    // Takes the page header to be at the very start of the page. That does not hold for page 1,
    // where the 100-byte file header comes first.
    const size_t at = static_cast<size_t>(page - 1) * static_cast<size_t>(info.pageSize);
    if (u(at) != 0x05) return 0;   // not an interior table page
    // An interior page has a 12-byte header followed by two-byte big-endian cell offsets, counted
    // from the start of the page. The first one leads to the cell with the lowest rows.
    const size_t cell = at + (u(at + 12) << 8 | u(at + 13));
    // The cell begins with its child's page number, four bytes big-endian: 00 00 00 04 is page 4.
    return static_cast<int>(u(cell) << 24 | u(cell + 1) << 16 | u(cell + 2) << 8 | u(cell + 3));
}

// Counts over a connection of its own, so it sees committed rows and not values that Settings
// still holds in memory. A store that cannot be read gives -1, which keeps it apart from an empty
// one with 0.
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
    // The smallest int, written as a subtraction because 2147483648 does not fit an int literal.
    Settings::setInt("Negative", -2147483647 - 1);
    Settings::setString("isSelectedSelected", "localizedText_en.json");
    Settings::setString("Empty", "");
    Settings::setInt("Gone", 1);
    ASSERT_TRUE(Settings::commit());
    // This delete and the new coin value come after the last explicit commit, so only close() can
    // bring them to the file.
    Settings::deleteKey("Gone");
    Settings::setInt("TotalCoins", 300);
    Settings::close();  // commits first
    EXPECT_FALSE(Settings::isOpen());

    ASSERT_TRUE(Settings::open(db()));
    EXPECT_EQ(Settings::getInt("TotalCoins"), 300);
    EXPECT_EQ(Settings::getInt("Negative"), -2147483647 - 1);
    EXPECT_EQ(Settings::getString("isSelectedSelected"), "localizedText_en.json");
    EXPECT_TRUE(Settings::hasKey("Empty"));
    // An empty string is a stored value, so the default "x" must not replace it.
    EXPECT_EQ(Settings::getString("Empty", "x"), "");
    EXPECT_FALSE(Settings::hasKey("Gone"));
    EXPECT_EQ(Settings::getInt("Gone", 7), 7);

    Settings::deleteAll();
    // Written after deleteAll in the same batch: the clearing must reach the old rows but not this
    // one, which leaves exactly one row in the file.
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
    // The values are readable from memory at once, but the file gets them only at the end of the
    // frame.
    EXPECT_EQ(rowsInFile(db()), 0);
    world().runFrames(1);
    EXPECT_FALSE(Settings::dirty());
    // Both writes to "a" end in one row, which with "b" makes two.
    EXPECT_EQ(rowsInFile(db()), 2);
    Settings::setInt("a", 2);  // unchanged: nothing to write
    EXPECT_FALSE(Settings::dirty());
}

TEST_F(SettingsTest, CrashLosesNothingCommitted) {
    // Neither way calls Settings::close(): _exit runs no cleanup, and SIGKILL cannot be caught.
    for (const bool kill9 : {false, true}) {
        const std::string path = tmp / (kill9 ? "kill.db" : "exit.db");
        const int status = inChild([&] {
            // Separate exit codes show in the status check whether the open (3) or the commit (4)
            // failed in the child.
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
        // k0 must read 0 again, not the uncommitted 999.
        for (int i = 0; i < 50; ++i) EXPECT_EQ(Settings::getInt("k" + std::to_string(i), -1), i);
        EXPECT_EQ(Settings::getString("s"), "committed");
        EXPECT_FALSE(Settings::hasKey("late"));
        Settings::close();
    }
}

TEST_F(SettingsTest, DamagedFileIsKeptAsideAndDefaultsApply) {
    // The second case passes its length of 18 because the text holds a NUL, where a plain C string
    // would end.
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
            // Damage still counts as a successful open: a new store takes the file's place, so
            // later writes persist.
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
            // Matches on the start of the name only, since what follows "corrupt-" varies; the
            // set-aside file must hold the original bytes unchanged.
            if (name.rfind("settings.db.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos) {
                ++asideCount;
                EXPECT_EQ(*files::readText(e.path().string()), c.bytes) << c.name;
            }
        }
        EXPECT_EQ(asideCount, 1) << c.name;
        // Opening again shows that the replacement store really was written at the original path.
        ASSERT_TRUE(Settings::open(path));
        EXPECT_EQ(Settings::getInt("TotalCoins"), 41) << c.name;
        Settings::close();
    }
}

TEST_F(SettingsTest, ReadingTheOtherTypeGivesTheDefault) {
    Settings::setString("name", "12");
    Settings::setInt("count", 12);
    // The text "12" is not parsed into a number; a type mismatch acts like a missing key for
    // reads, though hasKey still finds it.
    EXPECT_EQ(Settings::getInt("name", -1), -1);
    EXPECT_EQ(Settings::getString("count", "def"), "def");
    EXPECT_TRUE(Settings::hasKey("name"));
    EXPECT_TRUE(Settings::hasKey("count"));
    Settings::setInt("name", 5);  // a key changes type when written as the other
    EXPECT_EQ(Settings::getInt("name"), 5);
    EXPECT_EQ(Settings::getString("name", "d"), "d");
}

TEST_F(SettingsTest, OddKeysAndTextsRoundTrip) {
    // The NUL key passes its length of 10 so that it is not cut to "nul". "Case" and "case" must
    // stay two keys, and the empty string is a key too.
    const std::string keys[] = {"with space", "a/b\\c", "quote\"s'", "x'); DROP TABLE kv;--", "Ключ 🍔", "",
                                "LevelNumberSubLevelsOfResturent12", std::string("nul\0inside", 10), "Case", "case"};
    ASSERT_TRUE(Settings::open(db()));
    int i = 0;
    for (const auto& k : keys) {
        Settings::setInt(k, i);
        // The suffix gives each key a second, text row whose value also carries quote and comment
        // characters.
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
    // Ten keys with two rows each make 20; keys folded together or cut short would leave fewer.
    EXPECT_EQ(rowsInFile(db()), 2 * i);
}

TEST_F(SettingsTest, LockedFileIsNeverMovedAside) {
    ASSERT_TRUE(Settings::open(db()));
    Settings::setInt("kept", 1);
    Settings::close();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(db().c_str(), &other), SQLITE_OK);
    // In WAL mode BEGIN EXCLUSIVE alone still lets other connections read; the exclusive locking
    // mode shuts them out as well.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture logs;
        EXPECT_FALSE(Settings::open(db()));
        EXPECT_TRUE(logs.contains("locked"));
    }
    // After the failed open the store still accepts values and counts as open, so the game can run
    // on from memory.
    Settings::setInt("memory", 1);
    EXPECT_TRUE(Settings::isOpen());
    Settings::close();
    // The lock has to go before the reopen below, which checks that the first value is still
    // there.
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
    // Takes the write lock, so a commit by Settings cannot get through. The inserted row is rolled
    // back later and must not show up in the final count.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO kv VALUES('other', 0, 1, NULL);", nullptr, nullptr, nullptr), SQLITE_OK);
    Settings::setInt("a", 2);
    // Set and then deleted before any commit: the last change wins, so the key has to be gone from
    // memory now and from the file later.
    Settings::deleteKey("a");
    Settings::setString("b", "x");
    {
        LogCapture logs;
        EXPECT_FALSE(Settings::commit());
        EXPECT_TRUE(logs.contains("failed"));
    }
    // A failed commit leaves the changes marked as unsaved, and the next commit writes them
    // without their being set again.
    EXPECT_TRUE(Settings::dirty());
    EXPECT_FALSE(Settings::hasKey("a"));
    sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(Settings::commit());
    Settings::close();
    ASSERT_TRUE(Settings::open(db()));
    EXPECT_FALSE(Settings::hasKey("a"));
    EXPECT_EQ(Settings::getString("b"), "x");
    // Only "b" is left: "a" was deleted and the other connection's row rolled back.
    EXPECT_EQ(rowsInFile(db()), 1);
}

TEST_F(SettingsTest, OnlyDamageMovesAStoreAside) {
    // A full disk, a file that cannot be opened, an I/O error or no memory at
    // open say nothing about the bytes: the file stays as it was and the next
    // start reads everything from it.
    const struct { krtest::FaultyVfs::Fault fault; const char* name; bool valuesInMemory; } cases[] = {
        {krtest::FaultyVfs::FullDisk, "full disk", true},
        {krtest::FaultyVfs::CannotOpen, "cannot open", false},
        {krtest::FaultyVfs::ReadError, "read error", false},
        {krtest::FaultyVfs::NoMemory, "no memory", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        krtest::TempDir dir;
        const std::string path = dir / "settings.db";
        writeStore(path, 50);
        // Taken after writeStore has closed the store, as the reference for the byte comparison
        // below.
        const std::string before = *files::readText(path);
        {
            // Lives for this block only, so the open, the frame and the close all meet the fault,
            // while the reopen after it does not.
            krtest::FaultyVfs faulty(c.fault);
            LogCapture logs;
            EXPECT_FALSE(Settings::open(path));
            EXPECT_TRUE(Settings::isOpen());
            int errors = 0;
            // Adds one for each line that starts with "error:"; a failed open must not repeat
            // itself in the log.
            for (const auto& line : logs.lines()) errors += line.rfind("error:", 0) == 0;
            EXPECT_EQ(errors, 1) << "logged once";
            EXPECT_FALSE(logs.contains("damaged"));
            if (c.valuesInMemory) {
                EXPECT_EQ(Settings::getString("isSelectedSelected"), "localizedText_en.json");
                EXPECT_EQ(Settings::getInt("LevelNumberSubLevelsOfResturent_" + std::string(40, 'k') + "49", -1), 49);
            }
            // Frame end and close both get a chance to save this value, and neither may write it
            // to the file that failed to open.
            Settings::setInt("this run only", 1);
            world().runFrames(1);
            Settings::close();
        }
        EXPECT_EQ(*files::readText(path), before) << "byte for byte";
        EXPECT_EQ(asideCopies(dir.path()), 0);
        ASSERT_TRUE(Settings::open(path));
        EXPECT_EQ(Settings::getString("isSelectedSelected"), "localizedText_en.json");
        for (int i = 0; i < 50; ++i)
            EXPECT_EQ(Settings::getInt("LevelNumberSubLevelsOfResturent_" + std::string(40, 'k') + std::to_string(i), -1), i);
        EXPECT_FALSE(Settings::hasKey("this run only"));
        Settings::close();
    }
}

TEST_F(SettingsTest, ADamagedStoreIsSalvagedRowByRow) {
    const std::string key0 = "LevelNumberSubLevelsOfResturent_" + std::string(40, 'k');
    // A damaged key index loses nothing: the rows themselves are whole.
    {
        krtest::TempDir dir;
        const std::string path = dir / "settings.db";
        writeStore(path, 400);
        const PageInfo info = pagesOf(path);
        ASSERT_GT(info.indexRoot, 0);
        // The index is a b-tree apart from the table, so losing its root leaves the rows readable
        // by a scan of the table.
        overwritePage(path, info, info.indexRoot);
        LogCapture logs;
        EXPECT_TRUE(Settings::open(path));
        EXPECT_TRUE(logs.contains("damaged"));
        // 400 integers and the one string.
        EXPECT_TRUE(logs.contains("saved 401 values from the damaged store, lost 0")) << ::testing::PrintToString(logs.lines());
        EXPECT_EQ(asideCopies(dir.path()), 1);
        Settings::close();
        // The second open reads what the salvage wrote to the new file, not what it left in
        // memory.
        ASSERT_TRUE(Settings::open(path));
        for (int i = 0; i < 400; ++i) EXPECT_EQ(Settings::getInt(key0 + std::to_string(i), -1), i) << i;
        EXPECT_EQ(Settings::getString("isSelectedSelected"), "localizedText_en.json");
        Settings::close();
        EXPECT_EQ(rowsInFile(path), 401);
    }
    // A damaged stretch of rows costs only those rows; the count saved and lost is logged.
    {
        krtest::TempDir dir;
        const std::string path = dir / "settings.db";
        writeStore(path, 400);
        const PageInfo info = pagesOf(path);
        // The leftmost leaf holds the rows inserted first, so the test knows which keys must be
        // lost.
        const int leaf = firstChildOf(path, info, info.tableRoot);
        ASSERT_GT(leaf, 0) << "the table spans more than one page";
        overwritePage(path, info, leaf);
        LogCapture logs;
        EXPECT_TRUE(Settings::open(path));
        // Closed first so that the salvaged rows are in the file when they are counted.
        Settings::close();
        const int kept = rowsInFile(path);
        // How many rows fit a page depends on the layout, so the loss is only bounded here and the
        // log is checked against the real count: 350 kept would have to be logged as 51 lost.
        EXPECT_GT(kept, 300);
        EXPECT_LT(kept, 401);
        EXPECT_TRUE(logs.contains("saved " + std::to_string(kept) + " values from the damaged store, lost " +
                                  std::to_string(401 - kept)))
            << ::testing::PrintToString(logs.lines());
        ASSERT_TRUE(Settings::open(path));
        EXPECT_EQ(Settings::getInt(key0 + "399", -1), 399) << "rows after the damage are read too";
        EXPECT_EQ(Settings::getString("isSelectedSelected"), "localizedText_en.json");
        EXPECT_FALSE(Settings::hasKey(key0 + "0")) << "the first leaf held the first rows";
    }
}

TEST_F(SettingsTest, AZeroLengthStoreIsLoggedAsEmpty) {
    // SQLite takes a zero-length file as a valid empty database, so this open succeeds and only a
    // warning tells that the file held nothing.
    ASSERT_TRUE(files::writeTextAtomic(db(), ""));
    LogCapture logs;
    EXPECT_TRUE(Settings::open(db()));
    EXPECT_TRUE(logs.contains("warning: settings: " + db() + " is empty"));
    Settings::setInt("TotalCoins", 5);
    Settings::close();
    ASSERT_TRUE(Settings::open(db()));
    EXPECT_EQ(Settings::getInt("TotalCoins"), 5);
}

TEST_F(SettingsTest, AFailedOpenNeverShowsValuesOlderThanTheJournal) {
    ASSERT_TRUE(Settings::open(db()));
    Settings::setInt("TotalCoins", 1);
    // Closed before inChild forks, as an SQLite connection must not be carried into a child
    // process.
    Settings::close();   // in the file itself
    // A crash right after a commit: the newer value lives only in the journal.
    EXPECT_EQ(inChild([&] {
                  if (!Settings::open(db())) ::_exit(3);
                  Settings::setInt("TotalCoins", 2);
                  // The commit has to succeed before the kill; dying without close() is what keeps
                  // the value 2 out of the main file.
                  if (!Settings::commit()) ::_exit(4);
                  ::raise(SIGKILL);
              }),
              -SIGKILL);
    {
        krtest::FaultyVfs faulty(krtest::FaultyVfs::FullDisk);
        LogCapture logs;
        EXPECT_FALSE(Settings::open(db()));
        // Either the default 0 or the newer 2 is acceptable, but not the stale 1.
        EXPECT_NE(Settings::getInt("TotalCoins", 0), 1) << "the file alone would show the older value";
        Settings::close();
    }
    ASSERT_TRUE(Settings::open(db()));
    // The failed open must have left the journal in place, or the committed 2 would be gone.
    EXPECT_EQ(Settings::getInt("TotalCoins"), 2);
}

// Data folder, safe names and atomic whole-file writes.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Files.h"
#include "platform/Log.h"
#include "tests/platform/TempDir.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// Counts direct entries of every kind, folders included, without descending. Tests compare the
// result with the entries they made, so a temporary file left behind shows up as one too many. A
// missing folder makes the iterator throw.
int entriesIn(const std::string& dir) {
    int n = 0;
    for (auto& e : fs::directory_iterator(dir)) { (void)e; ++n; }
    return n;
}

// Restores an environment variable when the test ends.
struct EnvGuard {
    std::string name;
    // Tells an unset variable from one set to an empty text, so the destructor knows whether to
    // write a value back or remove the variable.
    bool had = false;
    std::string old;
    explicit EnvGuard(const char* n) : name(n) {
        // The text is copied here because a later setenv or unsetenv may invalidate the pointer
        // getenv returned.
        if (const char* v = std::getenv(n)) { had = true; old = v; }
    }
    ~EnvGuard() { if (had) ::setenv(name.c_str(), old.c_str(), 1); else ::unsetenv(name.c_str()); }
};

// Started again by a test with KR_TEST_LATER_WRITES set: hands texts of 300,000
// bytes to the writer, a new letter each time, until it is killed.
const bool kLaterWriterChild = [] {
    // This runs while statics are initialized, before main. Without the variable it returns false
    // and the tests run as usual; with it the loop below keeps main from being reached.
    const char* path = std::getenv("KR_TEST_LATER_WRITES");
    if (!path) return false;
    for (int i = 0;; ++i) {
        // The letters cycle from 'b' to 'u' (i = 20 gives 'b' again). 'a' stays out, so the parent
        // can tell its own text from the child's by the first character.
        files::writeTextAtomicLater(path, std::string(300000, static_cast<char>('b' + i % 20)));
        ::usleep(200);
    }
}();

} // namespace

TEST(FilesTest, UnsafeNamesAreRefused) {
    LogCapture quiet;
    // The last entry is built with a length of 3; without it the text would end at the zero byte
    // and be just "a", which is no bad name.
    const std::string bad[] = {"", ".", "..", "../x", "a/../../b", "a/b", "/etc/passwd", "a\\b", "..\\x",
                               "C:x", std::string("a\0b", 3)};
    for (const auto& name : bad) {
        EXPECT_FALSE(files::isSafeName(name)) << name;
        // A refused name yields no path at all, so a caller that skips isSafeName still cannot
        // leave the data folder.
        EXPECT_EQ(files::dataPath(name), "") << name;
    }
    for (const std::string good : {"CookingAchievements.json", "a..b", ".hidden", "bundle_1"})
        EXPECT_TRUE(files::isSafeName(good)) << good;
}

TEST(FilesTest, DataFolderPrecedenceAndCreation) {
    krtest::TempDir tmp;
    // The guards must come before the changes below, since they remember the values found at
    // construction.
    EnvGuard g1("KR_DATA_DIR"), g2("XDG_DATA_HOME");
    ::unsetenv("KR_DATA_DIR");
    ::setenv("XDG_DATA_HOME", (tmp / "xdg").c_str(), 1);
    files::setDataDir("");
    EXPECT_EQ(files::dataDir(), tmp / "xdg/KitchenRush/KitchenRush");
    // Nothing in the test makes this folder, so it has to come from the calls above.
    EXPECT_TRUE(fs::is_directory(tmp / "xdg/KitchenRush/KitchenRush"));

    files::setDataDir(tmp / "user");
    // XDG_DATA_HOME is still set here, so a folder given by code outranks it.
    EXPECT_EQ(files::dataDir(), tmp / "user");
    EXPECT_EQ(files::dataPath("a.json"), tmp / "user/a.json");

    ::setenv("KR_DATA_DIR", (tmp / "env/deep").c_str(), 1);
    // The folder given by code is still in place, so KR_DATA_DIR ranks first. It is set after the
    // earlier dataDir() calls, so their answer must not be kept for good.
    EXPECT_EQ(files::dataDir(), tmp / "env/deep");
    EXPECT_TRUE(fs::is_directory(tmp / "env/deep"));
    // The setting outlives this test; left alone it would point later tests into this temporary
    // folder.
    files::setDataDir("");
}

TEST(FilesTest, WriteReplacesWholeFileAndLeavesNoTemporaries) {
    krtest::TempDir tmp;
    const std::string p = tmp / "a.json";
    EXPECT_FALSE(files::readText(p).has_value());
    // The length of 7 keeps the zero byte and the 'x' after it; the text must come back by length,
    // not up to the first zero.
    ASSERT_TRUE(files::writeTextAtomic(p, std::string("first\0x", 7)));
    EXPECT_EQ(*files::readText(p), std::string("first\0x", 7));
    // One byte replaces seven: a write into the old file without cutting it would leave the old
    // tail behind the "2".
    ASSERT_TRUE(files::writeTextAtomic(p, "2"));
    EXPECT_EQ(*files::readText(p), "2");
    EXPECT_TRUE(files::exists(p));
    EXPECT_EQ(entriesIn(tmp.path()), 1);
    EXPECT_FALSE(files::readText(tmp.path()).has_value());  // a folder is not a text
}

TEST(FilesTest, FailedWritesKeepTheOldFile) {
    krtest::TempDir tmp;
    LogCapture logs;
    // No folder for the temporary file.
    EXPECT_FALSE(files::writeTextAtomic(tmp / "missing/a.json", "x"));
    // The target is a folder: the rename fails after the data was written.
    fs::create_directories(tmp / "dir/inner");
    EXPECT_FALSE(files::writeTextAtomic(tmp / "dir", "x"));
    EXPECT_TRUE(fs::is_directory(tmp / "dir/inner"));
    // Only "dir" may remain: the temporary file written before the failed rename has to be gone.
    EXPECT_EQ(entriesIn(tmp.path()), 1);
    EXPECT_TRUE(logs.contains("failed"));

    // The disk fills up in the middle of the write (file size limit in a child).
    const std::string p = tmp / "save.json";
    ASSERT_TRUE(files::writeTextAtomic(p, "old whole content"));
    // A file size limit holds for a whole process, so it is set in a child and the parent's later
    // writes stay unlimited.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
        // the write call fail with an error that writeTextAtomic can report.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit lim{8, 8};
        ::setrlimit(RLIMIT_FSIZE, &lim);
        log::setSink([](LogLevel, const std::string&) {});
        // The exit code is turned round: 0 means the write was refused as expected. _exit skips
        // destructors and exit handlers, so the child does not clean up what the parent still
        // uses.
        const bool ok = files::writeTextAtomic(p, std::string(100000, 'n'));
        ::_exit(ok ? 1 : 0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "a short write was reported as success";
    EXPECT_EQ(*files::readText(p), "old whole content");
    EXPECT_EQ(entriesIn(tmp.path()), 2);  // dir + save.json, no temporaries

    if (::geteuid() != 0) {  // root ignores permissions
        fs::create_directories(tmp / "ro");
        // The file is made while the folder is still writable. Mode 0555 then forbids new entries
        // and renames in the folder, though the file's own mode is unchanged; 0755 is restored
        // before the assertion on the content.
        ASSERT_TRUE(files::writeTextAtomic(tmp / "ro/b.json", "kept"));
        ::chmod((tmp / "ro").c_str(), 0555);
        EXPECT_FALSE(files::writeTextAtomic(tmp / "ro/b.json", "new"));
        ::chmod((tmp / "ro").c_str(), 0755);
        EXPECT_EQ(*files::readText(tmp / "ro/b.json"), "kept");
    }
}

TEST(FilesTest, MoveAsideKeepsEveryDamagedCopy) {
    krtest::TempDir tmp;
    const std::string p = tmp / "settings.db";
    EXPECT_EQ(files::moveAside(p), "");
    ASSERT_TRUE(files::writeTextAtomic(p, "one"));
    const std::string a = files::moveAside(p);
    ASSERT_TRUE(files::writeTextAtomic(p, "two"));
    // Both moves can fall in the same moment, yet they need different names, or the second would
    // replace the first copy.
    const std::string b = files::moveAside(p);
    ASSERT_NE(a, "");
    ASSERT_NE(b, "");
    EXPECT_NE(a, b);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(a.rfind(p + ".corrupt-", 0), 0u);
    EXPECT_FALSE(files::exists(p));
    EXPECT_EQ(*files::readText(a), "one");
    EXPECT_EQ(*files::readText(b), "two");
}

TEST(FilesTest, MakeDirsBuildsNestedFolders) {
    krtest::TempDir tmp;
    EXPECT_TRUE(files::makeDirs(tmp / "a/b/c"));
    // Folders that already exist count as success.
    EXPECT_TRUE(files::makeDirs(tmp / "a/b/c"));
    ASSERT_TRUE(files::writeTextAtomic(tmp / "f", "x"));
    EXPECT_FALSE(files::makeDirs(tmp / "f"));
    EXPECT_FALSE(files::makeDirs(tmp / "f/g"));
}

TEST(FilesTest, StaleTemporariesOfOurPatternAloneAreRemoved) {
    krtest::TempDir tmp;
    // Same shape as a temporary name, but with the pid of this running process, which is what must
    // protect it.
    const std::string self = ".tmp-" + std::to_string(::getpid()) + "-0";
    // Removal needs a name, ".tmp-", digits, "-" and digits. The kept entries each miss a part: no
    // numbers, no second number, a letter among the digits, or nothing before ".tmp-". The array
    // may share the name of the namespace, because lookup before :: skips variables.
    const struct { std::string name; bool removed; } files[] = {
        {"CookingAchievements.json.tmp-4242-0", true},   // a write a crash interrupted
        {"analytics.jsonl.tmp-17-12", true},
        {"CookingAchievements.json" + self, false},       // this process's own write in flight
        {"CookingAchievements.json", false},
        {"notes.tmp-", false},
        {"photo.tmp-12", false},
        {"photo.tmp-12-", false},
        {"photo.tmp-1x-2", false},
        {".tmp-1-2", false},
        {"settings.db", false},
    };
    for (const auto& f : files) ASSERT_TRUE(files::writeTextAtomic(tmp / f.name, "x")) << f.name;
    fs::create_directory(tmp / "folder.tmp-5-5");
    fs::create_directory(tmp / "sub");
    ASSERT_TRUE(files::writeTextAtomic(tmp / "sub/inner.tmp-9-9", "x"));

    // The 2 are the entries marked removed; the matching folder and the matching file in "sub"
    // must not be counted.
    EXPECT_EQ(files::removeStaleTemporaries(tmp.path()), 2);
    for (const auto& f : files) EXPECT_EQ(files::exists(tmp / f.name), !f.removed) << f.name;
    EXPECT_TRUE(files::exists(tmp / "folder.tmp-5-5")) << "only files";
    EXPECT_TRUE(files::exists(tmp / "sub/inner.tmp-9-9")) << "only the folder itself";
    EXPECT_EQ(files::removeStaleTemporaries(tmp / "missing"), 0);
}

TEST(FilesTest, OneFolderLockPerPlayerFolder) {
    krtest::TempDir tmp;
    {
        files::FolderLock first(tmp.path());
        ASSERT_TRUE(first.held());
        // The second lock is tried in the same process, so a lock that only keeps other processes
        // out would fail here.
        files::FolderLock second(tmp.path());
        EXPECT_FALSE(second.held());
        EXPECT_TRUE(second.heldElsewhere());
    }
    // Released with its holder, also when the holder is killed.
    int ready[2];
    // The pipe carries the child's "y" or "n". The parent's read blocks until it comes, so the
    // check below cannot run before the child has tried the lock.
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        files::FolderLock mine(tmp.path());
        const char c = mine.held() ? 'y' : 'n';
        (void)!::write(ready[1], &c, 1);
        ::pause();
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    // This lock is a temporary that ends with the statement, so it cannot get in the way of the
    // later one.
    EXPECT_TRUE(files::FolderLock(tmp.path()).heldElsewhere());
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // SIGKILL runs no destructor in the child, so the release has to come from the system as the
    // process ends. waitpid has returned by now, so the child is gone.
    files::FolderLock after(tmp.path());
    EXPECT_TRUE(after.held());

    // A folder that is a file cannot be locked, and that is not "held elsewhere".
    ASSERT_TRUE(files::writeTextAtomic(tmp / "plain", "x"));
    LogCapture logs;
    files::FolderLock none(tmp / "plain");
    // Both answers false is a third outcome: the lock could not be tried properly, and no other
    // holder is to blame.
    EXPECT_FALSE(none.held());
    EXPECT_FALSE(none.heldElsewhere());
}

TEST(FilesTest, AFileInTheWayOfAFolderSaysSo) {
    krtest::TempDir tmp;
    ASSERT_TRUE(files::writeTextAtomic(tmp / "plain", "x"));
    // errno keeps old values after calls that succeed, so it is cleared to make sure the code
    // comes from makeDirs.
    errno = 0;
    EXPECT_FALSE(files::makeDirs(tmp / "plain"));
    // A plain mkdir on an existing file reports EEXIST, which would not tell a file in the way
    // from a folder already there.
    EXPECT_EQ(errno, ENOTDIR);
    errno = 0;
    EXPECT_FALSE(files::makeDirs(tmp / "plain/below"));
    EXPECT_EQ(errno, ENOTDIR);
}

TEST(FilesTest, LaterWritesKeepTheirOrderAndAreSeenAtOnce) {
    krtest::TempDir tmp;
    const std::string a = tmp / "a.json", b = tmp / "b.json";
    // Many texts in a row: only the newest may remain, and a read never sees an older one.
    for (int i = 0; i < 200; ++i) {
        files::writeTextAtomicLater(a, "a" + std::to_string(i));
        if (i % 50 == 0) files::writeTextAtomicLater(b, "b" + std::to_string(i));
        // No flush comes first: the read must give the text just handed over, whether or not it
        // has reached the disk.
        if (i % 37 == 0) EXPECT_EQ(files::readText(a).value_or(""), "a" + std::to_string(i));
    }
    EXPECT_TRUE(files::isFile(b));
    // b gets a text at i = 0, 50, 100 and 150, so "b150" is its last.
    EXPECT_EQ(files::readText(b).value_or(""), "b150");
    EXPECT_EQ(files::readText(a).value_or(""), "a199");

    // A write made now comes after the ones handed over before it, never under them.
    files::writeTextAtomicLater(a, "queued");
    ASSERT_TRUE(files::writeTextAtomic(a, "direct"));
    // Were "queued" still waiting, this flush would put it over "direct" and the next check would
    // show it.
    files::flushWrites();
    EXPECT_EQ(files::readText(a).value_or(""), "direct");

    // Moving a file aside takes the newest text with it.
    files::writeTextAtomicLater(b, "newest");
    // If the waiting text were ignored, the old "b150" would be moved and the writer could then
    // create b again.
    const std::string aside = files::moveAside(b);
    EXPECT_EQ(files::readText(aside).value_or(""), "newest");
    EXPECT_FALSE(files::exists(b));
    EXPECT_EQ(entriesIn(tmp.path()), 2) << "no temporaries left";
}

TEST(FilesTest, AFailedLaterWriteIsLoggedAndKeepsTheOldFile) {
    krtest::TempDir tmp;
    LogCapture logs;
    files::writeTextAtomicLater(tmp / "missing/folder.json", "x", "game: cannot save folder.json");
    // The failure may happen after the call has returned, so the log is complete only after the
    // flush.
    files::flushWrites();
    EXPECT_TRUE(logs.contains("warning: files: cannot write " + tmp / "missing/folder.json"));
    EXPECT_TRUE(logs.contains("error: game: cannot save folder.json"));

    // A file that cannot be replaced stays as it was.
    fs::create_directories(tmp / "busy.json/inside");
    files::writeTextAtomicLater(tmp / "busy.json", "lost");
    files::flushWrites();
    EXPECT_TRUE(logs.contains("old file kept"));
    EXPECT_TRUE(fs::is_directory(tmp / "busy.json/inside"));
    files::writeTextAtomicLater("", "nameless", "game: nameless");
    // No flush stands before this check, so the error must be logged by the time the call returns.
    EXPECT_TRUE(logs.contains("error: game: nameless"));
}

TEST(FilesTest, LaterWritesSurviveAKillAsOneWholeText) {
    krtest::TempDir tmp;
    const std::string p = tmp / "record.json";
    ASSERT_TRUE(files::writeTextAtomic(p, std::string(300000, 'a')));
    // This test program started again writes large texts behind its back and is
    // killed at some moment; the file is then one whole text, the first or one of its.
    for (int round = 0; round < 6; ++round) {
        // The child starts this same program with the variable set, so kLaterWriterChild takes
        // over before main. The pause before the kill grows by 1.5 ms a round, from 0 to 7.5 ms,
        // to hit different moments of a write.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::setenv("KR_TEST_LATER_WRITES", p.c_str(), 1);
            ::execl("/proc/self/exe", "krtests", "--gtest_filter=-*", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // Until the child's writer has landed a text of its own.
        for (int i = 0; i < 2000 && files::readText(p).value_or("a").front() == 'a'; ++i) ::usleep(1000);
        ::usleep(static_cast<useconds_t>(round * 1500));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // An exit of its own, such as 127 after a failed exec, would mean the child was not
        // writing when the kill came.
        EXPECT_TRUE(WIFSIGNALED(status)) << "round " << round;
        const std::string text = files::readText(p).value_or("");
        ASSERT_EQ(text.size(), 300000u) << "round " << round;
        EXPECT_NE(text[0], 'a') << "round " << round;
        // A mix of two texts, such as a run of 'b' followed by 'c', has the right length but is
        // caught here.
        EXPECT_EQ(text.find_first_not_of(text[0]), std::string::npos) << "round " << round;
        // Puts the 'a' text back, since the next round waits for the first character to change
        // from 'a'.
        ASSERT_TRUE(files::writeTextAtomic(p, std::string(300000, 'a')));
    }
    // A kill in the middle of a write can leave a temporary file under the dead child's pid; after
    // the removal only record.json may remain.
    files::removeStaleTemporaries(tmp.path());
    EXPECT_EQ(entriesIn(tmp.path()), 1);
}

TEST(FilesTest, AForkedChildWritesInTheCallerAndLeavesTheParentsWriterAlone) {
    krtest::TempDir tmp;
    files::writeTextAtomicLater(tmp / "parent.json", "parent");
    files::flushWrites();   // a fork while another thread allocates may hang the child
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Only the thread that called fork exists in the child, so no writer thread from the
        // parent can do this write.
        files::writeTextAtomicLater(tmp / "child.json", "child");
        const bool seen = files::readText(tmp / "child.json").value_or("") == "child";
        // std::exit runs exit handlers and static destructors, which must not wait for a thread
        // the child does not have. It leaves local objects alone, so tmp is not destroyed here and
        // the folder stays for the parent.
        std::exit(seen ? 0 : 3);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(files::readText(tmp / "child.json").value_or(""), "child");
    // Shows that the parent's writer still takes and delivers texts after the fork and the child's
    // exit.
    files::writeTextAtomicLater(tmp / "parent.json", "parent again");
    EXPECT_EQ(files::readText(tmp / "parent.json").value_or(""), "parent again");
}

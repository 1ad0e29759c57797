// What the app answers on the command line before any window opens: a player
// folder in use by another copy, a folder that is a file; and a level that
// cannot be loaded (logged, then the game starts as usual).
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include <sys/file.h>
#include <fcntl.h>
#include <unistd.h>

#include "AppRunner.h"
#include "tests/platform/TempDir.h"

namespace {

class CommandLine : public ::testing::Test {
protected:
    // Runs the app without a window; its error output lands in errors().
    int run(std::vector<std::string> args, double timeout = 30) {
        args.insert(args.end(), {"--headless", "--mute"});
        return krtest::runApp(args, timeout, "", errFile());
    }
    std::string errFile() const { return dir_ / "stderr.txt"; }
    std::string errors() const { return krtest::slurp(errFile()); }
    std::string user() const { return dir_ / "user"; }
    // True while some process holds the folder's lock.
    bool lockedByAnother() const {
        const int fd = ::open((user() + "/instance.lock").c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0) return false;
        const bool busy = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
        ::close(fd);
        return busy;
    }
    krtest::TempDir dir_;
};

} // namespace

TEST_F(CommandLine, ASecondCopyOnOnePlayerFolderIsRefused) {
    const pid_t first = krtest::startApp({"--headless", "--mute", "--userdir", user(), "--after", "120"}, "",
                                         dir_ / "first.txt");
    ASSERT_GT(first, 0);
    bool locked = false;
    for (int i = 0; i < 1500 && !(locked = lockedByAnother()); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(locked) << krtest::slurp(dir_ / "first.txt");

    EXPECT_EQ(run({"--userdir", user(), "--after", "0.5"}), 1);
    EXPECT_NE(errors().find("already running"), std::string::npos) << errors();
    EXPECT_NE(errors().find(user()), std::string::npos) << errors();

    // The first copy's end (a crash here) frees the folder; the next start
    // clears what the crash left of a write in progress.
    ::kill(first, SIGKILL);
    ::waitpid(first, nullptr, 0);
    const std::string stale = user() + "/CookingAchievements.json.tmp-99999-3";
    { std::ofstream(stale) << "{\"statis"; }
    EXPECT_EQ(run({"--userdir", user(), "--after", "0.5"}), 0) << errors();
    EXPECT_EQ(errors().find("already running"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(stale));
}

TEST_F(CommandLine, AUserFolderThatIsAFileIsNamedAsSuch) {
    { std::ofstream(user()) << "x"; }
    ASSERT_TRUE(std::filesystem::is_regular_file(user()));
    EXPECT_NE(run({"--userdir", user(), "--after", "0.5"}), 0);
    EXPECT_NE(errors().find("is a file, not a folder"), std::string::npos) << errors();
    EXPECT_EQ(errors().find("damaged"), std::string::npos) << errors();
    EXPECT_EQ(errors().find("Success"), std::string::npos) << "no stale error text: " << errors();
}

TEST_F(CommandLine, ALevelOrJobThatCannotBeLoadedIsLoggedAndTheGameStartsAsUsual) {
    for (const auto& args : std::vector<std::vector<std::string>>{{"--level", "100000"}, {"--level", "1", "--job", "99"}}) {
        std::vector<std::string> line = args;
        line.insert(line.end(), {"--userdir", user(), "--after", "1"});
        EXPECT_EQ(run(line), 0) << errors();
        EXPECT_NE(errors().find("cannot be loaded; starting as usual"), std::string::npos) << errors();
    }
    EXPECT_EQ(run({"--level", "1", "--job", "2", "--userdir", user(), "--after", "0.5"}), 0) << errors();
    EXPECT_EQ(errors().find("cannot be loaded"), std::string::npos) << errors();
}

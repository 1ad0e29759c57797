#pragma once
// A scratch player data folder for the bot's long runs: in memory-backed
// /dev/shm when the machine has it, since the game syncs every save to disk.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace krtest {

class ScratchDir {
public:
    ScratchDir() {
        std::error_code ec;
        std::filesystem::path root = "/dev/shm";
        if (!std::filesystem::is_directory(root, ec) || ::access(root.c_str(), W_OK) != 0) {
            const char* base = std::getenv("KR_TEST_TMP");
            root = base && *base ? base : "/tmp";
        }
        std::filesystem::create_directories(root, ec);
        std::string templ = (root / "kr-bot-XXXXXX").string();
        path_ = ::mkdtemp(templ.data()) ? templ : std::string();
    }
    ~ScratchDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace krtest

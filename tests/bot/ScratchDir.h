#pragma once
// Where the bot's long runs keep their player data: memory-backed /dev/shm
// when the machine has it, since the game syncs every save to disk.
#include <filesystem>
#include <string>

#include <unistd.h>

#include "tests/platform/TempDir.h"

namespace krtest {

inline std::string memoryBackedRoot() {
    std::error_code ec;
    return std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "";
}

struct ScratchDir : TempDir {
    ScratchDir() : TempDir(memoryBackedRoot()) {}
};

} // namespace krtest

/*
 * Finds text resources by name, first among the mounted files and then on disk. loadText() checks
 * the name, asks mounted() and only then reads below dir(), which is worked out anew on each call,
 * so setDir() affects the next load.
 */
#include "platform/Resources.h"

#include <cstdlib>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Files.h"
#include "platform/Log.h"

namespace eng::resources {
namespace {

std::string g_dir;  // --datadir
std::map<std::string, std::string>& mounts() {
    static std::map<std::string, std::string> m;
    return m;
}

bool isDir(const std::string& p) {
    struct stat st {};
    return !p.empty() && ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string exeDir() {
    char buf[4096] = {};
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    // readlink writes no terminator, so the text is built from the count n.
    if (n <= 0) return {};
    std::string p(buf, static_cast<size_t>(n));
    const auto slash = p.find_last_of('/');
    return slash == std::string::npos ? std::string() : p.substr(0, slash);
}

} // namespace

void setDir(const std::string& dir) { g_dir = dir; }

std::string dir() {
    if (!g_dir.empty()) return g_dir;
    // An empty variable counts as unset. Neither this folder nor the one from setDir() is checked
    // for existence.
    if (const char* env = std::getenv("KR_RESOURCES_DIR"); env && *env) return env;
    const std::string exe = exeDir();
    if (!exe.empty()) {
        for (const char* rel : {"/resources", "/../resources", "/../share/KitchenRush/resources"}) {
            if (isDir(exe + rel)) return exe + rel;
        }
    }
    return KR_SOURCE_RESOURCES;
}

std::optional<std::string> loadText(const std::string& name) {
    if (!files::isSafeName(name)) {
        log::warn("resources: refused unsafe name \"", name, "\"");
        return std::nullopt;
    }
    if (const std::string* m = mounted(name)) return *m;
    const std::string root = dir();
    const std::string base = root + "/" + name;
    // The first hit wins: "GameData" tries GameData.json, GameData.txt, then GameData.
    for (const char* ext : {".json", ".txt", ""}) {
        if (auto text = files::readText(base + ext)) return text;
    }
    log::warn("resources: missing \"", name, "\" in ", root);
    return std::nullopt;
}

void mount(const std::string& name, const std::string& bytes) { mounts()[name] = bytes; }
void unmount(const std::string& name) { mounts().erase(name); }
// The pointer leads into the map and holds until this name is unmounted; mounting the name again
// changes the text behind it.
const std::string* mounted(const std::string& name) {
    auto it = mounts().find(name);
    return it == mounts().end() ? nullptr : &it->second;
}

} // namespace eng::resources

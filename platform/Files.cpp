#include "platform/Files.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Log.h"

namespace eng::files {
namespace {

std::string g_dataDir;  // set by --userdir

std::string envOrEmpty(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string parentOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool writeAll(int fd, const std::string& text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

bool fsyncDir(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

void setDataDir(const std::string& dir) { g_dataDir = dir; }

std::string dataDir() {
    std::string dir = envOrEmpty("KR_DATA_DIR");
    if (dir.empty()) dir = g_dataDir;
    if (dir.empty()) {
        std::string base = envOrEmpty("XDG_DATA_HOME");
        if (base.empty()) {
            const std::string home = envOrEmpty("HOME");
            base = home.empty() ? std::string(".") : home + "/.local/share";
        }
        dir = base + "/KitchenRush/KitchenRush";
    }
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    if (!makeDirs(dir)) log::warn("files: cannot create data folder ", dir, ": ", std::strerror(errno));
    return dir;
}

bool isSafeName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name) {
        if (c == '/' || c == '\\' || c == '\0') return false;
    }
    // Drive-letter forms ("C:...") would be absolute on other systems.
    if (name.size() >= 2 && name[1] == ':') return false;
    return true;
}

std::string dataPath(const std::string& name) {
    if (!isSafeName(name)) {
        log::warn("files: refused unsafe name \"", name, "\"");
        return {};
    }
    return dataDir() + "/" + name;
}

std::optional<std::string> readText(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string out;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return out;
}

bool writeTextAtomic(const std::string& path, const std::string& text) {
    if (path.empty()) return false;
    static std::atomic<unsigned> counter{0};
    const std::string tmp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);

    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        log::warn("files: cannot write ", path, ": ", std::strerror(errno));
        return false;
    }
    bool ok = writeAll(fd, text);
    int err = ok ? 0 : errno;
    if (ok && ::fsync(fd) != 0) { ok = false; err = errno; }
    if (::close(fd) != 0 && ok) { ok = false; err = errno; }
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) { ok = false; err = errno; }
    if (!ok) {
        ::unlink(tmp.c_str());
        log::warn("files: write of ", path, " failed, old file kept: ", std::strerror(err));
        return false;
    }
    // The new file is in place; a folder that cannot be synced only weakens durability.
    if (!fsyncDir(parentOf(path))) log::warn("files: cannot sync folder of ", path);
    return true;
}

bool exists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

bool isFile(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool makeDirs(const std::string& path) {
    if (path.empty()) return false;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return true;
        errno = ENOTDIR;   // callers report errno; never a stale one
        return false;
    }
    const std::string parent = parentOf(path);
    if (parent != path && parent != "." && parent != "/" && !makeDirs(parent)) return false;
    if (::mkdir(path.c_str(), 0777) == 0) return true;
    return errno == EEXIST && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

namespace {

// "<something>.tmp-<digits>-<digits>", the names writeTextAtomic makes; the pid in *pid.
bool isOurTemporary(const std::string& name, long* pid) {
    const auto at = name.rfind(".tmp-");
    if (at == std::string::npos || at == 0) return false;
    const std::string tail = name.substr(at + 5);
    const auto dash = tail.find('-');
    if (dash == std::string::npos || dash == 0 || dash + 1 == tail.size()) return false;
    for (size_t i = 0; i < tail.size(); ++i)
        if (i != dash && (tail[i] < '0' || tail[i] > '9')) return false;
    *pid = std::strtol(tail.substr(0, dash).c_str(), nullptr, 10);
    return true;
}

} // namespace

int removeStaleTemporaries(const std::string& dir) {
    DIR* d = ::opendir(dir.c_str());
    if (!d) return 0;
    int removed = 0;
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        long pid = 0;
        if (!isOurTemporary(name, &pid) || pid == static_cast<long>(::getpid())) continue;
        const std::string path = dir + "/" + name;
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (::unlink(path.c_str()) == 0) {
            ++removed;
            log::info("files: removed ", path, ", left by an interrupted write");
        } else {
            log::warn("files: cannot remove ", path, ": ", std::strerror(errno));
        }
    }
    ::closedir(d);
    return removed;
}

FolderLock::FolderLock(const std::string& dir) : path_(dir + "/instance.lock") {
    const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        log::warn("files: cannot open ", path_, ": ", std::strerror(errno));
        return;
    }
    int rc = 0;
    while ((rc = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {}
    if (rc != 0) {
        elsewhere_ = errno == EWOULDBLOCK;
        if (!elsewhere_) log::warn("files: cannot lock ", path_, ": ", std::strerror(errno));
        ::close(fd);
        return;
    }
    fd_ = fd;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);   // closing drops the lock
}

std::string moveAside(const std::string& path) {
    if (!exists(path)) return {};
    const std::time_t now = std::time(nullptr);
    std::tm tm {};
    localtime_r(&now, &tm);
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    std::string target = path + ".corrupt-" + stamp;
    // Never overwrite an earlier damaged copy.
    for (int i = 1; exists(target); ++i) target = path + ".corrupt-" + stamp + "-" + std::to_string(i);
    if (::rename(path.c_str(), target.c_str()) != 0) {
        log::error("files: cannot move aside ", path, ": ", std::strerror(errno));
        return {};
    }
    fsyncDir(parentOf(path));
    log::warn("files: moved damaged ", path, " aside to ", target);
    return target;
}

} // namespace eng::files

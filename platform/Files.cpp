/*
 * Resolves the player's data folder, reads and writes whole text files in it, and keeps a lock
 * file. Both write paths end in writeAtomicQuietly, which builds a temporary file and renames it
 * over the old one. Later writes go through Writer: put() queues a text, the worker thread writes
 * it, and failures wait in a list until a caller's thread logs them. Functions that read, check,
 * replace or move a path call settle() first, so they act after that path's queued write. Writer's
 * mutex guards the queue, the busy flag and the failure list.
 */
#include "platform/Files.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>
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

// An unset variable and one set to nothing look the same to callers, so both fall through to the
// next choice in dataDir().
std::string envOrEmpty(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// "/a/b" gives "/a", "/a" gives "/", and a bare "save.json" gives ".", so the result can always be
// opened as a folder name.
std::string parentOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// write() may take fewer bytes than asked, so the loop advances by what was taken. On false, errno
// still holds the cause for the caller; empty text succeeds without a write.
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

// Syncing the file does not cover its directory entry; the rename becomes durable only once the
// folder itself is synced.
bool fsyncDir(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// The temporary name, the write, both fsyncs and the rename, logging nothing
// (the writer thread may not log): ok once the new file is in place, and what went wrong.
struct WriteResult {
    bool ok = false;
    std::string warning;
};

WriteResult writeAtomicQuietly(const std::string& path, const std::string& text) {
    if (path.empty()) return {false, "files: cannot write a file without a name"};
    static std::atomic<unsigned> counter{0};
    // The temporary sits beside its target because rename() cannot cross file systems. The pid
    // separates processes and the counter separates threads and repeated writes; isOurTemporary
    // parses this exact shape, so change both together.
    const std::string tmp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);

    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return {false, "files: cannot write " + path + ": " + std::strerror(errno)};
    bool ok = writeAll(fd, text);
    // The first error is kept here, since the close and unlink below can overwrite errno before
    // the message is built.
    int err = ok ? 0 : errno;
    // The data must be on disk before the rename; otherwise a power loss could leave the new name
    // pointing at incomplete contents.
    if (ok && ::fsync(fd) != 0) { ok = false; err = errno; }
    if (::close(fd) != 0 && ok) { ok = false; err = errno; }
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) { ok = false; err = errno; }
    if (!ok) {
        ::unlink(tmp.c_str());
        return {false, "files: write of " + path + " failed, old file kept: " + std::strerror(err)};
    }
    // The new file is in place; a folder that cannot be synced only weakens durability.
    if (!fsyncDir(parentOf(path))) return {true, "files: cannot sync folder of " + path};
    return {true, {}};
}

// One worker thread, started by the first write handed to it. It is never
// destroyed: a thread cannot be joined safely from static destructors. A
// forked child has the parent's queue in memory but not its thread, and may
// not start threads safely: it writes in the caller.
class Writer {
public:
    // This process's writer; null before its first write and in a forked child.
    static Writer* ours() {
        Writer* w = instance_.load(std::memory_order_acquire);
        return w && w->owner_ == ::getpid() ? w : nullptr;
    }
    // Fork copies instance_ but not the thread, so a stored owner pid that differs from the
    // current one marks a child.
    static bool inForkedChild() {
        Writer* w = instance_.load(std::memory_order_acquire);
        return w && w->owner_ != ::getpid();
    }
    static Writer& start() {
        static std::mutex starting;
        std::lock_guard lock(starting);
        // Two threads may both have found no writer; whoever takes the mutex second reuses the
        // first one's.
        if (Writer* w = ours()) return *w;
        auto* w = new Writer;
        // The thread starts after the constructor has finished, so run() finds the mutex, the
        // queue and the other members ready.
        w->thread_ = std::thread([w] { w->run(); });
        instance_.store(w, std::memory_order_release);
        // The static initializer registers the exit hook once, however often start() is called.
        static const bool hooked = std::atexit([] { flushWrites(); }) == 0;
        (void)hooked;
        return *w;
    }

    void put(const std::string& path, std::string text, std::string failureLine) {
        std::lock_guard lock(mutex_);
        // A path still waiting keeps its place and only its text changes: A1, B, A2 writes A2,
        // then B. A path already being written has left waiting_, so it counts as fresh and is
        // queued again behind the others.
        auto [it, fresh] = waiting_.try_emplace(path);
        it->second = Job{std::move(text), std::move(failureLine)};
        if (fresh) order_.push_back(path);
        wake_.notify_all();
    }

    // Until `path` (every path when empty) has no write waiting or under way.
    void wait(const std::string* path) {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] {
            // An empty queue is not enough: the worker takes a job out before writing it, so busy_
            // covers the write in progress.
            if (!path) return order_.empty() && !busy_;
            return !waiting_.count(*path) && !(busy_ && writing_ == *path);
        });
    }

    struct Failure {
        bool error = false;
        std::string line;
    };
    // The list is swapped out under the lock, so the caller logs without holding up the worker.
    std::vector<Failure> takeFailures() {
        std::lock_guard lock(mutex_);
        return std::exchange(failures_, {});
    }

private:
    struct Job {
        std::string text;
        std::string failureLine;
    };

    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return !order_.empty(); });
            // Path and job leave the queue together, keeping one waiting_ entry for each path in
            // order_.
            writing_ = std::move(order_.front());
            order_.pop_front();
            Job job = std::move(waiting_.at(writing_));
            waiting_.erase(writing_);
            busy_ = true;
            lock.unlock();
            // The lock is released for the slow disk work, so put() does not wait for an fsync.
            // Reading writing_ here is fine because only this thread changes it.
            const WriteResult result = writeAtomicQuietly(writing_, job.text);
            lock.lock();
            busy_ = false;
            if (!result.warning.empty()) failures_.push_back({false, result.warning});
            if (!result.ok && !job.failureLine.empty()) failures_.push_back({true, job.failureLine});
            done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::thread thread_;
    const pid_t owner_ = ::getpid();
    std::deque<std::string> order_;                    // paths, first handed over first
    std::unordered_map<std::string, Job> waiting_;     // the newest text of each path in order_
    std::string writing_;   // the path under way while busy_
    bool busy_ = false;
    std::vector<Failure> failures_;
    static inline std::atomic<Writer*> instance_{nullptr};
};

void reportWriteFailures(Writer& w) {
    for (const auto& f : w.takeFailures()) {
        if (f.error) log::error(f.line);
        else log::warn(f.line);
    }
}

// Whatever this file does to a path starts after that path's pending write.
void settle(const std::string& path) {
    // Without a writer in this process there is nothing to wait for; a forked child must not wait
    // for a thread it does not have. Paths are compared as plain strings.
    if (Writer* w = Writer::ours()) w->wait(&path);
}

} // namespace

void writeTextAtomicLater(const std::string& path, std::string text, std::string failureLine) {
    if (Writer::inForkedChild()) {
        if (!writeTextAtomic(path, text) && !failureLine.empty()) log::error(failureLine);
        return;
    }
    // Failures of earlier writes are logged here, on the caller's thread, because the worker may
    // not log.
    if (Writer* w = Writer::ours()) reportWriteFailures(*w);
    if (path.empty()) {
        log::warn("files: cannot write a file without a name");
        if (!failureLine.empty()) log::error(failureLine);
        return;
    }
    Writer::start().put(path, std::move(text), std::move(failureLine));
}

void flushWrites() {
    Writer* w = Writer::ours();
    if (!w) return;
    w->wait(nullptr);
    reportWriteFailures(*w);
}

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
    // The path is returned even if creation failed; the caller then meets the error when it opens
    // a file there.
    if (!makeDirs(dir)) log::warn("files: cannot create data folder ", dir, ": ", std::strerror(errno));
    return dir;
}

// Only whole names "." and ".." are refused: "a..b" passes, while "a/b" and "C:x" do not.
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
    settle(path);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    // Checking the open descriptor rather than the path ensures that the file tested is the file
    // read.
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
            // A read error discards what was gathered, so a partial text is never returned; an
            // empty file gives an empty string, not nullopt.
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return out;
}

bool writeTextAtomic(const std::string& path, const std::string& text) {
    // Waiting first keeps an older queued text from landing on top of this newer one.
    settle(path);
    const WriteResult result = writeAtomicQuietly(path, text);
    if (!result.warning.empty()) log::warn(result.warning);
    return result.ok;
}

bool exists(const std::string& path) {
    settle(path);
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

bool isFile(const std::string& path) {
    settle(path);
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
    // Missing parents are made first: with only "/a" present, "/a/b/c" makes "/a/b", then itself.
    const std::string parent = parentOf(path);
    if (parent != path && parent != "." && parent != "/" && !makeDirs(parent)) return false;
    if (::mkdir(path.c_str(), 0777) == 0) return true;
    // Someone else may have created the folder since the check above; that counts as success if it
    // really is a folder.
    return errno == EEXIST && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

namespace {

// "<something>.tmp-<digits>-<digits>", the names writeTextAtomic makes; the pid in *pid.
bool isOurTemporary(const std::string& name, long* pid) {
    // "save.json.tmp-812-3" leaves the tail "812-3" and yields pid 812. The last marker counts,
    // and a second dash in the tail is rejected as a non-digit.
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
        // This process's own temporaries may belong to a write the worker is still doing.
        if (!isOurTemporary(name, &pid) || pid == static_cast<long>(::getpid())) continue;
        const std::string path = dir + "/" + name;
        struct stat st {};
        // lstat() does not follow links, so a symbolic link with a matching name is left alone.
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
    // LOCK_NB makes a second copy fail at once instead of hanging until the first one quits.
    while ((rc = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {}
    if (rc != 0) {
        // errno is read before logging or closing can change it.
        elsewhere_ = errno == EWOULDBLOCK;
        if (!elsewhere_) log::warn("files: cannot lock ", path_, ": ", std::strerror(errno));
        ::close(fd);
        return;
    }
    // The descriptor stays open for the object's lifetime, since the lock lasts only as long as it
    // does. The lock file itself remains on disk.
    fd_ = fd;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);   // closing drops the lock
}

std::string moveAside(const std::string& path) {
    settle(path);
    if (!exists(path)) return {};
    const std::time_t now = std::time(nullptr);
    std::tm tm {};
    localtime_r(&now, &tm);
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    // The stamp has one-second resolution, so a second move within the same second takes "-1",
    // then "-2".
    std::string target = path + ".corrupt-" + stamp;
    // Never overwrite an earlier damaged copy.
    for (int i = 1; exists(target); ++i) target = path + ".corrupt-" + stamp + "-" + std::to_string(i);
    if (::rename(path.c_str(), target.c_str()) != 0) {
        log::error("files: cannot move aside ", path, ": ", std::strerror(errno));
        return {};
    }
    // The result is ignored because the move has already taken place.
    fsyncDir(parentOf(path));
    log::warn("files: moved damaged ", path, " aside to ", target);
    return target;
}

} // namespace eng::files

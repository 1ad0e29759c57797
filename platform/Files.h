#pragma once
// The persistent data folder and whole-file text I/O. Writes are atomic.
#include <optional>
#include <string>

namespace eng::files {

// $KR_DATA_DIR, else the folder set by setDataDir (the --userdir flag), else
// $XDG_DATA_HOME/<org>/<game>/, else ~/.local/share/<org>/<game>/. Created on demand.
std::string dataDir();
void setDataDir(const std::string& dir);

// A name from data is confined to its folder: "..", separators or absolute paths are refused.
bool isSafeName(const std::string& name);
// dataDir()/name when the name is safe, else empty.
std::string dataPath(const std::string& name);

std::optional<std::string> readText(const std::string& path);
// Temporary file, flush, fsync, rename, fsync of the folder. A failed write
// leaves the old file whole and returns false.
bool writeTextAtomic(const std::string& path, const std::string& text);
// The same write done behind the caller by one worker thread, so a save costs
// a frame nothing of its fsyncs. A newer text for a path replaces one still
// waiting; a path's texts reach the disk in the order given. Reading, checking,
// moving or writing that path through this file first waits for its pending
// write, so the process always sees the latest text. A failed write keeps the
// old file whole; its warning and `failureLine` (when not empty, as an error)
// are logged by the next later write or flush.
void writeTextAtomicLater(const std::string& path, std::string text, std::string failureLine = {});
// Every write handed over so far is done; their failures are logged. Runs at
// exit, when the app goes to the background or quits, and when the world is reset.
void flushWrites();
bool exists(const std::string& path);
bool isFile(const std::string& path);   // exists and is a regular file
bool makeDirs(const std::string& path);
// Removes files a crash left behind in the middle of writeTextAtomic: only
// "<name>.tmp-<pid>-<n>" directly in `dir`, never one of this process. Returns
// how many went.
int removeStaleTemporaries(const std::string& dir);

// An advisory lock on `dir`/"instance.lock", held while the object lives (the
// system drops it when the process ends, a crash included). One copy of the
// game per player folder.
class FolderLock {
public:
    explicit FolderLock(const std::string& dir);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool held() const { return fd_ >= 0; }
    // Another process holds it (false when locking failed for any other reason).
    bool heldElsewhere() const { return elsewhere_; }
    const std::string& path() const { return path_; }
private:
    std::string path_;
    int fd_ = -1;
    bool elsewhere_ = false;
};

// Moves a damaged file aside (path + ".corrupt-<stamp>") and returns the new name.
std::string moveAside(const std::string& path);

} // namespace eng::files

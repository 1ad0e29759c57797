/*
 * Puts a thin layer between SQLite and its default file system that forwards calls and returns an
 * error code where the chosen fault applies. The constructor copies the default sqlite3_vfs,
 * replaces some entry points and registers the copy as the default; the destructor puts the real
 * one back. Each open file is a small wrapper followed in the same memory by the real file, and
 * the method table unwraps it before passing a call on. The fault and the real layer are static,
 * shared by all instances, so only one should live at a time.
 */
#pragma once
// SQLite's default file layer with one fault injected, installed as the default
// while the object lives: a full disk, a file that cannot be opened, a read
// error or no memory. Close every connection made through it before it goes.
#include <sqlite3.h>

namespace krtest {

class FaultyVfs {
public:
    enum Fault { FullDisk, CannotOpen, ReadError, NoMemory };

    explicit FaultyVfs(Fault f) {
        fault() = f;
        real() = sqlite3_vfs_find(nullptr);
        // Copying first keeps every field that is not replaced below, such as the longest path
        // length.
        vfs_ = *real();
        vfs_.iVersion = 2;
        vfs_.zName = "krtest-faulty";
        // SQLite allocates this many bytes for each file it opens, so there must be room for the
        // wrapper and the real file behind it.
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real()->szOsFile;
        vfs_.pNext = nullptr;
        vfs_.xOpen = &open;
        vfs_.xDelete = [](sqlite3_vfs*, const char* n, int d) { return real()->xDelete(real(), n, d); };
        vfs_.xAccess = [](sqlite3_vfs*, const char* n, int f, int* out) { return real()->xAccess(real(), n, f, out); };
        vfs_.xFullPathname = [](sqlite3_vfs*, const char* n, int len, char* out) {
            return real()->xFullPathname(real(), n, len, out);
        };
        vfs_.xCurrentTimeInt64 = [](sqlite3_vfs*, sqlite3_int64* t) { return real()->xCurrentTimeInt64(real(), t); };
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FaultyVfs() {
        sqlite3_vfs_unregister(&vfs_);
        // Registering a known layer again with 1 only makes it the default once more.
        sqlite3_vfs_register(real(), 1);
    }
    // SQLite holds the address of vfs_, so the object must stay where it was built.
    FaultyVfs(const FaultyVfs&) = delete;
    FaultyVfs& operator=(const FaultyVfs&) = delete;

private:
    struct File {
        // Has to be the first member, because SQLite hands back a pointer to it that is cast to
        // File.
        sqlite3_file base;
        sqlite3_file* inner;
    };

    // SQLite calls plain function pointers that capture nothing, so the fault is kept in a static.
    static Fault& fault() { static Fault f = FullDisk; return f; }
    static sqlite3_vfs*& real() { static sqlite3_vfs* v = nullptr; return v; }
    static sqlite3_file* in(sqlite3_file* f) { return reinterpret_cast<File*>(f)->inner; }

    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* f = reinterpret_cast<File*>(file);
        // SQLite calls xClose on a file only if its methods are set. Clearing them first means
        // that a refused open is never closed.
        f->base.pMethods = nullptr;
        // Limited to the main database; other files, such as journals, still open.
        if (fault() == CannotOpen && (flags & SQLITE_OPEN_MAIN_DB)) return SQLITE_CANTOPEN;
        if (fault() == NoMemory) return SQLITE_NOMEM;
        f->inner = reinterpret_cast<sqlite3_file*>(f + 1);
        const int rc = real()->xOpen(real(), name, f->inner, flags, outFlags);
        // Depends on the inner methods and not on rc, because a failed open that did set them
        // still has to be closed.
        if (f->inner->pMethods) f->base.pMethods = &methods();
        return rc;
    }

    static const sqlite3_io_methods& methods() {
        // Filled by position, so the entries must keep the order of the struct. Version 3 is what
        // makes SQLite look at the last two, xFetch and xUnfetch.
        static const sqlite3_io_methods m = {
            3,
            [](sqlite3_file* f) { return in(f)->pMethods->xClose(in(f)); },
            [](sqlite3_file* f, void* b, int n, sqlite3_int64 at) {
                if (fault() == ReadError) return SQLITE_IOERR_READ;
                return in(f)->pMethods->xRead(in(f), b, n, at);
            },
            [](sqlite3_file* f, const void* b, int n, sqlite3_int64 at) {
                // Only writes of data are refused here; truncating, syncing and reading still
                // reach the real file.
                if (fault() == FullDisk) return SQLITE_FULL;
                return in(f)->pMethods->xWrite(in(f), b, n, at);
            },
            [](sqlite3_file* f, sqlite3_int64 size) { return in(f)->pMethods->xTruncate(in(f), size); },
            [](sqlite3_file* f, int flags) { return in(f)->pMethods->xSync(in(f), flags); },
            [](sqlite3_file* f, sqlite3_int64* size) { return in(f)->pMethods->xFileSize(in(f), size); },
            [](sqlite3_file* f, int l) { return in(f)->pMethods->xLock(in(f), l); },
            [](sqlite3_file* f, int l) { return in(f)->pMethods->xUnlock(in(f), l); },
            [](sqlite3_file* f, int* out) { return in(f)->pMethods->xCheckReservedLock(in(f), out); },
            [](sqlite3_file* f, int op, void* arg) { return in(f)->pMethods->xFileControl(in(f), op, arg); },
            [](sqlite3_file* f) { return in(f)->pMethods->xSectorSize(in(f)); },
            [](sqlite3_file* f) { return in(f)->pMethods->xDeviceCharacteristics(in(f)); },
            [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
                // The shared-memory index is sized by writing to it: a full disk fails here first.
                if (fault() == FullDisk) return SQLITE_IOERR_SHMSIZE;
                return in(f)->pMethods->xShmMap(in(f), page, size, extend, out);
            },
            [](sqlite3_file* f, int at, int n, int flags) { return in(f)->pMethods->xShmLock(in(f), at, n, flags); },
            [](sqlite3_file* f) { in(f)->pMethods->xShmBarrier(in(f)); },
            [](sqlite3_file* f, int del) { return in(f)->pMethods->xShmUnmap(in(f), del); },
            [](sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
                *out = nullptr;   // no memory mapping: every read goes through xRead
                (void)f; (void)at; (void)n;
                return SQLITE_OK;
            },
            [](sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; },
        };
        return m;
    }

    sqlite3_vfs vfs_{};
};

} // namespace krtest

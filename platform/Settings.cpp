/*
 * Keeps integers and texts in a map that serves the reads, and mirrors changes to a SQLite table.
 * Setters change the map at once and list the touched nodes; commit() writes the listed nodes
 * inside one transaction and settles them once COMMIT succeeds. It all shares the single state g,
 * so calls must not overlap. Opening has three ends: the file loads, a damaged file is moved aside
 * and its readable rows go into a new one, or the run goes on without a database, where a commit
 * merely clears the dirty marks.
 */
#include "platform/Settings.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <unordered_map>
#include <vector>

#include <sqlite3.h>
#include <sys/stat.h>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace eng {
namespace {

// The numbers of Int and String are stored in the type column, so changing them would misread
// existing files. Deleted exists in memory only: writeDirty turns it into a DELETE, and decodeRow
// rejects a stored 2 as unknown.
enum class Kind : int { Int = 0, String = 1, Deleted = 2 };

struct Entry {
    Kind kind = Kind::Int;
    int ival = 0;
    std::string sval;
    // True exactly while the entry's node is in the dirty list, which keeps a node from being
    // listed twice.
    bool dirty = false;
};

using Map = std::unordered_map<std::string, Entry>;
using Node = Map::value_type;

// A deleted key stays in the map as a Deleted entry until its deletion is
// committed, so the dirty list can point at map nodes (stable across rehash).
struct Store {
    // Also true in a run without a file, even after open() has returned false.
    bool open = false;
    bool warnedClosed = false;
    bool failing = false;   // last commit failed; log once per streak
    std::string path;       // empty: memory only
    // Null when no file backs the store; commit() takes that as having nothing to write.
    sqlite3* db = nullptr;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* end = nullptr;
    sqlite3_stmt* rollback = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    sqlite3_stmt* eraseAll = nullptr;
    Map map;
    std::vector<Node*> dirtyList;
    bool clearAll = false;  // deleteAll not yet committed
};

Store g;

void finalizeAll() {
    // Statements go before their connection, because sqlite3_close_v2 keeps a connection alive
    // while statements still hang on it. Finalizing null does nothing, so this also cleans up an
    // open that failed halfway.
    for (sqlite3_stmt** s : {&g.begin, &g.end, &g.rollback, &g.upsert, &g.erase, &g.eraseAll}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (g.db) sqlite3_close_v2(g.db);
    g.db = nullptr;
}

void resetState() {
    finalizeAll();
    g.map.clear();
    g.dirtyList.clear();
    g.clearAll = false;
    g.path.clear();
    g.open = false;
    g.failing = false;
}

void installCommitHook() {
    // The hook captures nothing and looks at the current state on each call, so it stays valid
    // across close and reopen. It is installed without a file too, so that the dirty list is still
    // emptied.
    world().setCommitHook([] { if (Settings::dirty()) Settings::commit(); });
}

// A Deleted entry counts as absent although it is still in the map. The returned pointer lives
// only as long as the entry, so the getters copy the value out before anything can change.
const Entry* find(const std::string& key) {
    if (!g.open && !g.warnedClosed) {
        g.warnedClosed = true;
        log::warn("settings: used before open");
    }
    auto it = g.map.find(key);
    if (it == g.map.end() || it->second.kind == Kind::Deleted) return nullptr;
    return &it->second;
}

// Takes the map node rather than the entry because the commit needs the key as well. Several
// changes to a key between commits give one list item, and only the last value is written.
void markDirty(Node& node) {
    if (!node.second.dirty) {
        node.second.dirty = true;
        g.dirtyList.push_back(&node);
    }
}

struct OpenError {
    std::string what;
    int code = SQLITE_OK;
};

bool exec(sqlite3* db, const char* sql, OpenError& err) {
    char* msg = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &msg);
    if (rc != SQLITE_OK) {
        err.code = rc;
        err.what = std::string(sql) + ": " + (msg ? msg : sqlite3_errstr(rc));
        sqlite3_free(msg);
        return false;
    }
    return true;
}

bool prepare(const char* sql, sqlite3_stmt** out, OpenError& err) {
    const int rc = sqlite3_prepare_v3(g.db, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr);
    if (rc != SQLITE_OK) {
        err.code = rc;
        err.what = std::string(sql) + ": " + sqlite3_errmsg(g.db);
        return false;
    }
    return true;
}

// A stored row as the map holds it; false (logged) for a row of no known type or
// an integer outside 32 bits. Columns: key, type, ival, sval from `first` on.
bool decodeRow(sqlite3_stmt* sel, int first, std::string& key, Entry& e) {
    const char* k = reinterpret_cast<const char*>(sqlite3_column_text(sel, first));
    // A TEXT PRIMARY KEY column may hold NULL in SQLite, and such a row has no name to be stored
    // under.
    if (!k) return false;
    // The byte count is asked for after the text, since fetching the text may convert the value
    // and change its length. With it, a key containing a zero byte survives whole.
    key.assign(k, static_cast<size_t>(sqlite3_column_bytes(sel, first)));
    const int type = sqlite3_column_int(sel, first + 1);
    if (type == static_cast<int>(Kind::Int)) {
        // Read as 64 bits so that the range can be checked before narrowing: 2147483648 is refused
        // here instead of turning into a negative number.
        const sqlite3_int64 v = sqlite3_column_int64(sel, first + 2);
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
            log::warn("settings: skipped \"", key, "\": integer out of range");
            return false;
        }
        e.kind = Kind::Int;
        e.ival = static_cast<int>(v);
        return true;
    }
    if (type == static_cast<int>(Kind::String)) {
        const char* s = reinterpret_cast<const char*>(sqlite3_column_text(sel, first + 3));
        e.kind = Kind::String;
        if (s) e.sval.assign(s, static_cast<size_t>(sqlite3_column_bytes(sel, first + 3)));
        return true;
    }
    log::warn("settings: skipped \"", key, "\": unknown type ", type);
    return false;
}

// Opens the file, checks it and loads every row. On failure the store is left closed.
bool openFile(const std::string& path, OpenError& err) {
    const int rc = sqlite3_open_v2(path.c_str(), &g.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        err.code = rc;
        err.what = std::string("open: ") + (g.db ? sqlite3_errmsg(g.db) : sqlite3_errstr(rc));
        finalizeAll();
        return false;
    }
    // Extended codes carry the detail in the upper bits, which is why damaged() and busy() mask
    // them before comparing.
    sqlite3_extended_result_codes(g.db, 1);
    // Waits up to one second for another connection's lock before a step gives up with
    // SQLITE_BUSY.
    sqlite3_busy_timeout(g.db, 1000);

    bool ok = exec(g.db, "PRAGMA journal_mode=WAL", err) && exec(g.db, "PRAGMA synchronous=NORMAL", err);
    if (ok) {
        sqlite3_stmt* check = nullptr;
        ok = prepare("PRAGMA quick_check", &check, err);
        if (ok) {
            const int step = sqlite3_step(check);
            const unsigned char* res = step == SQLITE_ROW ? sqlite3_column_text(check, 0) : nullptr;
            // A sound database answers with the single row "ok"; otherwise the first row describes
            // a problem. Such a row is mapped to SQLITE_CORRUPT so that open() starts the salvage,
            // while a failed step keeps its own code and may turn out to be a mere lock or I/O
            // error.
            if (!res || std::string(reinterpret_cast<const char*>(res)) != "ok") {
                ok = false;
                err.code = step == SQLITE_ROW ? SQLITE_CORRUPT : sqlite3_extended_errcode(g.db);
                err.what = std::string("quick_check: ") + (res ? reinterpret_cast<const char*>(res) : sqlite3_errmsg(g.db));
            }
        }
        sqlite3_finalize(check);
    }
    ok = ok && exec(g.db, "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, type INTEGER, ival INTEGER, sval TEXT)", err);
    if (ok) {
        sqlite3_stmt* sel = nullptr;
        ok = prepare("SELECT key, type, ival, sval FROM kv", &sel, err);
        int step = SQLITE_ROW;
        while (ok && (step = sqlite3_step(sel)) == SQLITE_ROW) {
            std::string key;
            Entry e;
            if (decodeRow(sel, 0, key, e)) g.map[std::move(key)] = std::move(e);
        }
        // The loop also ends on an error. Without this test a table read only in part would pass
        // for the whole one.
        if (ok && step != SQLITE_DONE) {
            ok = false;
            err.code = sqlite3_extended_errcode(g.db);
            err.what = std::string("reading kv: ") + sqlite3_errmsg(g.db);
        }
        sqlite3_finalize(sel);
    }
    // Prepared last because kv must exist before statements on it compile. They are reused by
    // every commit until finalizeAll().
    ok = ok && prepare("BEGIN", &g.begin, err) && prepare("COMMIT", &g.end, err) &&
         prepare("ROLLBACK", &g.rollback, err) &&
         prepare("INSERT INTO kv(key, type, ival, sval) VALUES(?1, ?2, ?3, ?4) "
                 "ON CONFLICT(key) DO UPDATE SET type = excluded.type, ival = excluded.ival, sval = excluded.sval",
                 &g.upsert, err) &&
         prepare("DELETE FROM kv WHERE key = ?1", &g.erase, err) && prepare("DELETE FROM kv", &g.eraseAll, err);
    // Rows loaded before the failure are dropped too, so the caller starts from an empty map and
    // can fill it by another way.
    if (!ok) {
        finalizeAll();
        g.map.clear();
        return false;
    }
    g.path = path;
    return true;
}

// Only SQLite's own verdict on the bytes counts as damage; a full disk, an I/O
// error, a file that cannot be opened or a lack of memory say nothing about them.
bool damaged(int code) {
    // The low byte is the primary code: SQLITE_CORRUPT_INDEX is 779, and 779 & 0xff gives 11,
    // SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// A read-only handle that never writes next to the file: plain read-only
// first (it sees a journal left by a crash), else the bytes of the file alone
// when `withoutJournal` allows ignoring a journal (or there is none).
sqlite3* openForReading(const std::string& path, bool withoutJournal) {
    sqlite3* db = nullptr;
    // Opening alone reads little of the file, so an empty select on kv is run to make SQLite
    // really load the schema and find any journal.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_exec(db, "SELECT 1 FROM kv LIMIT 0", nullptr, nullptr, nullptr) == SQLITE_OK)
        return db;
    sqlite3_close_v2(db);
    db = nullptr;
    struct stat wal {};
    if (!withoutJournal && ::stat((path + "-wal").c_str(), &wal) == 0 && wal.st_size > 0)
        return nullptr;   // without its journal the rows would be out of date
    std::string uri = "file:";
    static const char hex[] = "0123456789ABCDEF";
    for (unsigned char c : path) {
        // The path becomes part of a URI, where ? would begin the parameters and # a fragment.
        // Each such byte is written as two hex digits: ? is 0x3F, so 3 and 15 give %3F.
        if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        } else {
            uri += static_cast<char>(c);
        }
    }
    // With immutable set, SQLite takes no locks and ignores the WAL, hence the journal test above.
    uri += "?immutable=1";
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) return db;
    sqlite3_close_v2(db);
    return nullptr;
}

struct Salvage {
    int saved = 0;
    sqlite3_int64 total = -1;   // rows the file says it holds; -1 when it cannot say
};

// Reads every row that can still be read, in rowid order (`evenOutOfDate`: see openForReading). A damaged stretch of
// the table is stepped over: the smallest rowid past it from which reading
// works again is found by doubling, then halving.
Salvage readWhatSurvives(const std::string& path, Map& out, bool evenOutOfDate) {
    Salvage s;
    sqlite3* db = openForReading(path, evenOutOfDate);
    if (!db) return s;
    // The first count may go through the key's index. If that is unreadable, NOT INDEXED counts
    // from the table itself; if both fail, the total stays -1.
    for (const char* count : {"SELECT count(*) FROM kv", "SELECT count(*) FROM kv NOT INDEXED"}) {
        sqlite3_stmt* c = nullptr;
        if (sqlite3_prepare_v2(db, count, -1, &c, nullptr) == SQLITE_OK && sqlite3_step(c) == SQLITE_ROW)
            s.total = sqlite3_column_int64(c, 0);
        sqlite3_finalize(c);
        if (s.total >= 0) break;
    }
    sqlite3_stmt* sel = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT rowid, key, type, ival, sval FROM kv WHERE rowid > ?1 ORDER BY rowid", -1, &sel,
                           nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        return s;
    }
    constexpr sqlite3_int64 kMax = std::numeric_limits<sqlite3_int64>::max();
    // Tells whether a read starting just past a rowid works. Reaching the end counts as working,
    // so damage at the tail of the table ends the search as well.
    auto readableAfter = [sel](sqlite3_int64 from) {
        sqlite3_reset(sel);
        sqlite3_bind_int64(sel, 1, from);
        const int rc = sqlite3_step(sel);
        return rc == SQLITE_ROW || rc == SQLITE_DONE;
    };
    sqlite3_int64 last = std::numeric_limits<sqlite3_int64>::min();
    for (;;) {
        sqlite3_reset(sel);
        sqlite3_bind_int64(sel, 1, last);
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(sel)) == SQLITE_ROW) {
            last = sqlite3_column_int64(sel, 0);
            std::string key;
            Entry e;
            // emplace keeps the entry already there, so of two rows with the same key the one with
            // the lower rowid wins and is counted once.
            if (decodeRow(sel, 1, key, e) && out.emplace(std::move(key), std::move(e)).second) ++s.saved;
        }
        if (rc == SQLITE_DONE || last == kMax) break;
        // Reading past `last` fails: find where it works again.
        sqlite3_int64 bad = last, step = 1, good = kMax;
        while (step > 0) {
            // The comparison is made before adding, so the probe stops at the largest rowid
            // instead of overflowing.
            const sqlite3_int64 probe = bad > kMax - step ? kMax : bad + step;
            if (readableAfter(probe)) { good = probe; break; }
            bad = probe;
            if (probe == kMax) break;
            step = step > kMax / 2 ? kMax : step * 2;
        }
        if (good == kMax) break;
        // Say reading works again from 140 and last is 100. The doubling fails at 101, 103, 107,
        // 115 and 131 and works at 163; halving between 131 and 163 tries 147, 139, 143, 141 and
        // 140. bad always fails and good always works, so they meet at 139 and 140.
        while (good - bad > 1) {
            const sqlite3_int64 mid = bad + (good - bad) / 2;
            (readableAfter(mid) ? good : bad) = mid;
        }
        last = good;
    }
    sqlite3_finalize(sel);
    sqlite3_close_v2(db);
    return s;
}

bool busy(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Resetting readies the statement for its next use. Clearing the bindings drops the SQLITE_STATIC
// pointers into map entries, which may change or vanish later.
bool runStep(sqlite3_stmt* s) {
    const int rc = sqlite3_step(s);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

bool writeDirty() {
    // The table is emptied before the listed entries are written, so values set after deleteAll()
    // survive it.
    if (g.clearAll && !runStep(g.eraseAll)) return false;
    for (Node* n : g.dirtyList) {
        const std::string& key = n->first;
        const Entry& e = n->second;
        if (!e.dirty) continue;
        if (e.kind == Kind::Deleted) {
            if (g.clearAll) continue;  // already gone
            sqlite3_bind_text(g.erase, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (!runStep(g.erase)) return false;
            continue;
        }
        sqlite3_bind_text(g.upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(g.upsert, 2, static_cast<int>(e.kind));
        if (e.kind == Kind::Int) {
            sqlite3_bind_int(g.upsert, 3, e.ival);
            sqlite3_bind_null(g.upsert, 4);
        } else {
            sqlite3_bind_null(g.upsert, 3);
            sqlite3_bind_text(g.upsert, 4, e.sval.data(), static_cast<int>(e.sval.size()), SQLITE_STATIC);
        }
        if (!runStep(g.upsert)) return false;
    }
    return true;
}

// Marks everything clean once it is on disk (or when there is no disk).
void settleDirty() {
    for (Node* n : g.dirtyList) n->second.dirty = false;
    // The second pass frees nodes the list still points at, so the list must not be read again
    // before it is cleared.
    for (Node* n : g.dirtyList) {
        if (n->second.kind == Kind::Deleted) g.map.erase(n->first);  // each node listed once
    }
    g.dirtyList.clear();
    g.clearAll = false;
}

} // namespace

bool Settings::open(const std::string& path) {
    // Pending changes of the previous store are committed to its own file first; the state then
    // starts empty, and values set while nothing was open are dropped.
    close();
    installCommitHook();
    const auto slash = path.find_last_of('/');
    // For data/a.db this creates data. A slash at position 0 means the root directory, which needs
    // no creating.
    if (slash != std::string::npos && slash > 0) files::makeDirs(path.substr(0, slash));
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0)
        log::warn("settings: ", path, " is empty (0 bytes); the store starts with no values");

    OpenError err;
    if (openFile(path, err)) {
        g.open = true;
        return true;
    }
    // Set even though the file failed: the store is usable from memory, and g.db is null after the
    // failed openFile().
    g.open = true;
    if (!damaged(err.code)) {
        // The file may be whole: it stays exactly as it is and the next start
        // opens it with everything in it. This run reads what it can from it.
        const Salvage read = readWhatSurvives(path, g.map, false);
        if (busy(err.code))
            log::error("settings: ", path, " is locked (", err.what, "); this run keeps its settings in memory");
        else
            log::error("settings: cannot use ", path, " (", err.what, "); the file is left as it is, ", read.saved,
                       " values read, and this run keeps its settings in memory");
        return false;
    }
    log::error("settings: ", path, " is damaged (", err.what, "); it is moved aside and what can be read is kept");
    const std::string aside = files::moveAside(path);
    // SQLite finds a journal by the database's name, so the journals must be renamed before the
    // salvage reads the file under its new name.
    if (!aside.empty()) {
        // The journal belongs to the damaged file; replaying it into a fresh one would be wrong.
        for (const char* suffix : {"-wal", "-shm", "-journal"}) {
            if (files::exists(path + suffix) && ::rename((path + suffix).c_str(), (aside + suffix).c_str()) != 0)
                log::warn("settings: cannot move ", path, suffix, " aside");
        }
        log::warn("settings: the damaged store is kept as ", aside);
    }
    Map salvaged;
    // Older rows of a damaged store are better than none.
    const Salvage s = readWhatSurvives(aside.empty() ? path : aside, salvaged, true);
    if (s.total < 0)
        log::warn("settings: saved ", s.saved, " values from the damaged store; how many were lost is unknown");
    else
        log::warn("settings: saved ", s.saved, " values from the damaged store, lost ",
                  std::max<sqlite3_int64>(0, s.total - s.saved));

    OpenError again;
    // If the move failed, the damaged file still occupies the path, so no new one is tried and the
    // salvaged rows live in memory.
    if (!aside.empty() && openFile(path, again)) {
        for (auto& [key, e] : salvaged) {
            auto [it, added] = g.map.try_emplace(key, std::move(e));
            if (added) markDirty(*it);
        }
        // The salvaged rows were marked dirty, so this writes them to the new file. Should it
        // fail, they stay dirty for the next commit, and open() still returns true.
        commit();
        return true;
    }
    g.map = std::move(salvaged);
    log::error("settings: cannot create ", path, " (", aside.empty() ? err.what : again.what,
               "); this run keeps its settings in memory");
    return false;
}

void Settings::openInMemory() {
    close();
    installCommitHook();
    g.open = true;
}

void Settings::close() {
    // Must come before the reset, which throws away the map, the dirty list and the connection.
    if (g.open && dirty()) commit();
    resetState();
}

bool Settings::isOpen() { return g.open; }

int Settings::getInt(const std::string& key, int def) {
    const Entry* e = find(key);
    if (!e) return def;
    // A value of the other kind is not converted: a stored text "5" read as an integer yields the
    // default.
    if (e->kind != Kind::Int) {
        log::debug("settings: \"", key, "\" holds a text, read as an integer");
        return def;
    }
    return e->ival;
}

std::string Settings::getString(const std::string& key, const std::string& def) {
    const Entry* e = find(key);
    if (!e) return def;
    if (e->kind != Kind::String) {
        log::debug("settings: \"", key, "\" holds an integer, read as a text");
        return def;
    }
    return e->sval;
}

void Settings::setInt(const std::string& key, int value) {
    auto [it, added] = g.map.try_emplace(key);
    Entry& e = it->second;
    // Writing the same value again leaves the store clean and costs no transaction. A new key is
    // always marked, even for 0, which equals the fresh entry's default.
    if (!added && e.kind == Kind::Int && e.ival == value) return;
    e.kind = Kind::Int;
    e.ival = value;
    e.sval.clear();
    markDirty(*it);
}

void Settings::setString(const std::string& key, const std::string& value) {
    auto [it, added] = g.map.try_emplace(key);
    Entry& e = it->second;
    if (!added && e.kind == Kind::String && e.sval == value) return;
    e.kind = Kind::String;
    e.ival = 0;
    e.sval = value;
    markDirty(*it);
}

bool Settings::hasKey(const std::string& key) { return find(key) != nullptr; }

void Settings::deleteKey(const std::string& key) {
    auto it = g.map.find(key);
    if (it == g.map.end() || it->second.kind == Kind::Deleted) return;
    // The entry is kept as a marker so that the commit knows which row to delete. Setting the key
    // again before then reuses the same listed node, and the deletion becomes an upsert.
    it->second.kind = Kind::Deleted;
    it->second.ival = 0;
    it->second.sval.clear();
    markDirty(*it);
}

void Settings::deleteAll() {
    // The list points into the map, so both are emptied together. One flag stands for all the
    // removed rows, so no Deleted entries are needed.
    g.map.clear();
    g.dirtyList.clear();
    g.clearAll = true;
}

bool Settings::dirty() { return g.clearAll || !g.dirtyList.empty(); }

bool Settings::commit() {
    if (!dirty()) return true;
    if (!g.db) {
        settleDirty();
        return true;
    }
    bool ok = runStep(g.begin);
    ok = ok && writeDirty();
    ok = ok && runStep(g.end);
    if (!ok) {
        // Copied before the rollback, which would replace the connection's message.
        const std::string why = sqlite3_errmsg(g.db);
        // Autocommit is off only inside a transaction. If BEGIN failed, or SQLite has already
        // rolled back by itself, there is nothing left to undo.
        if (!sqlite3_get_autocommit(g.db)) runStep(g.rollback);
        // Changes stay dirty in memory and go with the next commit.
        if (!g.failing) log::error("settings: commit to ", g.path, " failed: ", why);
        g.failing = true;
        return false;
    }
    if (g.failing) log::info("settings: commit to ", g.path, " works again");
    g.failing = false;
    settleDirty();
    return true;
}

} // namespace eng

// Settings store against raw SQLite writes and a plain hash map.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include <sqlite3.h>
#include <unistd.h>

#include "platform/Settings.h"

namespace {

// One benchmark iteration is 100 frames of 100 writes, so 10,000 writes. They walk the 1000 keys
// in order, which writes each key ten times per iteration, once in every tenth frame.
constexpr int kFrames = 100;
constexpr int kWritesPerFrame = 100;
constexpr int kKeys = 1000;

// The keys are built before timing starts. They share a long prefix and differ only in the number
// at the end, so comparing two of them reads nearly the whole text.
std::vector<std::string> makeKeys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i) keys.push_back("LevelNumberSubLevelsOfResturent" + std::to_string(i));
    return keys;
}

// A fresh scratch folder per benchmark run.
std::string scratch(const char* name) {
    const char* base = std::getenv("KR_TEST_TMP");
    std::string dir = std::string(base && *base ? base : "/tmp") + "/kr-bench-" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/" + name;
    // SQLite keeps its write-ahead log and shared-memory index beside the database under these
    // suffixes. A leftover database would still hold its rows and make the raw benchmark's CREATE
    // TABLE fail. Removing a file that does not exist is not an error.
    for (const char* s : {"", "-wal", "-shm"}) std::filesystem::remove(path + s);
    return path;
}

// Deletes the whole parent folder, not just the one file, so pass only a path made by scratch().
void cleanup(const std::string& path) { std::filesystem::remove_all(std::filesystem::path(path).parent_path()); }

void BM_SettingsWrites(benchmark::State& state) {
    const auto keys = makeKeys();
    const std::string path = scratch("settings.db");
    eng::Settings::open(path);
    int value = 0;
    for (auto _ : state) {
        for (int f = 0; f < kFrames; ++f) {
            for (int i = 0; i < kWritesPerFrame; ++i) eng::Settings::setInt(keys[(f * kWritesPerFrame + i) % kKeys], ++value);
            eng::Settings::commit();
        }
    }
    state.SetItemsProcessed(state.iterations() * kFrames * kWritesPerFrame);
    // The store leaves the file before cleanup() deletes its folder.
    eng::Settings::openInMemory();
    cleanup(path);
}

void BM_RawSqliteWrites(benchmark::State& state) {
    const auto keys = makeKeys();
    const std::string path = scratch("raw.db");
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // In WAL mode with synchronous=NORMAL, a commit appends to the log without waiting for a disk
    // sync each time.
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                     "CREATE TABLE kv(key TEXT PRIMARY KEY, type INTEGER, ival INTEGER, sval TEXT);",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt *begin = nullptr, *commit = nullptr, *upsert = nullptr;
    sqlite3_prepare_v2(db, "BEGIN", -1, &begin, nullptr);
    sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO kv(key, type, ival, sval) VALUES(?1, 0, ?2, NULL) "
                       "ON CONFLICT(key) DO UPDATE SET type = excluded.type, ival = excluded.ival, sval = excluded.sval",
                       -1, &upsert, nullptr);
    int value = 0;
    for (auto _ : state) {
        for (int f = 0; f < kFrames; ++f) {
            sqlite3_step(begin);
            sqlite3_reset(begin);
            for (int i = 0; i < kWritesPerFrame; ++i) {
                const std::string& k = keys[(f * kWritesPerFrame + i) % kKeys];
                // SQLITE_STATIC makes SQLite use the text in place without a copy. That holds
                // because keys outlives every step of the statement.
                sqlite3_bind_text(upsert, 1, k.data(), static_cast<int>(k.size()), SQLITE_STATIC);
                sqlite3_bind_int(upsert, 2, ++value);
                sqlite3_step(upsert);
                sqlite3_reset(upsert);
            }
            sqlite3_step(commit);
            sqlite3_reset(commit);
        }
    }
    state.SetItemsProcessed(state.iterations() * kFrames * kWritesPerFrame);
    // Statements go before the connection: sqlite3_close refuses with SQLITE_BUSY while one is
    // still open.
    sqlite3_finalize(begin);
    sqlite3_finalize(commit);
    sqlite3_finalize(upsert);
    sqlite3_close(db);
    cleanup(path);
}

void BM_SettingsReads(benchmark::State& state) {
    const auto keys = makeKeys();
    eng::Settings::openInMemory();
    for (int i = 0; i < kKeys; ++i) eng::Settings::setInt(keys[i], i);
    eng::Settings::commit();
    size_t i = 0;
    for (auto _ : state) {
        // DoNotOptimize keeps the compiler from dropping a read whose result is unused.
        benchmark::DoNotOptimize(eng::Settings::getInt(keys[i], -1));
        i = (i + 1) % kKeys;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_HashMapReads(benchmark::State& state) {
    const auto keys = makeKeys();
    std::unordered_map<std::string, int> map;
    for (int i = 0; i < kKeys; ++i) map[keys[i]] = i;
    size_t i = 0;
    for (auto _ : state) {
        auto it = map.find(keys[i]);
        benchmark::DoNotOptimize(it == map.end() ? -1 : it->second);
        i = (i + 1) % kKeys;
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

// The write benchmarks report milliseconds because one iteration is 10,000 writes; a read
// iteration is a single lookup and keeps the default nanoseconds.
BENCHMARK(BM_SettingsWrites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqliteWrites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SettingsReads);
BENCHMARK(BM_HashMapReads);

#pragma once
// The settings store: integers and texts under string keys. The player's whole
// progress lives here. Reads come from memory; writes are visible at once and
// are committed to SQLite (WAL) in one transaction at the end of every frame
// that wrote, on scene change, on background and on quit.
#include <string>

namespace eng {

class Settings {
public:
    // Opens (or creates) the store at `path`. Only a file SQLite finds damaged
    // (not a database, corrupt, failed check) is moved aside (kept); every row
    // that can still be read goes into the new store. Any other failure (full
    // disk, I/O error, no access, locked, no memory) leaves the file as it is.
    // False when no file backs the store: the run then keeps its settings (what
    // could be read) in memory only. Installs the frame-end commit.
    static bool open(const std::string& path);
    // In-memory only (tests that need no file).
    static void openInMemory();
    static void close();                 // commits first
    static bool isOpen();

    static int getInt(const std::string& key, int def = 0);
    static std::string getString(const std::string& key, const std::string& def = "");
    static void setInt(const std::string& key, int value);
    static void setString(const std::string& key, const std::string& value);
    static bool hasKey(const std::string& key);
    static void deleteKey(const std::string& key);
    static void deleteAll();

    static bool dirty();
    static bool commit();                // one transaction for everything changed
};

} // namespace eng

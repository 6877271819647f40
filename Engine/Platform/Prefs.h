#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Velmora::Engine {

// The key-value preferences store: one SQLite database (normally "prefs.sqlite" in the data folder).
// Every write is its own committed transaction in WAL mode, so a kill at any moment loses at most the
// write in flight. Keys are any UTF-8 text and, like values, always travel as bound parameters.
// An integer and a text are different kinds: GetInt on a key holding a text gives the default.
// Until a store is opened (and after Close) an in-memory database serves, so nothing is ever lost to a
// missing store within one run. Main thread only.
class Prefs {
public:
    static constexpr const char* FILE_NAME = "prefs.sqlite";

    // Opens (creating when missing) the store at path. A file that cannot be opened or is not a sound
    // database is moved aside as "<path>.bad" with an error log, and a fresh store starts at path.
    // Returns false only when no file store could be had at all; the in-memory store then serves.
    static bool Open(const std::string& path);
    // Opens FILE_NAME in the data folder; when the folder cannot be created, the in-memory store serves
    // and false is returned.
    static bool OpenDefault();
    static void OpenInMemory();
    static void Close();
    // The file in use, empty for the in-memory store.
    static std::string CurrentPath();

    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static void SetInt(std::string_view key, int32_t value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
};

} // namespace Velmora::Engine

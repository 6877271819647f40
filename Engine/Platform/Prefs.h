#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Velmora::Engine {

// The key-value preferences store: one SQLite database (normally "prefs.sqlite" in the data folder).
// Every write is its own committed transaction in WAL mode, so a kill at any moment loses at most the
// write in flight. Keys are any UTF-8 text and, like values, always travel as bound parameters.
// An integer and a text are different kinds: GetInt on a key holding a text gives the default.
// Until a store is opened (and after Close) an in-memory database serves, so nothing is ever lost to a
// missing store within one run. Main thread only.
//
// Writes that belong together go in one Transaction scope (below): they reach the file all at once or
// not at all.
//
// When the file cannot take a write (a full disk, an I/O error, a read-only file or folder, a store that
// could not be opened at all), the change is kept in memory, reads see it, SavingFailed() turns true (the
// game shows a notice) and the pending changes are written again, in one transaction, every
// RETRY_SECONDS (RetryPendingWrites, called by the frame loop) until they go through. Such a store is
// never moved aside: only a file that is not a database, fails its integrity check or holds a layout
// other than ours is kept aside as "<path>.bad" (numbered, never replacing an older one) and recreated.
class Prefs {
public:
    static constexpr const char* FILE_NAME = "prefs.sqlite";
    static constexpr double RETRY_SECONDS = 5.0;

    // Opens (creating when missing) the store at path. A damaged or foreign file is kept aside with an
    // error log and a fresh store starts at path. A file that can be read but not written is used
    // read-only (what it holds loads) with saving failed; a file that cannot be read either leaves the
    // in-memory store serving, with saving failed and retried at path. Returns true when the file serves
    // reads (also read-only).
    static bool Open(const std::string& path);
    // Opens FILE_NAME in the data folder; a data folder that cannot be made is treated like a read-only
    // store (in memory, saving failed, retried).
    static bool OpenDefault();
    // A plain in-memory store by choice (tests, tools): saving never fails.
    static void OpenInMemory();
    // Writes what is pending one last time (an error log when it cannot), then closes the file.
    static void Close();
    // The file in use for reads, empty for the in-memory store.
    static std::string CurrentPath();

    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static void SetInt(std::string_view key, int32_t value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // True while some change is held only in memory because the file would not take it, or a save file
    // registered below is waiting for its retry.
    static bool SavingFailed();
    // The game's other save files in the data folder share this failing state: a file whose save failed
    // registers its `retry` under its name (again: replaces it); SavingFailed() is then true (the notice
    // shows) and `retry` runs every RETRY_SECONDS, and once more at Close, until it returns true. An empty retry
    // withdraws the name.
    static void RetryFileUntilSaved(const std::string& name, std::function<bool()> retry);
    static bool FileSaveFailing(const std::string& name);
    // Retries the pending changes when saving failed and RETRY_SECONDS have passed since the last try.
    static void RetryPendingWrites();
    // The same without waiting (tests, and the last try of Close).
    static void RetryNow();

    // Groups writes into one transaction. While any scope is open, every write (also those the data
    // sources make on their own) is held back; when the outermost scope ends they are committed together
    // in one transaction, or, when the file will not take them, kept pending together (see above), so a
    // kill or a failure never leaves part of the group saved. Reads inside the scope see its writes.
    // Scopes nest (inner ones join the outermost). Closing the store ends an open scope early (its
    // writes are then committed or kept pending like at its end). Not copyable; main thread only.
    class Transaction {
    public:
        Transaction();
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

    private:
        unsigned m_Generation;
    };
};

} // namespace Velmora::Engine

#include "Engine/Platform/Prefs.h"

#include <filesystem>
#include <limits>
#include <sqlite3.h>

#include "Engine/Log/Log.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Paths.h"

namespace Velmora::Engine {
namespace fs = std::filesystem;
namespace {

struct Store {
    sqlite3* db = nullptr;
    std::string path; // empty: in-memory
};
Store& State() {
    static Store s;
    return s;
}

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// A prepared statement that is always finalised.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr); }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool Valid() const { return m_stmt != nullptr; }
    void Bind(int index, std::string_view text) {
        sqlite3_bind_text(m_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    void Bind(int index, int32_t value) { sqlite3_bind_int(m_stmt, index, value); }
    int Step() { return sqlite3_step(m_stmt); }
    sqlite3_stmt* Get() const { return m_stmt; }

private:
    sqlite3_stmt* m_stmt = nullptr;
};

// Opens a database and checks that it is sound and has our table; on any failure db is closed and
// code holds the SQLite result (SQLITE_CORRUPT when the integrity check fails).
bool OpenChecked(const std::string& path, sqlite3*& out, std::string& error, int& code) {
    out = nullptr;
    code = SQLITE_OK;
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        error = db ? sqlite3_errmsg(db) : "out of memory";
        code = db ? sqlite3_errcode(db) : SQLITE_NOMEM;
        sqlite3_close(db);
        return false;
    }
    sqlite3_busy_timeout(db, 2000);
    bool ok = true;
    {
        Statement check(db, "PRAGMA quick_check");
        ok = check.Valid() && check.Step() == SQLITE_ROW &&
             std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check.Get(), 0))) == "ok";
    }
    // WAL keeps every committed write across a process kill; NORMAL sync keeps the file consistent on
    // power loss too (the last writes may then be lost, never the database).
    ok = ok && Exec(db, "PRAGMA journal_mode=WAL") && Exec(db, "PRAGMA synchronous=NORMAL") &&
         Exec(db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
    if (!ok) {
        error = sqlite3_errmsg(db);
        code = sqlite3_errcode(db);
        // A failed integrity check leaves no error code of its own.
        if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) code = SQLITE_CORRUPT;
        sqlite3_close(db);
        return false;
    }
    out = db;
    return true;
}

// Moves the database and its side files aside together, so the kept copy opens as it was.
void KeepDatabaseAside(const std::string& path) {
    std::optional<std::string> aside = Files::KeepAside(path);
    if (!aside) return;
    std::error_code ec;
    for (const char* suffix : {"-wal", "-shm"}) {
        if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, *aside + suffix, ec);
    }
    Log::Error("[Prefs] the store '" + path + "' was unreadable; kept as '" + *aside + "', starting empty");
}

sqlite3* Db() {
    auto& s = State();
    if (!s.db) Prefs::OpenInMemory();
    return s.db;
}

void Write(const char* sql, std::string_view key, const std::string_view* text, const int32_t* number) {
    Statement st(Db(), sql);
    if (!st.Valid()) {
        Log::Error(std::string("[Prefs] cannot prepare a write: ") + sqlite3_errmsg(Db()));
        return;
    }
    st.Bind(1, key);
    if (text) st.Bind(2, *text);
    if (number) st.Bind(2, *number);
    if (st.Step() != SQLITE_DONE) Log::Error(std::string("[Prefs] write failed: ") + sqlite3_errmsg(Db()));
}

const char* UPSERT = "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                     "ON CONFLICT(key) DO UPDATE SET value = excluded.value";
} // namespace

bool Prefs::Open(const std::string& path) {
    Close();
    std::string error;
    sqlite3* db = nullptr;
    int code = SQLITE_OK;
    if (!OpenChecked(path, db, error, code)) {
        // A store held by another process or a lack of memory says nothing about the file: keep it.
        const bool transient = code == SQLITE_BUSY || code == SQLITE_LOCKED || code == SQLITE_NOMEM;
        std::error_code ec;
        const bool keptAside = !transient && fs::exists(path, ec);
        if (keptAside) KeepDatabaseAside(path);
        if (!keptAside || !OpenChecked(path, db, error, code)) {
            Log::Error("[Prefs] cannot open the store '" + path + "': " + error + "; saved data stays in memory");
            OpenInMemory();
            return false;
        }
    }
    State().db = db;
    State().path = path;
    return true;
}

bool Prefs::OpenDefault() {
    if (!Paths::EnsureDataFolder()) {
        OpenInMemory();
        return false;
    }
    return Open(Paths::DataFile(FILE_NAME));
}

void Prefs::OpenInMemory() {
    Close();
    sqlite3* db = nullptr;
    std::string error;
    int code = SQLITE_OK;
    OpenChecked(":memory:", db, error, code);
    State().db = db;
    State().path.clear();
}

void Prefs::Close() {
    auto& s = State();
    if (s.db) sqlite3_close(s.db);
    s.db = nullptr;
    s.path.clear();
}

std::string Prefs::CurrentPath() { return State().path; }

int32_t Prefs::GetInt(std::string_view key, int32_t defaultValue) {
    Statement st(Db(), "SELECT value FROM prefs WHERE key = ?1");
    st.Bind(1, key);
    if (st.Step() != SQLITE_ROW || sqlite3_column_type(st.Get(), 0) != SQLITE_INTEGER) return defaultValue;
    const sqlite3_int64 value = sqlite3_column_int64(st.Get(), 0);
    // Only SetInt writes integers; a wider value means the file was edited or damaged.
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
        Log::Warning("[Prefs] the value under '" + std::string(key) + "' is out of range; using the default");
        return defaultValue;
    }
    return static_cast<int32_t>(value);
}

void Prefs::SetInt(std::string_view key, int32_t value) { Write(UPSERT, key, nullptr, &value); }

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    Statement st(Db(), "SELECT value FROM prefs WHERE key = ?1");
    st.Bind(1, key);
    if (st.Step() != SQLITE_ROW || sqlite3_column_type(st.Get(), 0) != SQLITE_TEXT) return std::string(defaultValue);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st.Get(), 0));
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(st.Get(), 0)));
}

void Prefs::SetString(std::string_view key, std::string_view value) { Write(UPSERT, key, &value, nullptr); }

bool Prefs::HasKey(std::string_view key) {
    Statement st(Db(), "SELECT 1 FROM prefs WHERE key = ?1");
    st.Bind(1, key);
    return st.Step() == SQLITE_ROW;
}

void Prefs::DeleteKey(std::string_view key) { Write("DELETE FROM prefs WHERE key = ?1", key, nullptr, nullptr); }

void Prefs::DeleteAll() {
    if (!Exec(Db(), "DELETE FROM prefs")) Log::Error(std::string("[Prefs] delete all failed: ") + sqlite3_errmsg(Db()));
}

} // namespace Velmora::Engine

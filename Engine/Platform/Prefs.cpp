#include "Engine/Platform/Prefs.h"

#include <chrono>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <sqlite3.h>
#include <sys/stat.h>
#include <variant>

#include "Engine/Log/Log.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/PrefsFaultInjection.h"

namespace Velmora::Engine {
namespace {

using Value = std::variant<int32_t, std::string>;
using Clock = std::chrono::steady_clock;

// Changes not yet in the file, by key (none: deleted). `clearAll` stands for a delete-all before them.
struct Changes {
    bool clearAll = false;
    std::map<std::string, std::optional<Value>, std::less<>> values;

    bool Empty() const { return !clearAll && values.empty(); }
    void Set(std::string_view key, std::optional<Value> value) { values.insert_or_assign(std::string(key), std::move(value)); }
    void ClearAll() {
        clearAll = true;
        values.clear();
    }
    // Adds later changes on top of these.
    void Merge(Changes&& later) {
        if (later.clearAll) {
            *this = std::move(later);
            return;
        }
        for (auto& [key, value] : later.values) values.insert_or_assign(key, std::move(value));
    }
    // The change recorded for key: none when these changes say nothing about it.
    std::optional<std::optional<Value>> Find(std::string_view key) const {
        if (auto it = values.find(key); it != values.end()) return it->second;
        if (clearAll) return std::optional<Value>{};
        return std::nullopt;
    }
};

struct Store {
    sqlite3* db = nullptr;
    std::string path;       // the file reads come from; empty: in-memory
    std::string wantedPath; // the file writes should reach; empty: an in-memory store by choice
    bool writable = true;   // false: a read-only connection or the in-memory stand-in of a file
    bool failing = false;   // some change is held only in `pending`
    bool adoptBlocked = false;
    Changes pending;
    Clock::time_point nextRetry{};
    int depth = 0;
    Changes scope;
    unsigned generation = 0;
    // Other save files waiting for a retry, by name.
    std::map<std::string, std::function<bool()>, std::less<>> files;
    Clock::time_point nextFileRetry{};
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
    int Step() { return m_stmt ? sqlite3_step(m_stmt) : SQLITE_ERROR; }
    sqlite3_stmt* Get() const { return m_stmt; }
    std::string_view Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
        return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(m_stmt, column))) : std::string_view();
    }

private:
    sqlite3_stmt* m_stmt = nullptr;
};

// What opening a file found.
enum class Verdict {
    Ok,
    Damaged,    // not a database, or it fails its integrity check: kept aside
    Foreign,    // a sound database that is not our store: kept aside
    Unavailable // cannot be opened, read or written just now (disk full, I/O error, read-only, ...): kept
};
// `db` is open for Ok, and also for Damaged and Foreign: closing a connection makes SQLite delete the
// file's side files ("-wal", "-shm"), so those are moved aside with the file before it is closed.
struct Opened {
    Verdict verdict = Verdict::Unavailable;
    sqlite3* db = nullptr;
    std::string error;
};

bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

Opened Fail(sqlite3* db, int code, std::string error) {
    Opened o;
    o.verdict = IsDamage(code) ? Verdict::Damaged : Verdict::Unavailable;
    o.error = db ? std::string(sqlite3_errmsg(db)) : std::move(error);
    if (o.error.empty() || o.error == "not an error") o.error = sqlite3_errstr(code);
    if (o.verdict == Verdict::Damaged) o.db = db;
    else sqlite3_close(db);
    return o;
}

// Our layout is one table "prefs" (key TEXT PRIMARY KEY, value); an empty database is ours to fill.
// Any other table, or a "prefs" of other columns, makes it a foreign database.
int CheckLayout(sqlite3* db, bool& foreign, std::string& why) {
    foreign = false;
    bool hasPrefs = false;
    {
        // A view or a trigger is foreign too: a view named "prefs" or a trigger that aborts writes would
        // refuse every save for ever, and no retry could mend it.
        Statement tables(db, "SELECT type, name FROM sqlite_master WHERE type IN ('table', 'view', 'trigger')");
        if (!tables.Valid()) return sqlite3_errcode(db);
        int rc;
        while ((rc = tables.Step()) == SQLITE_ROW) {
            const std::string_view type = tables.Text(0);
            const std::string_view name = tables.Text(1);
            if (type == "table" && name == "prefs") hasPrefs = true;
            else if (type != "table" || name.substr(0, 7) != "sqlite_") {
                foreign = true;
                why = (type == "table" ? "it holds a table '" : "it holds a " + std::string(type) + " '") + std::string(name) + "'";
            }
        }
        if (rc != SQLITE_DONE) return rc;
    }
    if (!hasPrefs || foreign) return SQLITE_OK;
    Statement columns(db, "PRAGMA table_info(prefs)");
    if (!columns.Valid()) return sqlite3_errcode(db);
    std::string layout;
    int rc;
    while ((rc = columns.Step()) == SQLITE_ROW) {
        layout += std::string(columns.Text(1)) + (sqlite3_column_int(columns.Get(), 5) ? "*" : "") + ",";
    }
    if (rc != SQLITE_DONE) return rc;
    if (layout != "key*,value,") {
        foreign = true;
        why = "its table 'prefs' has the columns " + layout;
    }
    return SQLITE_OK;
}

// The path as an SQLite file URI (for the immutable read below).
std::string FileUri(const std::string& path) {
    static const char* HEX = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) {
            uri += '%';
            uri += HEX[c >> 4];
            uri += HEX[c & 15];
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri + "?immutable=1";
}

enum class Mode { ReadWrite, ReadOnly, Immutable };

// Opens a database and checks it: sound, ours, and (read-write) in WAL mode with our table.
Opened OpenFile(const std::string& path, Mode mode) {
    // Only a regular file is opened (a named pipe would block the open for ever); the thing there is
    // left as it is, like any store that cannot be opened.
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        Opened o;
        o.error = "not a regular file";
        return o;
    }
    sqlite3* db = nullptr;
    int flags = SQLITE_OPEN_FULLMUTEX;
    flags |= mode == Mode::ReadWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    if (mode == Mode::Immutable) flags |= SQLITE_OPEN_URI;
    const std::string name = mode == Mode::Immutable ? FileUri(path) : path;
    const int rc = sqlite3_open_v2(name.c_str(), &db, flags, PrefsFaultInjection::VfsName());
    if (rc != SQLITE_OK) return Fail(db, db ? sqlite3_errcode(db) : SQLITE_NOMEM, "out of memory");
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);
    if (mode == Mode::ReadWrite && sqlite3_db_readonly(db, "main") == 1)
        return Fail(db, SQLITE_READONLY, "the file is read-only");
    {
        Statement check(db, "PRAGMA quick_check");
        const int step = check.Step();
        if (step != SQLITE_ROW) return Fail(db, check.Valid() ? step : sqlite3_errcode(db), "");
        if (check.Text(0) != "ok") {
            Opened o;
            o.verdict = Verdict::Damaged;
            o.error = "integrity check: " + std::string(check.Text(0));
            o.db = db;
            return o;
        }
    }
    bool foreign = false;
    std::string why;
    if (const int layout = CheckLayout(db, foreign, why); layout != SQLITE_OK) return Fail(db, layout, "");
    if (foreign) {
        Opened o;
        o.verdict = Verdict::Foreign;
        o.error = "not a preferences store: " + why;
        o.db = db;
        return o;
    }
    if (mode == Mode::ReadWrite) {
        // WAL keeps every committed write across a process kill; NORMAL sync keeps the file consistent on
        // power loss too (the last writes may then be lost, never the database).
        Statement wal(db, "PRAGMA journal_mode=WAL");
        const int step = wal.Step();
        if (step != SQLITE_ROW || wal.Text(0) != "wal") return Fail(db, step == SQLITE_ROW ? SQLITE_CANTOPEN : step, "");
    }
    if (mode == Mode::ReadWrite &&
        (!Exec(db, "PRAGMA synchronous=NORMAL") ||
         !Exec(db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID")))
        return Fail(db, sqlite3_extended_errcode(db), "");
    Opened o;
    o.verdict = Verdict::Ok;
    o.db = db;
    return o;
}

bool HasRows(sqlite3* db) {
    Statement st(db, "SELECT 1 FROM prefs LIMIT 1");
    return st.Step() == SQLITE_ROW;
}

sqlite3* OpenMemory() {
    sqlite3* db = nullptr;
    sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Exec(db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
    return db;
}

sqlite3* Db() {
    auto& s = State();
    if (!s.db) Prefs::OpenInMemory();
    return s.db;
}

const char* UPSERT = "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                     "ON CONFLICT(key) DO UPDATE SET value = excluded.value";

// One change as one statement of the open connection; the SQLite result.
int Apply(sqlite3* db, std::string_view key, const std::optional<Value>& value) {
    Statement st(db, value ? UPSERT : "DELETE FROM prefs WHERE key = ?1");
    if (!st.Valid()) return sqlite3_extended_errcode(db);
    st.Bind(1, key);
    if (value) {
        if (const auto* number = std::get_if<int32_t>(&*value)) st.Bind(2, *number);
        else st.Bind(2, std::get<std::string>(*value));
    }
    const int rc = st.Step();
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Writes the changes in one transaction; on any failure nothing of them is in the file.
bool Commit(sqlite3* db, const Changes& changes, std::string& error) {
    if (!Exec(db, "BEGIN IMMEDIATE")) {
        error = sqlite3_errmsg(db);
        return false;
    }
    bool ok = !changes.clearAll || Exec(db, "DELETE FROM prefs");
    for (auto it = changes.values.begin(); ok && it != changes.values.end(); ++it) ok = Apply(db, it->first, it->second) == SQLITE_OK;
    ok = ok && Exec(db, "COMMIT");
    if (!ok) {
        error = sqlite3_errmsg(db);
        if (!sqlite3_get_autocommit(db)) Exec(db, "ROLLBACK");
    }
    return ok;
}

void ScheduleFileRetry() {
    State().nextFileRetry = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(Prefs::RETRY_SECONDS));
}

// One try for every save file waiting; a retry may register itself again (or another file) while it runs.
void RetryFiles() {
    auto& s = State();
    if (s.files.empty()) return;
    ScheduleFileRetry();
    const auto waiting = s.files;
    for (const auto& [name, retry] : waiting) {
        if (!retry()) continue;
        if (auto it = s.files.find(name); it != s.files.end()) s.files.erase(it);
    }
}

void ScheduleRetry() {
    State().nextRetry = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(Prefs::RETRY_SECONDS));
}

void StartFailing(const std::string& why) {
    auto& s = State();
    if (!s.failing)
        Log::Error("[Prefs] cannot save to '" + s.wantedPath + "': " + why +
                   "; changes are kept in memory and saving is retried every " +
                   std::to_string(static_cast<int>(Prefs::RETRY_SECONDS)) + " s");
    s.failing = true;
    ScheduleRetry();
}

// A change made outside any transaction scope.
void Write(std::string_view key, std::optional<Value> value) {
    auto& s = State();
    Db();
    if (s.depth > 0) {
        s.scope.Set(key, std::move(value));
        return;
    }
    if (s.failing) {
        // Behind earlier changes that are still pending: it goes with them, in order.
        s.pending.Set(key, std::move(value));
        Prefs::RetryPendingWrites();
        return;
    }
    if (Apply(s.db, key, value) != SQLITE_OK) {
        const std::string why = sqlite3_errmsg(s.db);
        s.pending.Set(key, std::move(value));
        StartFailing(why);
    }
}

// The value under key, looking at the open scope, then the pending changes, then the file. `read` gets
// the value (null when absent or of neither kind) and whether the key is present at all.
template <class Read>
auto Lookup(std::string_view key, Read read) {
    auto& s = State();
    Db();
    if (s.depth > 0)
        if (auto change = s.scope.Find(key)) return read(*change ? &**change : nullptr, change->has_value());
    if (auto change = s.pending.Find(key)) return read(*change ? &**change : nullptr, change->has_value());
    Statement st(s.db, "SELECT value FROM prefs WHERE key = ?1");
    st.Bind(1, key);
    if (st.Step() != SQLITE_ROW) return read(nullptr, false);
    const int type = sqlite3_column_type(st.Get(), 0);
    if (type == SQLITE_INTEGER) {
        const sqlite3_int64 number = sqlite3_column_int64(st.Get(), 0);
        // Only SetInt writes integers; a wider value means the file was edited or damaged.
        if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) {
            Log::Warning("[Prefs] the value under '" + std::string(key) + "' is out of range; using the default");
            return read(nullptr, true);
        }
        const Value v = static_cast<int32_t>(number);
        return read(&v, true);
    }
    if (type == SQLITE_TEXT) {
        const Value v = std::string(st.Text(0));
        return read(&v, true);
    }
    return read(nullptr, true);
}

// Ends a scope's group: committed together, or pending together.
void EndScope() {
    auto& s = State();
    Changes group = std::move(s.scope);
    s.scope = Changes{};
    if (group.Empty()) return;
    if (s.failing) {
        s.pending.Merge(std::move(group));
        Prefs::RetryPendingWrites();
        return;
    }
    std::string error;
    if (!Commit(s.db, group, error)) {
        s.pending.Merge(std::move(group));
        StartFailing(error);
    }
}

void UseInMemoryStandIn(const std::string& path, const std::string& why) {
    auto& s = State();
    s.db = OpenMemory();
    s.path.clear();
    s.wantedPath = path;
    s.writable = false;
    s.failing = false;
    Log::Error("[Prefs] cannot open the store '" + path + "': " + why + "; the file stays as it is");
    StartFailing("the store cannot be opened");
}

// The store at path for reading only, saving failed and retried; the in-memory stand-in when not even
// that works. True when the file serves reads.
bool UseReadOnly(const std::string& path, const std::string& why) {
    auto& s = State();
    for (Mode mode : {Mode::ReadOnly, Mode::Immutable}) {
        Opened readOnly = OpenFile(path, mode);
        if (readOnly.verdict != Verdict::Ok) {
            sqlite3_close(readOnly.db);
            continue;
        }
        s.db = readOnly.db;
        s.path = path;
        s.wantedPath = path;
        s.writable = false;
        StartFailing(why);
        return true;
    }
    UseInMemoryStandIn(path, why);
    return false;
}

} // namespace

bool Prefs::Open(const std::string& path) {
    Close();
    auto& s = State();
    Opened opened = OpenFile(path, Mode::ReadWrite);
    if (opened.verdict == Verdict::Damaged || opened.verdict == Verdict::Foreign) {
        std::optional<std::string> aside = Files::KeepAside(path, {"-wal", "-shm"});
        sqlite3_close(opened.db);
        Log::Error("[Prefs] the store '" + path + "' " +
                   (opened.verdict == Verdict::Damaged ? "is damaged (" : "is foreign (") + opened.error + ")" +
                   (aside ? "; kept as '" + *aside + "', starting empty" : "; it could not be moved aside"));
        opened = aside ? OpenFile(path, Mode::ReadWrite) : Opened{};
        if (!aside) opened.error = "it could not be moved aside";
    }
    s.wantedPath = path;
    s.adoptBlocked = false;
    if (opened.verdict == Verdict::Ok) {
        s.db = opened.db;
        s.path = path;
        s.writable = true;
        return true;
    }
    sqlite3_close(opened.db);
    // The file stays exactly as it is; what it holds is read when it can be.
    return UseReadOnly(path, opened.error);
}

bool Prefs::OpenDefault() {
    const std::string path = Paths::DataFile(FILE_NAME);
    if (Paths::EnsureDataFolder()) return Open(path);
    // No folder to write in is a store that takes no writes; a file there, if any, is still read.
    Close();
    return UseReadOnly(path, "the data folder cannot be made");
}

void Prefs::OpenInMemory() {
    Close();
    auto& s = State();
    s.db = OpenMemory();
    s.path.clear();
    s.wantedPath.clear();
    s.writable = true;
}

void Prefs::Close() {
    auto& s = State();
    if (s.depth > 0) {
        s.depth = 0;
        EndScope();
    }
    if ((s.failing && !s.adoptBlocked) || !s.files.empty()) RetryNow();
    for (const auto& [name, retry] : s.files) Log::Error("[Prefs] '" + name + "' could not be saved");
    s.files.clear();
    if (s.failing && !s.pending.Empty())
        Log::Error("[Prefs] " + std::to_string(s.pending.values.size()) + " changes could not be saved to '" +
                   s.wantedPath + "'");
    if (s.db) sqlite3_close(s.db);
    s.db = nullptr;
    s.path.clear();
    s.wantedPath.clear();
    s.writable = true;
    s.failing = false;
    s.adoptBlocked = false;
    s.pending = Changes{};
    s.scope = Changes{};
    ++s.generation;
}

std::string Prefs::CurrentPath() { return State().path; }

bool Prefs::SavingFailed() { return State().failing || !State().files.empty(); }

void Prefs::RetryFileUntilSaved(const std::string& name, std::function<bool()> retry) {
    auto& s = State();
    if (!retry) {
        s.files.erase(name);
        return;
    }
    if (s.files.empty()) ScheduleFileRetry();
    s.files.insert_or_assign(name, std::move(retry));
}

bool Prefs::FileSaveFailing(const std::string& name) { return State().files.count(name) > 0; }

void Prefs::RetryPendingWrites() {
    auto& s = State();
    if (!s.files.empty() && Clock::now() >= s.nextFileRetry) RetryFiles();
    if (!s.failing || s.adoptBlocked || Clock::now() < s.nextRetry) return;
    RetryNow();
}

void Prefs::RetryNow() {
    auto& s = State();
    RetryFiles();
    if (!s.failing || s.adoptBlocked || s.depth > 0) return;
    ScheduleRetry();
    if (!s.writable) {
        if (s.wantedPath.empty()) return;
        if (s.path.empty() && !Paths::DataFolder().empty() && s.wantedPath == Paths::DataFile(FILE_NAME))
            Paths::EnsureDataFolder();
        Opened opened = OpenFile(s.wantedPath, Mode::ReadWrite);
        if (opened.verdict != Verdict::Ok) {
            sqlite3_close(opened.db);
            return;
        }
        // A store that appeared where none could be read at the start holds data this run never saw:
        // it is left alone for the next start to load rather than written over.
        if (s.path.empty() && HasRows(opened.db)) {
            sqlite3_close(opened.db);
            s.adoptBlocked = true;
            Log::Warning("[Prefs] the store '" + s.wantedPath +
                         "' can be opened again but holds data this run did not load; it is left as it is");
            return;
        }
        sqlite3_close(s.db);
        s.db = opened.db;
        s.path = s.wantedPath;
        s.writable = true;
    }
    std::string error;
    if (!Commit(s.db, s.pending, error)) return;
    Log::Info("[Prefs] saving to '" + s.wantedPath + "' works again; " + std::to_string(s.pending.values.size()) +
              " pending changes written");
    s.pending = Changes{};
    s.failing = false;
}

int32_t Prefs::GetInt(std::string_view key, int32_t defaultValue) {
    return Lookup(key, [&](const Value* v, bool) {
        const auto* number = v ? std::get_if<int32_t>(v) : nullptr;
        return number ? *number : defaultValue;
    });
}

void Prefs::SetInt(std::string_view key, int32_t value) { Write(key, Value(value)); }

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Lookup(key, [&](const Value* v, bool) {
        const auto* text = v ? std::get_if<std::string>(v) : nullptr;
        return text ? *text : std::string(defaultValue);
    });
}

void Prefs::SetString(std::string_view key, std::string_view value) { Write(key, Value(std::string(value))); }

bool Prefs::HasKey(std::string_view key) {
    return Lookup(key, [](const Value*, bool present) { return present; });
}

void Prefs::DeleteKey(std::string_view key) { Write(key, std::nullopt); }

void Prefs::DeleteAll() {
    auto& s = State();
    Db();
    if (s.depth > 0) {
        s.scope.ClearAll();
        return;
    }
    if (s.failing) {
        s.pending.ClearAll();
        RetryPendingWrites();
        return;
    }
    if (!Exec(s.db, "DELETE FROM prefs")) {
        const std::string why = sqlite3_errmsg(s.db);
        s.pending.ClearAll();
        StartFailing(why);
    }
}

Prefs::Transaction::Transaction() {
    Db(); // first: opening the in-memory store on demand starts a new generation
    m_Generation = State().generation;
    ++State().depth;
}

Prefs::Transaction::~Transaction() {
    auto& s = State();
    // A scope that Close already ended belongs to a store that is gone.
    if (s.generation != m_Generation || s.depth == 0) return;
    if (--s.depth == 0) EndScope();
}

} // namespace Velmora::Engine

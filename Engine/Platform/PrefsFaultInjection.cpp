/*
 * Registers a second SQLite VFS that wraps the platform's default one and answers chosen calls
 * with error codes instead of passing them on. Set installs it and stores the fault; a database
 * opened under VfsName then gets its files from Open, whose method table sends later reads, writes
 * and syncs through a check of Now. The fault is looked up per call and not kept per file, so a
 * change also reaches files already open, except ReadOnlyFile, which acts only while a file is
 * being opened.
 */
#include "Engine/Platform/PrefsFaultInjection.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <sqlite3.h>
#include <unistd.h>

namespace Velmora::Engine {
namespace {

constexpr const char* VFS_NAME = "prefs-faults";
std::atomic<PrefsFaultInjection::Fault> g_Fault{PrefsFaultInjection::Fault::None};
// Only Write counts this down, so reads, syncs and opens do not use up the allowance.
std::atomic<int> g_WritesFirst{0};
sqlite3_vfs* g_Real = nullptr;
sqlite3_vfs g_Vfs;
bool g_Installed = false;

using Fault = PrefsFaultInjection::Fault;
// While the allowance lasts, the fault is hidden from every check, not just from the one in Write.
Fault Now() { return g_WritesFirst.load() > 0 ? Fault::None : g_Fault.load(); }

// Our file wraps the real one, which lives right behind it in the same allocation.
struct ShimFile {
    // Must stay the first member: SQLite hands back a sqlite3_file pointer, which is cast to
    // ShimFile.
    sqlite3_file base;
    sqlite3_file* real;
    int shmRegions; // regions of the shared-memory file mapped so far
};
sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<ShimFile*>(f)->real; }

int Close(sqlite3_file* f) {
    sqlite3_file* r = Real(f);
    return r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
}
int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    if (Now() == Fault::IoError) return SQLITE_IOERR_READ;
    return Real(f)->pMethods->xRead(Real(f), buffer, amount, offset);
}
int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    // With Set(DiskFull, 2) two writes pass, taking the count from 2 to 0, and the third answers
    // SQLITE_FULL.
    if (g_WritesFirst.load() > 0) {
        --g_WritesFirst;
        return Real(f)->pMethods->xWrite(Real(f), buffer, amount, offset);
    }
    if (Now() == Fault::DiskFull) return SQLITE_FULL;
    if (Now() == Fault::IoError) return SQLITE_IOERR_WRITE;
    return Real(f)->pMethods->xWrite(Real(f), buffer, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    if (Now() == Fault::IoError) return SQLITE_IOERR_TRUNCATE;
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
    if (Now() == Fault::IoError) return SQLITE_IOERR_FSYNC;
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    // A full disk cannot grow the shared-memory file (SQLite writes into each new region to allocate it).
    auto* shim = reinterpret_cast<ShimFile*>(f);
    // Regions count from zero: with one region mapped, page 0 still maps, while page 1 fails if
    // SQLite asks to extend.
    if (Now() == Fault::DiskFull && extend && page >= shim->shmRegions) return SQLITE_IOERR_SHMSIZE;
    const int rc = Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
    // Without extend, a missing region gives SQLITE_OK and a null pointer, so only a real mapping
    // raises the count.
    if (rc == SQLITE_OK && *out) shim->shmRegions = std::max(shim->shmRegions, page + 1);
    return rc;
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    // Memory-mapped reads would go around the injected faults.
    (void)f, (void)offset, (void)amount;
    *out = nullptr;
    // A null pointer with SQLITE_OK makes SQLite fall back to xRead, where the fault is checked.
    return SQLITE_OK;
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* p) {
    (void)f, (void)offset, (void)p;
    // Fetch never hands out a mapping, so there is nothing to release.
    return SQLITE_OK;
}

// Filled by position, so the order must match sqlite3_io_methods. Version 3 is what announces
// Fetch and Unfetch; the shared-memory entries are needed for WAL mode.
const sqlite3_io_methods METHODS = {3,        Close,     Read,       Write,      Truncate,  Sync,
                                    FileSize, Lock,      Unlock,     CheckReservedLock,     FileControl,
                                    SectorSize, DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier,
                                    ShmUnmap, Fetch,     Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* shim = reinterpret_cast<ShimFile*>(file);
    // SQLite calls xClose even after a failed open when pMethods is set, so it stays null until
    // the real open has succeeded.
    shim->base.pMethods = nullptr;
    shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
    shim->shmRegions = 0;
    const Fault fault = Now();
    if (fault == Fault::IoError) return SQLITE_IOERR;
    // Only the main database is downgraded, not its WAL or journal. SQLITE_OPEN_CREATE has to go
    // too, as it is valid only together with READWRITE.
    if (fault == Fault::ReadOnlyFile && (flags & SQLITE_OPEN_MAIN_DB) && (flags & SQLITE_OPEN_READWRITE))
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    // Files that already exist still open; only making a new one fails. The name is null for
    // temporary files, which are let through.
    if (fault == Fault::ReadOnlyFolder && name && (flags & SQLITE_OPEN_CREATE) && ::access(name, F_OK) != 0)
        return SQLITE_CANTOPEN;
    const int rc = g_Real->xOpen(g_Real, name, shim->real, flags, outFlags);
    if (rc == SQLITE_OK) shim->base.pMethods = &METHODS;
    return rc;
}
int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    if (Now() == Fault::ReadOnlyFolder || Now() == Fault::IoError) return SQLITE_IOERR_DELETE;
    return g_Real->xDelete(g_Real, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    const int rc = g_Real->xAccess(g_Real, name, flags, out);
    // A folder that takes no writes leaves nothing beside the database writable.
    if (rc == SQLITE_OK && flags == SQLITE_ACCESS_READWRITE && Now() == Fault::ReadOnlyFolder) *out = 0;
    return rc;
}
// This and the forwards below pass g_Real, not the shim's own pointer, because the real VFS may
// read its own fields through that argument.
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) { return g_Real->xFullPathname(g_Real, name, size, out); }
void* DlOpen(sqlite3_vfs*, const char* name) { return g_Real->xDlOpen(g_Real, name); }
void DlError(sqlite3_vfs*, int size, char* out) { g_Real->xDlError(g_Real, size, out); }
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) { return g_Real->xDlSym(g_Real, handle, symbol); }
void DlClose(sqlite3_vfs*, void* handle) { g_Real->xDlClose(g_Real, handle); }
int Randomness(sqlite3_vfs*, int size, char* out) { return g_Real->xRandomness(g_Real, size, out); }
int Sleep(sqlite3_vfs*, int micro) { return g_Real->xSleep(g_Real, micro); }
int CurrentTime(sqlite3_vfs*, double* out) { return g_Real->xCurrentTime(g_Real, out); }
int GetLastError(sqlite3_vfs*, int size, char* out) { return g_Real->xGetLastError(g_Real, size, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return g_Real->xCurrentTimeInt64(g_Real, out); }

void Install() {
    // A second run would zero g_Vfs while SQLite still has it linked in its list of VFSes.
    if (g_Installed) return;
    sqlite3_initialize();
    g_Real = sqlite3_vfs_find(nullptr);
    std::memset(&g_Vfs, 0, sizeof g_Vfs);
    g_Vfs.iVersion = 2;
    // SQLite allocates this many bytes per file, and Open places the real file right after the
    // ShimFile: a 24-byte shim over a 100-byte real file needs 124.
    g_Vfs.szOsFile = static_cast<int>(sizeof(ShimFile)) + g_Real->szOsFile;
    g_Vfs.mxPathname = g_Real->mxPathname;
    g_Vfs.zName = VFS_NAME;
    g_Vfs.xOpen = Open;
    g_Vfs.xDelete = Delete;
    g_Vfs.xAccess = Access;
    g_Vfs.xFullPathname = FullPathname;
    g_Vfs.xDlOpen = DlOpen;
    g_Vfs.xDlError = DlError;
    g_Vfs.xDlSym = DlSym;
    g_Vfs.xDlClose = DlClose;
    g_Vfs.xRandomness = Randomness;
    g_Vfs.xSleep = Sleep;
    g_Vfs.xCurrentTime = CurrentTime;
    g_Vfs.xGetLastError = GetLastError;
    g_Vfs.xCurrentTimeInt64 = CurrentTimeInt64;
    // Zero leaves the default VFS as it was, so only databases opened by this name meet the
    // faults.
    sqlite3_vfs_register(&g_Vfs, 0);
    g_Installed = true;
}

} // namespace

void PrefsFaultInjection::Set(Fault fault, int writesFirst) {
    Install();
    // Clearing the fault also drops an unused allowance.
    g_WritesFirst.store(fault == Fault::None ? 0 : writesFirst);
    g_Fault.store(fault);
}

// Gives the fault as set, even while remaining writes still hold it off; Now gives the one in
// effect.
PrefsFaultInjection::Fault PrefsFaultInjection::Current() { return g_Fault.load(); }

bool PrefsFaultInjection::WriteDatabaseForTests(const std::string& path, const std::string& sql) {
    ::unlink(path.c_str());
    sqlite3* db = nullptr;
    // The null VFS name selects the default one, so an active fault does not disturb this setup.
    bool ok = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
              sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    // The close comes first so that it runs even when opening or the SQL failed; SQLite usually
    // returns a handle from a failed open too.
    return sqlite3_close(db) == SQLITE_OK && ok;
}

// Passing null to sqlite3_open_v2 selects the default VFS, so callers can hand this on unchecked.
const char* PrefsFaultInjection::VfsName() { return g_Installed ? VFS_NAME : nullptr; }

} // namespace Velmora::Engine

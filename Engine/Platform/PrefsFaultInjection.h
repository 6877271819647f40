#pragma once
#include <string>

namespace Velmora::Engine {

// Storage faults the preferences store meets on real machines, injected below SQLite (a file-system shim
// that SQLite opens its files through), so that tests, which run as root here, can meet them too. Once
// set, the shim stays installed for the process and passes everything through while the fault is None;
// a change takes effect at once for every store opened since the first Set (Set(None) installs it).
class PrefsFaultInjection {
public:
    enum class Fault {
        None,
        DiskFull,       // every write answers "disk full", and a new shared-memory region cannot be made
        IoError,        // every read, write and flush answers an I/O error
        ReadOnlyFile,   // the database file itself opens read-only
        ReadOnlyFolder, // no new file can be made or removed beside the database
    };
    // The fault starts at once, or after `writesFirst` more file writes have gone through (so a test can
    // have the disk fill up in the middle of a transaction).
    static void Set(Fault fault, int writesFirst = 0);
    static Fault Current();
    // Runs sql on a fresh SQLite database at path (replacing any file there), so a test can make a store
    // of another layout; true when it ran.
    static bool WriteDatabaseForTests(const std::string& path, const std::string& sql);
    // The name of the shim for opening a database, or null while no fault was ever set.
    static const char* VfsName();
};

} // namespace Velmora::Engine

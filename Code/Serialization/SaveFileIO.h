#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <vector>

namespace Velmora::Serialization {

// The few file operations of the save file, kept in one place. Failures of the file system are
// std::filesystem::filesystem_error.
class SaveFileIO {
public:
    enum class Stage { PartlyWritten, WrittenBeforeRename };
    // Test seam: called at each stage of a write, so a test can stop the process there.
    using StageHook = std::function<void(Stage)>;

    // Storage faults of real machines (a failing disk, a full one), for tests, which run as root here: from
    // the call on, every read (Read) or every write (Write) of a save file fails with `error`. None ends it.
    enum class Fault { None, Read, Write };
    static void SetFaultForTests(Fault fault, int error = 0);

    // Writes "<path>.tmp", flushes it to the disk, renames it over `path` and flushes the folder, so that
    // a crash at any moment leaves either the old file or the new one, never a mix. A failure removes the
    // ".tmp" file again. Only a regular file (or none) at `path` is replaced.
    static void WriteAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                                const StageHook& hook = {});

    // The whole file, refusing (SerializationException) one larger than maxBytes before reading it. What is
    // not a regular file (a folder, a named pipe, a device) is refused as a file-system error without
    // waiting on it.
    static std::vector<uint8_t> ReadCapped(const std::filesystem::path& path, size_t maxBytes);

    // Renames the file to "<path>.bad" (or "<path>.bad.2", ... so that an older kept file is never
    // replaced); the new path.
    static std::filesystem::path KeepAside(const std::filesystem::path& path);
};

} // namespace Velmora::Serialization

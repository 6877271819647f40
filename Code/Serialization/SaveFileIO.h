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

    // Writes "<path>.tmp", flushes it to the disk, renames it over `path` and flushes the folder, so that
    // a crash at any moment leaves either the old file or the new one, never a mix.
    static void WriteAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                                const StageHook& hook = {});

    // The whole file, refusing (SerializationException) one larger than maxBytes before reading it.
    static std::vector<uint8_t> ReadCapped(const std::filesystem::path& path, size_t maxBytes);

    // Renames the file to "<path>.bad" (or "<path>.bad.2", ... so that an older kept file is never
    // replaced); the new path.
    static std::filesystem::path KeepAside(const std::filesystem::path& path);
};

} // namespace Velmora::Serialization

#pragma once
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora::Engine {

// Whole-file helpers for saved data. Writes are atomic: a reader (or the next start after a crash)
// sees either the old content or the new one, never a torn file.
class Files {
public:
    static constexpr std::size_t DEFAULT_MAX_BYTES = 64u * 1024u * 1024u;

    // The whole file, or none when it is missing, unreadable or larger than maxBytes (the last two logged).
    static std::optional<std::string> ReadAll(const std::string& path, std::size_t maxBytes = DEFAULT_MAX_BYTES);
    // Writes to a temporary file in the same folder, flushes and fsyncs it, then renames it over path.
    // On failure the old file is untouched, the temporary file removed, an error logged and false returned.
    static bool WriteAtomic(const std::string& path, std::string_view content);
    // Renames a damaged file out of the way as "<path>.bad" (or "<path>.bad.2", ... when that exists, so an
    // earlier kept file is never overwritten). Side files that belong to it ("<path><suffix>", for each
    // suffix given, when present) move with it to "<aside><suffix>"; the number is chosen so that none of
    // them replaces anything either. Returns the new path, or none when the rename failed.
    static std::optional<std::string> KeepAside(const std::string& path,
                                                std::initializer_list<std::string_view> sideSuffixes = {});
    // The first of "<path>.bad", "<path>.bad.2", ... for which neither the name nor any "<name><suffix>"
    // exists (a dangling link counts as existing).
    static std::string FreeAsideName(const std::string& path, std::initializer_list<std::string_view> sideSuffixes = {});
    static bool Exists(const std::string& path);
};

} // namespace Velmora::Engine

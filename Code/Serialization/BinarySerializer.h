#pragma once
#include <filesystem>
#include <functional>

#include "Code/Serialization/SaveDataPackage.h"
#include "Code/Serialization/SerializationException.h"

namespace Velmora::Serialization {

// Writes the restoration record to its save file and reads it back.
//
// Failures: a value that cannot be written raises SerializationException("failed to serialize object..
// Reason: " + reason). A file that does not hold a well-formed record raises, from the one-argument read,
// SerializationException("failed to deserialize object of type SaveDataPackage.. Reason: " + reason); the
// two-argument read hands the failure to onError and raises it again unchanged. A missing or unreadable
// path raises std::filesystem::filesystem_error without calling onError.
//
// Saving never loses what was saved: the new file replaces the old one atomically, and an existing file
// that does not read as a record is first kept aside as "<path>.bad" (with a warning log) instead of being
// overwritten. One that cannot be read at all (std::filesystem::filesystem_error) is not replaced: the
// save raises that error and writes nothing.
class BinarySerializer {
public:
    using ErrorHandler = std::function<void(const SerializationException&)>;

    static void Serialize(const std::filesystem::path& path, const SaveDataPackage& value);
    static SaveDataPackage Deserialize(const std::filesystem::path& path);
    static SaveDataPackage Deserialize(const std::filesystem::path& path, const ErrorHandler& onError);

    // Test seam for the write stages (see SaveFileIO); empty in the program.
    static void SetWriteStageHook(std::function<void(int stage)> hook);
};

} // namespace Velmora::Serialization

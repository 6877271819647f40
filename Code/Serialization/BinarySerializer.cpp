#include "Code/Serialization/BinarySerializer.h"

#include <system_error>

#include "Code/Serialization/NrbfFormat.h"
#include "Code/Serialization/NrbfReader.h"
#include "Code/Serialization/NrbfWriter.h"
#include "Code/Serialization/SaveFileIO.h"
#include "Engine/Log/Log.h"

namespace Velmora::Serialization {

namespace fs = std::filesystem;
using Engine::Log;

namespace {

std::function<void(int)>& StageHook() {
    static std::function<void(int)> hook;
    return hook;
}

SaveDataPackage ReadFile(const fs::path& path) {
    const std::vector<uint8_t> bytes = SaveFileIO::ReadCapped(path, NrbfFormat::MAX_FILE_BYTES);
    return NrbfReader::Read(bytes);
}

// An existing file that does not read as a record is moved out of the way, so the save that follows
// cannot destroy whatever it holds. One that cannot be read at all (a failing disk, no permission, not a
// regular file) is not replaced either: what it holds is unknown.
void KeepUnreadableFileAside(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (error || status.type() == fs::file_type::not_found) return;
    try {
        ReadFile(path);
    } catch (const SerializationException& failure) {
        try {
            const fs::path aside = SaveFileIO::KeepAside(path);
            Log::Warning("[BinarySerializer] kept the unreadable save file aside as " + aside.filename().string() +
                         " (" + failure.what() + ")");
        } catch (const fs::filesystem_error& moveFailure) {
            Log::Error(std::string("[BinarySerializer] could not keep the unreadable save file aside: ") +
                       moveFailure.code().message());
            throw;
        }
    } catch (const fs::filesystem_error& readFailure) {
        if (readFailure.code() == std::errc::no_such_file_or_directory) return; // a link to nothing
        throw fs::filesystem_error("the save file there cannot be read, so it is not replaced", path,
                                   readFailure.code());
    }
}

} // namespace

void BinarySerializer::Serialize(const fs::path& path, const SaveDataPackage& value) {
    std::vector<uint8_t> bytes;
    try {
        bytes = NrbfWriter::Write(value);
    } catch (const SerializationException& failure) {
        // Nothing is written: the file saved before stays as it was.
        Log::Error("[BinarySerializer] not saved to " + path.filename().string() + ", the save file there is kept: " +
                   failure.what());
        throw SerializationException(std::string("failed to serialize object.. Reason: ") + failure.what());
    }
    KeepUnreadableFileAside(path);
    SaveFileIO::StageHook hook;
    if (StageHook()) hook = [](SaveFileIO::Stage stage) { StageHook()(static_cast<int>(stage)); };
    SaveFileIO::WriteAtomically(path, bytes, hook);
}

SaveDataPackage BinarySerializer::Deserialize(const fs::path& path) {
    try {
        return ReadFile(path);
    } catch (const SerializationException& failure) {
        throw SerializationException(std::string("failed to deserialize object of type SaveDataPackage.. Reason: ") +
                                     failure.what());
    }
}

SaveDataPackage BinarySerializer::Deserialize(const fs::path& path, const ErrorHandler& onError) {
    if (!onError) throw std::invalid_argument("BinarySerializer::Deserialize needs an error handler");
    try {
        return ReadFile(path);
    } catch (const SerializationException& failure) {
        onError(failure);
        throw;
    }
}

void BinarySerializer::SetWriteStageHook(std::function<void(int stage)> hook) { StageHook() = std::move(hook); }

} // namespace Velmora::Serialization

// Any bytes given to the save-file reader either read as a record or raise SerializationException; a record
// that was read writes and reads back to the same value, unless its plain form is beyond the file limit (then
// the writer refuses it).
#include <cstdint>
#include <cstdlib>
#include <span>

#include "Code/Serialization/NrbfFormat.h"
#include "Code/Serialization/NrbfReader.h"
#include "Code/Serialization/NrbfWriter.h"
#include "Code/Serialization/SerializationException.h"
#include "FuzzSupport.h"

using namespace Velmora::Serialization;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::QuietLog();
    SaveDataPackage record;
    try {
        record = NrbfReader::Read(std::span<const uint8_t>(data, size));
    } catch (const SerializationException&) {
        return 0;
    }
    std::vector<uint8_t> written;
    try {
        written = NrbfWriter::Write(record);
    } catch (const SerializationException&) {
        // References let a small file hold a record whose plain form is beyond the file limit: the writer
        // refuses that, and only that.
        std::size_t plain = 0;
        for (const auto& task : record.TasksCompleted) plain += task.size();
        if (plain + (record.ChapterIdentifier ? record.ChapterIdentifier->size() : 0) < NrbfFormat::MAX_FILE_BYTES / 2)
            std::abort();
        return 0;
    }
    if (!(NrbfReader::Read(written) == record)) std::abort();
    return 0;
}

// Any bytes given to the save-file reader either read as a record or raise SerializationException; a record
// that was read writes and reads back to the same value.
#include <cstdint>
#include <cstdlib>
#include <span>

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
    const std::vector<uint8_t> written = NrbfWriter::Write(record);
    if (!(NrbfReader::Read(written) == record)) std::abort();
    return 0;
}

#pragma once
#include <cstdint>
#include <vector>

#include "Code/Serialization/SaveDataPackage.h"

namespace Velmora::Serialization {

// Writes the restoration record as one object graph in the published binary format, laid out as the
// standard object formatter lays it out: header, library, the record class with its member types, the
// member values, the list of strings with its array, message end. Object ids: root 1, library 2, then in
// order of appearance. The list's capacity equals its size.
class NrbfWriter {
public:
    // Throws SerializationException for a value the strict reader would refuse (a string or a list
    // beyond the limits, text that is not UTF-8, or a file larger than the reader's limit), so that nothing
    // unreadable is ever saved.
    static std::vector<uint8_t> Write(const SaveDataPackage& value);
};

} // namespace Velmora::Serialization

#pragma once
#include <cstdint>
#include <span>

#include "Code/Serialization/SaveDataPackage.h"

namespace Velmora::Serialization {

// Reads a restoration record, and nothing else. The reader walks the one layout the writer produces
// (with the freedoms the format's standard writers take: any object ids, a null string or list, a list
// capacity above its size padded with null records, string references to earlier strings) and refuses
// every other record, type name, member list, length or count with a SerializationException naming the
// offset. No type is ever looked up or built from a name read from the file.
class NrbfReader {
public:
    static SaveDataPackage Read(std::span<const uint8_t> bytes);
};

} // namespace Velmora::Serialization

#include "Code/Serialization/NrbfWriter.h"

#include <string_view>

#include "Code/Serialization/NrbfFormat.h"
#include "Code/Serialization/SerializationException.h"
#include "Code/Serialization/Utf8.h"

namespace Velmora::Serialization {

namespace {

class ByteSink {
public:
    void Byte(uint8_t b) { m_Bytes.push_back(b); }
    void Int32(int32_t v) {
        const auto u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i) m_Bytes.push_back(static_cast<uint8_t>(u >> (8 * i)));
    }
    // Length-prefixed string: the UTF-8 byte count as 7-bit groups, low group first.
    void String(std::string_view text) {
        auto length = static_cast<uint32_t>(text.size());
        do {
            uint8_t group = length & 0x7F;
            length >>= 7;
            if (length != 0) group |= 0x80;
            m_Bytes.push_back(group);
        } while (length != 0);
        m_Bytes.insert(m_Bytes.end(), text.begin(), text.end());
    }
    std::vector<uint8_t> Take() { return std::move(m_Bytes); }

private:
    std::vector<uint8_t> m_Bytes;
};

void CheckString(std::string_view text, const char* what) {
    if (text.size() > NrbfFormat::MAX_STRING_BYTES)
        throw SerializationException(std::string(what) + " is longer than " +
                                     std::to_string(NrbfFormat::MAX_STRING_BYTES) + " bytes");
    if (!Utf8::IsValid(text)) throw SerializationException(std::string(what) + " is not valid UTF-8 text");
}

} // namespace

std::vector<uint8_t> NrbfWriter::Write(const SaveDataPackage& value) {
    if (value.ChapterIdentifier) CheckString(*value.ChapterIdentifier, "the chapter identifier");
    if (value.TasksCompleted.size() > NrbfFormat::MAX_TASKS)
        throw SerializationException("the completed task list holds more than " +
                                     std::to_string(NrbfFormat::MAX_TASKS) + " entries");
    for (const std::string& task : value.TasksCompleted) CheckString(task, "a completed task identifier");

    constexpr int32_t ROOT_ID = 1;
    constexpr int32_t LIBRARY_ID = 2;
    int32_t nextId = 3;

    ByteSink out;
    out.Byte(NrbfFormat::SERIALIZED_STREAM_HEADER);
    out.Int32(ROOT_ID);
    out.Int32(-1); // header id
    out.Int32(1);  // major version
    out.Int32(0);  // minor version

    out.Byte(NrbfFormat::BINARY_LIBRARY);
    out.Int32(LIBRARY_ID);
    out.String(NrbfFormat::LIBRARY_NAME);

    out.Byte(NrbfFormat::CLASS_WITH_MEMBERS_AND_TYPES);
    out.Int32(ROOT_ID);
    out.String(NrbfFormat::RECORD_CLASS_NAME);
    out.Int32(3);
    out.String(NrbfFormat::MEMBER_CHAPTER_INDEX);
    out.String(NrbfFormat::MEMBER_CHAPTER_IDENTIFIER);
    out.String(NrbfFormat::MEMBER_TASKS_COMPLETED);
    out.Byte(NrbfFormat::BINARY_TYPE_PRIMITIVE);
    out.Byte(NrbfFormat::BINARY_TYPE_STRING);
    out.Byte(NrbfFormat::BINARY_TYPE_SYSTEM_CLASS);
    out.Byte(NrbfFormat::PRIMITIVE_INT32);
    out.String(NrbfFormat::STRING_LIST_TYPE_NAME);
    out.Int32(LIBRARY_ID);

    // Member values.
    out.Int32(value.ChapterIndex);
    if (value.ChapterIdentifier) {
        out.Byte(NrbfFormat::BINARY_OBJECT_STRING);
        out.Int32(nextId++);
        out.String(*value.ChapterIdentifier);
    } else {
        out.Byte(NrbfFormat::OBJECT_NULL);
    }
    const int32_t listId = nextId++;
    out.Byte(NrbfFormat::MEMBER_REFERENCE);
    out.Int32(listId);

    // The list object: its backing array, its size and its modification count.
    const int32_t arrayId = nextId++;
    const auto count = static_cast<int32_t>(value.TasksCompleted.size());
    out.Byte(NrbfFormat::SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES);
    out.Int32(listId);
    out.String(NrbfFormat::STRING_LIST_TYPE_NAME);
    out.Int32(3);
    out.String("_items");
    out.String("_size");
    out.String("_version");
    out.Byte(NrbfFormat::BINARY_TYPE_STRING_ARRAY);
    out.Byte(NrbfFormat::BINARY_TYPE_PRIMITIVE);
    out.Byte(NrbfFormat::BINARY_TYPE_PRIMITIVE);
    out.Byte(NrbfFormat::PRIMITIVE_INT32);
    out.Byte(NrbfFormat::PRIMITIVE_INT32);
    out.Byte(NrbfFormat::MEMBER_REFERENCE);
    out.Int32(arrayId);
    out.Int32(count);
    out.Int32(count); // one modification per added element

    out.Byte(NrbfFormat::ARRAY_SINGLE_STRING);
    out.Int32(arrayId);
    out.Int32(count);
    for (const std::string& task : value.TasksCompleted) {
        out.Byte(NrbfFormat::BINARY_OBJECT_STRING);
        out.Int32(nextId++);
        out.String(task);
    }

    out.Byte(NrbfFormat::MESSAGE_END);
    std::vector<uint8_t> bytes = out.Take();
    // Strings within their limit and a list within its limit can still add up to more than the reader takes.
    if (bytes.size() > NrbfFormat::MAX_FILE_BYTES)
        throw SerializationException("the record takes " + std::to_string(bytes.size()) + " bytes, more than the file limit of " +
                                     std::to_string(NrbfFormat::MAX_FILE_BYTES));
    return bytes;
}

} // namespace Velmora::Serialization

#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Velmora::Serialization {

// Record and type codes of the binary object-graph format, and the fixed names of the one graph this
// program writes: the restoration record holding a generic list of strings.
class NrbfFormat {
public:
    static constexpr uint8_t SERIALIZED_STREAM_HEADER = 0x00;
    static constexpr uint8_t SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES = 0x04;
    static constexpr uint8_t CLASS_WITH_MEMBERS_AND_TYPES = 0x05;
    static constexpr uint8_t BINARY_OBJECT_STRING = 0x06;
    static constexpr uint8_t MEMBER_REFERENCE = 0x09;
    static constexpr uint8_t OBJECT_NULL = 0x0A;
    static constexpr uint8_t MESSAGE_END = 0x0B;
    static constexpr uint8_t BINARY_LIBRARY = 0x0C;
    static constexpr uint8_t OBJECT_NULL_MULTIPLE_256 = 0x0D;
    static constexpr uint8_t OBJECT_NULL_MULTIPLE = 0x0E;
    static constexpr uint8_t ARRAY_SINGLE_STRING = 0x11;

    static constexpr uint8_t BINARY_TYPE_PRIMITIVE = 0;
    static constexpr uint8_t BINARY_TYPE_STRING = 1;
    static constexpr uint8_t BINARY_TYPE_SYSTEM_CLASS = 3;
    static constexpr uint8_t BINARY_TYPE_STRING_ARRAY = 6;
    static constexpr uint8_t PRIMITIVE_INT32 = 8;

    static constexpr std::string_view RECORD_CLASS_NAME = "Velmora.Restoration.RestorationProgression+SaveDataPackage";
    static constexpr std::string_view LIBRARY_NAME = "Velmora, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    static constexpr std::string_view STRING_LIST_TYPE_NAME =
        "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
        "PublicKeyToken=b77a5c561934e089]]";
    static constexpr std::string_view MEMBER_CHAPTER_INDEX = "ChapterIndex";
    static constexpr std::string_view MEMBER_CHAPTER_IDENTIFIER = "ChapterIdentifier";
    static constexpr std::string_view MEMBER_TASKS_COMPLETED = "TasksCompleted";

    // Limits of the strict reader (and of what the writer agrees to write).
    static constexpr size_t MAX_FILE_BYTES = 1 << 20;
    static constexpr size_t MAX_STRING_BYTES = 4096;
    static constexpr size_t MAX_TASKS = 10000;
};

} // namespace Velmora::Serialization

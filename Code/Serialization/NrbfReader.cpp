#include "Code/Serialization/NrbfReader.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "Code/Serialization/NrbfFormat.h"
#include "Code/Serialization/SerializationException.h"
#include "Code/Serialization/Utf8.h"

namespace Velmora::Serialization {

namespace {

std::string Hex(uint8_t b) {
    static constexpr char DIGITS[] = "0123456789ABCDEF";
    return std::string("0x") + DIGITS[b >> 4] + DIGITS[b & 0x0F];
}

// A bounds-checked cursor; every failure names the offset at which it happened.
class Source {
public:
    explicit Source(std::span<const uint8_t> bytes) : m_Bytes(bytes) {}

    [[noreturn]] void Fail(const std::string& reason) const {
        throw SerializationException(reason + " at offset " + std::to_string(m_Pos));
    }
    size_t Remaining() const { return m_Bytes.size() - m_Pos; }
    bool AtEnd() const { return m_Pos == m_Bytes.size(); }

    uint8_t Byte() {
        if (Remaining() < 1) Fail("unexpected end of data");
        return m_Bytes[m_Pos++];
    }
    uint8_t Peek() const {
        if (Remaining() < 1) Fail("unexpected end of data");
        return m_Bytes[m_Pos];
    }
    int32_t Int32() {
        if (Remaining() < 4) Fail("unexpected end of data");
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(m_Bytes[m_Pos + i]) << (8 * i);
        m_Pos += 4;
        return static_cast<int32_t>(v);
    }
    void Expect(uint8_t expected, const char* what) {
        const size_t at = m_Pos;
        const uint8_t b = Byte();
        if (b != expected) {
            m_Pos = at;
            Fail(std::string("expected ") + what + " (" + Hex(expected) + ") but found " + Hex(b));
        }
    }
    std::string String(size_t maxBytes) {
        uint32_t length = 0;
        for (int group = 0;; ++group) {
            const uint8_t b = Byte();
            if (group == 4 && (b & 0xF8) != 0) Fail("malformed string length");
            length |= static_cast<uint32_t>(b & 0x7F) << (7 * group);
            if ((b & 0x80) == 0) break;
        }
        if (length > maxBytes) Fail("string of " + std::to_string(length) + " bytes exceeds the limit of " + std::to_string(maxBytes));
        if (length > Remaining()) Fail("unexpected end of data");
        std::string text(reinterpret_cast<const char*>(m_Bytes.data() + m_Pos), length);
        if (!Utf8::IsValid(text)) Fail("string is not valid UTF-8");
        m_Pos += length;
        return text;
    }
    void ExpectString(std::string_view expected, const char* what) {
        const size_t at = m_Pos;
        const std::string text = String(NrbfFormat::MAX_STRING_BYTES);
        if (text != expected) {
            m_Pos = at;
            Fail(std::string("unexpected ") + what + " '" + text.substr(0, 200) + "'");
        }
    }
    void ExpectInt32(int32_t expected, const char* what) {
        const size_t at = m_Pos;
        const int32_t v = Int32();
        if (v != expected) {
            m_Pos = at;
            Fail(std::string("unexpected ") + what + " " + std::to_string(v));
        }
    }

private:
    std::span<const uint8_t> m_Bytes;
    size_t m_Pos = 0;
};

// Object ids seen so far, and the strings among them (for references to earlier strings).
class Objects {
public:
    void Define(Source& in, int32_t id) {
        if (id <= 0) in.Fail("invalid object id " + std::to_string(id));
        if (!m_Ids.insert(id).second) in.Fail("object id " + std::to_string(id) + " defined twice");
    }
    void DefineString(Source& in, int32_t id, const std::string& text) {
        Define(in, id);
        m_Strings[id] = text;
    }
    const std::string& StringById(Source& in, int32_t id) const {
        const auto it = m_Strings.find(id);
        if (it == m_Strings.end()) in.Fail("reference " + std::to_string(id) + " names no earlier string");
        return it->second;
    }
    bool Has(int32_t id) const { return m_Ids.count(id) != 0; }

private:
    std::set<int32_t> m_Ids;
    std::map<int32_t, std::string> m_Strings;
};

void ReadHeaderAndLibrary(Source& in, int32_t& rootId, int32_t& libraryId) {
    in.Expect(NrbfFormat::SERIALIZED_STREAM_HEADER, "the serialization header");
    rootId = in.Int32();
    if (rootId <= 0) in.Fail("invalid root id " + std::to_string(rootId));
    in.Int32(); // header id: not used by the format
    in.ExpectInt32(1, "major version");
    in.ExpectInt32(0, "minor version");
    in.Expect(NrbfFormat::BINARY_LIBRARY, "a library record");
    libraryId = in.Int32();
    if (libraryId <= 0) in.Fail("invalid library id " + std::to_string(libraryId));
    in.String(1024); // the library's name is informative only
}

// Returns the list reference (0 for a null list).
int32_t ReadRecord(Source& in, Objects& objects, int32_t rootId, int32_t libraryId, SaveDataPackage& out) {
    in.Expect(NrbfFormat::CLASS_WITH_MEMBERS_AND_TYPES, "the record class");
    in.ExpectInt32(rootId, "root object id");
    objects.Define(in, rootId);
    in.ExpectString(NrbfFormat::RECORD_CLASS_NAME, "type name");
    in.ExpectInt32(3, "member count");
    in.ExpectString(NrbfFormat::MEMBER_CHAPTER_INDEX, "member name");
    in.ExpectString(NrbfFormat::MEMBER_CHAPTER_IDENTIFIER, "member name");
    in.ExpectString(NrbfFormat::MEMBER_TASKS_COMPLETED, "member name");
    in.Expect(NrbfFormat::BINARY_TYPE_PRIMITIVE, "a primitive member type");
    in.Expect(NrbfFormat::BINARY_TYPE_STRING, "a string member type");
    in.Expect(NrbfFormat::BINARY_TYPE_SYSTEM_CLASS, "a system class member type");
    in.Expect(NrbfFormat::PRIMITIVE_INT32, "the Int32 primitive type");
    in.ExpectString(NrbfFormat::STRING_LIST_TYPE_NAME, "member class name");
    in.ExpectInt32(libraryId, "library id");

    out.ChapterIndex = in.Int32();
    const uint8_t identifierRecord = in.Byte();
    if (identifierRecord == NrbfFormat::BINARY_OBJECT_STRING) {
        const int32_t id = in.Int32();
        std::string text = in.String(NrbfFormat::MAX_STRING_BYTES);
        objects.DefineString(in, id, text);
        out.ChapterIdentifier = std::move(text);
    } else if (identifierRecord != NrbfFormat::OBJECT_NULL) {
        in.Fail("unexpected record " + Hex(identifierRecord) + " for the chapter identifier");
    }
    const uint8_t listRecord = in.Byte();
    if (listRecord == NrbfFormat::OBJECT_NULL) return 0;
    if (listRecord != NrbfFormat::MEMBER_REFERENCE) in.Fail("unexpected record " + Hex(listRecord) + " for the task list");
    const int32_t listId = in.Int32();
    if (listId <= 0 || objects.Has(listId)) in.Fail("invalid list reference " + std::to_string(listId));
    return listId;
}

void ReadList(Source& in, Objects& objects, int32_t listId, SaveDataPackage& out) {
    in.Expect(NrbfFormat::SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES, "the list object");
    in.ExpectInt32(listId, "list object id");
    objects.Define(in, listId);
    in.ExpectString(NrbfFormat::STRING_LIST_TYPE_NAME, "type name");
    in.ExpectInt32(3, "member count");
    in.ExpectString("_items", "member name");
    in.ExpectString("_size", "member name");
    in.ExpectString("_version", "member name");
    in.Expect(NrbfFormat::BINARY_TYPE_STRING_ARRAY, "a string array member type");
    in.Expect(NrbfFormat::BINARY_TYPE_PRIMITIVE, "a primitive member type");
    in.Expect(NrbfFormat::BINARY_TYPE_PRIMITIVE, "a primitive member type");
    in.Expect(NrbfFormat::PRIMITIVE_INT32, "the Int32 primitive type");
    in.Expect(NrbfFormat::PRIMITIVE_INT32, "the Int32 primitive type");

    const uint8_t itemsRecord = in.Byte();
    int32_t arrayId = 0;
    if (itemsRecord == NrbfFormat::MEMBER_REFERENCE) {
        arrayId = in.Int32();
        if (arrayId <= 0 || objects.Has(arrayId)) in.Fail("invalid array reference " + std::to_string(arrayId));
    } else if (itemsRecord != NrbfFormat::OBJECT_NULL) {
        in.Fail("unexpected record " + Hex(itemsRecord) + " for the list's items");
    }
    const int32_t size = in.Int32();
    if (size < 0 || static_cast<size_t>(size) > NrbfFormat::MAX_TASKS)
        in.Fail("list size " + std::to_string(size) + " is outside 0 to " + std::to_string(NrbfFormat::MAX_TASKS));
    in.Int32(); // _version: the list's modification count, not part of the value
    if (arrayId == 0) {
        if (size != 0) in.Fail("a list of " + std::to_string(size) + " strings has no items array");
        return;
    }

    in.Expect(NrbfFormat::ARRAY_SINGLE_STRING, "the list's string array");
    in.ExpectInt32(arrayId, "array object id");
    objects.Define(in, arrayId);
    const int32_t length = in.Int32();
    // The capacity may exceed the size; each slot takes at least one byte unless nulls are run-length coded,
    // so the cap keeps a hostile length from costing more than a bounded walk.
    if (length < size || static_cast<size_t>(length) > NrbfFormat::MAX_TASKS * 4)
        in.Fail("array length " + std::to_string(length) + " does not fit list size " + std::to_string(size));

    out.TasksCompleted.clear();
    out.TasksCompleted.reserve(static_cast<size_t>(size));
    int32_t slot = 0;
    while (slot < length) {
        const uint8_t record = in.Byte();
        int32_t nulls = 0;
        switch (record) {
        case NrbfFormat::BINARY_OBJECT_STRING: {
            const int32_t id = in.Int32();
            std::string text = in.String(NrbfFormat::MAX_STRING_BYTES);
            objects.DefineString(in, id, text);
            if (slot >= size) in.Fail("a string beyond the list's size");
            out.TasksCompleted.push_back(std::move(text));
            ++slot;
            continue;
        }
        case NrbfFormat::MEMBER_REFERENCE: {
            const std::string& text = objects.StringById(in, in.Int32());
            if (slot >= size) in.Fail("a string beyond the list's size");
            out.TasksCompleted.push_back(text);
            ++slot;
            continue;
        }
        case NrbfFormat::OBJECT_NULL:
            nulls = 1;
            break;
        case NrbfFormat::OBJECT_NULL_MULTIPLE_256:
            nulls = in.Byte();
            break;
        case NrbfFormat::OBJECT_NULL_MULTIPLE:
            nulls = in.Int32();
            break;
        default:
            in.Fail("unexpected record " + Hex(record) + " in the string array");
        }
        if (nulls <= 0 || nulls > length - slot) in.Fail("null run of " + std::to_string(nulls) + " does not fit the array");
        if (slot < size) in.Fail("a null task identifier in the list");
        slot += nulls;
    }
}

} // namespace

SaveDataPackage NrbfReader::Read(std::span<const uint8_t> bytes) {
    if (bytes.empty()) throw SerializationException("the file is empty");
    if (bytes.size() > NrbfFormat::MAX_FILE_BYTES)
        throw SerializationException("the file is larger than " + std::to_string(NrbfFormat::MAX_FILE_BYTES) + " bytes");
    Source in(bytes);
    Objects objects;
    SaveDataPackage out;
    int32_t rootId = 0, libraryId = 0;
    ReadHeaderAndLibrary(in, rootId, libraryId);
    objects.Define(in, libraryId);
    const int32_t listId = ReadRecord(in, objects, rootId, libraryId, out);
    if (listId != 0) ReadList(in, objects, listId, out);
    in.Expect(NrbfFormat::MESSAGE_END, "the message end");
    if (!in.AtEnd()) in.Fail("unexpected data after the message end");
    return out;
}

} // namespace Velmora::Serialization

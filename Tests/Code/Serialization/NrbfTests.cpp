/*
 * Pins the reader and writer for SaveDataPackage to bytes written by hand. RecordPreamble gives
 * the opening that the expected files share, ListClass adds the list's class record, and the tests
 * append member values and closing records. TwoTaskFile and TwoTaskRecord are one save, as bytes
 * and as a value; the rejection tests cut or patch copies of those bytes. The offsets they use are
 * summed from record sizes, so a change to the layout helpers must be carried into those sums.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Serialization/NrbfReader.h"
#include "Code/Serialization/NrbfWriter.h"
#include "Code/Serialization/SerializationException.h"

using namespace Velmora::Serialization;

namespace {

using Bytes = std::vector<uint8_t>;

// Builds expected files piece by piece; every byte below is written out by hand from the format's
// record layouts (little-endian Int32s, strings prefixed by their 7-bit-group length).
struct Golden {
    Bytes bytes;
    // Both appenders return the object itself, so raw bytes and text chain in file order. Text
    // adds no length: the caller puts it in the byte before, as 0x0C stands before the 12
    // characters of ChapterIndex.
    Golden& B(std::initializer_list<uint8_t> list) {
        bytes.insert(bytes.end(), list);
        return *this;
    }
    Golden& Text(std::string_view text) {
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
};

// 127 bytes, the longest text whose length still fits in one byte of 7-bit groups, hence the
// single 0x7F before each use.
const char* const LIST_TYPE = "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, "
                              "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";

// Header, library and the record's class description, up to its member values.
Golden RecordPreamble() {
    Golden g;
    // After the record type come four Int32s: root id 1, header id -1, major version 1 and minor
    // version 0. The root id has to match the object id of the class record below.
    g.B({0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
    g.B({0x0C, 0x02, 0x00, 0x00, 0x00, 0x3E}).Text("Velmora, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
    g.B({0x05, 0x01, 0x00, 0x00, 0x00, 0x3A}).Text("Velmora.Restoration.RestorationProgression+SaveDataPackage");
    g.B({0x03, 0x00, 0x00, 0x00});
    g.B({0x0C}).Text("ChapterIndex").B({0x11}).Text("ChapterIdentifier").B({0x0E}).Text("TasksCompleted");
    g.B({0x00, 0x01, 0x03});       // Primitive, String, SystemClass
    g.B({0x08, 0x7F}).Text(LIST_TYPE); // Int32; the list's class name
    g.B({0x02, 0x00, 0x00, 0x00}); // library id
    return g;
}

// The id varies because objects are numbered in writing order: the list is 4 when an identifier
// string has taken 3, and 3 when the identifier is null.
Golden& ListClass(Golden& g, uint8_t listId) {
    g.B({0x04, listId, 0x00, 0x00, 0x00, 0x7F}).Text(LIST_TYPE);
    g.B({0x03, 0x00, 0x00, 0x00, 0x06}).Text("_items").B({0x05}).Text("_size").B({0x08}).Text("_version");
    g.B({0x06, 0x00, 0x00, 0x08, 0x08}); // StringArray, Primitive, Primitive; Int32, Int32
    return g;
}

Bytes TwoTaskFile() {
    Golden g = RecordPreamble();
    g.B({0x02, 0x00, 0x00, 0x00});                               // ChapterIndex 2
    g.B({0x06, 0x03, 0x00, 0x00, 0x00, 0x06}).Text("area-2");    // string record, id 3
    // The list and its array are first referred to and then written, so the id here must be the
    // one the next record defines.
    g.B({0x09, 0x04, 0x00, 0x00, 0x00});                         // reference to the list, id 4
    ListClass(g, 0x04);
    g.B({0x09, 0x05, 0x00, 0x00, 0x00});                         // _items: array id 5
    // Both golden files hold the item count as the version too: 2 and 2 here, 0 and 0 for the
    // empty list.
    g.B({0x02, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00});       // _size 2, _version 2
    g.B({0x11, 0x05, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00}); // array of 2 strings
    g.B({0x06, 0x06, 0x00, 0x00, 0x00, 0x02}).Text("t1");
    g.B({0x06, 0x07, 0x00, 0x00, 0x00, 0x02}).Text("t3");
    g.B({0x0B});
    return g.bytes;
}

SaveDataPackage TwoTaskRecord() { return SaveDataPackage{2, std::string("area-2"), {"t1", "t3"}}; }

// Turns acceptance into a text that equals no expected reason, so a file that is wrongly read
// shows up as a plain mismatch. Other exception types pass through and fail the test.
std::string ReadError(const Bytes& bytes) {
    try {
        NrbfReader::Read(bytes);
    } catch (const SerializationException& e) {
        return e.what();
    }
    return "(accepted)";
}

} // namespace

TEST(NrbfGolden, TwoTaskRecordIsByteExactBothWays) {
    // Each direction is held against the fixed bytes, because a round trip alone would hide a
    // mistake that reader and writer share.
    EXPECT_EQ(NrbfWriter::Write(TwoTaskRecord()), TwoTaskFile());
    EXPECT_EQ(NrbfReader::Read(TwoTaskFile()), TwoTaskRecord());
}

TEST(NrbfGolden, NullIdentifierEmptyListAndLongStrings) {
    Golden g = RecordPreamble();
    g.B({0xFF, 0xFF, 0xFF, 0xFF}); // ChapterIndex -1
    g.B({0x0A});                   // null identifier
    g.B({0x09, 0x03, 0x00, 0x00, 0x00});
    ListClass(g, 0x03);
    g.B({0x09, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
    g.B({0x11, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
    g.B({0x0B});
    const SaveDataPackage empty{-1, std::nullopt, {}};
    EXPECT_EQ(NrbfWriter::Write(empty), g.bytes);
    EXPECT_EQ(NrbfReader::Read(g.bytes), empty);

    // A 200-byte string takes a two-byte length: 0xC8 0x01.
    const SaveDataPackage longId{0, std::string(200, 'x'), {"é"}};
    const Bytes written = NrbfWriter::Write(longId);
    // 200 is 1 * 128 + 72. The low seven bits go first with the continuation bit set, 72 + 128 =
    // 0xC8, followed by the 1.
    Bytes marker = {0xC8, 0x01};
    marker.insert(marker.end(), 200, 'x');
    EXPECT_NE(std::search(written.begin(), written.end(), marker.begin(), marker.end()), written.end());
    EXPECT_EQ(NrbfReader::Read(written), longId);
}

TEST(NrbfReader, AcceptsWhatStandardWritersAlsoProduce) {
    // Spare capacity padded with a null run, other object ids, and a string referring to an earlier one.
    Golden g = RecordPreamble();
    g.B({0x01, 0x00, 0x00, 0x00});
    g.B({0x06, 0x0A, 0x00, 0x00, 0x00, 0x01}).Text("a");
    g.B({0x09, 0x0B, 0x00, 0x00, 0x00});
    ListClass(g, 0x0B);
    // Size 2, version 7 and capacity 5 all differ, so the reader may not tie them together and
    // must take just the first two slots.
    g.B({0x09, 0x0C, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00});
    g.B({0x11, 0x0C, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00}); // capacity 5
    g.B({0x06, 0x0D, 0x00, 0x00, 0x00, 0x01}).Text("b");
    g.B({0x09, 0x0A, 0x00, 0x00, 0x00}); // the string "a" again
    // The slots add up to the capacity: one string, one reference, a run of two and a single null.
    g.B({0x0D, 0x02});                   // two nulls
    g.B({0x0A});                         // one more
    g.B({0x0B});
    EXPECT_EQ(NrbfReader::Read(g.bytes), (SaveDataPackage{1, std::string("a"), {"b", "a"}}));
}

TEST(NrbfReader, EveryTruncationIsRejected) {
    const Bytes file = TwoTaskFile();
    // Stops before the full length, the one prefix that is valid. The longest one tried, 558 of
    // 559 bytes, lacks just the message end.
    for (size_t length = 0; length < file.size(); ++length) {
        const Bytes prefix(file.begin(), file.begin() + static_cast<long>(length));
        EXPECT_THROW(NrbfReader::Read(prefix), SerializationException) << "length " << length;
    }
}

TEST(NrbfReader, ForeignAndMalformedFilesAreRejectedWithTheirReason) {
    // Overwrites bytes in a fresh copy without changing its size, so whatever follows the patch
    // keeps its offset.
    auto patched = [](size_t offset, std::initializer_list<uint8_t> bytes) {
        Bytes file = TwoTaskFile();
        std::copy(bytes.begin(), bytes.end(), file.begin() + static_cast<long>(offset));
        return file;
    };
    // Comes to 91. The type name error reports 90, where the length byte of that string stands.
    const size_t classNameAt = 17 + 6 + 62 + 6;
    Bytes foreign = TwoTaskFile();
    const std::string other = "System.Data.DataSet+SomethingElsePackage0000000000000000000";
    // Exactly 58 characters are replaced, so the length prefix still holds and the name is the
    // sole difference.
    std::copy(other.begin(), other.begin() + 0x3A, foreign.begin() + static_cast<long>(classNameAt));
    Bytes trailing = TwoTaskFile();
    trailing.push_back(0x00);
    Bytes hugeLength = TwoTaskFile();
    const size_t identifierLengthAt = RecordPreamble().bytes.size() + 4 + 5;
    // Five length bytes replace one: four groups of seven set bits and a final 7 give 2147483647.
    // The limit must stop this before the text is read.
    hugeLength[identifierLengthAt] = 0xFF;
    hugeLength.insert(hugeLength.begin() + static_cast<long>(identifierLengthAt) + 1, {0xFF, 0xFF, 0xFF, 0x07});
    const size_t listAt = RecordPreamble().bytes.size() + 4 + 12 + 5;
    // With a 335-byte preamble, the list record starts at 356 and its size field at 525.
    const size_t sizeAt = listAt + 6 + 127 + 4 + 7 + 6 + 9 + 5 + 5;

    struct Case {
        const char* name;
        Bytes file;
        const char* reason;
    };
    // Fixed bytes, the version and the type name are reported where they start. Checks on a value
    // just read are reported behind it: the size at 525 to 528 gives 529, and the repeated id at
    // 543 gives 550, after its string.
    const Case cases[] = {
        {"empty", {}, "the file is empty"},
        {"not a header", patched(0, {0x01}), "expected the serialization header (0x00) but found 0x01 at offset 0"},
        {"version 2", patched(9, {0x02}), "unexpected major version 2 at offset 9"},
        {"foreign type", foreign, "unexpected type name 'System.Data.DataSet+SomethingElsePackage000000000000000000' at offset 90"},
        {"other member type", patched(classNameAt + 0x3A + 4 + 13 + 18 + 15 + 1, {0x02}),
         "expected a string member type (0x01) but found 0x02 at offset 200"},
        {"identifier as an object", patched(identifierLengthAt - 5, {0x05}),
         "unexpected record 0x05 for the chapter identifier at offset 340"},
        {"oversized string", hugeLength, "string of 2147483647 bytes exceeds the limit of 4096 at offset 349"},
        {"huge list", patched(sizeAt, {0xFF, 0xFF, 0xFF, 0x7F}),
         "list size 2147483647 is outside 0 to 10000 at offset 529"},
        {"negative list", patched(sizeAt, {0xFE, 0xFF, 0xFF, 0xFF}), "list size -2 is outside 0 to 10000 at offset 529"},
        {"array shorter than list", patched(sizeAt + 8 + 5, {0x01}), "array length 1 does not fit list size 2 at offset 542"},
        {"duplicate ids", patched(sizeAt + 8 + 9 + 1, {0x03}), "object id 3 defined twice at offset 550"},
        {"null task", patched(sizeAt + 8 + 9, {0x0A}), "a null task identifier in the list at offset 543"},
        {"trailing data", trailing, "unexpected data after the message end at offset 559"},
        {"not a message end", patched(558, {0x0C}), "expected the message end (0x0B) but found 0x0C at offset 558"},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadError(c.file), c.reason) << c.name;
}

TEST(NrbfWriter, RefusesValuesTheReaderWouldRefuse) {
    // One value past each reader limit: text above 4096 bytes, text that is not valid UTF-8, and
    // more than 10000 tasks.
    EXPECT_THROW(NrbfWriter::Write({0, std::string(5000, 'a'), {}}), SerializationException);
    EXPECT_THROW(NrbfWriter::Write({0, std::string("ok"), {std::string("\xFF")}}), SerializationException);
    EXPECT_THROW(NrbfWriter::Write({0, std::nullopt, std::vector<std::string>(10001, "t")}), SerializationException);
}

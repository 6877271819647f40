/*
 * Checks how a save record is written, read back, refused and protected from interruption, using
 * real files in a temporary folder of each test's own. A test puts a good, damaged or non-regular
 * file at one path, runs the serializer on it, and compares the record, the exact error text, the
 * log and any ".tmp" or ".bad" file left beside it. Two kinds of failure are kept apart: bad
 * content or an unwritable record raises SerializationException, while a missing or non-regular
 * file raises filesystem_error. Saves go through a temporary that is renamed into place, so a
 * refused or killed save must leave the previous record readable.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Code/Serialization/BinarySerializer.h"
#include "Code/Serialization/NrbfFormat.h"
#include "Code/Serialization/NrbfWriter.h"
#include "Engine/Log/Log.h"

using namespace Velmora::Serialization;
using Velmora::Engine::Log;
namespace fs = std::filesystem;

namespace {

class BinarySerializerFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep test processes running side by side out of each
        // other's folders.
        m_Folder = fs::temp_directory_path() /
                   ("velmora-serializer-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a folder left by an earlier run could still be here.
        fs::remove_all(m_Folder);
        fs::create_directories(m_Folder);
        m_Path = m_Folder / "Restoration.dat";
        Log::ClearCaptured();
    }
    void TearDown() override {
        // The hook is static and would otherwise carry over into the next test.
        BinarySerializer::SetWriteStageHook({});
        fs::remove_all(m_Folder);
    }
    // Replaces any earlier content. The stream is a temporary, so the file is flushed and closed
    // by the end of the statement, before the serializer opens it.
    void WriteRaw(const std::string& bytes) { std::ofstream(m_Path, std::ios::binary) << bytes; }
    std::string ReadRaw(const fs::path& path) {
        // Reading through the buffer iterator keeps whitespace and zero bytes. A file that can't
        // be opened gives an empty string.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path m_Folder;
    fs::path m_Path;
};

const SaveDataPackage OLD_RECORD{0, std::string("area-1"), {"task-a"}};
// Differs from the old record in each field, so a mix of the two equals neither. The 3000-byte
// task also needs a length prefix of two bytes, as lengths from 128 up do.
const SaveDataPackage NEW_RECORD{1, std::string("area-2"), {"task-b", "task-c", std::string(3000, 'z')}};

} // namespace

TEST_F(BinarySerializerFiles, RoundTripAndSecondWriteReplacesTheFirst) {
    BinarySerializer::Serialize(m_Path, OLD_RECORD);
    BinarySerializer::Serialize(m_Path, NEW_RECORD);
    EXPECT_EQ(BinarySerializer::Deserialize(m_Path), NEW_RECORD);
    const std::vector<uint8_t> expected = NrbfWriter::Write(NEW_RECORD);
    // Comparing raw bytes shows that the file holds exactly the writer's output, with nothing left
    // over from the first save.
    EXPECT_EQ(ReadRaw(m_Path), std::string(expected.begin(), expected.end()));
    EXPECT_FALSE(fs::exists(m_Path.string() + ".tmp"));
    EXPECT_FALSE(fs::exists(m_Path.string() + ".bad"));
}

TEST_F(BinarySerializerFiles, EmptyFileCallsTheHandlerAndRaisesTheSameFailure) {
    WriteRaw("");
    int calls = 0;
    std::string seen;
    try {
        BinarySerializer::Deserialize(m_Path, [&](const SerializationException& e) {
            ++calls;
            seen = e.what();
        });
        // FAIL() returns from the test instead of throwing, so the catch below can't take it for
        // the expected error.
        FAIL() << "an empty file was accepted";
    } catch (const SerializationException& e) {
        EXPECT_EQ(std::string(e.what()), seen);
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, "the file is empty");
}

TEST_F(BinarySerializerFiles, TruncatedAndForeignFilesGoDownTheErrorPath) {
    const std::vector<uint8_t> good = NrbfWriter::Write(NEW_RECORD);
    std::string foreign(good.begin(), good.end());
    const std::string ours = "Velmora.Restoration.RestorationProgression+SaveDataPackage";
    // Both names are 58 characters long, so the length prefix stays right and the name itself is
    // what gets refused. In the truncated case the prefix sits at offset 90 and the text would run
    // from 91 to 149, past the 100 bytes kept.
    foreign.replace(foreign.find(ours), ours.size(), "System.Collections.Hashtable+AnythingElseAtAll000000000000");
    const std::pair<std::string, std::string> cases[] = {
        {std::string(good.begin(), good.begin() + 100), "unexpected end of data at offset 91"},
        {foreign, "unexpected type name 'System.Collections.Hashtable+AnythingElseAtAll000000000000' at offset 90"},
    };
    for (const auto& [bytes, reason] : cases) {
        WriteRaw(bytes);
        std::vector<std::string> seen;
        EXPECT_THROW(BinarySerializer::Deserialize(m_Path, [&](const SerializationException& e) { seen.push_back(e.what()); }),
                     SerializationException);
        EXPECT_EQ(seen, std::vector<std::string>{reason});
    }
}

TEST_F(BinarySerializerFiles, OneArgumentReadNamesTheRecordType) {
    // The explicit length keeps the zero bytes, at which a plain C string would end. The first
    // byte is accepted, and the next value, at offset 1, needs more than the two bytes left.
    WriteRaw(std::string("\x00\x01\x00", 3));
    try {
        BinarySerializer::Deserialize(m_Path);
        FAIL();
    } catch (const SerializationException& e) {
        EXPECT_EQ(std::string(e.what()),
                  "failed to deserialize object of type SaveDataPackage.. Reason: unexpected end of data at offset 1");
    }
}

TEST_F(BinarySerializerFiles, MissingFileIsAnInputOutputErrorWithoutTheHandler) {
    int calls = 0;
    EXPECT_THROW(BinarySerializer::Deserialize(m_Path, [&](const SerializationException&) { ++calls; }),
                 fs::filesystem_error);
    // The handler hears about content that can't be decoded, and here there is no content.
    EXPECT_EQ(calls, 0);
}

TEST_F(BinarySerializerFiles, OversizedFileIsRefusedBeforeItIsRead) {
    std::vector<uint8_t> bytes = NrbfWriter::Write(OLD_RECORD);
    std::string big(bytes.begin(), bytes.end());
    // 1048577 bytes, the smallest size that is refused. The file starts with a valid record, so
    // the error text has to come from the size.
    big.resize((1 << 20) + 1, '\0');
    WriteRaw(big);
    int calls = 0;
    EXPECT_THROW(BinarySerializer::Deserialize(m_Path, [&](const SerializationException& e) {
        ++calls;
        EXPECT_STREQ(e.what(), "the file is larger than 1048576 bytes");
    }), SerializationException);
    EXPECT_EQ(calls, 1);
}

TEST_F(BinarySerializerFiles, UnreadableFileIsKeptAsideBeforeTheNextSave) {
    WriteRaw("not a save file");
    // The save looks at the file already in place before replacing it, which is how the unreadable
    // one gets kept.
    BinarySerializer::Serialize(m_Path, NEW_RECORD);
    EXPECT_EQ(ReadRaw(m_Path.string() + ".bad"), "not a save file");
    EXPECT_EQ(BinarySerializer::Deserialize(m_Path), NEW_RECORD);
    EXPECT_TRUE(Log::Contains("[BinarySerializer] kept the unreadable save file aside as Restoration.dat.bad"));

    // A readable file is simply replaced; the kept copy stays as it was.
    BinarySerializer::Serialize(m_Path, OLD_RECORD);
    EXPECT_EQ(ReadRaw(m_Path.string() + ".bad"), "not a save file");
    EXPECT_EQ(BinarySerializer::Deserialize(m_Path), OLD_RECORD);

    // A second unreadable file is kept under the next number, never over the first.
    WriteRaw("damaged again");
    BinarySerializer::Serialize(m_Path, NEW_RECORD);
    EXPECT_EQ(ReadRaw(m_Path.string() + ".bad"), "not a save file");
    EXPECT_EQ(ReadRaw(m_Path.string() + ".bad.2"), "damaged again");
    EXPECT_TRUE(Log::Contains("kept the unreadable save file aside as Restoration.dat.bad.2"));
}

TEST_F(BinarySerializerFiles, UnwritableValueGivesTheSerializeFailureAndKeepsTheFile) {
    BinarySerializer::Serialize(m_Path, OLD_RECORD);
    try {
        // 5000 bytes exceed the identifier's limit of 4096, so the value itself is at fault and
        // the file saved above must survive.
        BinarySerializer::Serialize(m_Path, {0, std::string(5000, 'q'), {}});
        FAIL();
    } catch (const SerializationException& e) {
        EXPECT_EQ(std::string(e.what()),
                  "failed to serialize object.. Reason: the chapter identifier is longer than 4096 bytes");
    }
    EXPECT_EQ(BinarySerializer::Deserialize(m_Path), OLD_RECORD);
}

// Strings and a list each within their limits used to add up to a file the reader then refused: the writer
// now stops at exactly the reader's file limit, says so in the log and leaves the saved file alone.
TEST_F(BinarySerializerFiles, WriterRefusesAFileBeyondTheReadersLimitAndKeepsTheOldOne) {
    SaveDataPackage record{0, std::string("area"), {}};
    // Each pass adds 2007 bytes and runs while more than 2200 are free, so the loop ends with 194
    // to 2200 bytes free. The last task is then 187 to 2193 bytes long, inside the range where its
    // overhead is exactly 7, and the file lands on the limit to the byte.
    while (NrbfWriter::Write(record).size() + 2200 < NrbfFormat::MAX_FILE_BYTES)
        record.TasksCompleted.push_back(std::string(2000, 't'));
    // A task of 128 to 4096 bytes takes its length + 7 (record byte, object id, two length bytes).
    record.TasksCompleted.push_back(std::string(NrbfFormat::MAX_FILE_BYTES - NrbfWriter::Write(record).size() - 7, 'u'));
    ASSERT_EQ(NrbfWriter::Write(record).size(), NrbfFormat::MAX_FILE_BYTES);
    BinarySerializer::Serialize(m_Path, record);
    EXPECT_EQ(BinarySerializer::Deserialize(m_Path), record) << "the largest file the writer makes is read back";

    // Puts a different record in place, so the check at the end can tell a kept file from the
    // large one.
    BinarySerializer::Serialize(m_Path, OLD_RECORD);
    // The length prefix stays at two bytes, so the file grows by exactly one, to 1048577.
    record.TasksCompleted.back() += 'v'; // one byte beyond
    try {
        BinarySerializer::Serialize(m_Path, record);
        FAIL();
    } catch (const SerializationException& e) {
        EXPECT_EQ(std::string(e.what()), "failed to serialize object.. Reason: the record takes 1048577 bytes, more "
                                         "than the file limit of 1048576");
    }
    EXPECT_TRUE(Log::Contains("[BinarySerializer] not saved to Restoration.dat, the save file there is kept: the record "
                              "takes 1048577 bytes",
                              Velmora::Engine::LogLevel::Error));
    EXPECT_EQ(BinarySerializer::Deserialize(m_Path), OLD_RECORD);
    EXPECT_FALSE(fs::exists(m_Folder / "Restoration.dat.tmp"));
}

TEST_F(BinarySerializerFiles, ProcessKilledDuringSaveLeavesTheOldFileIntact) {
    BinarySerializer::Serialize(m_Path, OLD_RECORD);
    for (int killAt : {0, 1}) { // part of the new bytes written; all written, not yet renamed
        // A real process is needed because SIGKILL runs no destructors or handlers, so the save
        // gets no chance to clean up. The hook is set in the child alone and leaves the parent's
        // saves untouched.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            BinarySerializer::SetWriteStageHook([killAt](int stage) {
                if (stage == killAt) ::raise(SIGKILL);
            });
            // An exception leaving this block would carry the child back into the test runner,
            // which would go on as a second copy of the test process.
            try {
                BinarySerializer::Serialize(m_Path, NEW_RECORD);
            } catch (...) {
            }
            ::_exit(3); // never reached when the kill happened
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // False if the child reached _exit(3), meaning that the hook did not fire at this stage.
        ASSERT_TRUE(WIFSIGNALED(status)) << "stage " << killAt;
        EXPECT_EQ(WTERMSIG(status), SIGKILL);
        EXPECT_EQ(BinarySerializer::Deserialize(m_Path), OLD_RECORD) << "stage " << killAt;
        // The leftover temporary shows that the kill came in the middle of the save. The second
        // round therefore also starts with a stale one.
        EXPECT_TRUE(fs::exists(m_Path.string() + ".tmp"));
    }
    // The next save after the crash goes through and leaves no temporary behind.
    BinarySerializer::Serialize(m_Path, NEW_RECORD);
    EXPECT_EQ(BinarySerializer::Deserialize(m_Path), NEW_RECORD);
    EXPECT_FALSE(fs::exists(m_Path.string() + ".tmp"));
    EXPECT_FALSE(fs::exists(m_Path.string() + ".bad"));
}

// A pipe, a folder or a device in the save file's place is refused at once (a pipe used to wait for a
// writer for ever) and never replaced; a stale ".tmp" of any kind does not stop the next save.
TEST_F(BinarySerializerFiles, WhatIsNotARegularFileIsRefusedWithoutWaitingAndKept) {
    ASSERT_EQ(::mkfifo(m_Path.c_str(), 0644), 0);
    // Round 0 meets the pipe. The end of the loop body puts a folder in its place for round 1, and
    // the folder made after round 1 is removed below the loop.
    for (int round = 0; round < 2; ++round) {
        try {
            BinarySerializer::Deserialize(m_Path);
            FAIL();
        } catch (const fs::filesystem_error& e) {
            EXPECT_NE(std::string(e.what()).find("not a regular file"), std::string::npos) << e.what();
        }
        EXPECT_THROW(BinarySerializer::Serialize(m_Path, NEW_RECORD), fs::filesystem_error);
        // The refused save must leave the same kind of object in place.
        EXPECT_EQ(fs::status(m_Path).type(), round == 0 ? fs::file_type::fifo : fs::file_type::directory);
        EXPECT_FALSE(fs::exists(m_Folder / "Restoration.dat.tmp"));
        fs::remove(m_Path);
        fs::create_directory(m_Path);
    }
    fs::remove(m_Path);
    // Opening a pipe for writing can wait for a reader, so the save has to get rid of this one
    // rather than write into it.
    ASSERT_EQ(::mkfifo((m_Folder / "Restoration.dat.tmp").c_str(), 0644), 0);
    BinarySerializer::Serialize(m_Path, NEW_RECORD);
    EXPECT_EQ(BinarySerializer::Deserialize(m_Path), NEW_RECORD);
    EXPECT_FALSE(fs::exists(m_Folder / "Restoration.dat.tmp"));
}

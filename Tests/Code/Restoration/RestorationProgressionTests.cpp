/*
 * Checks how progress through the restoration areas advances, is saved and is rebuilt, including
 * when the save file is damaged, unreadable or cannot be written. RestorationProgression is used
 * through static calls and keeps the current area and completed tasks between them, so the tests
 * drive one sequence of steps and compare memory, the save file and the preferences along the way.
 * Load() plays the part of a restart: state is built again from the save file, and a purchase left
 * pending in the preferences is settled. A purchase thus spans two stores, with tokens and pending
 * record in the preferences and the completion in the save file, and the order of those writes
 * decides whether tokens come back.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <limits>

#include "Code/Restoration/RestorationProgression.h"
#include "Code/Serialization/BinarySerializer.h"
#include "Code/Serialization/SaveFileIO.h"
#include "Engine/Log/Log.h"
#include "Tests/Code/Restoration/RestorationFixture.h"
#include "Tests/Support/PackagedAssets.h"

using namespace Velmora;
using Velmora::Restoration::RestorationAreaPtr;
using Velmora::Restoration::RestorationAreaProvider;
using Velmora::Restoration::RestorationProgression;
using TaskList = Velmora::Restoration::Data::RestorationTaskCollection::Tasks;
using Velmora::Engine::Log;
using Velmora::Engine::LogLevel;

namespace {

// Keeps the order of the list, so a comparison with its result checks the sequence as well as the
// members.
std::vector<std::string> Ids(const TaskList& tasks) {
    std::vector<std::string> ids;
    for (auto& t : tasks) ids.push_back(t->m_UniqueIdentifier);
    return ids;
}

// The numbers below rest on the fixture's data: area.one holds A, A1, A1a, A2 and B for 14 tokens
// together, 3 of them for A, and area.two holds Y for 5. Changing a cost or a task there shifts
// the expected balances here.
class RestorationProgressionTest : public Tests::RestorationFixture {};

} // namespace

TEST_F(RestorationProgressionTest, AvailabilityFollowsTheForestRootByRoot) {
    const auto& tasks = *collection->First()->m_RestorationTasks;
    // FetchAll walks depth first, parent before children: A1a comes straight after A1 and ahead of
    // its parent's sibling A2.
    EXPECT_EQ(Ids(tasks.FetchAll()), (std::vector<std::string>{"A", "A1", "A1a", "A2", "B"}));
    struct Case {
        std::vector<std::string> completed, available;
    };
    // A task opens when its parent is complete, and a root opens when the whole tree before it is:
    // B stays closed after A, A1 and A2 because A1a is still open. Available tasks are listed by
    // level, unlike FetchAll, so with A and A1 done A2 comes before the deeper A1a.
    for (const Case& c : std::vector<Case>{{{}, {"A"}},
                                           {{"A"}, {"A1", "A2"}},
                                           {{"A", "A1"}, {"A2", "A1a"}},
                                           {{"A", "A1", "A2"}, {"A1a"}},
                                           {{"A", "A1", "A2", "A1a"}, {"B"}},
                                           {{"A", "A1", "A2", "A1a", "B"}, {}}}) {
        TaskList completed, available;
        for (auto& id : c.completed) completed.push_back(Task(id));
        // The result tells whether anything is available, so the last case, with the five tasks
        // complete, must give false and an empty list.
        EXPECT_EQ(tasks.TryFetchAvailableTasks(&completed, available), !c.available.empty());
        EXPECT_EQ(Ids(available), c.available) << "after " << c.completed.size() << " tasks";
    }
    // Dependencies are the ancestors, nearest first. B has none although it waits for A's tree:
    // the order between roots is a rule of availability, not a dependency.
    EXPECT_EQ(Ids(tasks.FetchDependencies(Task("A1a"))), (std::vector<std::string>{"A1", "A"}));
    EXPECT_TRUE(tasks.FetchDependencies(Task("B")).empty());
}

TEST_F(RestorationProgressionTest, MaxTokenBalanceIsWhatIsLeftToBuyInThisAndLaterAreas) {
    EXPECT_EQ(RestorationProgression::MaxTokenBalance(), 14 + 5);
    RestorationProgression::MarkTaskComplete(Task("A"));
    // A's 3 tokens are no longer needed, so 14 becomes 11, while the later area still counts in
    // full.
    EXPECT_EQ(RestorationProgression::MaxTokenBalance(), 11 + 5);
    for (auto* id : {"A1", "A1a", "A2", "B"}) RestorationProgression::MarkTaskComplete(Task(id));
    // Completing the area moves on to area.two, whose 5 tokens are then the whole cap.
    RestorationProgression::CompleteCurrentArea();
    EXPECT_EQ(RestorationProgression::CurrentArea()->m_Identifier, "area.two");
    EXPECT_EQ(RestorationProgression::MaxTokenBalance(), 5);
    RestorationProgression::MarkTaskComplete(Task("Y"));
    EXPECT_EQ(RestorationProgression::MaxTokenBalance(), 0);
    EXPECT_TRUE(RestorationProgression::LastAreaCompleted());
}

TEST_F(RestorationProgressionTest, NextAreaStopsAtTheLastAreaAndRevertStopsAtTheFirst) {
    RestorationAreaPtr next;
    ASSERT_TRUE(RestorationProgression::NextArea(next));
    EXPECT_EQ(next, collection->Last());
    // Already at the first area, so the revert must leave the current area where it is.
    RestorationProgression::RevertCurrentArea();
    EXPECT_EQ(RestorationProgression::CurrentArea(), collection->First());
    RestorationProgression::CompleteCurrentArea();
    EXPECT_FALSE(RestorationProgression::NextArea(next));
    EXPECT_EQ(next, collection->Last());
    // With the file removed, its absence after the next call shows that completing the last area
    // again writes nothing, rather than saving the same state once more.
    std::filesystem::remove(SavePath());
    RestorationProgression::CompleteCurrentArea();
    EXPECT_FALSE(std::filesystem::exists(SavePath())) << "nothing to complete, nothing saved";
    // One step back reaches the first area, which shows that the extra completion above did not
    // push the position past the end.
    RestorationProgression::RevertCurrentArea();
    EXPECT_EQ(RestorationProgression::CurrentArea(), collection->First());
}

TEST_F(RestorationProgressionTest, SaveAndLoadKeepTheCompletionOrder) {
    RestorationProgression::CompleteCurrentArea();
    EXPECT_TRUE(RestorationProgression::Completed()->empty());
    RestorationProgression::RevertCurrentArea();
    // B is completed before A, against the order of availability: MarkTaskComplete does not
    // enforce that order, and the list must come back as B, A and not in forest order.
    RestorationProgression::MarkTaskComplete(Task("B"));
    RestorationProgression::MarkTaskComplete(Task("A"));
    Load();
    EXPECT_EQ(RestorationProgression::CurrentArea()->m_Identifier, "area.one");
    EXPECT_EQ(Ids(*RestorationProgression::Completed()), (std::vector<std::string>{"B", "A"}));
    const auto saved = Serialization::BinarySerializer::Deserialize(SavePath());
    EXPECT_EQ(saved.ChapterIndex, 0);
    EXPECT_EQ(saved.TasksCompleted, (std::vector<std::string>{"B", "A"}));
}

TEST_F(RestorationProgressionTest, UnknownAndRepeatedSavedIdentifiersAreSkipped) {
    // The saved index 1 would fit the second area, but the identifier decides, and an unknown one
    // falls back to the first area. The tasks are then resolved there: of the four names, nope is
    // logged and skipped, the second A1 is dropped, and A1 and A remain.
    Serialization::BinarySerializer::Serialize(SavePath(), {1, std::string("area.gone"), {"A1", "nope", "A1", "A"}});
    Log::ClearCaptured();
    Load();
    EXPECT_EQ(RestorationProgression::CurrentArea(), collection->First());
    EXPECT_EQ(Ids(*RestorationProgression::Completed()), (std::vector<std::string>{"A1", "A"}));
    EXPECT_TRUE(Log::Contains("failed to resolve RestorationArea reference with identifier: area.gone .. returning to first area ..",
                              LogLevel::Error));
    EXPECT_TRUE(Log::Contains("failed to resolve task by saved identifier: nope", LogLevel::Error));
}

TEST_F(RestorationProgressionTest, DamagedSaveFilesLoadTheFirstAreaAndAreKeptBeforeTheNextSave) {
    // Completing an area writes a save file, which supplies real bytes to cut in half below.
    RestorationProgression::CompleteCurrentArea();
    std::string whole;
    {
        std::ifstream in(SavePath(), std::ios::binary);
        whole.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Three kinds of damage: an empty file, a record cut off halfway, and 9 bytes that are no
    // record. The empty one counts as damaged too, not as a first start.
    for (const std::string& bad : {std::string(), whole.substr(0, whole.size() / 2), std::string("garbage\x01\x02", 9)}) {
        // Clears the .bad file of the previous round, so the one checked below comes from this
        // round.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before Load() reads it.
        std::ofstream(SavePath(), std::ios::binary) << bad;
        Log::ClearCaptured();
        Load();
        EXPECT_EQ(RestorationProgression::CurrentArea(), collection->First());
        EXPECT_TRUE(RestorationProgression::Completed()->empty());
        EXPECT_TRUE(Log::Contains("failed to deseriaze restoration data .. reason: ", LogLevel::Error)) << bad.size();
        // The first save after the damaged load is what moves the old bytes to .bad. The new file
        // then holds just this run's progress, A.
        RestorationProgression::MarkTaskComplete(Task("A"));
        std::ifstream kept(SavePath() + ".bad", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), bad);
        EXPECT_EQ(Serialization::BinarySerializer::Deserialize(SavePath()).TasksCompleted, (std::vector<std::string>{"A"}));
    }
}

TEST_F(RestorationProgressionTest, APendingPurchaseIsRefundedOnlyWhenItsTaskDidNotComplete) {
    Data::BalanceData::SetBalance(Data::BalanceType::RestorationToken, 4);
    // Recorded before the withdrawal: 4 - 3 leaves 1 token, and the load, finding A not complete,
    // gives back 3 for 4 again and removes the record so it cannot pay twice.
    RestorationProgression::RecordPendingPurchase(Task("A"));
    Data::BalanceData::WithdrawRestorationTokens("task_log", 3);
    Load();
    EXPECT_EQ(Data::BalanceData::GetBalance(Data::BalanceType::RestorationToken), 4);
    EXPECT_FALSE(Engine::Prefs::HasKey(RestorationProgression::SAVE_ID_PENDING_TASK));

    // The same purchase, now completed: the balance stays at 1 and the completion removes the
    // pending record itself.
    RestorationProgression::RecordPendingPurchase(Task("A"));
    Data::BalanceData::WithdrawRestorationTokens("task_log", 3);
    RestorationProgression::MarkTaskComplete(Task("A"));
    EXPECT_FALSE(Engine::Prefs::HasKey(RestorationProgression::SAVE_ID_PENDING_TASK));
    // Killed after the save file but before the record went: complete, so nothing comes back.
    RestorationProgression::RecordPendingPurchase(Task("A"));
    Load();
    EXPECT_EQ(Data::BalanceData::GetBalance(Data::BalanceType::RestorationToken), 1);
}

TEST_F(RestorationProgressionTest, DeleteAllForgetsTheFileAndReturnsToTheFirstArea) {
    // Moves to the second area and writes a file, so that DeleteAll has both a saved and an
    // in-memory state to reset.
    RestorationProgression::CompleteCurrentArea();
    RestorationProgression::Instance().DeleteAll();
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    EXPECT_EQ(RestorationProgression::CurrentArea(), collection->First());
    EXPECT_EQ(RestorationProgression::TasksCompletedCount(), 0);
}

// Regression: an empty area or task identifier got a fresh random one at every load, so its saved progress
// could never match. It is a content fault, reported at load, and the packaged areas have none.
TEST(RestorationContentTest, PackagedAreasAreSoundAndEmptyIdentifiersAreReported) {
    std::ifstream in(Tests::PackagedAssetsFolder() / "RestorationArea Collections/RestorationArea Collection (main).json");
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    auto main = RestorationAreaProvider::Read(text, "main.json");
    // An empty list of faults means the content is sound.
    EXPECT_TRUE(RestorationAreaProvider::Validate(*main).empty());
    ASSERT_GE(main->Count(), 3);
    for (auto& area : main->m_Areas) {
        const int count = area->m_RestorationTasks->TaskCount();
        EXPECT_TRUE(count >= 6 && count <= 10) << area->m_AreaName;
        EXPECT_GT(area->m_Rewards->RewardCount(), 0) << area->m_AreaName;
    }
    // The scenario tests buy the first row of the task log with 3 tokens in the wallet and expect
    // 2 left, so a new price here changes their numbers too.
    EXPECT_EQ(main->First()->m_RestorationTasks->FetchAll().front()->m_Cost, 1);

    // Three faults are planted: the area's empty identifier, the first task's empty identifier,
    // and x used twice. A repeat is reported once, for the later task, and the list follows the
    // order of the content, which is why index 0 is the empty identifier and index 2 the repeat.
    auto faulty = RestorationAreaProvider::Read(R"({"m_Areas": [{"m_Identifier": "", "m_RestorationTasks": {"m_Branches": [
        {"m_Task": {"m_UniqueIdentifier": "", "m_Title": "T", "m_ActionGraph": {"m_RootNode": 0, "m_Nodes": [{}]}}},
        {"m_Task": {"m_UniqueIdentifier": "x", "m_Title": "U", "m_ActionGraph": {"m_RootNode": 0, "m_Nodes": [{}]}}},
        {"m_Task": {"m_UniqueIdentifier": "x", "m_Title": "V", "m_ActionGraph": {"m_RootNode": 0, "m_Nodes": [{}]}}}]}}]})",
                                                "faulty.json");
    const auto faults = RestorationAreaProvider::Validate(*faulty);
    EXPECT_EQ(faults.size(), 3u);
    EXPECT_NE(faults[0].find("has an empty identifier"), std::string::npos);
    EXPECT_NE(faults[2].find("repeats the identifier x"), std::string::npos);
}

namespace {
using Serialization::SaveFileIO;

// A test that sets a storage fault clears it again, whatever happens.
class RestorationSaveFaultTest : public RestorationProgressionTest {
protected:
    // GoogleTest runs this even after a fatal assertion. The fault is static state that would
    // reach later tests, and it goes before the base fixture cleans up, so that cleanup does not
    // run under it.
    void TearDown() override {
        SaveFileIO::SetFaultForTests(SaveFileIO::Fault::None);
        RestorationProgressionTest::TearDown();
    }
    // Reads with a plain stream instead of SaveFileIO, so a fault set for tests does not affect
    // it. A missing file gives an empty string.
    std::string Bytes() const {
        std::ifstream in(SavePath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The task log's purchase: the tokens and the pending record together, then the completion.
    void Buy(const std::string& id) {
        {
            // The inner block ends the transaction before the completion starts, so the withdrawal
            // and its record are already stored together when the save file is written.
            Engine::Prefs::Transaction transaction;
            Data::BalanceData::WithdrawRestorationTokens("task_log", Task(id)->m_Cost);
            RestorationProgression::RecordPendingPurchase(Task(id));
        }
        RestorationProgression::MarkTaskComplete(Task(id));
    }
    int Tokens() const { return Data::BalanceData::GetBalance(Data::BalanceType::RestorationToken); }
};
} // namespace

// A save file that is there but cannot be read (a failing disk, no permission, a folder or pipe in its
// place) is never written over in that run: progress plays on in memory with the notice, and only a file
// that reads as damaged is kept aside.
TEST_F(RestorationSaveFaultTest, AFileThatCannotBeReadAtTheStartIsNeverWrittenOver) {
    RestorationProgression::MarkTaskComplete(Task("B"));
    const std::string saved = Bytes();
    Data::BalanceData::SetBalance(Data::BalanceType::RestorationToken, 10);

    SaveFileIO::SetFaultForTests(SaveFileIO::Fault::Read, EIO);
    Log::ClearCaptured();
    Load();
    EXPECT_TRUE(RestorationProgression::Completed()->empty());
    EXPECT_TRUE(Log::Contains("failed to deseriaze restoration data .. reason: ", LogLevel::Error));
    // Cleared before the purchase, so the disk would accept a write again. That the bytes stay the
    // same is then the run's own refusal, remembered from the failed load.
    SaveFileIO::SetFaultForTests(SaveFileIO::Fault::None);
    Buy("A");
    EXPECT_EQ(RestorationProgression::TasksCompletedCount(), 1) << "the run plays on in memory";
    EXPECT_EQ(Bytes(), saved);
    EXPECT_FALSE(std::filesystem::exists(SavePath() + ".bad"));
    EXPECT_FALSE(std::filesystem::exists(SavePath() + ".tmp"));
    EXPECT_TRUE(Engine::Prefs::SavingFailed()) << "the notice shows";
    // The completion of A exists in memory alone, so its record has to stay for the next start to
    // refund.
    EXPECT_TRUE(Engine::Prefs::HasKey(RestorationProgression::SAVE_ID_PENDING_TASK));
    // The file reads well now but holds B, which this run does not know, so even a retry must not
    // replace it with a list of just A.
    Engine::Prefs::RetryNow();
    EXPECT_EQ(Bytes(), saved) << "readable again, it still holds what this run never loaded";

    // The next start reads it and gives back the tokens of the purchase it never saved.
    Load();
    EXPECT_EQ(Ids(*RestorationProgression::Completed()), (std::vector<std::string>{"B"}));
    EXPECT_EQ(Tokens(), 10);

    // A folder in the file's place: refused without waiting, kept, and never replaced either.
    std::filesystem::remove(SavePath());
    // The inner folder gives the check below something to find: it is gone if the save clears or
    // replaces what stands at the path.
    std::filesystem::create_directories(SavePath() + "/inside");
    Log::ClearCaptured();
    Load();
    EXPECT_TRUE(Log::Contains("not a regular file", LogLevel::Error));
    Buy("A");
    EXPECT_TRUE(std::filesystem::is_directory(SavePath() + "/inside"));
    EXPECT_TRUE(Engine::Prefs::SavingFailed());
    // Once nothing is in the way any more, the retry saves the run's progress and the notice goes.
    std::filesystem::remove_all(SavePath());
    Engine::Prefs::RetryNow();
    EXPECT_FALSE(Engine::Prefs::SavingFailed());
    EXPECT_EQ(Serialization::BinarySerializer::Deserialize(SavePath()).TasksCompleted, (std::vector<std::string>{"A"}));
    EXPECT_FALSE(Engine::Prefs::HasKey(RestorationProgression::SAVE_ID_PENDING_TASK));
}

TEST_F(RestorationSaveFaultTest, AFileNamingAnUnknownAreaIsKeptAsideNotReplaced) {
    // This record decodes without error, yet its area is unknown here. It is treated like a
    // damaged file, moved to .bad by the next save, so the progress it names is not lost.
    Serialization::BinarySerializer::Serialize(SavePath(), {3, std::string("area.from.a.later.version"), {"Q"}});
    const std::string saved = Bytes();
    Load();
    EXPECT_EQ(RestorationProgression::CurrentArea(), collection->First());
    RestorationProgression::MarkTaskComplete(Task("A"));
    std::ifstream kept(SavePath() + ".bad", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), saved);
    EXPECT_EQ(Serialization::BinarySerializer::Deserialize(SavePath()).TasksCompleted, (std::vector<std::string>{"A"}));
}

// A completion whose save fails (a full disk, no free inodes) keeps the purchase pending, so its tokens come
// back at the next start if no retry gets through first; the notice shows and the retry saves it.
TEST_F(RestorationSaveFaultTest, APurchaseWhoseSaveFailsKeepsItsTokensUntilARetrySavesIt) {
    // Both error codes must be handled alike. Each round starts without a save file and with 10
    // tokens, and Buy(\"A\") brings them to 7.
    for (const int error : {ENOSPC, EDQUOT}) {
        std::filesystem::remove(SavePath());
        Load();
        Data::BalanceData::SetBalance(Data::BalanceType::RestorationToken, 10);
        SaveFileIO::SetFaultForTests(SaveFileIO::Fault::Write, error);
        Buy("A");
        EXPECT_FALSE(std::filesystem::exists(SavePath()));
        // A failed write must not leave its temporary file behind either.
        EXPECT_FALSE(std::filesystem::exists(SavePath() + ".tmp")) << error;
        EXPECT_TRUE(Engine::Prefs::HasKey(RestorationProgression::SAVE_ID_PENDING_TASK));
        EXPECT_TRUE(Engine::Prefs::SavingFailed());
        Engine::Prefs::RetryNow();
        EXPECT_TRUE(Engine::Prefs::SavingFailed()) << "still full";
        // Killed now: the next start finds no completed A and refunds it.
        Load();
        EXPECT_EQ(Tokens(), 10);
        EXPECT_TRUE(RestorationProgression::Completed()->empty());
        EXPECT_FALSE(Engine::Prefs::SavingFailed()) << "a new run starts clean";
    }
    SaveFileIO::SetFaultForTests(SaveFileIO::Fault::Write, ENOSPC);
    Buy("A");
    // A second purchase waits while the first is unsaved: one pending record can only refund one.
    EXPECT_FALSE(RestorationProgression::CanStartPurchase());
    SaveFileIO::SetFaultForTests(SaveFileIO::Fault::None);
    // The retry stores the completion first, and with that the pending record goes and the next
    // purchase is allowed.
    Engine::Prefs::RetryNow();
    EXPECT_FALSE(Engine::Prefs::SavingFailed());
    EXPECT_TRUE(RestorationProgression::CanStartPurchase());
    EXPECT_FALSE(Engine::Prefs::HasKey(RestorationProgression::SAVE_ID_PENDING_TASK));
    // A is in the file this time, so the restart refunds nothing and the balance stays at 10 - 3 =
    // 7.
    Load();
    EXPECT_EQ(RestorationProgression::TasksCompletedCount(), 1);
    EXPECT_EQ(Tokens(), 7);
}

// Sums of costs are taken in 64 bits and held at the largest balance: two costs near the limit once added
// up to a negative cap, and no token was paid after a win.
TEST_F(RestorationProgressionTest, CostSumsAndRefundsStopAtTheLargestBalance) {
    const int MAX = std::numeric_limits<int32_t>::max();
    // The other four tasks of the first area cost 11, so its total would pass the limit by 11.
    // Adding Y's MAX - 1 to MAX in 32 bits would wrap to -3; both sums must give MAX instead.
    Task("A")->m_Cost = MAX;
    Task("Y")->m_Cost = MAX - 1;
    EXPECT_EQ(RestorationProgression::Tasks().TotalCost(), MAX);
    EXPECT_EQ(RestorationProgression::MaxTokenBalance(), MAX);
    Data::BalanceData::SetBalance(Data::BalanceType::RestorationToken, MAX - 2);
    // The pending record is two keys, the task and its cost, written directly here so that no
    // withdrawal lowers the balance first. The refund would reach 2 * MAX - 2 and must stop at
    // MAX.
    Engine::Prefs::SetString(RestorationProgression::SAVE_ID_PENDING_TASK, "A");
    Engine::Prefs::SetInt(RestorationProgression::SAVE_ID_PENDING_COST, MAX);
    Load();
    EXPECT_EQ(Data::BalanceData::GetBalance(Data::BalanceType::RestorationToken), MAX);
}

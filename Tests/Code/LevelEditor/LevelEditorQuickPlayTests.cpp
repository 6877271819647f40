// The designer's saved levels across quick plays, through the real program: the editor scene is unloaded
// for each quick play and a fresh editor comes back, yet the levels saved before it are still the ones the
// editor steps through, offers and exports.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "Code/Data/Level/LevelDatabase.h"
#include "Code/Data/Level/LevelDatabaseSerializer.h"
#include "Tests/Support/HeadlessProgram.h"
#include "Tests/Support/TempFolder.h"

namespace Velmora::Tests {
namespace {

using Testing::ReadAll;

// Level 001 is emptied and saved, a copy of it is saved as new, Level 002 is quick-played and the
// editor's return button pressed; then Page Up steps back to Level 001 and Ctrl+E exports the database.
TEST(LevelEditorQuickPlayTest, SavedEditsAndNewLevelsOutliveAQuickPlayAndReachTheExport) {
    Testing::TempFolder folder;
    std::ofstream(folder.File("edit.script")) << "30 key PageDown\n"
                                                 "40 hold Control\n42 key A\n44 keyup Control\n50 key X\n"
                                                 "60 hold Control\n62 key S\n64 keyup Control\n"
                                                 "70 hold Control\n72 key N\n74 keyup Control\n"
                                                 "80 key PageDown\n100 key F5\n480 tap 540 1854\n"
                                                 "600 key PageUp\n620 hold Control\n622 key E\n624 keyup Control\n";
    ASSERT_EQ(Testing::RunHeadlessProgram(folder, "--build development --scene editor --frames 700 --script " +
                                                      folder.File("edit.script"), folder.File("run.log")), 0);
    const std::string log = ReadAll(folder.File("run.log"));
    ASSERT_NE(log.find("[LevelEditor] back from quick play with 'Level 002'"), std::string::npos) << log;
    // The fresh editor steps from the level it came back with to the edited Level 001, empty as saved.
    EXPECT_NE(log.find("[LevelEditor] loaded level 1 'Level 001' (0 board cards"), std::string::npos) << log;

    const std::string text = ReadAll(folder.File("data") + "/editor/MainLevelDatabase.json");
    ASSERT_FALSE(text.empty()) << log;
    auto database = Data::LevelDatabaseSerializer::FromText(text, "MainLevelDatabase");
    ASSERT_NE(database, nullptr);
    const auto& levels = database->GetLevels();
    ASSERT_GT(levels.size(), 2u);
    EXPECT_EQ(levels[0]->Name(), "Level 001");
    EXPECT_TRUE(levels[0]->BoardCards().empty());
    EXPECT_FALSE(levels[1]->BoardCards().empty());
    // The level saved as new comes last, a copy of the emptied Level 001 named after it.
    EXPECT_EQ(levels.back()->Name(), "Level 001 (copy)");
    EXPECT_TRUE(levels.back()->BoardCards().empty());
}

} // namespace
} // namespace Velmora::Tests

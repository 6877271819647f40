// The real program's first start from an empty data folder: the onboarding, then a later start.
#include <gtest/gtest.h>

#include <fstream>

#include "Engine/Platform/Prefs.h"
#include "Tests/Support/HeadlessProgram.h"
#include "Tests/Support/TempFolder.h"

namespace {

using Velmora::Testing::ReadAll;

// Each search starts where the previous match began, so a line logged too early is not found and
// fails the check. The position is not moved past the match, so the same text listed twice would
// match one occurrence. A failed assertion leaves only this helper; the calling test carries on.
void ExpectInOrder(const std::string& text, std::initializer_list<const char*> lines) {
    size_t at = 0;
    for (const char* line : lines) {
        const size_t next = text.find(line, at);
        ASSERT_NE(next, std::string::npos) << line << "\n" << text;
        at = next;
    }
}

TEST(HeadlessOnboardingTest, AFirstStartPlaysTheConversationThenLevelOneWithoutALifeAndALaterStartOpensTheHub) {
    Velmora::Testing::TempFolder folder;
    const std::string script = std::string(VELMORA_TEST_DATA) + "/../../tools/screens/onboarding.script";
    const std::string log = folder.File("first.log");
    ASSERT_EQ(Velmora::Testing::RunHeadlessProgram(folder, "--frames 1000 --script " + script, log), 0);
    const std::string text = ReadAll(log);
    ExpectInOrder(text, {"[Onboarding] begins", "screenshot written to onboarding_typing.png",
                         "[Onboarding] conversation over", "screenshot written to onboarding_curtain.png",
                         "[Tutorial] introductions of this level: Board Withdraw Introduction",
                         "screenshot written to onboarding_level1.png"});
    EXPECT_EQ(text.find("[error]"), std::string::npos) << text;
    // Searches the whole log, so the hub may not appear before, during or after the conversation.
    EXPECT_EQ(text.find("HubView"), std::string::npos) << "no hub during the first level\n" << text;

    ASSERT_TRUE(Velmora::Engine::Prefs::Open(folder.File("data/prefs.sqlite")));
    // The default is also 5, so this passes when no life count was saved as well as when 5 was; a
    // saved 4 would fail.
    EXPECT_EQ(Velmora::Engine::Prefs::GetInt("VLData_LifeCount", 5), 5);
    EXPECT_EQ(Velmora::Engine::Prefs::GetString("PTAG_FirstLaunch"), "Reached");
    Velmora::Engine::Prefs::Close();
    Velmora::Engine::Prefs::OpenInMemory();

    // A later start: past the landing screen, the hub, with no onboarding.
    const std::string secondScript = folder.File("second.script");
    std::ofstream(secondScript) << "170 tap 540 1520\n";
    const std::string second = folder.File("second.log");
    // Runs in the same folder as the first start, so it finds the state saved there, but writes
    // its own log, so the first run's onboarding lines cannot be mistaken for its own.
    ASSERT_EQ(Velmora::Testing::RunHeadlessProgram(folder, "--frames 400 --script " + secondScript, second), 0);
    const std::string later = ReadAll(second);
    const size_t step = later.find("[VLApplication] step 11: first launch or hub");
    ASSERT_NE(step, std::string::npos) << later;
    // Both searches begin at step 11, where the start-up chooses between first launch and hub, so
    // they judge only what followed that choice.
    EXPECT_EQ(later.find("[Onboarding] begins", step), std::string::npos) << later;
    EXPECT_NE(later.find("start-up complete", step), std::string::npos) << later;
}

} // namespace

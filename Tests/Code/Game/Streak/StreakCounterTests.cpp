/*
 * Checks how a streak grows, pays double, awards and breaks, by feeding a StreakCounter one step
 * card at a time. Two counts run side by side: the local one goes back to 0 at the award, while
 * the total carries on until a reset. The target sizes the list of cleared colours, and the double
 * depends on the colours of the run. Events are counted through handlers that capture the test's
 * own variables.
 */
#include <gtest/gtest.h>

#include "Code/Game/Streak/StreakCounter.h"
#include "Engine/Core/SceneObject.h"
#include "Tests/Support/EngineFixture.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Data::Card;
using namespace Velmora::Game::Streak;

constexpr StreakStepCard RED{SuitColor::Red};
constexpr StreakStepCard BLACK{SuitColor::Black};

class StreakCounterTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        streak = Engine::SceneObject::Create("streak")->AddComponent<StreakCounter>();
    }
    StreakCounter* streak = nullptr;
};

TEST_F(StreakCounterTest, FiveRedsDoubleFromStepTwoAndResetAtTheTarget) {
    streak->SetStreakTarget(5);
    int reached = 0;
    bool doubleAtReach = false;
    // The double is read inside the handler because it is gone once Increment returns. With target
    // 5, the fifth red fires the event with the double still on; then the local count and the
    // colours are cleared and the total stays at 5.
    streak->OnStreakReached.Add([&](StreakCounter& c) {
        ++reached;
        doubleAtReach = c.DoublePayout();
    });
    streak->Increment(RED);
    EXPECT_FALSE(streak->DoublePayout());
    streak->Increment(RED);
    EXPECT_TRUE(streak->DoublePayout());
    for (int i = 0; i < 3; ++i) streak->Increment(RED);
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(doubleAtReach);
    EXPECT_EQ(streak->StreakLocal(), 0);
    EXPECT_EQ(streak->StreakTotal(), 5);
    EXPECT_FALSE(streak->DoublePayout());
    EXPECT_EQ(*streak->ClearedColorLookup(), std::vector<SuitColor>(5, SuitColor::None));
}

TEST_F(StreakCounterTest, MegaCardsKeepOrBreakTheDouble) {
    streak->SetStreakTarget(10);
    streak->Increment(RED);
    streak->Increment(RED);
    // A mega card has no single colour but two of its own. Red and Black after two reds is
    // recorded as Red and keeps the double; Black and Black cannot join the reds and ends it.
    streak->Increment(StreakStepCard{SuitColor::None, true, SuitColor::Red, SuitColor::Black});
    EXPECT_EQ((*streak->ClearedColorLookup())[2], SuitColor::Red);
    EXPECT_TRUE(streak->DoublePayout());
    streak->Increment(StreakStepCard{SuitColor::None, true, SuitColor::Black, SuitColor::Black});
    EXPECT_FALSE(streak->DoublePayout());
    streak->Reset();
    // Reset keeps the target, so the colour list is still there. Opening a run, even a mega card
    // with two Reds is recorded as Black, which is why one black step afterwards is enough for the
    // double.
    streak->Increment(StreakStepCard{SuitColor::None, true, SuitColor::Red, SuitColor::Red});
    EXPECT_EQ((*streak->ClearedColorLookup())[0], SuitColor::Black); // a run opened by a mega card
    streak->Increment(BLACK);
    EXPECT_TRUE(streak->DoublePayout());
}

TEST_F(StreakCounterTest, ALevelWithoutStreakRewardsCountsButNeverAwards) {
    int reached = 0;
    streak->OnStreakReached.Add([&](StreakCounter&) { ++reached; });
    // No target has been set, so there is no colour list, no double and no award, yet the total
    // still reaches 12.
    for (int i = 0; i < 12; ++i) streak->Increment(RED);
    EXPECT_EQ(reached, 0);
    EXPECT_EQ(streak->StreakTotal(), 12);
    EXPECT_FALSE(streak->ClearedColorLookup().has_value());
    EXPECT_FALSE(streak->DoublePayout());
    // A target shorter than the run so far: steps past the list skip the colours and award at the target.
    streak->Reset();
    streak->SetStreakTarget(2);
    streak->Increment(RED);
    streak->Increment(RED);
    // `reached` was still 0 after the twelve reds, so this 1 is the award made by the two reds
    // under the target of 2.
    EXPECT_EQ(reached, 1);
}

TEST_F(StreakCounterTest, ResetBreaksOnlyARunWithALocalCountAndSnapshotsRestore) {
    streak->SetStreakTarget(5);
    for (int i = 0; i < 3; ++i) streak->Increment(RED);
    const auto before = streak->Snapshot();
    int broken = 0;
    streak->OnStreakBroken.Add([&](StreakCounter&) { ++broken; });
    EXPECT_TRUE(streak->Reset());
    EXPECT_EQ(broken, 1);
    EXPECT_EQ(streak->StreakTotal(), 0);
    // Brings back both counts and the double. From the restored 3, two more reds reach the target
    // of 5, which sets the local count to 0; the next Reset then finds no run to break, returns
    // false and fires no event.
    streak->Restore(before);
    EXPECT_EQ(streak->StreakLocal(), 3);
    EXPECT_EQ(streak->StreakTotal(), 3);
    EXPECT_TRUE(streak->DoublePayout());
    streak->Increment(RED);
    streak->Increment(RED); // reward: local 0, total 5
    EXPECT_FALSE(streak->Reset());
    EXPECT_EQ(broken, 1);
    EXPECT_THROW(streak->Increment(2), std::logic_error);
}

} // namespace
} // namespace Velmora::Tests

/*
 * Checks a card that, once the card covering it is cleared, deals its count of new cards into the
 * rack one by one and then leaves the board. The fixture notes the time of each rack deposit, and
 * the tests tap the covering card, step the table and compare those times, the shown count, the
 * rack size and the undo steps. The clear and everything it sets off must form one undo step. The
 * last test needs no table and reads records from JSON to check the limits of the count.
 */
#include <nlohmann/json.hpp>
#include <vector>

#include "Code/Game/Card/Kinds/ExtraCard.h"
#include "Code/Data/Card/CardModelSerializer.h"
#include "Code/Data/Card/ExtraCardModel.h"
#include "Code/Game/Card/Special/ExtraCardRevealBehaviour.h"
#include "Code/Game/Events/RackDeposited.h"
#include "Engine/Core/Transform.h"
#include "Engine/Time/Time.h"
#include "Tests/Code/Game/Card/Special/SpecialScenarioSupport.h"

namespace Velmora::Tests {
namespace {

using Data::Card::CardRank;
using Data::Card::CardSuit;

class ExtraCardRevealTest : public SpecialScenario {
protected:
    void SetUp() override {
        SpecialScenario::SetUp();
        // The handler captures `this` but is added to a static event, so its id is kept for
        // removal in TearDown; left in place it would write into a destroyed fixture.
        m_id = Game::Events::GameEventHandler::OnEventRaised.Add([this](const Game::Events::GameEvent& e) {
            if (dynamic_cast<const Game::Events::RackDeposited*>(&e)) DealtAt.push_back(Engine::Time::TimeSinceStart());
        });
    }
    void TearDown() override {
        // Removed before the base teardown, so events raised while the table is taken down are not
        // recorded.
        Game::Events::GameEventHandler::OnEventRaised.Remove(m_id);
        SpecialScenario::TearDown();
    }
    // A Five of Hearts on the pile; a Six of Clubs covering an extra card of `count`; an Ace elsewhere.
    void ExtraTable(int count) {
        auto extra = std::make_shared<Data::Card::ExtraCardModel>();
        extra->SetPosition({2, 0});
        extra->SetCardCount(count);
        // The order fixes the indices used by the tests: BoardCard(0) is the extra card and
        // BoardCard(1) the Six, which can be cleared onto the Five. The Ace stays on the board
        // after both have gone.
        BuildSpecial({extra, Rank(CardSuit::Clubs, CardRank::Six, 2, 0.3f), Rank(CardSuit::Diamonds, CardRank::Ace, -2, 0)},
                     {Rank(CardSuit::Hearts, CardRank::Five), Rank(CardSuit::Hearts, CardRank::Two)});
    }
    std::vector<float> DealtAt;

private:
    Engine::Event<const Game::Events::GameEvent&>::Id m_id = 0;
};

TEST_F(ExtraCardRevealTest, CountThreeDealsThreeCardsAnEighthApartCountingDownAndOneUndoTakesAllBack) {
    ExtraTable(3);
    auto* extra = dynamic_cast<Game::ExtraCard*>(BoardCard(0));
    ASSERT_NE(extra, nullptr);
    // Rack size and undo steps are read before the tap, so the checks below measure only what the
    // tap caused.
    int rack = Table.Rack->CardCount();
    int steps = UndoSteps();
    Tools::TableFixtureDriver::Tap(*BoardCard(1));
    std::vector<int> labels;
    ASSERT_TRUE(StepUntil([&] {
        // Stores a count only when it differs from the last one, so many steps with the same label
        // leave a single entry.
        if (labels.empty() || labels.back() != extra->CardCount()) labels.push_back(extra->CardCount());
        return DealtAt.size() == 3;
    }, 500, DT));
    Idle();
    EXPECT_FALSE(Table.Board->Contains(*extra));
    EXPECT_EQ(Table.Rack->CardCount(), rack + 3);
    ASSERT_EQ(DealtAt.size(), 3u);
    // Deposits can only happen on a step, so each gap may miss an eighth of a second by about one
    // step.
    EXPECT_NEAR(DealtAt[1] - DealtAt[0], 0.125f, 0.021f);
    EXPECT_NEAR(DealtAt[2] - DealtAt[1], 0.125f, 0.021f);
    // The label never reaches 0 while dealing: the last of the three cards goes out while it shows
    // 1.
    EXPECT_EQ(labels, (std::vector<int>{3, 2, 1}));
    // Off screen above, its record's count shown again.
    EXPECT_EQ(extra->CardCount(), 3);
    EXPECT_GT(extra->GetTransform().Position().y, 5.0f);
    // The clear and the deal are one step.
    ASSERT_EQ(UndoSteps(), steps + 1);

    Game::Undo::UndoHandler::PerformUndo();
    Idle();
    EXPECT_TRUE(Table.Board->Contains(*extra));
    EXPECT_EQ(Table.Rack->CardCount(), rack);
    EXPECT_NEAR(extra->GetTransform().Position().x, 2, 1e-3f);
    EXPECT_EQ(UndoSteps(), steps);
}

TEST_F(ExtraCardRevealTest, ADealOutlastingTheClearsFlightStillBelongsToTheClearsOneUndoStep) {
    // Six cards take longer than the clear's flight onto the pile.
    ExtraTable(6);
    // Six deals have five gaps of 0.125 s, so the last card follows the first by about 0.625 s.
    int rack = Table.Rack->CardCount();
    int steps = UndoSteps();
    Tools::TableFixtureDriver::Tap(*BoardCard(1));
    Idle();
    ASSERT_EQ(Table.Rack->CardCount(), rack + 6);
    // If the late deals opened a step of their own, the count would rise by more than one and a
    // single undo would leave dealt cards in the rack.
    ASSERT_EQ(UndoSteps(), steps + 1);
    Game::Undo::UndoHandler::PerformUndo();
    Idle();
    EXPECT_EQ(Table.Rack->CardCount(), rack);
    EXPECT_TRUE(Table.Board->Contains(*BoardCard(0)));
    EXPECT_EQ(UndoSteps(), steps);
}

TEST_F(ExtraCardRevealTest, CountOneDealsOneWithoutChangingTheLabelAndZeroDealsNothing) {
    ExtraTable(1);
    auto* extra = dynamic_cast<Game::ExtraCard*>(BoardCard(0));
    int rack = Table.Rack->CardCount();
    Tools::TableFixtureDriver::Tap(*BoardCard(1));
    bool changed = false;
    StepUntil([&] {
        // Once set, the flag stays set, so even a change that lasts one step is caught.
        changed = changed || extra->CardCount() != 1;
        return DealtAt.size() == 1;
    }, 500, DT);
    Idle();
    EXPECT_FALSE(changed);
    EXPECT_EQ(Table.Rack->CardCount(), rack + 1);
}

TEST_F(ExtraCardRevealTest, ZeroDealsNothingAndLeavesTheBoard) {
    ExtraTable(0);
    // Taken while the card is still on the board, because the pointer is needed after it has left.
    auto* extra = BoardCard(0);
    int rack = Table.Rack->CardCount();
    Tools::TableFixtureDriver::Tap(*BoardCard(1));
    Idle();
    // A count of zero skips the dealing but not the leaving, so the card does not stay behind on
    // the board.
    EXPECT_TRUE(DealtAt.empty());
    EXPECT_FALSE(Table.Board->Contains(*extra));
    EXPECT_EQ(Table.Rack->CardCount(), rack);
}

TEST(ExtraCardCount, AHugeCountIsCappedWhenTheLevelIsRead) {
    Engine::Log::ClearCaptured();
    auto record = Data::Card::CardModelSerializer::Read(nlohmann::json::parse(R"({"type":"ExtraCardModel","m_CardCound":100000})"));
    // A plain pointer into the record, valid only while `record` lives.
    auto* extra = dynamic_cast<Data::Card::ExtraCardModel*>(record.get());
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->CardCount(), Data::Card::ExtraCardModel::MAX_CARD_COUNT);
    EXPECT_TRUE(Engine::Log::Contains("extra card count 100000 out of range"));
    auto negative = Data::Card::CardModelSerializer::Read(nlohmann::json::parse(R"({"type":"ExtraCardModel","m_CardCound":-4})"));
    // The count is limited at both ends: -4 is raised to 0, just as 100000 is lowered to the
    // maximum.
    EXPECT_EQ(dynamic_cast<Data::Card::ExtraCardModel*>(negative.get())->CardCount(), 0);
}

} // namespace
} // namespace Velmora::Tests

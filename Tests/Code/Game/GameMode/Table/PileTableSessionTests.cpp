#include <gtest/gtest.h>

#include "Code/Game/Card/Collections/BoardCardCollection.h"
#include "Code/Game/Card/Collections/CardCollectionLayoutHandler.h"
#include "Code/Game/Card/Collections/ClearedCardCollection.h"
#include "Code/Game/Card/Collections/RackedCardCollection.h"
#include "Code/Game/Card/FaceProvider/CardFaceProvider.h"
#include "Code/Game/Card/Kinds/RankCard.h"
#include "Code/Data/ProgressionData.h"
#include "Code/Game/Counters/ScoreCounter.h"
#include "Code/Game/GameMode/Table/PileTableDriver.h"
#include "Code/Game/Streak/StreakCounter.h"
#include "Engine/Backend/Input.h"
#include "Engine/Core/Templates.h"
#include "Engine/Render/Camera.h"
#include "Engine/Random/Random.h"
#include "Tests/Code/UI/Views/SessionPopupTaps.h"
#include "Tests/Code/Game/GameMode/SessionFixture.h"
#include "tools/tablefixture/TableFixture.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game;

// The level road on the card table's own piles, with the game mode as the program registers it.
class PileTableSession : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        Engine::Random::Seed(1234);
    }
    static PileTableDriver* Piles() { return Engine::SceneManager::FindComponent<PileTableDriver>(true); }
    // Steps until the table takes taps again (no clear, draw or resolution running).
    bool StepUntilIdle() {
        return StepUntil([] {
            return BoardCardCollection::WithdrawEnabled() && RackedCardCollection::WithdrawEnabled() && !Piles()->Drawing() &&
                   !Undo::UndoHandler::UndoUnavailable();
        }, 600);
    }
    static RankCard* TopRank() { return dynamic_cast<RankCard*>(ClearedCardCollection::ClearableTargetCard()); }
    // A press and release on the card's face through the pointer, the input module and the card raycaster.
    void PointerTap(CardEntity& card) {
        ASSERT_NE(Piles()->Camera(), nullptr);
        const Engine::Vector3 at = Piles()->Camera()->WorldToScreenPoint(card.GetTransform().Position());
        Engine::Input::QueuePointer(Engine::PointerPhase::Began, {at.x, at.y});
        Step();
        Engine::Input::QueuePointer(Engine::PointerPhase::Ended, {at.x, at.y});
        Step();
    }
    static std::size_t UndoSteps() {
        auto* handler = Undo::UndoHandler::Instance();
        return handler ? handler->UndoEventStack().size() : 0;
    }
};

TEST_F(PileTableSession, TheDealPlacesTheBoardATapClearsForOneHundredTenAndAnEmptyBoardWins) {
    StartLevelFromHub();
    PileTableDriver* table = Piles();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(Table(), table);
    ASSERT_TRUE(table->Dealt());
    ASSERT_TRUE(StepUntilIdle());

    // The deal laid every board card at its record's place, and the settlement drew the first rack card.
    ASSERT_EQ(table->BoardCount(), 3);
    const auto& dealt = table->Layout()->BoardCards();
    ASSERT_EQ(dealt.size(), 3u);
    const float xs[] = {-2, 0, 2};
    for (size_t i = 0; i < dealt.size(); ++i) {
        const Engine::Vector3 at = dealt[i]->GetTransform().Position();
        EXPECT_NEAR(at.x, xs[i], 1e-3f) << i;
        EXPECT_NEAR(at.y, 0.5f, 1e-3f) << i;
    }
    EXPECT_EQ(table->RackCount(), 1);
    EXPECT_EQ(table->ClearedCount(), 1);
    ASSERT_NE(TopRank(), nullptr);
    EXPECT_EQ(TopRank()->Face(), Data::Card::CardFace::From(Data::Card::CardSuit::Clubs, Data::Card::CardRank::Four));
    EXPECT_EQ(Game()->GetScoreCounter()->Score(), 0);

    // A wrong card is refused: covered by nothing, but a Seven does not go on a Four.
    Tools::TableFixtureDriver::Tap(*dealt[2].Get());
    Step(30);
    EXPECT_EQ(table->BoardCount(), 3);
    EXPECT_EQ(Game()->GetScoreCounter()->Score(), 0);

    std::vector<int> scores;
    for (int i = 0; i < 3; ++i) {
        CardEntity* clearable = nullptr;
        ASSERT_TRUE(table->Board()->TryFetchClearableCardFor(ClearedCardCollection::ClearableTarget(), clearable)) << i;
        ASSERT_EQ(clearable, dealt[static_cast<size_t>(i)].Get());
        ASSERT_TRUE(clearable->HasInput());
        Tools::TableFixtureDriver::Tap(*clearable);
        ASSERT_TRUE(StepUntil([&] { return table->BoardCount() == 2 - i; }, 120)) << i;
        scores.push_back(Game()->GetScoreCounter()->Score());
        if (i < 2) ASSERT_TRUE(StepUntilIdle());
    }
    EXPECT_EQ(scores, (std::vector<int>{110, 230, 360}));
    EXPECT_EQ(TopRank()->Face(), Data::Card::CardFace::From(Data::Card::CardSuit::Hearts, Data::Card::CardRank::Seven));

    ASSERT_TRUE(StepUntil([] { return SessionPopups::LevelCompleteOpen(); }, 200));
    auto results = Game()->FetchResults();
    ASSERT_TRUE(results);
    EXPECT_EQ(results->GameScore, 360);
    EXPECT_EQ(results->RackScore, 500);
    EXPECT_EQ(results->BoardCardsCleared, 3);
}

TEST_F(PileTableSession, ARackDrawBreaksTheStreakAndTheLastCardOpensTheContinueOfferWhichDealsRandomRackCards) {
    // Level 5: the continue feature is unlocked from level 3.
    Data::DataSource::OfType<Data::ProgressionData>().SetMainLevelIndex(4);
    StartLevelFromHub();
    PileTableDriver* table = Piles();
    ASSERT_TRUE(StepUntilIdle());
    Tools::TableFixtureDriver::Tap(*table->Layout()->BoardCards()[0].Get());
    ASSERT_TRUE(StepUntil([&] { return table->BoardCount() == 2; }, 120));
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_EQ(Game()->GetStreakCounter()->StreakTotal(), 1);

    // Draw the King: the streak breaks, the rack empties and nothing on the board fits a King.
    ASSERT_NE(table->Rack()->First(), nullptr);
    Tools::TableFixtureDriver::Tap(*table->Rack()->First());
    ASSERT_TRUE(StepUntil([] { return SessionPopups::Open<UI::OutOfCardsView>() != nullptr; }, 200));
    EXPECT_EQ(Game()->GetStreakCounter()->StreakTotal(), 0);
    EXPECT_EQ(table->RackCount(), 0);
    EXPECT_EQ(TopRank()->Face(), Data::Card::CardFace::From(Data::Card::CardSuit::Spades, Data::Card::CardRank::King));
    EXPECT_FALSE(table->BoardClearable());

    // A continue deals five random rank cards into the rack, and the offer closes.
    ASSERT_TRUE(SessionPopups::Tap<UI::OutOfCardsView>("ContinueButton"));
    ASSERT_TRUE(StepUntil([&] { return table->RackCount() == 5; }, 200));
    Step(5);
    EXPECT_EQ(SessionPopups::Open<UI::OutOfCardsView>(), nullptr);
    EXPECT_EQ(table->Rack()->FetchAllOfType<RankCard>().size(), 5u);
}

TEST_F(PileTableSession, ABoardTapWhileTheFirstRackCardFliesIsRefusedSoNoClearEscapesTheUndoRecord) {
    Game::ISessionViews::Current()->OpenHub(nullptr, nullptr);
    ASSERT_TRUE(Find("Hub")->Press("Play"));
    ASSERT_TRUE(PressSetup("Play"));
    // The settlement's last step: the deal is done and the rack's first card (the Four) is on its way.
    ASSERT_TRUE(StepUntil([] { return Piles() && Piles()->Dealt() && Piles()->Drawing(); }, 600));
    ASSERT_FALSE(Game()->SessionReady());
    PileTableDriver* table = Piles();
    CardEntity* five = table->Layout()->BoardCards()[0].Get();
    ASSERT_NE(five, nullptr);
    EXPECT_TRUE(SessionInputScope::InputDisabled());
    PointerTap(*five);
    ASSERT_TRUE(StepUntil([] { return Game()->SessionReady(); }, 600));
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_EQ(table->BoardCount(), 3);
    EXPECT_EQ(Game()->GetScoreCounter()->Score(), 0);
    EXPECT_FALSE(SessionInputScope::InputDisabled());

    // Once the level is ready the same tap clears the Five onto the Four, and the clear can be undone.
    const std::size_t steps = UndoSteps();
    PointerTap(*five);
    ASSERT_TRUE(StepUntil([&] { return table->BoardCount() == 2; }, 120));
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_EQ(UndoSteps(), steps + 1);
}

} // namespace
} // namespace Velmora::Tests

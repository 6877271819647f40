// The colour-match and lock-and-key introductions in play: the forced press on the one card they point at.
#include <gtest/gtest.h>

#include <algorithm>

#include "Code/Data/Card/ColorCardModel.h"
#include "Code/Data/Card/KeyCardModel.h"
#include "Code/Data/Card/LockCardModel.h"
#include "Code/Data/Card/RankCardModel.h"
#include "Code/Game/Card/Kinds/ColorCard.h"
#include "Code/Game/Card/Kinds/KeyCard.h"
#include "Code/Game/Card/Kinds/LockCard.h"
#include "Tests/Code/Tutorial/IntroductionFixture.h"

namespace Velmora::Tests {
namespace {

using Data::Card::CardRank;
using Data::Card::CardSuit;

class PairIntroductionTest : public IntroductionFixture {
protected:
    static Engine::Vector3 At(Game::CardEntity& card) { return card.GetTransform().Position(); }
    using IntroductionFixture::At;
};

// The black colour card goes on the black four; then the red one is the free colour card pointed at, and
// nothing else takes a press until it is cleared.
TEST_F(PairIntroductionTest, AColourCardOnThePileLimitsPressesToAFreeColourCard) {
    auto red = std::make_shared<Data::Card::ColorCardModel>();
    auto black = std::make_shared<Data::Card::ColorCardModel>();
    black->SetColor(Data::Card::SuitColor::Black);
    UseLevel({At(red, -2), At(black, 2), Rank(CardRank::Jack, CardSuit::Hearts, 0)},
             {Rank(CardRank::Four, CardSuit::Clubs), Rank(CardRank::King, CardSuit::Diamonds),
              Rank(CardRank::Two, CardSuit::Diamonds)},
             5);
    OnlyIntroductions({"ColorCard match with ColorCard"});
    StartLevelFromHub();
    ASSERT_NE(HostOf("ColorCard match with ColorCard"), nullptr);
    Step(SECOND);
    EXPECT_EQ(Pointer(), nullptr);

    Game::ColorCard* blackCard = nullptr;
    Game::ColorCard* redCard = nullptr;
    for (auto* card : Table()->Board()->FetchAllOfType<Game::ColorCard>())
        (card->Color() == Data::Card::SuitColor::Black ? blackCard : redCard) = card;
    ASSERT_NE(blackCard, nullptr);
    ASSERT_NE(redCard, nullptr);
    ASSERT_TRUE(StepUntilIdle());
    TapWorld(At(*blackCard));
    ASSERT_TRUE(StepUntil([] { return Pointer() != nullptr; }, SECOND));
    EXPECT_EQ(Pointer()->PositionTarget(), Engine::Vector2(At(*redCard).x, At(*redCard).y + 0.35f));
    ASSERT_NE(Dialogue(), nullptr);

    // The rack is refused through the pointer; the pointed card is taken.
    ASSERT_TRUE(StepUntilIdle());
    const int racked = Table()->RackCount();
    TapWorld(At(*Table()->Rack()->First()));
    Step(10);
    EXPECT_EQ(Table()->RackCount(), racked);
    EXPECT_FALSE(CompletedKey("ColorCard match with ColorCard"));
    const int board = Table()->BoardCount();
    TapWorld(At(*redCard));
    ASSERT_TRUE(StepUntil([] { return CompletedKey("ColorCard match with ColorCard"); }, SECOND));
    EXPECT_EQ(Table()->BoardCount(), board - 1);
    Step(2);
    EXPECT_EQ(Pointer(), nullptr);
}

// The lock is free at once, the key lies under the nine: the lock stage shows and a tap closes it; the
// key stage waits for the nine to go, then takes the press on the key only, ending on the press.
TEST_F(PairIntroductionTest, TheLockStageThenTheKeyStageWithThePressForcedOntoTheKey) {
    UseLevel({At(std::make_shared<Data::Card::LockCardModel>(), -2), At(std::make_shared<Data::Card::KeyCardModel>(), 2),
              Rank(CardRank::Nine, CardSuit::Spades, 2.3f)},
             {Rank(CardRank::Eight, CardSuit::Clubs), Rank(CardRank::King, CardSuit::Diamonds),
              Rank(CardRank::Two, CardSuit::Diamonds)},
             5);
    OnlyIntroductions({"Lock & Key card Introduction"});
    StartLevelFromHub();
    ASSERT_NE(HostOf("Lock & Key card Introduction"), nullptr);
    auto* lock = Table()->Board()->FetchAllOfType<Game::LockCard>().front();
    auto* key = Table()->Board()->FetchAllOfType<Game::KeyCard>().front();
    ASSERT_TRUE(StepUntil([] { return Pointer() != nullptr; }, 2));
    EXPECT_EQ(Pointer()->PositionTarget(), Engine::Vector2(At(*lock).x + 0.35f, At(*lock).y - 0.35f));
    EXPECT_EQ(Pointer()->PointerType(), UI::TutorialPointerView::PointType::Pointable);
    Step(SECOND + 5);
    TapAnywhere();
    Step(SECOND);
    EXPECT_EQ(Pointer(), nullptr);
    EXPECT_EQ(Dialogue(), nullptr);

    ASSERT_TRUE(ClearOne());
    ASSERT_TRUE(StepUntil([] { return Pointer() != nullptr; }, SECOND));
    EXPECT_EQ(Pointer()->PositionTarget(), Engine::Vector2(At(*key).x + 0.35f, At(*key).y - 0.35f));
    EXPECT_EQ(Pointer()->PointerType(), UI::TutorialPointerView::PointType::Tappable);
    ASSERT_TRUE(StepUntilIdle());
    const int racked = Table()->RackCount();
    TapWorld(At(*Table()->Rack()->First()));
    Step(10);
    EXPECT_EQ(Table()->RackCount(), racked);
    EXPECT_FALSE(CompletedKey("Lock & Key card Introduction"));

    const Engine::Vector3 screen = Engine::Camera::Main()->WorldToScreenPoint(At(*key));
    Engine::Input::QueuePointer(Engine::PointerPhase::Began, {screen.x, screen.y});
    Step();
    EXPECT_TRUE(CompletedKey("Lock & Key card Introduction"));
    Engine::Input::QueuePointer(Engine::PointerPhase::Ended, {screen.x, screen.y});
    Step(2);
    EXPECT_EQ(Pointer(), nullptr);
}

// The lock and the streak meter both want explaining as the level begins: one box at a time, each read
// and tapped on its own (one tap never ends both).
TEST_F(PairIntroductionTest, TheLockAndTheStreakMeterAreExplainedOneAfterTheOther) {
    UseLevel({At(std::make_shared<Data::Card::LockCardModel>(), -2), At(std::make_shared<Data::Card::KeyCardModel>(), 2),
              Rank(CardRank::Nine, CardSuit::Spades, 2.3f)},
             {Rank(CardRank::Eight, CardSuit::Clubs), Rank(CardRank::King, CardSuit::Diamonds),
              Rank(CardRank::Two, CardSuit::Diamonds)},
             5, CoinStreak(3));
    OnlyIntroductions({"Lock & Key card Introduction", "Streak Introduction"});
    StartLevelFromHub();
    ASSERT_NE(HostOf("Lock & Key card Introduction"), nullptr);
    ASSERT_NE(HostOf("Streak Introduction"), nullptr);
    const auto openBoxes = [] {
        int open = 0;
        for (auto* box : Engine::SceneManager::FindComponents<UI::TutorialDialogueView>(false)) open += !box->Closing();
        return open;
    };
    int most = 0;
    const auto watch = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            most = std::max(most, openBoxes());
        }
    };
    watch(2 * SECOND);
    EXPECT_EQ(openBoxes(), 1);
    // The first tap closes the lock's stage only; the meter's explanation follows, alone.
    TapAnywhere();
    watch(2 * SECOND);
    EXPECT_FALSE(CompletedKey("Streak Introduction")) << "one tap completed the lock stage and the meter";
    EXPECT_EQ(openBoxes(), 1);
    TapAnywhere();
    watch(SECOND);
    EXPECT_EQ(most, 1);
    EXPECT_FALSE(CompletedKey("Lock & Key card Introduction"));
    EXPECT_TRUE(CompletedKey("Streak Introduction"));
}

} // namespace
} // namespace Velmora::Tests

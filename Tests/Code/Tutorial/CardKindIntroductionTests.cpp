// The card kind introductions in play: which card the hand picks, how it points, and when it starts.
#include <gtest/gtest.h>

#include "Code/Data/Card/ColorCardModel.h"
#include "Code/Data/Card/ExtraCardModel.h"
#include "Code/Data/Card/MegaCardModel.h"
#include "Code/Data/Card/RankCardModel.h"
#include "Code/Data/Card/WildCardModel.h"
#include "Code/Game/Card/Kinds/ColorCard.h"
#include "Code/Game/Card/Kinds/MegaCard.h"
#include "Code/Game/Card/Kinds/WildCard.h"
#include "Code/Game/Utility/CardEntityObstructionUtility.h"
#include "Tests/Code/Tutorial/IntroductionFixture.h"

namespace Velmora::Tests {
namespace {

using Data::Card::CardRank;
using Data::Card::CardSuit;

class CardKindIntroductionTest : public IntroductionFixture {
protected:
    static float PointerAngle() {
        return Pointer()->PointerTransform()->GetTransform().LocalRotation().EulerZDegrees() + 90;
    }
    static Engine::Vector2 Over(Game::CardEntity& card, Engine::Vector2 offset) {
        const Engine::Vector3 p = card.GetTransform().Position();
        return {p.x + offset.x, p.y + offset.y};
    }
    // Waits out the delay: an early tap does nothing, the first tap after it completes.
    void TapThroughDelay(const std::string& id) {
        TapAnywhere();
        EXPECT_FALSE(CompletedKey(id));
        Step(SECOND);
        TapAnywhere();
        EXPECT_TRUE(CompletedKey(id));
        EXPECT_EQ(Pointer(), nullptr);
        EXPECT_EQ(Dialogue(), nullptr);
    }
};

// Of two colour cards the later one lies on top (higher sorting priority) and is the one pointed at, with
// the tapping hand as drawn (angle 90).
TEST_F(CardKindIntroductionTest, TheColourCardIntroductionPointsAtTheTopmostColourCard) {
    auto red = std::make_shared<Data::Card::ColorCardModel>();
    auto black = std::make_shared<Data::Card::ColorCardModel>();
    black->SetColor(Data::Card::SuitColor::Black);
    UseLevel({At(red, -2), At(black, 2), Rank(CardRank::Nine, CardSuit::Spades, 0)},
             {Rank(CardRank::Four, CardSuit::Clubs), Rank(CardRank::King, CardSuit::Spades)}, 5);
    StartLevelFromHub();
    ASSERT_NE(HostOf("ColorCard Introduction"), nullptr);
    Step(2);
    ASSERT_NE(Pointer(), nullptr);
    ASSERT_NE(Dialogue(), nullptr);
    auto colours = Table()->Board()->FetchAllOfType<Game::ColorCard>();
    ASSERT_EQ(colours.size(), 2u);
    Game::ColorCard* top = colours[0]->SortingPriority() > colours[1]->SortingPriority() ? colours[0] : colours[1];
    EXPECT_EQ(Pointer()->PositionTarget(), Over(*top, {0.35f, -0.35f}));
    EXPECT_EQ(Pointer()->PointerType(), UI::TutorialPointerView::PointType::Tappable);
    EXPECT_NEAR(PointerAngle(), 90, 0.01f);
    EXPECT_EQ(Lightbox(), nullptr);
    TapThroughDelay("ColorCard Introduction");
}

// The extra card (covered, so it stays on the board) is only shown: the pointing hand, turned to angle 0.
// The collection lists it before the wild card on the board, so that one is kept out of the level.
TEST_F(CardKindIntroductionTest, TheExtraCardIsShownWithAPointingHandAndKeepsTheBoardWildCardOut) {
    UseLevel({At(std::make_shared<Data::Card::ExtraCardModel>(), -2), Rank(CardRank::Nine, CardSuit::Spades, -1.7f),
              At(std::make_shared<Data::Card::WildCardModel>(), 2)},
             {Rank(CardRank::Four, CardSuit::Clubs), Rank(CardRank::King, CardSuit::Spades)}, 5);
    StartLevelFromHub();
    ASSERT_NE(HostOf("ExtraCard Introduction"), nullptr);
    EXPECT_EQ(HostOf("WildCard on Board Introduction"), nullptr);
    Step(2);
    ASSERT_NE(Pointer(), nullptr);
    EXPECT_EQ(Pointer()->PointerType(), UI::TutorialPointerView::PointType::Pointable);
    EXPECT_NEAR(PointerAngle(), 0, 0.01f);
    TapThroughDelay("ExtraCard Introduction");
}

// Two introductions of one level take turns: while the mega card's hand and box show, the streak
// introduction waits (no second hand, no lightbox); once the mega card one is tapped away, the streak
// meter is explained, lit above the shade.
TEST_F(CardKindIntroductionTest, IntroductionsOfOneLevelShowOneAtATime) {
    UseLevel({At(std::make_shared<Data::Card::MegaCardModel>(), -2), Rank(CardRank::Nine, CardSuit::Spades, 2)},
             {Rank(CardRank::Four, CardSuit::Clubs), Rank(CardRank::King, CardSuit::Spades)}, 5, CoinStreak(3));
    OnlyIntroductions({"MegaCard Introduction", "Streak Introduction"});
    StartLevelFromHub();
    ASSERT_NE(HostOf("MegaCard Introduction"), nullptr);
    ASSERT_NE(HostOf("Streak Introduction"), nullptr);
    const auto pointers = [] { return Engine::SceneManager::FindComponents<UI::TutorialPointerView>(false).size(); };
    const auto boxes = [] { return Engine::SceneManager::FindComponents<UI::TutorialDialogueView>(false).size(); };
    Step(2);
    auto megas = Table()->Board()->FetchAllOfType<Game::MegaCard>();
    ASSERT_EQ(megas.size(), 1u);
    ASSERT_NE(Pointer(), nullptr);
    EXPECT_EQ(Pointer()->PositionTarget(), Over(*megas[0], {0.35f, -0.35f}));
    for (int frame = 0; frame < SECOND + 10; ++frame) {
        ASSERT_EQ(pointers(), 1u);
        ASSERT_EQ(boxes(), 1u);
        ASSERT_EQ(Lightbox(), nullptr);
        Step();
    }
    TapAnywhere();
    EXPECT_TRUE(CompletedKey("MegaCard Introduction"));
    ASSERT_TRUE(StepUntil([] { return Lightbox() != nullptr; }, 3));
    EXPECT_EQ(pointers(), 1u);
    EXPECT_EQ(boxes(), 1u);
    EXPECT_TRUE(LiftedElementsAreLit());
    EXPECT_FALSE(CompletedKey("Streak Introduction"));
    Step(SECOND);
    TapAnywhere();
    EXPECT_TRUE(CompletedKey("Streak Introduction"));
    EXPECT_TRUE(StepUntil([&] { return pointers() == 0 && boxes() == 0 && Lightbox() == nullptr; }, 3));
}

// A covered wild card is not pointed at; the introduction looks again at each board change and points
// once the covering card is cleared.
TEST_F(CardKindIntroductionTest, TheBoardWildCardWaitsUntilItIsUncovered) {
    UseLevel({At(std::make_shared<Data::Card::WildCardModel>(), 0), Rank(CardRank::Five, CardSuit::Hearts, 0.3f)},
             {Rank(CardRank::Four, CardSuit::Clubs), Rank(CardRank::King, CardSuit::Spades)}, 5);
    StartLevelFromHub();
    ASSERT_NE(HostOf("WildCard on Board Introduction"), nullptr);
    auto wild = Table()->Board()->FetchAllOfType<Game::WildCard>();
    ASSERT_EQ(wild.size(), 1u);
    ASSERT_TRUE(Game::CardEntityObstructionUtility::IsObstructed(*wild[0]));
    Step(SECOND);
    EXPECT_EQ(Pointer(), nullptr);
    Engine::Log::ClearCaptured();
    ASSERT_TRUE(ClearOne());
    ASSERT_TRUE(StepUntil([] { return Pointer() != nullptr; }, SECOND));
    EXPECT_TRUE(Engine::Log::Contains("target became clearable :)"));
    EXPECT_EQ(Pointer()->PositionTarget(), Over(*wild[0], {0.35f, -0.35f}));
    TapThroughDelay("WildCard on Board Introduction");
}

// An uncovered extra card pays out and leaves the board at once: the introduction finds none, says so and
// ends without completing (offered again in a later level).
TEST_F(CardKindIntroductionTest, AKindGoneFromTheBoardBeforeTheStartEndsWithoutCompleting) {
    UseLevel({At(std::make_shared<Data::Card::ExtraCardModel>(), -2), Rank(CardRank::Nine, CardSuit::Spades, 2)},
             {Rank(CardRank::Four, CardSuit::Clubs), Rank(CardRank::King, CardSuit::Spades)}, 5);
    Engine::Log::ClearCaptured();
    StartLevelFromHub();
    ASSERT_NE(HostOf("ExtraCard Introduction"), nullptr);
    Step(2);
    EXPECT_TRUE(Engine::Log::Contains("<color=yellow>L5 doesn't have any ExtraCard instances to introduce .. </color>"));
    EXPECT_EQ(Pointer(), nullptr);
    EXPECT_FALSE(CompletedKey("ExtraCard Introduction"));
}

TEST_F(CardKindIntroductionTest, FaceUpPicksAmongCardsWithTheBehaviourWhateverTheirKind) {
    auto plain = Rank(CardRank::Nine, CardSuit::Spades, -2);
    auto faceUp = std::make_shared<Data::Card::RankCardModel>(Data::Card::CardFace::From(CardSuit::Clubs, CardRank::Two));
    faceUp->SetBehaviours({Data::Card::CardBehaviourType::FaceUp});
    UseLevel({plain, At(faceUp, 2)}, {Rank(CardRank::Four, CardSuit::Clubs), Rank(CardRank::King, CardSuit::Spades)}, 5);
    StartLevelFromHub();
    ASSERT_NE(HostOf("FaceUp Introduction"), nullptr);
    Step(2);
    ASSERT_NE(Pointer(), nullptr);
    Game::CardEntity* target = nullptr;
    for (auto* card : Table()->Board()->Cards())
        if (card->Model()->HasBehaviour(Data::Card::CardBehaviourType::FaceUp)) target = card;
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(Pointer()->PositionTarget(), Over(*target, {0.35f, -0.35f}));
    EXPECT_EQ(Pointer()->PointerType(), UI::TutorialPointerView::PointType::Pointable);
}

} // namespace
} // namespace Velmora::Tests

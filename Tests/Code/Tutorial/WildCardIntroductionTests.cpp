// The wild card introductions in play: a wild card on the pile explained above the lightbox with the board
// shut, and a wild card drawn during a run explained with the streak meter.
#include <gtest/gtest.h>

#include "Code/Data/Card/RankCardModel.h"
#include "Code/Data/Card/WildCardModel.h"
#include "Code/Game/Card/Kinds/WildCard.h"
#include "Code/Game/Streak/StreakCounter.h"
#include "Code/UI/Views/GameView.h"
#include "Code/UI/Views/GameView_Components/GameViewStreakCounter.h"
#include "Engine/Render/SortingLayers.h"
#include "Tests/Code/Tutorial/IntroductionFixture.h"

namespace Velmora::Tests {
namespace {

using Data::Card::CardRank;
using Data::Card::CardSuit;

class WildCardIntroductionTest : public IntroductionFixture {
protected:
    static std::string LayerOf(const Game::CardEntity& card) { return Engine::SortingLayers::NameOf(card.SortingLayer()); }
    static bool BoardGate() {
        for (auto* scope : Game::BoardCardCollection::OpenScopes())
            if (scope->Reason() == "WildCard introduction deposit await") return true;
        return false;
    }
};

// The rack's first card is a wild card, so the pile starts with one: it is explained without waiting for
// another deposit.
TEST_F(WildCardIntroductionTest, AWildCardOnThePileIsExplainedAboveTheLightboxWhileTheBoardIsShut) {
    UseLevel({Rank(CardRank::Five, CardSuit::Hearts, -2), Rank(CardRank::Nine, CardSuit::Spades, 2)},
             {std::make_shared<Data::Card::WildCardModel>(), Rank(CardRank::King, CardSuit::Diamonds)}, 5);
    OnlyIntroductions({"WildCard Introduction"});
    StartLevelFromHub();
    ASSERT_NE(HostOf("WildCard Introduction"), nullptr);
    ASSERT_TRUE(StepUntil([] { return Lightbox() != nullptr; }, SECOND));
    auto* wild = dynamic_cast<Game::WildCard*>(Table()->Cleared()->Last());
    ASSERT_NE(wild, nullptr);
    EXPECT_EQ(LayerOf(*wild), "UI_2");
    EXPECT_TRUE(BoardGate());
    EXPECT_EQ(Lightbox()->Elements().size(), 2u);
    EXPECT_TRUE(LiftedElementsAreLit());
    EXPECT_EQ(Pointer()->PointerType(), UI::TutorialPointerView::PointType::Pointable);
    const Engine::Vector3 pile = Table()->Cleared()->GetTransform().Position();
    EXPECT_EQ(Pointer()->PositionTarget(), Engine::Vector2(pile.x - 0.35f, pile.y + 0.35f));

    // Taps on the board clear nothing while it explains.
    const int board = Table()->BoardCount();
    Tools::TableFixtureDriver::Tap(*Table()->Board()->Cards().front());
    Step(10);
    EXPECT_EQ(Table()->BoardCount(), board);
    Step(SECOND);
    TapAnywhere();
    EXPECT_TRUE(CompletedKey("WildCard Introduction"));
    EXPECT_EQ(LayerOf(*wild), "GAME.CARD.CLEARED");
    EXPECT_FALSE(BoardGate());
    Step(2);
    EXPECT_EQ(Lightbox(), nullptr);
    EXPECT_TRUE(ClearOne());
}

class WildCardWithdrawTest : public WildCardIntroductionTest {
protected:
    // Board five of hearts and nine of spades; rack four of clubs, a wild card, king of diamonds; the
    // streak pays at three.
    void SetUp() override {
        WildCardIntroductionTest::SetUp();
        UseLevel({Rank(CardRank::Five, CardSuit::Hearts, -2), Rank(CardRank::Nine, CardSuit::Spades, 2)},
                 {Rank(CardRank::Four, CardSuit::Clubs), std::make_shared<Data::Card::WildCardModel>(),
                  Rank(CardRank::King, CardSuit::Diamonds), Rank(CardRank::Two, CardSuit::Diamonds)},
                 5, CoinStreak(3));
        OnlyIntroductions({"WildCard Withdraw Introduction"});
    }
    // The level's meter's sorting layer (found once: a lightbox may hold it for a while).
    std::string MeterLayer() {
        if (!m_Meter)
            if (auto* view = Engine::SceneManager::FindComponent<UI::GameView>(false))
                m_Meter = view->Owner().GetComponentInChildren<UI::Elements::GameViewStreakCounter>(true);
        return m_Meter ? Engine::SortingLayers::NameOf(m_Meter->m_Canvas->SortingLayerId()) : "";
    }
    Engine::Handle<UI::Elements::GameViewStreakCounter> m_Meter;
};

TEST_F(WildCardWithdrawTest, AWildCardDrawnDuringARunIsExplainedWithTheMeter) {
    StartLevelFromHub();
    ASSERT_NE(HostOf("WildCard Withdraw Introduction"), nullptr);
    // While it waits for a drawn wild card the meter keeps its own sorting (not above the pause screen).
    const std::string meterLayer = MeterLayer();
    EXPECT_NE(meterLayer, "UI_1");
    ASSERT_TRUE(ClearOne());
    ASSERT_EQ(Game()->GetStreakCounter()->StreakLocal(), 1);
    EXPECT_EQ(MeterLayer(), meterLayer);
    ASSERT_TRUE(Draw());
    ASSERT_TRUE(StepUntil([] { return Lightbox() != nullptr; }, SECOND));
    EXPECT_EQ(MeterLayer(), "UI_1");
    auto* wild = dynamic_cast<Game::WildCard*>(Table()->Cleared()->Last());
    ASSERT_NE(wild, nullptr);
    EXPECT_EQ(LayerOf(*wild), "UI_2");
    EXPECT_EQ(Lightbox()->Elements().size(), 3u);
    EXPECT_TRUE(LiftedElementsAreLit());
    EXPECT_EQ(Pointer()->PointerType(), UI::TutorialPointerView::PointType::Pointable);
    Step(SECOND);
    TapAnywhere();
    EXPECT_TRUE(CompletedKey("WildCard Withdraw Introduction"));
    EXPECT_EQ(LayerOf(*wild), "GAME.CARD.CLEARED");
    EXPECT_EQ(MeterLayer(), meterLayer);
    Step(2);
    EXPECT_EQ(Lightbox(), nullptr);
}

TEST_F(WildCardWithdrawTest, AWildCardDrawnWithoutARunStartsNothing) {
    StartLevelFromHub();
    ASSERT_NE(HostOf("WildCard Withdraw Introduction"), nullptr);
    ASSERT_TRUE(Draw());
    ASSERT_NE(dynamic_cast<Game::WildCard*>(Table()->Cleared()->Last()), nullptr);
    Step(2 * SECOND);
    EXPECT_EQ(Lightbox(), nullptr);
    EXPECT_FALSE(CompletedKey("WildCard Withdraw Introduction"));
    // Still watching: the host is there and takes the next wild card.
    EXPECT_NE(HostOf("WildCard Withdraw Introduction"), nullptr);
}

} // namespace
} // namespace Velmora::Tests

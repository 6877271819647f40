// The streak introductions in play: the meter lightboxed and put back, the streak save's free wild card,
// and levels without streak rewards, where there is neither a meter to explain nor a run to save.
#include <gtest/gtest.h>

#include "Code/Data/Consumables/ConsumableHandler.h"
#include "Code/Game/Card/Kinds/WildCard.h"
#include "Code/Game/Streak/StreakCounter.h"
#include "Code/Tutorial/TutorialPresentation.h"
#include "Code/UI/Elements/ConsumableRenderers/WildcardConsumableRenderer.h"
#include "Code/UI/Views/GameView.h"
#include "Code/UI/Views/GameView_Components/GameViewStreakCounter.h"
#include "Engine/Render/SortingLayers.h"
#include "Tests/Code/Tutorial/IntroductionFixture.h"

namespace Velmora::Tests {
namespace {

using Data::Card::CardRank;
using Data::Card::CardSuit;

class StreakIntroductionTest : public IntroductionFixture {
protected:
    static UI::GameView* Screen() { return Engine::SceneManager::FindComponent<UI::GameView>(false); }
    // The level's meter (found once: a lightbox may hold it for a while).
    UI::Elements::GameViewStreakCounter* Meter() {
        if (!m_Meter) m_Meter = Screen() ? Screen()->Owner().GetComponentInChildren<UI::Elements::GameViewStreakCounter>(true) : nullptr;
        return m_Meter.Get();
    }
    Engine::Handle<UI::Elements::GameViewStreakCounter> m_Meter;
    std::string MeterLayer() { return Engine::SortingLayers::NameOf(Meter()->m_Canvas->SortingLayerId()); }
    int MeterOrder() { return Meter()->m_Canvas->SortingOrder(); }
    // Board five of hearts and nine of spades; rack four of clubs then king of diamonds: the five is the
    // only clear, after which nothing fits.
    void OneClearLevel(int mainLevelNumber, Data::StreakCyclerInputModel streak) {
        UseLevel({Rank(CardRank::Five, CardSuit::Hearts, -2), Rank(CardRank::Nine, CardSuit::Spades, 2)},
                 {Rank(CardRank::Four, CardSuit::Clubs), Rank(CardRank::King, CardSuit::Diamonds),
                  Rank(CardRank::Two, CardSuit::Diamonds)},
                 mainLevelNumber, std::move(streak));
    }
};

TEST_F(StreakIntroductionTest, TheMeterIsLightboxedWhenTheLevelIsReadyAndPutBackAfterTheTap) {
    OneClearLevel(3, CoinStreak(3));
    OnlyIntroductions({"Streak Introduction"});
    Game::ISessionViews::Current()->OpenHub(nullptr, nullptr);
    ASSERT_TRUE(Find("Hub")->Press("Play"));
    ASSERT_TRUE(PressSetup("Play"));
    ASSERT_TRUE(StepUntil([this] { return Meter() != nullptr; }, 600));
    ASSERT_TRUE(StepUntil([] { return Game() && Game()->SessionReady(); }, 600));
    ASSERT_NE(HostOf("Streak Introduction"), nullptr);
    EXPECT_EQ(MeterLayer(), "UI_1");
    ASSERT_TRUE(StepUntil([] { return Lightbox() != nullptr; }, 2));
    ASSERT_EQ(Lightbox()->Elements().size(), 3u);
    EXPECT_EQ(Lightbox()->Elements()[0].Element.Get(), &Meter()->Owner());
    // The meter, the hand and the box show bright above the shade.
    EXPECT_TRUE(LiftedElementsAreLit());
    ASSERT_NE(Pointer(), nullptr);
    EXPECT_EQ(Pointer()->PointerType(), UI::TutorialPointerView::PointType::Pointable);
    EXPECT_NEAR(Pointer()->PointerTransform()->GetTransform().LocalRotation().EulerZDegrees(), -90, 0.01f);

    TapAnywhere();
    EXPECT_FALSE(CompletedKey("Streak Introduction"));
    Step(SECOND);
    TapAnywhere();
    EXPECT_TRUE(CompletedKey("Streak Introduction"));
    EXPECT_EQ(MeterLayer(), "GAME.CARD.BOARD");
    EXPECT_EQ(MeterOrder(), 100);
    Step(2);
    EXPECT_EQ(Lightbox(), nullptr);
    // Handed back to the game screen.
    EXPECT_EQ(Screen()->Owner().GetComponentInChildren<UI::Elements::GameViewStreakCounter>(true), Meter());
}

// A level without streak rewards has a meter without entries: the meter introductions put the meter
// back and end without completing (no error), to be offered on a level that has rewards.
TEST_F(StreakIntroductionTest, AMeterWithoutEntriesIsPutBackAndTheIntroductionStaysOffered) {
    OneClearLevel(3, {});
    OnlyIntroductions({"Streak Introduction", "Streak Broken Introduction"});
    Engine::Log::ClearCaptured();
    Game::ISessionViews::Current()->OpenHub(nullptr, nullptr);
    ASSERT_TRUE(Find("Hub")->Press("Play"));
    ASSERT_TRUE(PressSetup("Play"));
    ASSERT_TRUE(StepUntil([this] { return Meter() != nullptr; }, 600));
    ASSERT_TRUE(StepUntil([] { return Game() && Game()->SessionReady(); }, 600));
    ASSERT_NE(HostOf("Streak Introduction"), nullptr);
    ASSERT_NE(HostOf("Streak Broken Introduction"), nullptr);
    Step(2);
    EXPECT_EQ(Lightbox(), nullptr);
    EXPECT_FALSE(CompletedKey("Streak Introduction"));
    // The waiting streak-broken introduction leaves the meter where it is; a clear, a draw break the run.
    EXPECT_EQ(MeterLayer(), "GAME.CARD.BOARD");
    ASSERT_TRUE(ClearOne());
    ASSERT_TRUE(Draw());
    Step(5);
    EXPECT_EQ(Lightbox(), nullptr);
    EXPECT_EQ(Pointer(), nullptr);
    EXPECT_EQ(MeterLayer(), "GAME.CARD.BOARD");
    EXPECT_EQ(MeterOrder(), 100);
    EXPECT_FALSE(CompletedKey("Streak Introduction"));
    EXPECT_FALSE(CompletedKey("Streak Broken Introduction"));
    EXPECT_EQ(Engine::Log::Count("is left for another level: the streak meter shows no entries"), 2);
    EXPECT_FALSE(Engine::Log::Contains("out of range"));
}

// A waiting introduction must not raise the meter before its moment: raised for the whole level it would
// draw above the pause screen and the rack-up. It is raised above the shade at the break and put back
// after the tap.
TEST_F(StreakIntroductionTest, TheStreakBrokenIntroductionRaisesTheMeterOnlyAtTheBreak) {
    OneClearLevel(8, CoinStreak(3));
    OnlyIntroductions({"Streak Broken Introduction"});
    StartLevelFromHub();
    ASSERT_NE(HostOf("Streak Broken Introduction"), nullptr);
    ASSERT_NE(Meter(), nullptr);
    const std::string layer = MeterLayer();
    const int order = MeterOrder();
    EXPECT_NE(layer, "UI_1");
    // A clear keeps the run going: still waiting, the meter keeps its own sorting.
    ASSERT_TRUE(ClearOne());
    Step(SECOND);
    EXPECT_EQ(Lightbox(), nullptr);
    EXPECT_EQ(MeterLayer(), layer);
    EXPECT_EQ(MeterOrder(), order);

    ASSERT_TRUE(Draw());
    ASSERT_TRUE(StepUntil([] { return Lightbox() != nullptr; }, 5));
    EXPECT_EQ(MeterLayer(), "UI_1");
    EXPECT_EQ(Lightbox()->Elements()[0].Element.Get(), &Meter()->Owner());
    EXPECT_TRUE(LiftedElementsAreLit());

    Step(SECOND);
    TapAnywhere();
    EXPECT_TRUE(CompletedKey("Streak Broken Introduction"));
    EXPECT_EQ(MeterLayer(), layer);
    EXPECT_EQ(MeterOrder(), order);
    Step(2);
    EXPECT_EQ(Lightbox(), nullptr);
}

TEST_F(StreakIntroductionTest, ARunOneShortWithNothingToClearGetsAFreeWildCardThatSavesIt) {
    OneClearLevel(4, CoinStreak(2));
    OnlyIntroductions({"Streak Save Introduction"});
    StartLevelFromHub();
    ASSERT_NE(HostOf("Streak Save Introduction"), nullptr);
    ASSERT_TRUE(ClearOne());
    auto* counter = Game()->GetStreakCounter();
    ASSERT_EQ(counter->StreakTarget() - counter->StreakLocal(), 1);
    // For half a second the table takes nothing, then the free wild card is the only way on.
    Step(10);
    EXPECT_FALSE(Game::BoardCardCollection::WithdrawEnabled());
    EXPECT_FALSE(Game::RackedCardCollection::WithdrawEnabled());
    EXPECT_TRUE(TutorialItems().empty());
    ASSERT_TRUE(StepUntil([] { return Lightbox() != nullptr; }, SECOND));
    EXPECT_EQ(TutorialItems(), std::vector<std::string>{"Wildcard"});
    EXPECT_TRUE(LiftedElementsAreLit());
    auto* button = Screen()->WildCardConsumableRenderer();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->RendersAsFree());
    // A tap on the rack through the pointer draws nothing while the button waits.
    const int racked = Table()->RackCount();
    TapWorld(Table()->Rack()->First()->GetTransform().Position());
    Step(10);
    EXPECT_EQ(Table()->RackCount(), racked);
    EXPECT_FALSE(CompletedKey("Streak Save Introduction"));

    TapControl(Game::Tutorial::TutorialPresentation::PressTargetOf(*button), [] { Step(); });
    ASSERT_TRUE(StepUntil([] { return CompletedKey("Streak Save Introduction"); }, 3 * SECOND));
    EXPECT_NE(dynamic_cast<Game::WildCard*>(Table()->Cleared()->Last()), nullptr);
    EXPECT_FALSE(button->RendersAsFree());
    EXPECT_EQ(Data::ConsumableHandler::FetchConsumableCount<Data::WildCardConsumable>(), 0);
    EXPECT_EQ(Lightbox(), nullptr);
}

// Without streak rewards the target is 0, and no run can be one short of it.
TEST_F(StreakIntroductionTest, ALevelWithoutStreakRewardsNeverGrantsTheStreakSave) {
    OneClearLevel(4, {});
    OnlyIntroductions({"Streak Save Introduction"});
    StartLevelFromHub();
    ASSERT_NE(HostOf("Streak Save Introduction"), nullptr);
    ASSERT_TRUE(ClearOne());
    Step(2 * SECOND);
    EXPECT_EQ(Lightbox(), nullptr);
    EXPECT_TRUE(TutorialItems().empty());
    EXPECT_EQ(Data::ConsumableHandler::FetchConsumableCount<Data::WildCardConsumable>(), 0);
    EXPECT_TRUE(Game::RackedCardCollection::WithdrawEnabled());
    EXPECT_TRUE(Draw());
}

// Two red clears leave the run one short of three with double payout on: a clearable red seven keeps the
// double and starts the explanation; a black seven does not.
TEST_F(StreakIntroductionTest, DoublePayoutIsExplainedOnlyWhenAClearableCardKeepsTheColour) {
    for (const CardSuit seven : {CardSuit::Diamonds, CardSuit::Spades}) {
        SCOPED_TRACE(seven == CardSuit::Diamonds ? "red seven" : "black seven");
        TearDown();
        SetUp();
        UseLevel({Rank(CardRank::Five, CardSuit::Hearts, -2), Rank(CardRank::Six, CardSuit::Hearts, 0),
                  Rank(CardRank::Seven, seven, 2), Rank(CardRank::Queen, CardSuit::Clubs, 4)},
                 {Rank(CardRank::Four, CardSuit::Clubs), Rank(CardRank::King, CardSuit::Diamonds),
                  Rank(CardRank::Two, CardSuit::Diamonds)},
                 8, CoinStreak(3));
        OnlyIntroductions({"Streak Double Payout Introduction"});
        StartLevelFromHub();
        ASSERT_NE(HostOf("Streak Double Payout Introduction"), nullptr);
        ASSERT_TRUE(ClearOne());
        Step(SECOND / 2);
        EXPECT_EQ(Lightbox(), nullptr);
        ASSERT_TRUE(ClearOne());
        ASSERT_TRUE(Game()->GetStreakCounter()->DoublePayout());
        Step(SECOND / 2);
        EXPECT_EQ(Lightbox() != nullptr, seven == CardSuit::Diamonds);
    }
}

} // namespace
} // namespace Velmora::Tests

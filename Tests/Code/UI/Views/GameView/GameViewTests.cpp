#include <gtest/gtest.h>

#include "Code/Data/Consumables/ConsumableHandler.h"
#include "Code/Data/Level/CoinStreakReward.h"
#include "Engine/Animation/Animator.h"
#include "Code/UI/Elements/ConsumableRenderers/UndoConsumableRenderer.h"
#include "Code/UI/Elements/ConsumableRenderers/WildcardConsumableRenderer.h"
#include "Code/UI/Elements/UIHideableElement.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/GameView.h"
#include "Code/UI/Views/GameView_Components/GameViewAnimator.h"
#include "Code/UI/Views/GameView_Components/GameViewStreakCounter.h"
#include "Code/UI/Views/GameView_Components/GameViewStreakCounterEntry.h"
#include "Code/UI/Views/GameView_Components/StreakMeterPopup.h"
#include "Code/UI/Views/SimplePopupView.h"
#include "Code/UI/Views/PauseView.h"
#include "Tests/Code/Game/GameMode/SessionFixture.h"
#include "Tests/Code/UI/Views/SessionPopupTaps.h"

namespace Velmora::Tests {
namespace {

// The game screen as the level road opens it, at the player's main level.
class GameViewTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        Engine::AnimationSystem::Install(); // as the application does: the badge's and steps' animators play
    }
    // The fixture's levels, with a coin reward at four clears.
    std::shared_ptr<Velmora::LevelDatabase> MakeSessionLevels() override {
        auto db = SessionFixture::MakeSessionLevels();
        auto coins = std::make_shared<Data::CoinStreakReward>();
        coins->SetCount(10);
        coins->SetStreakTarget(4);
        for (const auto& level : db->GetLevels())
            std::const_pointer_cast<Data::LevelDataObject>(level)->SetStreakCyclerInput(Data::StreakCyclerInputModel({coins}, {}));
        return db;
    }
    UI::GameView* OpenAtLevelIndex(int index) {
        Data::DataSource::OfType<Data::ProgressionData>().SetMainLevelIndex(index);
        StartLevelFromHub();
        return Engine::SceneManager::FindComponent<UI::GameView>();
    }
    static bool Entered(UI::GameView* view) { return view->Animator()->EntryAnimationComplete(); }
};

// What the feature gates show: the coin label never on the very first level; the meter from main level 3;
// the undo and wild-card buttons from level 4.
TEST_F(GameViewTest, FeatureGatesShowTheCoinLabelMeterAndButtonsByMainLevel) {
    struct Case {
        int index;
        bool coins, meter, buttons;
    };
    const Case cases[] = {{0, false, false, false}, {2, true, true, false}, {3, true, true, true}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case c = cases[i];
        SCOPED_TRACE("main level index " + std::to_string(c.index));
        if (i > 0) { // each case on a fresh session
            TearDown();
            SetUp();
        }
        UI::GameView* view = OpenAtLevelIndex(c.index);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->m_BalanceLabel->ActiveSelf(), c.coins);
        EXPECT_EQ(view->m_StreakCounterRenderer->Owner().ActiveSelf(), c.meter);
        EXPECT_EQ(view->UndoConsumableRenderer()->ConsumableRendererRoot().ActiveSelf(), c.buttons);
        EXPECT_EQ(view->WildcardButtonActive(), c.buttons);
    }
}

// Input reaches the screen only after its entry; the undo button follows whether an undo is available.
TEST_F(GameViewTest, EntryHoldsInputBackAndTheUndoButtonFollowsTheUndoHistory) {
    UI::GameView* view = OpenAtLevelIndex(4);
    auto* group = view->Owner().GetComponent<Engine::UI::CanvasGroup>();
    ASSERT_TRUE(StepUntil([&] { return Entered(view); }, 400));
    EXPECT_TRUE(group->interactable);
    EXPECT_FALSE(view->UndoConsumableRenderer()->Available());
    ASSERT_TRUE(ClearOne());
    ASSERT_TRUE(StepUntilIdle());
    Step();
    EXPECT_TRUE(view->UndoConsumableRenderer()->Available());
    Game()->PerformUndo();
    ASSERT_TRUE(StepUntilIdle());
    Step();
    EXPECT_FALSE(view->UndoConsumableRenderer()->Available());
}

// Two popups that take the room: the parts slide out with the first and come back only once both have
// closed, in either order.
TEST_F(GameViewTest, PartsComeBackOnlyWhenEveryPopupThatTookTheRoomHasClosed) {
    UI::GameView* view = OpenAtLevelIndex(4);
    ASSERT_TRUE(StepUntil([&] { return Entered(view); }, 400));
    Step(60);
    auto* animator = view->Animator();
    auto* pause = animator->m_HideableElementPauseButton.Get();
    const Engine::Vector3 rest = pause->PositionOrigin();
    auto open = [] {
        return UI::UIViewController::CreateView<UI::SimplePopupView, UI::SimplePopupModel>(UI::SimplePopupModel("a", "b", "c"));
    };
    UI::SimplePopupView* first = open();
    animator->FullOverride(first);
    // The second asks by its type, as screens built above the game screen do once they list it.
    UI::GameViewAnimator::ListOverrideSource<UI::SimplePopupView>(UI::GameViewAnimator::Room::Full);
    UI::SimplePopupView* second = open();
    view->AttemptViewSpaceOverride<UI::SimplePopupView>(second);
    EXPECT_EQ(animator->ControlViewStack().size(), 2u);
    Step(60);
    EXPECT_NE(pause->GetTransform().Position().y, rest.y);
    first->CloseImmediate();
    Step(60);
    EXPECT_NE(pause->GetTransform().Position().y, rest.y) << "the second popup still holds the room";
    second->CloseImmediate();
    Step(60);
    EXPECT_NEAR(pause->GetTransform().Position().y, rest.y, 0.5f);
    EXPECT_TRUE(animator->ControlViewStack().empty());
}

// The level-complete screen takes only the coins and the buttons; the bar and the meter stay.
TEST_F(GameViewTest, LevelCompleteRoomHidesTheButtonsAndCoinsButKeepsBarAndMeter) {
    UI::GameView* view = OpenAtLevelIndex(4);
    ASSERT_TRUE(StepUntil([&] { return Entered(view); }, 400));
    Step(60);
    auto* animator = view->Animator();
    view->WildCardConsumableRenderer()->BeginUserAttractionRoutine();
    animator->MakeRoomForLevelComplete();
    EXPECT_FALSE(view->WildCardConsumableRenderer()->AttentionRunning());
    Step(60);
    EXPECT_TRUE(animator->m_HideableElementPauseButton->Hidden() ||
                animator->m_HideableElementPauseButton->GetTransform().Position().y != animator->m_HideableElementPauseButton->PositionOrigin().y);
    EXPECT_NEAR(animator->m_HideableElementStarMeter->GetTransform().Position().y,
                animator->m_HideableElementStarMeter->PositionOrigin().y, 0.5f);
}

// A level without streak rewards shows no meter (and says why).
TEST_F(GameViewTest, ALevelWithoutRewardsHidesTheMeter) {
    auto level = std::const_pointer_cast<Data::LevelDataObject>(Data::LevelProvider::FetchLevelByNumber(5));
    ASSERT_NE(level, nullptr);
    level->SetStreakCyclerInput({});
    UI::GameView* view = OpenAtLevelIndex(4);
    EXPECT_FALSE(view->m_StreakCounterRenderer->Owner().ActiveSelf());
    EXPECT_TRUE(Engine::Log::Contains("not enough rewards registered, disabling streak rendering", Engine::LogLevel::Information));
    ASSERT_TRUE(ClearOne());
    EXPECT_EQ(Game()->GetStreakCounter()->StreakTotal(), 1) << "the total still grows";
}

// The meter: one entry per step, sized to them; cleared steps take their card's colour, the badge shows
// while every step shares one, and a draw from the rack clears the meter.
TEST_F(GameViewTest, TheMeterColoursItsStepsShowsTheDoubleAndClearsOnABreak) {
    UI::GameView* view = OpenAtLevelIndex(4);
    auto* meter = view->m_StreakCounterRenderer.Get();
    ASSERT_EQ(meter->Entries().size(), 4u);
    auto* layout = meter->m_EntryLayout->Owner().GetComponent<Engine::UI::RectTransform>();
    EXPECT_FLOAT_EQ(layout->SizeDelta().x, 46 * 4 + 10 * 4 + 44);
    EXPECT_FLOAT_EQ(meter->m_InfoButton->SizeDelta().x, 46 * 4 + 10 * 4 + 44 + 90);
    EXPECT_THROW(meter->FetchEntryPosition(4), std::out_of_range);
    ASSERT_TRUE(ClearOne());
    ASSERT_TRUE(ClearOne());
    EXPECT_EQ(meter->Entries()[0]->Color(), Data::Card::SuitColor::Red);
    EXPECT_EQ(meter->Entries()[1]->Color(), Data::Card::SuitColor::Red);
    EXPECT_EQ(meter->Entries()[2]->Color(), Data::Card::SuitColor::None);
    EXPECT_TRUE(Game()->GetStreakCounter()->DoublePayout());
    EXPECT_EQ(Game()->GetStreakCounter()->OnStreakDoubleEnabled.Count(), 1u);
    EXPECT_TRUE(meter->m_DoublePayoutAnimator->Owner().ActiveInHierarchy());
    Step(30);
    auto* badge = meter->m_DoublePayoutAnimator.Get();
    EXPECT_GT(badge->GetTransform().LocalScale().x, 0.9f) << "two reds: double payout";
    ASSERT_TRUE(StepUntilIdle());
    ASSERT_TRUE(TapRack());
    ASSERT_TRUE(StepUntilIdle());
    Step(30);
    for (const auto& entry : meter->Entries()) EXPECT_EQ(entry->Color(), Data::Card::SuitColor::None);
    EXPECT_LT(badge->GetTransform().LocalScale().x, 0.1f);
}

// The undo button spends an undo from the bank before any coins, and then buys one at the table's price.
TEST_F(GameViewTest, TheUndoButtonSpendsTheBankBeforeCoins) {
    UI::GameView* view = OpenAtLevelIndex(4);
    ASSERT_TRUE(StepUntil([&] { return Entered(view); }, 400));
    Data::ConsumableHandler::Fetch<Data::UndoConsumable>().SetCount(1);
    Data::BalanceData::SetBalance(Data::BalanceType::Coins, 1000);
    auto* undo = view->UndoConsumableRenderer();
    const int price = Game()->UndoCostProvider()->Cost();
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(ClearOne());
        ASSERT_TRUE(StepUntilIdle());
        Step();
        ASSERT_TRUE(undo->Available());
        undo->m_ConsumableButton->onClick.Raise();
        ASSERT_TRUE(StepUntilIdle());
        EXPECT_EQ(Table()->BoardCount(), 3) << round;
    }
    EXPECT_EQ(Data::ConsumableHandler::FetchConsumableCount<Data::UndoConsumable>(), 0);
    EXPECT_EQ(Data::BalanceData::GetBalance(Data::BalanceType::Coins), 1000 - price);
    EXPECT_EQ(Game()->GameStats()->FetchStatistic<Game::GameStatistics::Undos>(), 2);
}

TEST_F(GameViewTest, TheMetersInfoButtonOpensItsPopup) {
    UI::GameView* view = OpenAtLevelIndex(4);
    view->m_StreakCounterRenderer->UiEvent_OnInfoClicked();
    Step(2);
    auto* popup = Engine::SceneManager::FindComponent<UI::Elements::StreakMeterPopup>();
    ASSERT_NE(popup, nullptr);
    popup->UIEvent_OnButtonPressed();
    ASSERT_TRUE(StepUntil([] { return !Engine::SceneManager::FindComponent<UI::Elements::StreakMeterPopup>(); }, 120));
}

TEST_F(GameViewTest, PauseWithNoListenerDoesNothing) {
    UI::GameView* view = OpenAtLevelIndex(4);
    view->OnWantsPause.Clear();
    view->UIevent_OnPauseButtonPress();
    Step(5);
    EXPECT_EQ(SessionPopups::Open<UI::PauseView>(), nullptr);
}

} // namespace
} // namespace Velmora::Tests

namespace Velmora::Tests {
namespace {

// A level whose streak pays at two clears, where the first clear leaves nothing on the board that fits.
class WildcardAttentionTest : public GameViewTest {
protected:
    std::shared_ptr<Velmora::LevelDatabase> MakeSessionLevels() override {
        using Data::Card::CardRank;
        using Data::Card::CardSuit;
        auto db = std::make_shared<Velmora::LevelDatabase>("AttentionLevels");
        auto coins = std::make_shared<Data::CoinStreakReward>();
        coins->SetCount(10);
        coins->SetStreakTarget(2);
        for (int i = 1; i <= 10; ++i) {
            auto level = Data::LevelDataObject::Create({Rank(CardRank::Five, CardSuit::Hearts, -2), Rank(CardRank::Nine, CardSuit::Clubs, 2)},
                                                       {Rank(CardRank::Four, CardSuit::Clubs), Rank(CardRank::King, CardSuit::Spades),
                                                        Rank(CardRank::Two, CardSuit::Spades)});
            level->SetName("W" + std::to_string(i));
            level->SetStreakCyclerInput(Data::StreakCyclerInputModel({coins}, {}));
            db->AddLevel(level);
        }
        return db;
    }
};

// One clear short of the target with nothing on the board to play: the wild-card button draws the eye;
// the next draw from the rack stops it.
TEST_F(WildcardAttentionTest, TheWildCardButtonHopsOneClearShortAndStopsOnADraw) {
    UI::GameView* view = OpenAtLevelIndex(4);
    ASSERT_TRUE(StepUntil([&] { return Entered(view); }, 400));
    auto* wild = view->WildCardConsumableRenderer();
    EXPECT_FALSE(wild->AttentionRunning());
    ASSERT_TRUE(ClearOne());
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_TRUE(wild->AttentionRunning());
    ASSERT_TRUE(TapRack());
    Step();
    EXPECT_FALSE(wild->AttentionRunning());
}

} // namespace
} // namespace Velmora::Tests

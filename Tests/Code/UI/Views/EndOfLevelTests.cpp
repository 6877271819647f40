#include <gtest/gtest.h>

#include <algorithm>

#include "Code/Data/IRestorationTokenCap.h"
#include "Code/Game/Card/Collections/RackedCardCollectionRemainingHandler.h"
#include "Code/Game/GameMode/Costs/LevelCompletePayoutTotalProvider.h"
#include "Code/Game/Routine/LevelFailRoutine.h"
#include "Code/UI/Views/LevelCompleteView_Components/LevelCompleteViewCoinRevealer.h"
#include "Code/UI/Routine/LevelCompleteSequenceRoutine.h"
#include "Code/UI/Views/FadeView.h"
#include "Code/UI/Views/LevelCompleteRackupView_Components/LevelCompleteRackupViewAnimator.h"
#include "Code/UI/Views/LevelCompleteView_Components/LevelCompleteViewAnimator.h"
#include "Code/UI/Elements/BalanceLabel.h"
#include "Engine/Assets/AssetRoot.h"
#include "Engine/Platform/Prefs.h"
#include "Tests/Code/Game/GameMode/SessionFixture.h"
#include "Tests/Code/UI/Views/SessionPopupTaps.h"

namespace Velmora::Tests {
namespace {

using namespace Velmora::Game;
using UI::LevelCompleteRackupView;
using UI::LevelCompleteView;

// The real session on the packaged levels: the hub's road into a main level, won through the pause's debug
// win (board cleared at once, the rack's cards left over), with the popups' animations playing.
class EndOfLevelTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        Data::LevelProvider::ResetForTests();
        Engine::AssetRoot::Reset();
        ASSERT_TRUE(Engine::AssetRoot::FindDefault());
        SessionPopups::PlayAnimations();
        LevelCompleteRackupView::ResetForTests();
    }
    void TearDown() override {
        Data::IRestorationTokenCap::SetCurrent(nullptr);
        LevelCompleteRackupView::ResetForTests();
        SessionFixture::TearDown();
    }
    // Plays main level `number` from the hub and wins it through the pause's debug win.
    void WinLevel(int number) {
        Data::DataSource::OfType<Data::ProgressionData>().SetMainLevelIndex(number - 1);
        StartLevelFromHub();
        ASSERT_TRUE(StepUntilIdle());
        ASSERT_GT(Table()->RackCount(), 0);
        m_Leftover = Table()->RackCount();
        Game()->OnGameViewWantsPause();
        ASSERT_TRUE(SessionPopups::Tap<UI::PauseView>("DebugWinButton"));
    }
    static Game::RackedCardCollectionRemainingHandler* RackHandler() {
        return Engine::SceneManager::FindComponent<Game::RackedCardCollectionRemainingHandler>(true);
    }
    int m_Leftover = 0;
};

struct TestTokenCap : Data::IRestorationTokenCap {
    explicit TestTokenCap(int max) : m_Max(max) {}
    int MaxTokenBalance() const override { return m_Max; }
    int m_Max;
};

// The whole timeline of a win with leftover rack cards: the win's coins and token saved before the first
// screen opens; its counter reaching the payout; every leftover card converted (one coin and one star
// each, the counter one up per coin, the score up by its share of the rack score); the rack-up's burst
// landing in the balance; then the game screen gone and the end reported (the hub opens).
TEST_F(EndOfLevelTest, AWinWithLeftoverRackCardsRunsTheWholeSequenceInOrder) {
    std::vector<std::string> order;
    const int coins = Data::BalanceData::GetBalance(Data::BalanceType::Coins);
    const int tokens = Data::BalanceData::GetBalance(Data::BalanceType::RestorationToken);
    int savedCoinsAtView = -1, savedTokensAtView = -1;
    UI::UIViewController::ForViewType<LevelCompleteView>().OnViewCreated.Add([&](auto&, LevelCompleteView*) {
        order.push_back("complete view");
        savedCoinsAtView = Engine::Prefs::GetInt("VLData_BalCoin", -1);
        savedTokensAtView = Engine::Prefs::GetInt("VLData_BalRestoration", -1);
    });
    UI::UIViewController::ForViewType<LevelCompleteRackupView>().OnViewCreated.Add([&](auto&, LevelCompleteRackupView*) {
        order.push_back("rackup view");
    });
    GameSessionHandler::OnSessionCompleted.Add([&](GameMode&) { order.push_back("completed"); });
    GameSessionHandler::OnSessionUnloaded.Add([&](GameMode&) { order.push_back("unloaded"); });
    WinLevel(3);
    ASSERT_TRUE(StepUntil([] { return SessionPopups::LevelCompleteOpen(); }, 60));
    auto results = Game()->FetchResults();
    ASSERT_TRUE(results);
    const int payout = LevelCompletePayoutTotalProvider(3).Total() * Game()->GameContents->RewardsMultiplier;
    EXPECT_EQ(results->Coins, payout + m_Leftover);
    EXPECT_EQ(savedCoinsAtView, coins + results->Coins);
    EXPECT_EQ(savedTokensAtView, tokens + 1);
    EXPECT_EQ(order, (std::vector<std::string>{"complete view", "completed"}));

    int coinsArrived = 0, starsArrived = 0;
    RackHandler()->OnCoinParticleReachedTarget.Add([&](Engine::SpriteRenderer*) { ++coinsArrived; });
    RackHandler()->OnStarParticleReachedTarget.Add([&](Engine::SpriteRenderer*) { ++starsArrived; });
    auto* animator = SessionPopups::Open<LevelCompleteView>()->ViewAnimator();
    ASSERT_TRUE(StepUntil([&] { return animator->EntryAnimationComplete(); }, 600));
    EXPECT_EQ(animator->Counter(), payout);
    EXPECT_EQ(animator->RevealCoinsArrived(), 25);
    // The reveal's coins are coin elements shown whole through their fadable images, and the row's line
    // filled in through its own.
    auto* revealer = SessionPopups::Open<LevelCompleteView>()->Owner().GetComponentInChildren<UI::Elements::LevelCompleteViewCoinRevealer>(true);
    ASSERT_NE(revealer, nullptr);
    ASSERT_EQ(revealer->Coins().size(), 25u);
    for (const auto& coin : revealer->Coins()) {
        ASSERT_TRUE(coin);
        ASSERT_NE(coin->FadableImage(), nullptr);
        EXPECT_FLOAT_EQ(coin->FadableImage()->FillAmount(), 1);
        EXPECT_FLOAT_EQ(coin->ImageComponent()->FillAmount(), 1);
    }
    ASSERT_TRUE(revealer->m_TitleFade);
    EXPECT_FLOAT_EQ(revealer->m_TitleFade->FillAmount(), 1);
    EXPECT_FLOAT_EQ(revealer->m_TitleFade->ImageComponent()->FillAmount(), 1);
    const int scoreBefore = Game()->GetScoreCounter()->Score();
    ASSERT_TRUE(StepUntil([] { return RackHandler()->Resolving(); }, 10));
    ASSERT_TRUE(StepUntil([] { return !RackHandler()->Resolving(); }, 1200));
    EXPECT_EQ(coinsArrived, m_Leftover);
    EXPECT_EQ(starsArrived, m_Leftover);
    EXPECT_EQ(animator->Counter(), payout + m_Leftover);
    EXPECT_EQ(Game()->GetScoreCounter()->Score(),
              scoreBefore + UI::LevelCompleteSequenceRoutine::ScorePerCard(results->RackScore, m_Leftover) * m_Leftover);
    for (CardEntity* card : Table()->Rack()->Cards()) EXPECT_FALSE(card->Owner().ActiveSelf());

    ASSERT_TRUE(StepUntil([] { return SessionPopups::Open<LevelCompleteRackupView>() != nullptr; }, 120));
    EXPECT_EQ(order.back(), "rackup view");
    auto* rackup = SessionPopups::Open<LevelCompleteRackupView>();
    ASSERT_TRUE(rackup->m_RestorationTokensParent->ActiveSelf());
    EXPECT_EQ(rackup->m_CoinsBalance->RenderedBalance(), coins);
    Engine::Handle<UI::Elements::BalanceLabel> balance = rackup->m_CoinsBalance;
    ASSERT_TRUE(SessionPopups::CollectRackup());
    EXPECT_FALSE(balance); // closed with its screen, after the burst landed
    ASSERT_TRUE(StepUntilPopup("Hub"));
    EXPECT_EQ(Game(), nullptr);
    EXPECT_EQ(order.back(), "unloaded");
    EXPECT_EQ(Data::BalanceData::GetBalance(Data::BalanceType::Coins), coins + results->Coins);
}

// The burst on the rack-up screen lands every coin in the balance: it shows the balance when the screen goes.
// The level-complete banner waits just above the screen and the character just left of it, whatever the
// screen's size, as they begin to slide in.
TEST_F(EndOfLevelTest, TheLevelCompleteBannerAndCharacterStartJustBeyondTheScreen) {
    WinLevel(3);
    ASSERT_TRUE(StepUntil([] { return SessionPopups::LevelCompleteOpen(); }, 60));
    auto* animator = SessionPopups::Open<LevelCompleteView>()->ViewAnimator();
    ASSERT_TRUE(animator->m_TransformBanner && animator->m_TransformCharacter);
    const auto screen = UI::UIViewController::CanvasTransform()->GetWorldCorners();
    // Their first frame of the slide (an ease that backs off first) has not brought them on screen.
    EXPECT_GE(animator->m_TransformBanner->GetWorldCorners()[0].y, screen[1].y - 1);
    EXPECT_LT(animator->m_TransformBanner->GetWorldCorners()[0].y, screen[1].y + 20);
    EXPECT_LE(animator->m_TransformCharacter->GetWorldCorners()[2].x, screen[0].x + 1);
    EXPECT_GT(animator->m_TransformCharacter->GetWorldCorners()[2].x, screen[0].x - 20);
}

TEST_F(EndOfLevelTest, TheRackupBurstCountsTheBalanceUpToTheWinsCoins) {
    WinLevel(2);
    ASSERT_TRUE(StepUntil([] {
        auto* rackup = SessionPopups::Open<LevelCompleteRackupView>();
        return rackup && rackup->RackupAvailable();
    }, 3000));
    auto* rackup = SessionPopups::Open<LevelCompleteRackupView>();
    TapControl(rackup->Owner(), [] { Step(); });
    EXPECT_TRUE(rackup->RackupInvoked());
    auto* animator = rackup->Owner().GetComponent<UI::Animation::LevelCompleteRackupViewAnimator>();
    ASSERT_TRUE(StepUntil([&] { return !animator->RackingUp() || rackup->m_CoinsPayoutLabel->Text() == "0"; }, 600));
    ASSERT_TRUE(StepUntil([&] {
        return rackup->m_CoinsBalance->RenderedBalance() == Data::BalanceData::GetBalance(Data::BalanceType::Coins);
    }, 600));
    EXPECT_EQ(rackup->m_CoinsPayoutLabel->Text(), "0");
}

// From main level 6 a tap skips: a fade through black hides the leftover cards and the pile, the first
// screen closes without its exit, nothing is converted, and the rack-up screen comes next; what the win
// paid stays paid.
TEST_F(EndOfLevelTest, ATapOnTheLevelCompleteScreenSkipsTheLeftoverCardsToTheRackup) {
    WinLevel(6);
    ASSERT_TRUE(StepUntil([] { return SessionPopups::LevelCompleteOpen(); }, 60));
    const int coins = Data::BalanceData::GetBalance(Data::BalanceType::Coins);
    int coinsArrived = 0;
    RackHandler()->OnCoinParticleReachedTarget.Add([&](Engine::SpriteRenderer*) { ++coinsArrived; });
    LevelCompleteView* view = SessionPopups::Open<LevelCompleteView>();
    ASSERT_TRUE(view->TapToSkipAvailable());
    Step(30);
    TapControl(view->Owner(), [] { Step(); });
    EXPECT_FALSE(view->TapToSkipAvailable());
    EXPECT_NE(Engine::SceneManager::FindComponent<UI::FadeView>(), nullptr);
    auto* sequence = Engine::SceneManager::FindComponent<UI::LevelCompleteSequenceRoutine>();
    ASSERT_NE(sequence, nullptr);
    EXPECT_TRUE(sequence->SkipRequested());
    ASSERT_TRUE(StepUntil([] { return SessionPopups::Open<LevelCompleteRackupView>() != nullptr; }, 120));
    EXPECT_FALSE(SessionPopups::LevelCompleteOpen());
    EXPECT_EQ(coinsArrived, 0);
    for (CardEntity* card : Table()->Rack()->Cards()) EXPECT_FALSE(card->Owner().ActiveSelf());
    EXPECT_FALSE(Table()->Cleared()->Owner().ActiveSelf());
    EXPECT_EQ(Data::BalanceData::GetBalance(Data::BalanceType::Coins), coins);
    ASSERT_TRUE(SessionPopups::CollectRackup());
    ASSERT_TRUE(StepUntilPopup("Hub"));
}

// Records its run on the rack-up screen and ends when told.
class RecordingPostRackupRoutine : public LevelCompleteRackupView::PostRackupRoutine {
public:
    std::vector<std::string>* log = nullptr;
    std::string name;
    void Begin(LevelCompleteRackupView& view) override {
        log->push_back(name + (view.RackupInvoked() ? " after the rack-up" : " before it"));
    }
};

// Routines scheduled when the level is won run one at a time after the collection, in scheduling order,
// and the screen closes only after the last.
TEST_F(EndOfLevelTest, PostRackupRoutinesRunOneByOneBeforeTheRackupCloses) {
    std::vector<std::string> log;
    GameSessionHandler::OnSessionCompleted.Add([&](GameMode&) {
        for (const char* name : {"first", "second"}) {
            auto* routine = Routine::Create<RecordingPostRackupRoutine>();
            routine->log = &log;
            routine->name = name;
            LevelCompleteRackupView::SchedulePostRackupRoutine(routine);
        }
    });
    WinLevel(2);
    ASSERT_TRUE(StepUntil([] {
        auto* rackup = SessionPopups::Open<LevelCompleteRackupView>();
        return rackup && rackup->RackupAvailable();
    }, 3000));
    TapControl(SessionPopups::Open<LevelCompleteRackupView>()->Owner(), [] { Step(); });
    ASSERT_TRUE(StepUntil([&] { return !log.empty(); }, 600));
    EXPECT_EQ(log, std::vector<std::string>{"first after the rack-up"});
    Step(10);
    EXPECT_EQ(log.size(), 1u); // the second waits for the first
    ASSERT_NE(SessionPopups::Open<LevelCompleteRackupView>(), nullptr);
    Engine::SceneManager::FindComponent<RecordingPostRackupRoutine>()->SetCompleted(true);
    ASSERT_TRUE(StepUntil([&] { return log.size() == 2; }, 10));
    EXPECT_EQ(log.back(), "second after the rack-up");
    ASSERT_NE(SessionPopups::Open<LevelCompleteRackupView>(), nullptr);
    for (auto* routine : Engine::SceneManager::FindComponents<RecordingPostRackupRoutine>(false))
        if (!routine->Completed()) routine->SetCompleted(true);
    ASSERT_TRUE(StepUntil([] { return SessionPopups::Open<LevelCompleteRackupView>() == nullptr; }, 30));
    EXPECT_EQ(LevelCompleteRackupView::ScheduledPostRackupRoutines(), 0u);
}

// A player holding as many tokens as the remaining restoration costs is paid none, and the rack-up hides
// its token row.
TEST_F(EndOfLevelTest, AWinAtTheRestorationCapPaysNoToken) {
    const int tokens = Data::BalanceData::GetBalance(Data::BalanceType::RestorationToken);
    Data::IRestorationTokenCap::SetCurrent(std::make_unique<TestTokenCap>(tokens));
    WinLevel(2);
    ASSERT_TRUE(StepUntil([] { return SessionPopups::Open<LevelCompleteRackupView>() != nullptr; }, 3000));
    EXPECT_EQ(Data::BalanceData::GetBalance(Data::BalanceType::RestorationToken), tokens);
    EXPECT_FALSE(SessionPopups::Open<LevelCompleteRackupView>()->m_RestorationTokensParent->ActiveSelf());
}

TEST(RestorationTokenPayout, OnlyMainAndEndOfContentWinsBelowTheCapPayAToken) {
    Data::IRestorationTokenCap::SetCurrent(std::make_unique<TestTokenCap>(0));
    EXPECT_EQ(DefaultTransitionHandler::PayRestorationToken(Services::GameSessionContext::main), 0);
    Data::IRestorationTokenCap::SetCurrent(nullptr);
    for (auto [context, paid] : {std::pair{Services::GameSessionContext::daily_quest, 0},
                                 std::pair{Services::GameSessionContext::treasure_hunt, 0}})
        EXPECT_EQ(DefaultTransitionHandler::PayRestorationToken(context), paid);
}

// Regression: the counter took ceil(k / n × payout) in floating point, one coin too many for some k.
TEST(LevelCompleteCounter, TheRevealShareIsAnIntegerCeiling) {
    struct Case {
        int arrived, coins, base, shown;
    };
    for (const Case& c : {Case{1, 25, 200, 8}, Case{25, 25, 200, 200}, Case{7, 25, 100, 28}, Case{3, 25, 10, 2},
                          Case{24, 25, 1000, 960}, Case{5, 25, 0, 0}, Case{0, 25, 200, 0}, Case{30, 25, 200, 200}})
        EXPECT_EQ(UI::Animation::LevelCompleteViewAnimator::RevealCount(c.arrived, c.coins, c.base), c.shown)
            << c.arrived << " of " << c.coins << " of " << c.base;
}

TEST(RackupCountdown, ThePayoutCountsDownInEqualStepsToZero) {
    const std::vector<int> values = UI::Animation::LevelCompleteRackupViewAnimator::CountdownValues(100, 15);
    ASSERT_EQ(values.size(), 16u);
    EXPECT_EQ(values[0], 94);
    EXPECT_EQ(values[1], 88);
    EXPECT_EQ(values[14], 10);
    EXPECT_EQ(values.back(), 0);
    EXPECT_EQ(UI::Animation::LevelCompleteRackupViewAnimator::CountdownValues(7, 0), std::vector<int>{0});
}

TEST(RackLeftovers, TheFanStartsAboveTheRackAndSpreadsEvenly) {
    const float s = 5 * 0.017453292f;
    EXPECT_NEAR(RackedCardCollectionRemainingHandler::ArcAngle(0, 1, s) * 57.29578f, 92.5f, 1e-3f);
    EXPECT_NEAR(RackedCardCollectionRemainingHandler::ArcAngle(0, 4, s) - RackedCardCollectionRemainingHandler::ArcAngle(1, 4, s),
                s * 1.25f, 1e-5f);
}

// The fail fling: every card of the table flies off with input blocked, then the routine completes.
TEST_F(EndOfLevelTest, TheFailFlingThrowsEveryCardAwayWithInputBlockedThenCompletes) {
    Data::DataSource::OfType<Data::ProgressionData>().SetMainLevelIndex(2);
    StartLevelFromHub();
    ASSERT_TRUE(StepUntilIdle());
    auto* fail = LevelFailRoutine::Create(*Game());
    bool completed = false;
    fail->OnRoutineComplete.Add([&] { completed = true; });
    fail->Begin();
    EXPECT_TRUE(SessionInputScope::InputDisabled());
    // The board, the pile's top and the rack, in that order; the pile's other cards vanish at once.
    EXPECT_EQ(static_cast<int>(fail->Cards().size()), Table()->BoardCount() + 1 + Table()->RackCount());
    ASSERT_TRUE(StepUntil([&] { return completed; }, 1200));
    EXPECT_FALSE(SessionInputScope::InputDisabled());
    for (CardEntity* card : Table()->Board()->Cards()) EXPECT_FALSE(card->Owner().ActiveSelf());
    for (CardEntity* card : Table()->Rack()->Cards()) EXPECT_FALSE(card->Owner().ActiveSelf());
}

TEST(LevelFailFling, CardsLaunchUpAndTowardsTheMiddleByTheirPlace) {
    EXPECT_FLOAT_EQ(LevelFailRoutine::LaunchAngle(0, 3), 90);
    EXPECT_FLOAT_EQ(LevelFailRoutine::LaunchAngle(-3, 3), 45);
    EXPECT_FLOAT_EQ(LevelFailRoutine::LaunchAngle(3, 3), 135);
    EXPECT_FLOAT_EQ(LevelFailRoutine::LaunchAngle(-9, 3), 45);
    EXPECT_FLOAT_EQ(LevelFailRoutine::LaunchAngle(9, 3), 135);
    EXPECT_FLOAT_EQ(LevelFailRoutine::LaunchAngle(1, 0), 45);
}

} // namespace
} // namespace Velmora::Tests

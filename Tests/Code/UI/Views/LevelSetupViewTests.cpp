#include <gtest/gtest.h>

#include "Code/Data/BalanceData.h"
#include "Code/Data/Consumables/ConsumableHandler.h"
#include "Code/Data/Level/LevelNumber.h"
#include "Code/Data/Level/LevelProvider.h"
#include "Code/Service/Analytics/AnalyticsManager.h"
#include "Code/Data/Progression/ProgressionTags.h"
#include "Code/Game/GameMode/Costs/BoosterCostProvider.h"
#include "Code/Graphics/RewardIcons.h"
#include "Code/UI/Helpers/CommonViewBuilder.h"
#include "Code/UI/Animation/BoosterIntroductionViewAnimator.h"
#include "Code/UI/Views/BoosterIntroductionView.h"
#include "Code/UI/Views/BoosterPurchaseView.h"
#include "Code/UI/Views/HubView.h"
#include "Code/UI/Views/LevelRetrySetupView.h"
#include "Code/UI/Views/LevelSetupView_Components/LevelSetupViewAnimator.h"
#include "Code/UI/Views/Lives/LivesEmptyView.h"
#include "Engine/Animation/Animator.h"
#include "Tests/Code/UI/Views/SessionPopupTaps.h"
#include "Code/UI/Views/HubView_Components/HubViewAnimator.h"
#include "Engine/Render/SortingLayers.h"
#include "Engine/UI/Canvas.h"
#include "Engine/Log/Log.h"
#include "Engine/Platform/Prefs.h"
#include "Code/Game/GameMode/Costs/LevelCompletePayoutTotalProvider.h"
#include "Tests/Code/Game/GameMode/SessionFixture.h"
#include "Tests/Support/SessionSceneWithHub.h"

namespace Velmora::Tests {
namespace {

using Data::BoosterType;
using UI::LevelSetupView;
using Selector = UI::LevelSetupViewBoosterSelectRenderer;

// The level set-up on the real level road: data sources over an in-memory store, the real views.
class LevelSetupViewTest : public SessionFixture {
protected:
    void AtMainLevel(int number) { Data::DataSource::OfType<Data::ProgressionData>().SetMainLevelIndex(number - 1); }
    void IntroductionDone() {
        Data::ProgressionData::SetProgressionTagStatus<Data::Progression::BoostersIntroduced>(
            Data::Progression::ProgressionTagStatus::Reached);
    }
    LevelSetupView* Open() {
        auto* view = UI::CommonViewBuilder::CreateDefaultLevelSetupView<Game::DefaultTransitionHandler>(Services::GameSessionContext::main);
        Step(30); // the entry plays
        return view;
    }
    // The game scene with the hub's template, as the application builds it, and its hub open and settled.
    UI::HubView* OpenSettledHub() {
        BuildSessionSceneWithHub();
        Step();
        Game::ISessionViews::Current()->OpenHub(nullptr, nullptr);
        UI::HubView* hub = nullptr;
        if (!StepUntil([&] { return UI::UIViewController::HasViewInStack<UI::HubView>(hub) && hub->Settled(); }, 600)) return nullptr;
        return hub;
    }
    template <class T>
    static Data::BoosterConsumableBank& Bank() { return Data::ConsumableHandler::Fetch<T>(); }
    static int Coins() { return Data::BalanceData::GetBalance(Data::BalanceType::Coins); }
    static void SetCoins(int coins) {
        Data::BalanceData::WithdrawCoins("test", Coins());
        Data::BalanceData::DepositCoins("test", coins);
    }
};

TEST(LevelSetupViewLockedText, SaysWhyABoosterCannotBeUsed) {
    const struct {
        bool available;
        int level;
        const char* text;
    } cases[] = {
        {false, 5, "Complete 2 more levels"},
        {false, 6, "Complete 1 more level"},
        {false, 7, "No booster on this level!"},
        {false, 30, "No booster on this level!"},
    };
    for (const auto& c : cases) EXPECT_EQ(Selector::LockedText(c.available, c.level), c.text) << c.level;
}

TEST_F(LevelSetupViewTest, BeforeLevelSevenEverySelectorIsLockedAndOneBubbleOpensAtATime) {
    AtMainLevel(5);
    auto* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_HeaderLabel.Get()->Text(), "Level 5");
    for (Selector* s : view->Selectors()) EXPECT_FALSE(s->Available());
    Selector* first = view->m_BoosterSelectThreeWildcards.Get();
    Selector* second = view->m_BoosterSelectWindmill.Get();
    first->UIEvent_OnPressed();
    EXPECT_TRUE(first->PopupOpen());
    EXPECT_EQ(first->m_LockedPopupLabel.Get()->Text(), "Complete 2 more levels");
    second->UIEvent_OnPressed();
    EXPECT_FALSE(first->PopupOpen());
    EXPECT_TRUE(second->PopupOpen());
    EXPECT_FALSE(second->Selected());
}

TEST_F(LevelSetupViewTest, TheFirstOpeningFromTheHubGivesTwoOfEachAndIntroducesThemOnce) {
    AtMainLevel(7);
    // The game scene with the hub's template, as the application builds it.
    BuildSessionSceneWithHub();
    Step();
    Game::ISessionViews::Current()->OpenHub(nullptr, nullptr);
    ASSERT_TRUE(StepUntil([] { return UI::UIViewController::HasViewInStack<UI::HubView>(); }, 120));
    auto* view = Open();
    EXPECT_EQ(Bank<Data::ClearFaceupsBoosterConsumable>().Count(), 2);
    EXPECT_EQ(Bank<Data::ThreeWildCardsBoosterConsumable>().Count(), 2);
    EXPECT_EQ(Bank<Data::WindmillBoosterConsumable>().Count(), 2);
    EXPECT_EQ(Data::ProgressionData::FetchProgressionTagStatus<Data::Progression::BoostersIntroduced>(),
              Data::Progression::ProgressionTagStatus::Reached);
    EXPECT_EQ(Engine::Prefs::GetString("PTAG_BOOSTER_ThreeWildCards", ""), "Reached");
    UI::BoosterIntroductionView* intro = nullptr;
    ASSERT_TRUE(UI::UIViewController::HasViewInStack(intro));
    // The selectors are lifted onto the introduction and go back when it closes, where they were.
    Selector* wild = view->m_BoosterSelectThreeWildcards.Get();
    EXPECT_EQ(wild->Owner().Parent(), &intro->Owner());
    for (Selector* s : view->Selectors()) EXPECT_TRUE(s->Available());
    EXPECT_EQ(wild->m_CountLabel.Get()->Text(), "2");
    intro->Close();
    Step(30);
    EXPECT_EQ(wild->Owner().Parent()->Name(), "Boosters");

    view->Close();
    Step(30);
    Open();
    EXPECT_EQ(Bank<Data::WindmillBoosterConsumable>().Count(), 2); // nothing more the second time
    EXPECT_FALSE(UI::UIViewController::HasViewInStack<UI::BoosterIntroductionView>());
}

// Play on the real hub opens the set-up over a hub that has made room: its elements slide away (the set-up's
// close button no longer sits over the settings button) and come back when the set-up closes; no press
// logs "can't override".
TEST_F(LevelSetupViewTest, TheHubMakesRoomForTheSetupOnEveryPlayPress) {
    AtMainLevel(3);
    UI::HubView* hub = OpenSettledHub();
    ASSERT_NE(hub, nullptr);
    auto* animator = hub->Owner().GetComponent<UI::HubViewAnimator>();
    ASSERT_NE(animator, nullptr);
    UI::Elements::UIHideableElement* settings = animator->Hideable(UI::HubElement::SettingsButton);
    ASSERT_NE(settings, nullptr);
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        Engine::Log::ClearCaptured();
        hub->UIEvent_OnPlayButtonPress();
        LevelSetupView* view = nullptr;
        ASSERT_TRUE(StepUntil([&] { return UI::UIViewController::HasViewInStack<LevelSetupView>(view); }, 60));
        Step(30);
        EXPECT_FALSE(Engine::Log::Contains("can't override"));
        EXPECT_EQ(animator->ControlViewCount(), 1);
        EXPECT_TRUE(settings->Hidden());
        view->Close();
        ASSERT_TRUE(StepUntil([] { return !UI::UIViewController::HasViewInStack<LevelSetupView>(); }, 120));
        Step(30);
        EXPECT_FALSE(settings->Hidden());
    }
}

// Over the set-up (which has slid the hub's balances away) the quick purchase brings the coin balance back
// and draws it above itself, and lowers it again when it closes.
TEST_F(LevelSetupViewTest, TheQuickPurchaseLiftsTheCoinBalanceAboveItself) {
    AtMainLevel(9);
    IntroductionDone();
    // The hub's one-time popups of a player at level 9 count as seen, so the hub settles.
    Data::ProgressionData::SetProgressionTagStatus<Data::Progression::HourlyRewardIntroduced>(
        Data::Progression::ProgressionTagStatus::Reached);
    Engine::Prefs::SetString("VLData_DailyLoginBonus_GlobalStreak", "1");
    Engine::Prefs::SetString("VLData_DailyLoginBonus_UnpaidDay", "0");
    Engine::Prefs::SetString("VLData_DailyLoginBonus_SessionOrigin", "2999-01-01 00:00:00");
    UI::HubView* hub = OpenSettledHub();
    ASSERT_NE(hub, nullptr);
    UI::Elements::UIHideableElement* coins = hub->Owner().GetComponent<UI::HubViewAnimator>()->Hideable(UI::HubElement::CoinBalance);
    ASSERT_NE(coins, nullptr);
    hub->UIEvent_OnPlayButtonPress();
    LevelSetupView* view = nullptr;
    ASSERT_TRUE(StepUntil([&] { return UI::UIViewController::HasViewInStack<LevelSetupView>(view); }, 60));
    Step(30);
    EXPECT_TRUE(coins->Hidden());
    ASSERT_EQ(Bank<Data::WindmillBoosterConsumable>().Count(), 0);
    view->m_BoosterSelectWindmill.Get()->UIEvent_OnPressed();
    UI::BoosterPurchaseView* purchase = nullptr;
    ASSERT_TRUE(UI::UIViewController::HasViewInStack(purchase));
    Step(30);
    EXPECT_FALSE(coins->Hidden());
    auto* lift = coins->Owner().GetComponent<Engine::UI::Canvas>();
    ASSERT_NE(lift, nullptr);
    EXPECT_TRUE(lift->OverrideSorting());
    EXPECT_EQ(lift->SortingLayerId(), Engine::SortingLayers::IdOf("UI_1"));
    purchase->Close();
    ASSERT_TRUE(StepUntil([] { return !UI::UIViewController::HasViewInStack<UI::BoosterPurchaseView>(); }, 120));
    Step(60);
    EXPECT_TRUE(coins->Hidden());
    EXPECT_EQ(coins->Owner().GetComponent<Engine::UI::Canvas>(), nullptr);
}

// The set-up takes no press for 0.45 s from its opening, the retry set-up for 0.25 s.
TEST_F(LevelSetupViewTest, TheSetupsHoldTheirEntryBeforeTakingAPress) {
    AtMainLevel(3);
    SessionPopups::PlayAnimations();
    const struct {
        bool retry;
        int heldFrames;
    } cases[] = {{false, 26}, {true, 14}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.retry);
        const UI::LevelSetupViewModel model(3, Services::GameSessionContext::main, Data::LevelDifficulty::Normal, Data::ALL_BOOSTERS, 1);
        LevelSetupView* view = c.retry ? UI::UIViewController::CreateView<UI::LevelRetrySetupView, UI::LevelSetupViewModel>(model)
                                       : UI::UIViewController::CreateView<LevelSetupView, UI::LevelSetupViewModel>(model);
        auto* animator = view->Owner().GetComponent<UI::UIViewAnimator>();
        ASSERT_NE(animator, nullptr);
        EXPECT_EQ(c.retry, dynamic_cast<UI::Animation::LevelRetrySetupViewAnimator*>(animator) != nullptr);
        EXPECT_EQ(!c.retry, dynamic_cast<UI::Animation::LevelSetupViewAnimator*>(animator) != nullptr);
        auto* group = view->Owner().GetComponent<Engine::UI::CanvasGroup>();
        Step(c.heldFrames - 2);
        EXPECT_FALSE(animator->EntryAnimationComplete());
        EXPECT_FALSE(group->interactable);
        Step(4);
        EXPECT_TRUE(animator->EntryAnimationComplete());
        EXPECT_TRUE(group->interactable);
        view->CloseImmediate();
        Step();
    }
}

// A retry template without an entry state says so and takes presses at once.
TEST_F(LevelSetupViewTest, ARetrySetupWithoutAnEntryStateWarnsAndEntersAtOnce) {
    auto* root = Engine::SceneObject::Create("RetryWithoutEntry");
    root->AddComponent<UI::LevelRetrySetupView>();
    auto* animator = root->AddComponent<Engine::Animator>();
    animator->SetController(std::make_shared<Engine::AnimatorController>());
    auto* retry = root->AddComponent<UI::Animation::LevelRetrySetupViewAnimator>();
    Engine::Log::ClearCaptured();
    retry->AnimateEntry();
    Step();
    EXPECT_TRUE(retry->EntryAnimationComplete());
    EXPECT_TRUE(Engine::Log::Contains("Trying to play default entry animation View Entry on go: RetryWithoutEntry when it doesn't exist"));
}

// With no life left, Play opens the out-of-lives popup: the set-up steps aside ("View Hide") while it is up
// and enters again when it closes. Both set-ups do.
TEST_F(LevelSetupViewTest, TheSetupsStepAsideForTheOutOfLivesPopup) {
    AtMainLevel(3);
    ASSERT_NE(OpenSettledHub(), nullptr);
    SessionPopups::PlayAnimations();
    Data::DataSource::OfType<Data::LivesData>().SetLives(0);
    for (bool retry : {false, true}) {
        SCOPED_TRACE(retry);
        const UI::LevelSetupViewModel model(3, Services::GameSessionContext::main, Data::LevelDifficulty::Normal, Data::ALL_BOOSTERS, 1);
        LevelSetupView* view = retry ? UI::UIViewController::CreateView<UI::LevelRetrySetupView, UI::LevelSetupViewModel>(model)
                                     : UI::UIViewController::CreateView<LevelSetupView, UI::LevelSetupViewModel>(model);
        auto* group = view->Owner().GetComponent<Engine::UI::CanvasGroup>();
        Step(40);
        EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
        view->UIEvent_OnPlay();
        UI::LivesEmptyView* popup = nullptr;
        ASSERT_TRUE(UI::UIViewController::HasViewInStack(popup));
        Step(30);
        EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
        popup->CloseImmediate();
        Step(30);
        EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
        view->CloseImmediate();
        Step();
    }
}

// The information panel grows open and shrinks closed through the set-up's animator; the set-up's selectors
// wait while it is open, the retry set-up's stay pressable.
TEST_F(LevelSetupViewTest, TheBoosterInformationOpensAndClosesThroughTheAnimator) {
    AtMainLevel(9);
    IntroductionDone();
    SessionPopups::PlayAnimations();
    for (bool retry : {false, true}) {
        SCOPED_TRACE(retry);
        const UI::LevelSetupViewModel model(9, Services::GameSessionContext::main, Data::LevelDifficulty::Normal, Data::ALL_BOOSTERS, 1);
        LevelSetupView* view = retry ? UI::UIViewController::CreateView<UI::LevelRetrySetupView, UI::LevelSetupViewModel>(model)
                                     : UI::UIViewController::CreateView<LevelSetupView, UI::LevelSetupViewModel>(model);
        Step(40);
        Engine::SceneObject* panel = view->m_BoosterInfoPanel.Get();
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->ActiveInHierarchy());
        view->UIEvent_OpenBoosterInfo();
        Step(20);
        EXPECT_TRUE(panel->ActiveInHierarchy());
        EXPECT_NEAR(panel->GetTransform().LocalScale().x, 1.0f, 1e-3f);
        EXPECT_EQ(view->m_BoosterSelectWindmill.Get()->SelectionAvailable(), retry);
        view->UIEvent_CloseBoosterInfo();
        Step(20);
        EXPECT_NEAR(panel->GetTransform().LocalScale().x, 0.0f, 1e-3f);
        EXPECT_TRUE(view->m_BoosterSelectWindmill.Get()->SelectionAvailable());
        view->CloseImmediate();
        Step();
    }
}

TEST_F(LevelSetupViewTest, TheFirstOpeningWithoutTheHubGivesNothingAndLocksTheBoosters) {
    // A retry after a loss opens the set-up with no hub behind it.
    AtMainLevel(8);
    auto contents = std::make_shared<Game::GameModeContents>(Data::LevelProvider::FetchLevelByNumber(8));
    contents->LevelNumber = 8;
    bool chosen = false;
    Game::ISessionViews::Current()->OpenRetrySetup(contents, [&](BoosterType) { chosen = true; }, [] {});
    Step(30);
    auto* retry = RetryView();
    ASSERT_NE(retry, nullptr);
    for (Selector* s : retry->Selectors()) EXPECT_FALSE(s->Available());
    EXPECT_EQ(Bank<Data::ClearFaceupsBoosterConsumable>().Count(), 0);
    EXPECT_EQ(Data::ProgressionData::FetchProgressionTagStatus<Data::Progression::BoostersIntroduced>(),
              Data::Progression::ProgressionTagStatus::Unreached);
    EXPECT_FALSE(chosen);
}

TEST_F(LevelSetupViewTest, AnEmptySelectorBuysThreeForThePriceAndIsSelected) {
    AtMainLevel(9);
    IntroductionDone();
    const int price = Game::BoosterCostProvider(BoosterType::Windmill, 9).Cost();
    SetCoins(price - 1);
    auto* view = Open();
    Selector* windmill = view->m_BoosterSelectWindmill.Get();
    windmill->UIEvent_OnPressed();
    Step(30);
    UI::WindmillBoosterPurchaseView* purchase = nullptr;
    ASSERT_TRUE(UI::UIViewController::HasViewInStack(purchase));
    EXPECT_EQ(purchase->m_LabelBoosterCost.Get()->Text(), std::to_string(price));
    // One coin short: the shop is asked for and nothing is bought.
    ASSERT_TRUE(PressButton(purchase, "Buy"));
    EXPECT_TRUE(Engine::Log::Contains(UI::CommonViewBuilder::NO_SHOP_LINE));
    EXPECT_EQ(Coins(), price - 1);
    EXPECT_EQ(Bank<Data::WindmillBoosterConsumable>().Count(), 0);

    Data::BalanceData::DepositCoins("test", 1);
    ASSERT_TRUE(PressButton(purchase, "Buy"));
    Step(30);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Bank<Data::WindmillBoosterConsumable>().Count(), 3);
    EXPECT_FALSE(UI::UIViewController::HasViewInStack<UI::WindmillBoosterPurchaseView>());
    EXPECT_TRUE(windmill->Selected());
    EXPECT_EQ(windmill->m_CountLabel.Get()->Text(), "3");
}

TEST_F(LevelSetupViewTest, PlayHandsTheChosenBoostersToTheLevelAndSpendsEachOnce) {
    AtMainLevel(7);
    IntroductionDone();
    Bank<Data::ClearFaceupsBoosterConsumable>().Deposit("test", 2);
    Bank<Data::WindmillBoosterConsumable>().Deposit("test", 1);
    Bank<Data::ThreeWildCardsBoosterConsumable>().Deposit("test", 1);
    auto* view = Open();
    view->m_BoosterSelectTornado.Get()->UIEvent_OnPressed();
    view->m_BoosterSelectWindmill.Get()->UIEvent_OnPressed();
    view->m_BoosterSelectThreeWildcards.Get()->UIEvent_OnPressed();
    view->m_BoosterSelectThreeWildcards.Get()->UIEvent_OnPressed(); // and deselected again
    bool cancelled = false;
    view->OnCancel = [&] { cancelled = true; };
    ASSERT_TRUE(PressButton(view, "Play"));
    PressButton(view, "Play"); // a second press while the curtain is up is ignored: nothing more is spent
    EXPECT_EQ(Bank<Data::ClearFaceupsBoosterConsumable>().Count(), 1);
    EXPECT_EQ(Bank<Data::WindmillBoosterConsumable>().Count(), 0);
    EXPECT_EQ(Bank<Data::ThreeWildCardsBoosterConsumable>().Count(), 1);
    ASSERT_TRUE(StepUntil([] { return Game() && Game()->SessionReady(); }, 1200));
    EXPECT_EQ(static_cast<int>(Game()->GameContents->Boosters), 3);
    EXPECT_EQ(Game()->GameContents->LevelNumber, 7);
    EXPECT_FALSE(cancelled); // the set-up went away with the curtain, not by a cancel
    EXPECT_EQ(SetupView(), nullptr);
}

TEST_F(LevelSetupViewTest, ADepositAfterTheSetupClosedReachesNoSelectorAndAReenabledOneRefreshes) {
    AtMainLevel(7);
    IntroductionDone();
    auto* view = Open();
    Selector* windmill = view->m_BoosterSelectWindmill.Get();
    windmill->Owner().SetActive(false);
    Bank<Data::WindmillBoosterConsumable>().Deposit("test", 4);
    windmill->Owner().SetActive(true);
    EXPECT_EQ(windmill->m_CountLabel.Get()->Text(), "4");
    view->Close();
    ASSERT_TRUE(StepUntil([] { return !UI::UIViewController::HasViewInStack<LevelSetupView>(); }, 60));
    Step(2);
    // The bank lives for the process; the selector is gone. (The sanitizer build reads freed memory here
    // when the subscription outlives the selector.)
    Bank<Data::WindmillBoosterConsumable>().Deposit("test", 1);
    EXPECT_EQ(Bank<Data::WindmillBoosterConsumable>().Count(), 5);
}

TEST_F(LevelSetupViewTest, HardLevelsWearTheirLookAndMultiplyTheReward) {
    const struct {
        Data::LevelDifficulty difficulty;
        int multiplier;
        const char* rewards;
        bool badge;
    } cases[] = {
        {Data::LevelDifficulty::Normal, 1, "Rewards", false},
        {Data::LevelDifficulty::Hard, 2, "Rewards \n x2", true},
        {Data::LevelDifficulty::SuperHard, 3, "Rewards \n x3", true},
    };
    for (const auto& c : cases) {
        auto* view = UI::UIViewController::CreateView<LevelSetupView, UI::LevelSetupViewModel>(
            UI::LevelSetupViewModel(4, Services::GameSessionContext::main, c.difficulty, Data::ALL_BOOSTERS, c.multiplier));
        EXPECT_EQ(view->m_RewardsMultiplierLabel.Get()->Text(), c.rewards);
        EXPECT_EQ(view->m_BadgeLayout.Get()->ActiveSelf(), c.badge);
        EXPECT_EQ(view->m_ImageHeader.Get()->GetColor(), view->RenderStateForDifficulty(c.difficulty).HeaderColor);
        auto* preview = view->m_RewardsPreview.Get();
        view->UIEvent_ToggleRewardsPreview();
        view->AddPayoutIcon(Graphics::RewardIcons::Sprite("icon.heart"));
        Step();
        ASSERT_EQ(preview->EntryLabels().size(), 2u); // the campaign's entry, then the coins
        EXPECT_EQ(preview->EntryLabels()[1].Get()->Text(), "x" + std::to_string(c.multiplier));
        EXPECT_EQ(preview->m_DescriptionLabel.Get()->Text(), "Level rewards will be multiplied by " + std::to_string(c.multiplier));
        EXPECT_EQ(view->m_CoinPayoutLabel.Get()->Text(),
                  "x " + std::to_string(Game::LevelCompletePayoutTotalProvider(4, c.multiplier).Total()));
        view->CloseImmediate();
    }
}

// A main track of 20 levels, so that its last level is priced above the first bonus level's number.
class LevelSetupBonusTest : public LevelSetupViewTest {
protected:
    std::shared_ptr<Velmora::LevelDatabase> MakeSessionLevels() override {
        auto db = LevelSetupViewTest::MakeSessionLevels();
        const auto more = LevelSetupViewTest::MakeSessionLevels();
        for (const auto& level : *more) db->AddLevel(level);
        return db;
    }
};

// At a start no level has been played, so the active context is the main track's; a set-up past the last
// main level still shows what its bonus level pays when won (it showed bonus level 1 priced as main level 1).
TEST_F(LevelSetupBonusTest, TheFirstBonusSetupOfARunShowsTheBonusLevelsReward) {
    IntroductionDone();
    // End of content is priced as the level after the last main one.
    const int priced = Data::LevelNumber::OfIndex(Data::LevelProvider::MaxLevelIndex()).Number();
    ASSERT_EQ(priced, 21);
    Data::DataSource::OfType<Data::ProgressionData>().SetMainLevelIndex(Data::LevelProvider::MaxLevelIndex());
    ASSERT_TRUE(Data::LevelProvider::IsBonus());
    ASSERT_EQ(Services::AnalyticsManager::ActiveContext(), Services::GameSessionContext::main);
    auto* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_HeaderLabel.Get()->Text(), "Bonus 1");
    const int multiplier = view->ViewModel().RewardMultiplier;
    const int paid = Game::LevelCompletePayoutTotalProvider(1, multiplier, Services::GameSessionContext::end_of_content).Total();
    EXPECT_EQ(paid, Game::LevelCompletePayoutTotalProvider(0).TotalForMainLevel(priced) * multiplier);
    EXPECT_NE(paid, Game::LevelCompletePayoutTotalProvider(1, multiplier, Services::GameSessionContext::main).Total());
    EXPECT_EQ(view->m_CoinPayoutLabel.Get()->Text(), "x " + std::to_string(paid));
}

// Its animator fades the overlay in, then types the text at fifty characters a second; the entry (and so
// the overlay's input) ends with the last character.
TEST_F(LevelSetupViewTest, TheIntroductionTypesItsTextAtFiftyCharactersASecondOnceItIsIn) {
    auto* intro = UI::BoosterIntroductionView::Create({});
    ASSERT_NE(intro, nullptr);
    auto* animator = intro->Owner().GetComponent<UI::Animation::BoosterIntroductionViewAnimator>();
    ASSERT_NE(animator, nullptr);
    Engine::UI::Label* label = intro->m_IntroductionText.Get();
    EXPECT_EQ(label->Text(), "");
    EXPECT_EQ(animator->IntroductionText(), UI::BoosterIntroductionView::INTRODUCTION_TEXT);
    ASSERT_TRUE(StepUntil([&] { return label->Text() == animator->IntroductionText(); }, 60));
    const int count = label->CharacterCount();
    ASSERT_GT(count, 100);
    Step(60); // one second of typing
    EXPECT_NEAR(label->MaxVisibleCharacters(), 50, 2);
    EXPECT_FALSE(animator->EntryAnimationComplete());
    Step(count * 60 / 50);
    EXPECT_EQ(label->MaxVisibleCharacters(), count);
    EXPECT_TRUE(animator->EntryAnimationComplete());
}

} // namespace
} // namespace Velmora::Tests

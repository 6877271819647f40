/*
 * Covers the screens that hand out rewards or talk to the player: the daily login week, the quick
 * reward, the rating popups and the settings. Tests prepare the data, create the view, press its
 * handlers directly and step frames so that entries and exits can finish. Results are read from
 * the coins, the callbacks' arguments, the recorded links and the saved preferences. Much of the
 * state involved is static (config loader, link recorder, build settings), so it is set up before
 * a view is created and put back afterwards.
 */
#include "Code/Build/BuildSettings.h"
#include "Code/Data/DailyLoginBonus/DailyLoginBonusHandler.h"
#include "Code/Data/Rewards/CoinReward.h"
#include "Code/Data/SettingsData.h"
#include "Code/UI/Views/DailyLoginBonusView.h"
#include "Code/UI/Views/QuickRewardView.h"
#include "Code/UI/Views/RateFeedbackPopup.h"
#include "Code/UI/Views/RatePopup.h"
#include "Code/UI/Views/RatePopupOpener.h"
#include "Code/UI/Views/SettingsView.h"
#include "Engine/Platform/AppInfo.h"
#include "Engine/Platform/UrlOpener.h"
#include "Tests/Code/UI/Views/Shop/ShopFixture.h"

namespace Velmora::Tests {
namespace {

using Data::Rewards::CoinReward;
using Data::Rewards::RewardableItem;
using Data::Rewards::RewardableItemCollection;
using PayoutStatus = UI::DailyLoginBonusView::PayoutStatus;

class RewardScreensTest : public ShopFixture {
protected:
    // The loader goes in before the handler is initialised, so that any config it asks for from
    // then on is this one. The link opener is made headless and its record emptied, because the
    // rating test compares the whole list and a link left by an earlier test would break it.
    void SetUp() override {
        ShopFixture::SetUp();
        // Day d's chest holds d coins; the fixed chest of day 14 holds 500.
        Data::Configuration::DailyLoginBonusConfig::SetLoaderForTests([] {
            auto c = std::make_shared<Data::Configuration::DailyLoginBonusConfig>();
            auto chest = [](int coins) { return RewardableItemCollection::Create({RewardableItem::Create<CoinReward>(coins)}); };
            c->m_DailyChest1 = chest(1), c->m_DailyChest2 = chest(2), c->m_DailyChest3 = chest(3), c->m_DailyChest4 = chest(4);
            c->m_DailyChest5 = chest(5), c->m_DailyChest6 = chest(6), c->m_DailyChest7 = chest(7);
            c->m_FixedChestPayouts = {14};
            c->m_FixedChests = {chest(500)};
            return c;
        });
        Handler().Initialise();
        Engine::UrlOpener::SetHeadless(true);
        Engine::UrlOpener::ClearRecorded();
    }
    // The loader is static and would otherwise carry these chests into later tests.
    void TearDown() override {
        Data::Configuration::DailyLoginBonusConfig::SetLoaderForTests(nullptr);
        ShopFixture::TearDown();
    }
    static Data::DailyLoginBonusHandler& Handler() { return Data::DataSource::OfType<Data::DailyLoginBonusHandler>(); }
    // Steps until the view's canvas group accepts input, which marks the end of its entry. The
    // limit of 200 steps keeps a view that does not get there from hanging the run; the helper
    // reports nothing itself, so the caller's next checks must catch it. The view's object must
    // carry a CanvasGroup.
    static void StepUntilInteractable(UI::UIView* view) {
        auto* group = view->Owner().GetComponent<Engine::UI::CanvasGroup>();
        for (int i = 0; i < 200 && !group->interactable; ++i) StepDt();
    }
};

TEST_F(RewardScreensTest, TheWeekShowsClaimedTodayAndLockedDaysAndTheClaimPaysTodaysChestOnce) {
    Handler().SetTotalStreak(2);
    Handler().BeginNewStreakDay(); // day 3, unpaid
    ASSERT_TRUE(Handler().DayUnpaid());
    // The first argument is the day of the whole streak, the second the day within the week: 3 and
    // 3 here, 14 and 7 in the next test.
    auto* view = UI::DailyLoginBonusView::Create(3, 3);
    const auto& days = view->LocalDailyStreakRenderers();
    EXPECT_EQ(days[0]->Status(), PayoutStatus::Claimed);
    EXPECT_EQ(days[1]->Status(), PayoutStatus::Claimed);
    EXPECT_EQ(days[2]->Status(), PayoutStatus::Unclaimed);
    // Index i stands for day i + 1, so these are days 4 to 7.
    for (int i = 3; i < 7; ++i) EXPECT_EQ(days[static_cast<std::size_t>(i)]->Status(), PayoutStatus::Locked);
    StepUntilInteractable(view);
    EXPECT_FALSE(UI::UIViewController::HasViewInStack<UI::QuickRewardView>()) << "no fixed chest on day 3";
    EXPECT_FLOAT_EQ(view->GlobalStreakProgressRenderer()->Progress(), 3 + 1.0f / 30.0f);
    const int before = Coins();
    view->Close();
    // The second call comes while the view is already closing. Paying on each call would give 6
    // coins instead of the 3 expected below.
    view->Close();
    StepDt(10);
    EXPECT_EQ(Coins(), before + 3);
    EXPECT_FALSE(Handler().DayUnpaid());
    EXPECT_FALSE(UI::UIViewController::HasViewInStack<UI::DailyLoginBonusView>());
}

TEST_F(RewardScreensTest, DayFourteenPaysItsFixedChestAfterTheEntryOnceAndTheSeventhChestOnTheClaim) {
    Handler().SetTotalStreak(13);
    Handler().BeginNewStreakDay(); // day 14: the week's 7th
    // Read before the view exists, because the fixed chest is paid during the entry and not on the
    // claim.
    const int before = Coins();
    auto* view = UI::DailyLoginBonusView::Create(14, 7);
    EXPECT_EQ(view->GlobalStreakProgressRenderer()->Markers().size(), 1u);
    StepUntilInteractable(view);
    EXPECT_EQ(Coins(), before + 500);
    UI::QuickRewardView* reward = nullptr;
    ASSERT_TRUE(UI::UIViewController::HasViewInStack<UI::QuickRewardView>(reward));
    EXPECT_EQ(reward->TitleRenderer()->Title(), "REWARD");
    EXPECT_EQ(reward->m_DescriptionText->Text(), "Reward for day 14");
    EXPECT_TRUE(Engine::Log::Contains("payout FixedChest for day 14"));
    reward->Close();
    StepDt(10);

    // The screen opened again the same day (it was not claimed) does not pay the fixed chest twice.
    view->CloseImmediate();
    StepDt(2);
    auto* again = UI::DailyLoginBonusView::Create(14, 7);
    StepUntilInteractable(again);
    EXPECT_EQ(Coins(), before + 500);
    again->Close();
    StepDt(10);
    // The total is 500 from the fixed chest plus 7 from the seventh day's chest. CloseImmediate
    // claimed nothing, so those 7 coins arrive with this Close.
    EXPECT_EQ(Coins(), before + 507);
}

TEST_F(RewardScreensTest, TheQuickRewardShowsTheChestsTitleOrRewardAndOnlyItsFilledEntries) {
    // The null in the middle must be skipped without losing the reward behind it, which leaves two
    // entries.
    auto chest = RewardableItemCollection::Create({RewardableItem::Create<CoinReward>(5), nullptr, RewardableItem::Create<CoinReward>(9)});
    auto* view = UI::QuickRewardView::Create(chest);
    EXPECT_EQ(view->TitleRenderer()->Title(), "Reward");
    EXPECT_EQ(view->Entries().size(), 2u);
    // Entries start at scale 0 and have grown to full size by the time the view takes input.
    for (auto* e : view->Entries()) EXPECT_FLOAT_EQ(e->GetTransform().LocalScale().x, 0.0f);
    StepUntilInteractable(view);
    for (auto* e : view->Entries()) EXPECT_FLOAT_EQ(e->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(RewardScreensTest, TheRatingPopupsReportWhatThePlayerChoseAndTheFeedbackGoesByMail) {
    auto data = std::make_shared<Data::RatePopupData>();
    data->RateAndroidStoreUrl = "https://play.example.org/velmora";
    data->FeedbackEmailAddress = "team@example.org";
    UI::RatePopupOpener popups;
    // Holds the callback's three flags in the order they are passed. All are bools, so swapping
    // two would still compile.
    struct Answer {
        bool rated, later, feedback;
    };
    std::vector<Answer> answers;
    auto record = [&](bool r, bool l, bool f) { answers.push_back({r, l, f}); };

    popups.OpenRatePopup({data}, record);
    UI::RatePopup* rate = nullptr;
    ASSERT_TRUE(UI::UIViewController::HasViewInStack<UI::RatePopup>(rate));
    rate->_dontAskToggle->SetIsOn(true);
    rate->UIEvent_OnCloseButtonPressed();
    rate->UIEvent_OnCloseButtonPressed(); // closing: ignored
    // The steps let the closed popup leave the stack, so the next HasViewInStack finds the newly
    // opened one.
    StepDt(10);
    popups.OpenRatePopup({data}, record);
    ASSERT_TRUE(UI::UIViewController::HasViewInStack<UI::RatePopup>(rate));
    rate->UIEvent_LowRatePressed();
    StepDt(10);
    popups.OpenRatePopup({data}, record);
    ASSERT_TRUE(UI::UIViewController::HasViewInStack<UI::RatePopup>(rate));
    rate->UIEvent_OnRateButtonPressed();
    StepDt(10);
    // Three popups give three answers although the close button was pressed twice on the first.
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_TRUE(!answers[0].rated && !answers[0].later && !answers[0].feedback) << "don't ask again";
    EXPECT_TRUE(!answers[1].rated && answers[1].later && answers[1].feedback);
    EXPECT_TRUE(answers[2].rated && !answers[2].later && !answers[2].feedback);
    EXPECT_TRUE(Engine::Log::Contains("#RATE# Android Url: https://play.example.org/velmora | iOS: "));

    bool hadFeedback = false;
    popups.OpenRateFeedbackPopup({data}, [&](bool had) { hadFeedback = had; });
    UI::RateFeedbackPopup* feedback = nullptr;
    ASSERT_TRUE(UI::UIViewController::HasViewInStack<UI::RateFeedbackPopup>(feedback));
    EXPECT_EQ(feedback->FeedbackLink(), "mailto:team@example.org?subject=Rate%20Feedback&body=This%20is%20my%20feedback");
    feedback->UIEvent_TellUsPressed();
    StepDt(10);
    EXPECT_TRUE(hadFeedback);
    // The exact list also shows that neither closing the popup nor giving a low rating opened a
    // link; the rate button and the feedback button added one each, in that order.
    EXPECT_EQ(Engine::UrlOpener::Recorded(), (std::vector<std::string>{"https://play.example.org/velmora",
                                                                       "mailto:team@example.org?subject=Rate%20Feedback&body=This%20is%20my%20feedback"}));
    // A space becomes %20 rather than a plus, a real plus becomes %2B, and é is escaped as its two
    // UTF-8 bytes, C3 and A9.
    EXPECT_EQ(UI::RateFeedbackPopup::MyEscapeURL("a+b & c/é"), "a%2Bb%20%26%20c%2F%C3%A9");
}

TEST_F(RewardScreensTest, TheSettingsSwitchesSaveAtOnceAndTheVersionLabelNamesTheBuild) {
    // Version, build number and config are set before the view is created, since the label is
    // checked with no step after Create and must already combine all three.
    Engine::AppInfo::SetVersionOverride("1.4");
    Build::BuildSettings::SetBuildNumber(212);
    Build::BuildSettings::SetActiveConfig(Build::BuildSettings::LoadConfig("Development"));
    auto* view = UI::SettingsView::Create();
    EXPECT_EQ(view->m_LabelVersion->Text(), "Version 1.4-212 (Development)");
    EXPECT_TRUE(view->m_DebugUtilityButton->ActiveSelf());
    EXPECT_TRUE(view->m_ButtonQuitParent->ActiveSelf());
    EXPECT_FALSE(view->m_LabelDateTimeOverride->Owner().ActiveSelf());
    StepDt(10);
    view->m_ToggleMusic->SetIsOn(false);
    view->m_ToggleSFX->SetIsOn(false);
    // Read without stepping a frame or closing the view, so the toggle itself has to do the
    // saving. The value is stored as text.
    EXPECT_EQ(Engine::Prefs::GetString(Data::SettingsData::SAVE_ID_MUSIC_ENABLED), "False");
    EXPECT_EQ(Engine::Prefs::GetString(Data::SettingsData::SAVE_ID_SFX_ENABLED), "False");
    int debugRequests = 0;
    auto id = UI::SettingsView::OnDebugUtilityViewRequested().Add([&] { ++debugRequests; });
    view->UIEvent_DEBUG_OnDebugUtilityViewButtonPress();
    // The event is static and the handler captures a local by reference, so it must be removed
    // before the test returns.
    UI::SettingsView::OnDebugUtilityViewRequested().Remove(id);
    EXPECT_EQ(debugRequests, 1);
    StepDt(10);

    Build::BuildSettings::SetActiveConfig(Build::BuildSettings::LoadConfig("Production"));
    auto* production = UI::SettingsView::Create();
    EXPECT_FALSE(production->m_DebugUtilityButton->ActiveSelf());
    EXPECT_FALSE(production->m_ToggleMusic->IsOn()) << "the saved switch";
    // Both settings are static, so they are put back for the tests that follow.
    Engine::AppInfo::SetVersionOverride(std::nullopt);
    Build::BuildSettings::ResetForTests();
}

} // namespace
} // namespace Velmora::Tests

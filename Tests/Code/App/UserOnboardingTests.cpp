// The onboarding routine's hand-over to the first hub: the restoration introduction is asked for once.
#include <gtest/gtest.h>

#include "Code/Restoration/IRestorationIntroduction.h"
#include "Code/UI/Views/DialogueView.h"
#include "Code/UI/Views/HubView.h"
#include "Code/UI/Views/TransitionView.h"
#include "Code/Onboarding/UserOboardingRoutine.h"
#include "Tests/Code/UI/RealViewFixture.h"

namespace Velmora::Tests {
namespace {

class CountingIntroduction : public Restoration::IRestorationIntroduction {
public:
    // The count lives in the test and is held by reference, because the object itself is handed
    // over to SetCurrent and the test keeps no pointer to it.
    explicit CountingIntroduction(int& count) : m_Count(count) {}
    void Schedule(UI::HubView& /*hub*/) override { ++m_Count; }

private:
    int& m_Count;
};

class UserOnboardingTest : public RealViewFixture {
protected:
    void TearDown() override {
        // The current introduction is static and would carry over to the next test. It goes first,
        // so that nothing in the base tear-down can schedule on a counter whose test body has
        // already returned.
        Restoration::IRestorationIntroduction::SetCurrent(nullptr);
        RealViewFixture::TearDown();
    }
};

TEST_F(UserOnboardingTest, TheConversationOpensAndOnlyTheFirstHubGetsTheRestorationIntroduction) {
    int scheduled = 0;
    Restoration::IRestorationIntroduction::SetCurrent(std::make_unique<CountingIntroduction>(scheduled));
    auto* routine = Routine::Create<UserOboardingRoutine>();
    Engine::Handle<UserOboardingRoutine> handle(routine);
    routine->Begin();
    StepDt();
    auto* dialogue = Engine::SceneManager::FindComponent<UI::DialogueView>(false);
    ASSERT_NE(dialogue, nullptr);
    EXPECT_EQ(dialogue->Script()->Frames().size(), 5u);

    // The hub is built by hand, so the test itself has to announce it through OnCreated; that call
    // is what reaches the routine.
    auto* first = Engine::SceneObject::Create("hub")->AddComponent<UI::HubView>();
    UI::UIViewController::ForViewType<UI::HubView>().OnCreated(first);
    EXPECT_EQ(scheduled, 1);
    EXPECT_EQ(routine->HubView(), first);
    // The same announcement for another hub must leave both the tally and the routine's HubView as
    // the first one set them.
    auto* second = Engine::SceneObject::Create("hub again")->AddComponent<UI::HubView>();
    UI::UIViewController::ForViewType<UI::HubView>().OnCreated(second);
    EXPECT_EQ(scheduled, 1);
    EXPECT_EQ(routine->HubView(), first);
}

TEST_F(UserOnboardingTest, SkippingGoesToTheCurtainAndAFirstLevelThatCannotStartOpensTheHub) {
    // No game session here: the first level cannot start behind the curtain.
    auto& screens = InstallFake<IStartupScreens, FakeStartupScreens>();
    int hubs = 0;
    // The request is only counted: the empty handle means that no hub view is built.
    screens.hub = [&](Data::Promotions::IActivePromotionsHandler*, float) {
        ++hubs;
        return IStartupScreens::ViewHandle();
    };
    Routine::Create<UserOboardingRoutine>()->Begin();
    StepDt(20);
    auto* dialogue = Engine::SceneManager::FindComponent<UI::DialogueView>(false);
    ASSERT_NE(dialogue, nullptr);
    dialogue->UIEvent_OnSkipButtonPressed();
    // Two waits in this order show the path: the curtain has to be seen moving before the request
    // for the hub counts as its outcome.
    ASSERT_TRUE(StepUntil([] { return UI::TransitionView::Transitioning(); }, 60, DT));
    ASSERT_TRUE(StepUntil([&] { return hubs > 0; }, 200, DT));
    EXPECT_EQ(hubs, 1);
    EXPECT_TRUE(Engine::Log::Contains("[Onboarding] the first level cannot start"));
}

} // namespace
} // namespace Velmora::Tests

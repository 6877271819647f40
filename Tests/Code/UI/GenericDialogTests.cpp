/*
 * Opens the confirmation, error, simple and fading popups and follows them until they close. Some
 * tests call the button methods directly, which works even during the entry; others tap, which has
 * no effect until the entry has ended. Runs of frames in between give the entry or exit time to
 * finish. A confirmation takes one answer: the first press decides, and later ones neither call
 * back nor close it again.
 */
#include "Code/UI/Views/ConfirmationView.h"
#include "Code/UI/Views/ErrorView.h"
#include "Code/UI/Views/FadeableTextPopupView.h"
#include "Code/UI/Views/SimplePopupView.h"
#include "Tests/Code/UI/RealViewFixture.h"

namespace Velmora::Tests {
namespace {

using UI::UIViewController;

class GenericDialogTest : public RealViewFixture {};

TEST_F(GenericDialogTest, ConfirmAndDismissInOneFrameRunOnlyTheConfirmation) {
    // Given the description alone, the model supplies both button labels itself.
    auto* view = UIViewController::CreateView<UI::ConfirmationView, UI::ConfirmationViewModel>({"Quit the level?"});
    EXPECT_EQ(view->m_ConfirmButtonLabel->Text(), "Confirm");
    EXPECT_EQ(view->m_DismissButtonLabel->Text(), "Dismiss");
    EXPECT_EQ(view->m_DescriptionLabel->Text(), "Quit the level?");
    int confirms = 0, dismisses = 0, closes = 0;
    view->OnConfirm() = [&] { ++confirms; };
    view->OnDismiss() = [&] { ++dismisses; };
    view->OnClose().Add([&](UI::UIView*) { ++closes; });
    view->UIEvent_OnConfirmButtonPress();
    view->UIEvent_OnDismissButtonPress();
    view->UIEvent_OnConfirmButtonPress();
    StepDt(10);
    EXPECT_EQ(confirms, 1);
    EXPECT_EQ(dismisses, 0);
    EXPECT_EQ(closes, 1);
}

TEST_F(GenericDialogTest, TheDialogButtonsAnswerOnlyAfterTheEntryAndCloseOnce) {
    auto* view = UIViewController::CreateView<UI::ConfirmationView, UI::ConfirmationViewModel>(
        {"Leave?", "Leave", "Stay"});
    int dismisses = 0;
    view->OnDismiss() = [&] { ++dismisses; };
    // Looked up by the object's name, which is DismissButton although the label reads "Stay".
    Engine::SceneObject* stay = Find(view->Owner(), "DismissButton");
    ASSERT_NE(stay, nullptr);
    TapOn(*stay); // still entering: input is off
    EXPECT_EQ(dismisses, 0);
    StepDt(6);
    TapOn(*stay);
    EXPECT_EQ(dismisses, 1);
    // This tap comes before the frames that let the dialog leave, and it must not raise the count
    // again.
    TapOn(*stay);
    StepDt(6);
    EXPECT_EQ(dismisses, 1);
    EXPECT_FALSE(UIViewController::HasViewInStack<UI::ConfirmationView>());
}

TEST_F(GenericDialogTest, ErrorAndSimplePopupsShowTheirTextsAndCloseFromTheirButton) {
    auto* error = UI::ErrorView::Create("Store unavailable", "Please try again later");
    EXPECT_EQ(error->m_LabelTitle->Text(), "Store unavailable");
    EXPECT_EQ(error->m_LabelDetail->Text(), "Please try again later");
    StepDt(6);
    TapOn(*Find(error->Owner(), "DismissButton"));
    StepDt(6);
    EXPECT_FALSE(UIViewController::HasViewInStack<UI::ErrorView>());

    auto* popup = UIViewController::CreateView<UI::SimplePopupView, UI::SimplePopupModel>(
        UI::SimplePopupModel("Bonus", "A gift for you", "Thanks"));
    EXPECT_EQ(popup->_buttonText->Text(), "Thanks");
    int closes = 0;
    popup->OnClose().Add([&](UI::UIView*) { ++closes; });
    popup->UIEvent_OnButtonPressed();
    popup->UIEvent_OnButtonPressed();
    StepDt(6);
    EXPECT_EQ(closes, 1);
}

// Entry (0.25 s), the delay after it, exit (0.25 s), gone.
TEST_F(GenericDialogTest, AFadeableNoticeStaysItsDelayAfterTheEntryThenFadesAway) {
    auto* notice = UI::FadeableTextPopupView::Create("Ad unavailable, please try again later", 1.0f);
    EXPECT_EQ(notice->m_Label->Text(), "Ad unavailable, please try again later");
    Engine::Handle<Engine::SceneObject> object(&notice->Owner());
    int frames = 0;
    // The cap ends the wait for a notice that stays, and a count of 100 then breaks the upper
    // bound below.
    while (object && frames < 100) {
        StepDt();
        ++frames;
    }
    EXPECT_GE(frames, 22); // 1.5 s at 1/16 s, less the frames each wait shares with the one before
    EXPECT_LE(frames, 26);
}

TEST_F(GenericDialogTest, AFadeableNoticeWithoutItsAnimatorSaysSoAndStays) {
    // Registers a template that has the view but no animator, the part the notice needs in order
    // to go away by itself.
    Engine::Templates::Register<UI::FadeableTextPopupView>(
        std::function<UI::FadeableTextPopupView*(Engine::SceneObject&)>([](Engine::SceneObject& r) {
            r.AddComponent<Engine::UI::RectTransform>()->Stretch();
            return r.AddComponent<UI::FadeableTextPopupView>();
        }));
    UI::FadeableTextPopupView::Create("Something went wrong. Please try again later", 1.0f);
    EXPECT_TRUE(Engine::Log::Contains("failed to resolve expected FadeableTextPopupViewAnimator component reference",
                                      Engine::LogLevel::Error));
    // 60 frames are 3.75 s, well past the 1.5 s that a working notice lasts.
    StepDt(60);
    EXPECT_TRUE(UIViewController::HasViewInStack<UI::FadeableTextPopupView>());
    // Puts the regular templates back in place of the bare one. The checks above are EXPECTs,
    // which carry on after a failure, so this line is still reached.
    RegisterViews();
}

} // namespace
} // namespace Velmora::Tests

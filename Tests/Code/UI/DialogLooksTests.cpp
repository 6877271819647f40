#include <cstdlib>

#include "Code/UI/Views/ConfirmationView.h"
#include "Code/UI/Views/ErrorView.h"
#include "Code/UI/Views/FadeableTextPopupView.h"
#include "Code/UI/Views/LaunchView.h"
#include "Code/UI/Views/SimplePopupView.h"
#include "Code/UI/Views/TransitionView.h"
#include "Engine/UI/OffscreenTarget.h"
#include "Tests/Code/UI/RealViewFixture.h"

namespace Velmora::Tests {
namespace {

using UI::UIViewController;

// Each dialog drawn over the launch screen at half the reference size: a dimmed table around a cream
// panel. With VELMORA_VIEW_SHOTS set to a folder, the pictures are written there for a look.
class DialogLooksTest : public RealViewFixture {
protected:
    // Where the probes look, at half the reference size: each dialog's panel, the dimmer's corner, the
    // notice's dark pill and the middle of the screen.
    struct ProbePoint {
        int x, y;
    };
    static constexpr ProbePoint ERROR_PANEL{270, 560};
    static constexpr ProbePoint DIMMER_CORNER{20, 20};
    static constexpr ProbePoint CONFIRMATION_PANEL{270, 420};
    static constexpr ProbePoint SIMPLE_POPUP_PANEL{270, 360};
    static constexpr ProbePoint NOTICE_PILL{60, 810};
    static constexpr ProbePoint SCREEN_CENTRE{270, 480};

    Engine::Color Shoot(const char* name, Engine::UI::OffscreenTarget& target, ProbePoint at) {
        StepDt(8); // the entry has played
        target.Context().Clear(Engine::Color::Black());
        Engine::FrameLoop::Draw(target.Context());
        if (const char* folder = std::getenv("VELMORA_VIEW_SHOTS"))
            target.SavePng(std::string(folder) + "/" + name + ".png");
        return target.ReadPixel(at.x, at.y);
    }
};

TEST_F(DialogLooksTest, DialogsAreCreamPanelsOverADimmedTable) {
    Engine::UI::OffscreenTarget target(540, 960);
    ASSERT_TRUE(target.Valid());
    UIViewController::CreateView<UI::LaunchView>();
    auto* error = UI::ErrorView::Create("Store unavailable", "The store could not be reached. Please try again later.");
    EXPECT_GT(Shoot("error", target, ERROR_PANEL).r, 0.9f);
    EXPECT_LT(target.ReadPixel(DIMMER_CORNER.x, DIMMER_CORNER.y).g, 0.3f);
    error->CloseImmediate();

    auto* confirm = UIViewController::CreateView<UI::ConfirmationView, UI::ConfirmationViewModel>(
        {"Quit this level? You will lose a life.", "Quit", "Keep playing"});
    EXPECT_GT(Shoot("confirmation", target, CONFIRMATION_PANEL).r, 0.9f);
    confirm->CloseImmediate();

    auto* simple = UIViewController::CreateView<UI::SimplePopupView, UI::SimplePopupModel>(
        UI::SimplePopupModel("New feature", "Boosters are now available before each level.", "Got it"));
    EXPECT_GT(Shoot("simple_popup", target, SIMPLE_POPUP_PANEL).r, 0.9f);
    simple->CloseImmediate();

    UI::FadeableTextPopupView::Create("Ad unavailable, please try again later", 1.0f);
    Engine::Color pill = Shoot("fadeable_notice", target, NOTICE_PILL);
    EXPECT_LT(pill.r, 0.3f);

    UI::TransitionView::Create();
    Shoot("transition", target, SCREEN_CENTRE);
}

// The curtain draws above what its owner opens while the screen is covered.
TEST_F(DialogLooksTest, TheCurtainCoversViewsOpenedBeneathIt) {
    Engine::UI::OffscreenTarget target(540, 960);
    ASSERT_TRUE(target.Valid());
    UIViewController::CreateView<UI::TransitionView, UI::TransitionViewModel>(
        UI::TransitionViewModel(nullptr, false, true, 0.25f, 5.0f));
    UI::ErrorView::Create("Behind", "the curtain");
    Engine::Color centre = Shoot("curtain_over_dialog", target, SCREEN_CENTRE);
    EXPECT_LT(centre.r, 0.5f); // the curtain's felt, not the dialog's cream panel
}

} // namespace
} // namespace Velmora::Tests

/*
 * Shows a five-second countdown in place of an ad and reports through a callback whether it was
 * watched. Install hooks the ad service, so a show request creates the view with the placement and
 * the callback, and loading the view starts the countdown coroutine. The countdown's end and the
 * skip button both go through Answer, where m_Answered lets just the first of them report.
 */
#include "Code/UI/Views/SimulatedRewardedVideoView.h"

#include <algorithm>
#include <cmath>

#include "Code/Graphics/Palette.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/UIViewController.h"
#include "Engine/Platform/Services/AdsStandIn.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/UiShapes.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

void SimulatedRewardedVideoView::Install() {
    Engine::AdsStandIn::Instance().SetShowPlaceholder([](const std::string& placement, std::function<void(bool)> finished) {
        try {
            UIViewController::CreateView<SimulatedRewardedVideoView, SimulatedRewardedVideoViewModel>({placement, finished});
        } catch (const std::exception& e) {
            // No screen to show it on: the video counts as not watched.
            Engine::Log::Warning(std::string("[SimulatedRewardedVideoView] not shown: ") + e.what());
            if (finished) finished(false);
        }
    });
}

SimulatedRewardedVideoView* SimulatedRewardedVideoView::BuildTemplate(Engine::SceneObject& root) {
    RectTransform* rt = ViewKit::FullScreenRoot(root);
    auto* back = ViewKit::Fill("Backdrop", rt)->Owner().AddComponent<Image>();
    back->SetColor(Engine::Color{0.02f, 0.03f, 0.04f, 0.97f});
    auto* view = root.AddComponent<SimulatedRewardedVideoView>();
    auto* screen = ViewKit::Centred("Screen", rt, {0, 120}, {900, 520});
    // The artwork and labels are taken out of raycasts so that they can't catch a tap.
    ViewKit::Panel(screen, Palette::PANEL_DARK, 30, true)->SetRaycastTarget(false);
    auto* play = ViewKit::Centred("Play", screen, {0, 40}, {200, 200});
    auto* playImage = play->Owner().AddComponent<Image>();
    playImage->SetSprite(UiShapes::Icon(IconKind::ArrowRight, 200, Palette::ACCENT_CREAM.WithAlpha(0.85f)));
    playImage->SetRaycastTarget(false);
    ViewKit::Text(ViewKit::Box("Caption", screen, {0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-60, 70}), "Rewarded video", 46,
                  Palette::ACCENT_CREAM, TextAnchor::MiddleCenter, true)
        ->SetRaycastTarget(false);
    auto* bar = ViewKit::Box("Bar", screen, {0, 0}, {1, 0}, {0.5f, 1}, {0, -30}, {0, 16});
    ViewKit::Panel(bar, Engine::Color{1, 1, 1, 0.15f}, 8, false)->SetRaycastTarget(false);
    auto* fill = ViewKit::Panel(ViewKit::Fill("Fill", bar), Palette::ACCENT_GOLD, 8, false);
    fill->SetRaycastTarget(false);
    // In filled mode the fill amount crops the bar horizontally, so progress is a number from 0 to
    // 1 and the rectangle keeps its size.
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    view->m_Progress = fill;
    auto* count = ViewKit::Centred("Countdown", rt, {0, -300}, {700, 100});
    view->m_CountdownLabel = ViewKit::Text(count, "", 52, Palette::TEXT_LIGHT, TextAnchor::MiddleCenter, true);
    view->m_CountdownLabel->SetRaycastTarget(false);
    auto* placement = ViewKit::Box("Placement", rt, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -140}, {900, 60});
    view->m_PlacementLabel = ViewKit::Text(placement, "", 34, Palette::TEXT_MUTED);
    view->m_PlacementLabel->SetRaycastTarget(false);
    auto* skip = ViewKit::Box("SkipButton", rt, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 220}, {460, 130});
    ViewKit::OnClick(ViewKit::PillButton(skip, "Skip", Palette::ACCENT_CORAL, 50), view, &SimulatedRewardedVideoView::UIEvent_OnSkipButtonPress);
    return view;
}

void SimulatedRewardedVideoView::OnViewLoaded(const SimulatedRewardedVideoViewModel& model) {
    if (m_PlacementLabel) m_PlacementLabel->SetText("Simulated ad: " + model.Placement);
    StartCoroutine(Countdown());
}

Engine::Coroutine SimulatedRewardedVideoView::Countdown() {
    for (float elapsed = 0; elapsed < DURATION && !m_Answered;) {
        // Rounding up starts the label at 5 and keeps it at 1 through the last second: with 3.2 s
        // elapsed, 1.8 s are left and it shows 2.
        const int left = static_cast<int>(std::ceil(DURATION - elapsed));
        if (m_CountdownLabel) m_CountdownLabel->SetText("Reward in " + std::to_string(left) + " s");
        if (m_Progress) m_Progress->SetFillAmount(std::clamp(elapsed / DURATION, 0.0f, 1.0f));
        co_await Engine::NextFrame{};
        // Unscaled time keeps the countdown running even while the game's time scale is zero.
        elapsed += Engine::Time::UnscaledDeltaTime();
    }
    // A skip during the wait has reported already, so the outcome from the settings must not
    // follow it.
    if (m_Answered) co_return;
    Answer(Engine::AdsStandIn::Instance().GetSettings().show == Engine::AdsStandIn::ShowOutcome::Completed);
}

void SimulatedRewardedVideoView::UIEvent_OnSkipButtonPress() { Answer(false); }

void SimulatedRewardedVideoView::Answer(bool completed) {
    // A view that is already closing reports nothing, whichever path leads here.
    if (m_Answered || Closing()) return;
    // Set before the callback runs, so a callback that leads back here can't report a second time.
    m_Answered = true;
    if (ViewModel().Finished) ViewModel().Finished(completed);
    Close();
}

} // namespace Velmora::UI

/*
 * Builds and runs the full-screen curtain. Create opens it through the view controller,
 * OnPrepareView picks a picture and makes the view transparent, and OnViewLoaded starts the
 * coroutine that runs the fades, waits and callbacks and finally closes the view. Opacity goes
 * through one CanvasGroup, so cover, picture and badge fade together.
 */
#include "Code/UI/Views/TransitionView.h"

#include "Code/Graphics/Palette.h"
#include "Code/Routine/WaitForDurationWithCallback.h"
#include "Code/UI/Data/TransitionViewBackgroundCatalogue.h"
#include "Engine/UI/SafeArea.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/UIViewController.h"
#include "Engine/UI/Canvas.h"

namespace Velmora::UI {

using namespace Engine::UI;

TransitionView* TransitionView::BuildTemplate(Engine::SceneObject& root) {
    RectTransform* rt = ViewKit::FullScreenRoot(root);
    // Its own sorting, above the views: what the owner opens while the screen is covered lies beneath it.
    auto* canvas = root.AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName("UI_1");
    canvas->SetSortingOrder(SORTING_ORDER);
    // Deep felt under the picture, so a curtain without a picture still covers the screen (a wide window's
    // sides too).
    rt->Owner().AddComponent<ScreenFill>();
    rt->Owner().AddComponent<Image>()->SetColor(Graphics::Palette::TABLE_EDGE);
    auto* picture = ViewKit::Fill("Background", rt)->Owner().AddComponent<Image>();
    picture->SetRaycastTarget(false);
    auto* badge = ViewKit::Box("Badge", rt, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 150}, {520, 120});
    ViewKit::Panel(badge, Graphics::Palette::PANEL_OVERLAY, 60, false)->SetRaycastTarget(false);
    ViewKit::Text(ViewKit::Fill("Caption", badge), "Velmora", 60, Graphics::Palette::ACCENT_GOLD, TextAnchor::MiddleCenter,
                  true);
    auto* view = root.AddComponent<TransitionView>();
    view->m_BackgroundRenderer = picture;
    return view;
}

bool TransitionView::HasBackground() const {
    auto* image = m_BackgroundRenderer.Get();
    return image && image->Sprite() != nullptr;
}

TransitionView* TransitionView::Create(Routine* routine) {
    auto* view = UIViewController::CreateView<TransitionView, TransitionViewModel>(
        TransitionViewModel(routine, true, true, FADE_DURATION_DEFAULT, TRANSITION_DURATION_DEFAULT));
    m_Current = view;
    return view;
}

void TransitionView::SetOpacity(float opacity) {
    if (auto* g = m_CanvasGroup.Get()) g->SetAlpha(opacity);
}

void TransitionView::OnPrepareView() {
    // Registers a curtain that was not opened through Create, without displacing one that is still
    // alive. Create itself overwrites the slot with the newest.
    if (!m_Current.Get()) m_Current = this;
    if (auto* image = m_BackgroundRenderer.Get()) {
        auto sprite = Data::Rendering::TransitionViewBackgroundCatalogue::RandomAvailableBackgroundSprite();
        image->SetSprite(sprite);
        // An image without a sprite would paint a plain white area, so it is made clear and the
        // felt colour beneath shows instead.
        image->SetColor(sprite ? Engine::Color::White() : Engine::Color::Clear());
    }
    auto* group = Owner().GetComponent<CanvasGroup>();
    if (!group) group = Owner().AddComponent<CanvasGroup>();
    m_CanvasGroup = group;
    group->SetAlpha(0);
}

void TransitionView::OnViewLoaded(const TransitionViewModel& model) {
    // OnPrepareView left the opacity at 0, so without a fade-in the cover has to be made opaque
    // here.
    if (!model.FadeIn) SetOpacity(1);
    StartCoroutine(TransitionRoutine());
}

Engine::Coroutine TransitionView::TransitionRoutine() {
    // A copy, so the settings stay with the coroutine across its suspensions.
    const TransitionViewModel model = ViewModel();
    if (model.FadeIn) {
        auto in = std::make_shared<WaitForDurationWithCallback>(
            model.FadeDuration, [this](float e, float d) { SetOpacity(d > 0 ? e / d : 1.0f); });
        co_await in;
    }
    if (OnObscured) OnObscured();
    // The wait is skipped when no routine was given or when it has already been destroyed by the
    // time the screen is covered. Once the wait begins, it follows the shared completion flag, not
    // the routine object.
    if (model.TransitionRoutine.Get() && model.TransitionRoutineCompleted) {
        auto routineDone = std::make_shared<Routine::RoutineCompletionYieldInstruction>(model.TransitionRoutineCompleted);
        co_await routineDone;
    }
    {
        auto hold = std::make_shared<WaitForDurationWithCallback>(model.TransitionDuration, nullptr);
        co_await hold;
    }
    if (OnBeforeFadeOut) OnBeforeFadeOut();
    if (model.FadeOut) {
        auto out = std::make_shared<WaitForDurationWithCallback>(
            model.FadeDuration, [this](float e, float d) { SetOpacity(d > 0 ? 1.0f - e / d : 0.0f); });
        co_await out;
    }
    Close();
}

} // namespace Velmora::UI

/*
 * Shows a short text in a pill near the bottom of the screen and closes itself. Create carries the
 * text and delay in the model, and loading puts the text in the label. The end of the animator's
 * entry animation, not the creation of the view, starts the closing timer.
 */
#include "Code/UI/Views/FadeableTextPopupView.h"

#include "Code/Graphics/Palette.h"
#include "Code/UI/Animation/FadeableTextPopupViewAnimator.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/UIViewController.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

FadeableTextPopupView* FadeableTextPopupView::BuildTemplate(Engine::SceneObject& root) {
    RectTransform* rt = ViewKit::FullScreenRoot(root);
    auto* group = root.AddComponent<CanvasGroup>();
    // A notice never takes taps from the screen beneath it.
    group->blocksRaycasts = false;
    auto* pill = ViewKit::Box("Pill", rt, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 300}, {900, 130});
    ViewKit::Panel(pill, Palette::PANEL_DARK, 65, true)->SetRaycastTarget(false);
    auto* label = ViewKit::Box("Text", pill, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 2}, {-80, 0});
    auto* view = root.AddComponent<FadeableTextPopupView>();
    view->m_Label = ViewKit::Text(label, "", 40, Palette::TEXT_LIGHT, TextAnchor::MiddleCenter, true);
    // The text stays on one line, so a long notice shrinks from size 40 down to 26 instead of
    // wrapping.
    view->m_Label->SetWordWrapping(false);
    view->m_Label->SetAutoSize(true);
    view->m_Label->SetFontSizeRange(26, 40);
    root.AddComponent<Animation::FadeableTextPopupViewAnimator>();
    ViewKit::AddDialogAnimation(root, *group, "Pill", 0.25f, 0.25f);
    return view;
}

FadeableTextPopupView* FadeableTextPopupView::Create(const std::string& text, float fadeOut) {
    return UIViewController::CreateView<FadeableTextPopupView, FadeableTextPopupViewModel>(
        FadeableTextPopupViewModel{text, fadeOut});
}

void FadeableTextPopupView::OnPrepareView() {
    auto* animator = Owner().GetComponent<Animation::FadeableTextPopupViewAnimator>();
    if (!animator) {
        // Without the animator nothing is subscribed, so the closing timer never starts; the
        // failure is logged and the view carries on.
        Engine::Log::Error("failed to resolve expected FadeableTextPopupViewAnimator component reference");
        return;
    }
    m_ViewAnimator = animator;
    // The handler has to remove itself, but its id is known only once Add has returned. Sharing
    // the id lets the lambda read the value stored after it was made.
    auto id = std::make_shared<Engine::Event<>::Id>(0);
    // The animator's event holds the lambda, so a handle is captured, and a view that is already
    // gone is noticed.
    Engine::Handle<FadeableTextPopupView> self(this);
    *id = animator->OnEntryAnimationComplete.Add([self, id] {
        FadeableTextPopupView* view = self.Get();
        if (!view) return;
        // Unsubscribing makes this a single shot: a second entry event can't start another timer.
        if (auto* a = view->m_ViewAnimator.Get()) a->OnEntryAnimationComplete.Remove(*id);
        view->StartCoroutine(view->CloseAfterDelay(view->ViewModel().FadeOutDelay));
    });
}

void FadeableTextPopupView::OnViewLoaded(const FadeableTextPopupViewModel& model) {
    if (m_Label) m_Label->SetText(model.Text);
}

Engine::Coroutine FadeableTextPopupView::CloseAfterDelay(float delay) {
    co_await Engine::WaitSeconds(delay);
    Close();
}

} // namespace Velmora::UI

/*
 * Carries a view through loading and closing. The load stores the controller and runs the two
 * model-less hooks in order. Close switches input off where there is a canvas group and hands the
 * view back to UIViewController, which plays the exit before unloading.
 */
#include "Code/UI/UIView.h"

#include "Code/UI/UIViewController.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

UIView::WaitForViewClosed::WaitForViewClosed(UIView* target) {
    if (target) m_Target = &target->Owner();
}

Engine::UI::RectTransform* UIView::ViewTransform() {
    if (!m_ViewTransform.Get()) m_ViewTransform = Owner().GetComponent<Engine::UI::RectTransform>();
    return m_ViewTransform.Get();
}

void UIView::OnViewLoaded(UIViewController& controller) {
    // Stored first, so both hooks can already use ViewController().
    m_ViewController = &controller;
    OnPrepareView();
    OnViewLoaded();
}

void UIView::Close() {
    if (m_Closing) return;
    if (auto* group = Owner().GetComponent<Engine::UI::CanvasGroup>()) group->interactable = false;
    // Set before either path is taken, so a Close called again from an unload handler returns at
    // the guard.
    m_Closing = true;
    // An inactive view is unloaded within this call, with no frame delay and no exit animation.
    if (!Owner().ActiveInHierarchy()) {
        CloseImmediate();
        return;
    }
    // The unload waits for the end of the frame, so whatever else happens in this frame still sees the view.
    StartCoroutine(FrameDelayedMethodCall([this] { UIViewController::UnloadView<UIView>(this); }));
}

void UIView::CloseImmediate() { UIViewController::UnloadViewImmediate<UIView>(this); }

std::vector<Engine::Component*> UIView::ViewSpaceOverrideCandidates() {
    std::vector<Engine::Component*> out;
    for (auto& c : Owner().Components())
        if (c->IsAlive()) out.push_back(c.get());
    return out;
}

Engine::Coroutine UIView::FrameDelayedMethodCall(std::function<void()> method) {
    co_await Engine::EndOfFrame{};
    if (method) method();
}

} // namespace Velmora::UI

/*
 * Drives the alpha of one black image over time, through coroutines that a static call starts on a
 * view it has just created. The one-way fades end by raising OnFadeComplete, which runs the
 * caller's callback and then closes the view. The two-way fade runs its own callback at full black
 * and closes the view itself, without raising OnFadeComplete.
 */
#include "Code/UI/Views/FadeView.h"

#include <algorithm>

#include "Code/Routine/WaitForDurationWithCallback.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/UIViewController.h"
#include "Engine/UI/Image.h"

namespace Velmora::UI {

FadeView* FadeView::BuildTemplate(Engine::SceneObject& root) {
    ViewKit::FullScreenRoot(root);
    // The black image on the view's own object is what the fades drive; it also swallows taps meanwhile.
    auto* image = root.AddComponent<Engine::UI::Image>();
    // Starts clear, so a new view covers nothing until a routine sets its opacity.
    image->SetColor(Engine::Color{0, 0, 0, 0});
    return root.AddComponent<FadeView>();
}

float FadeView::Opacity() const {
    auto* image = Owner().GetComponent<Engine::UI::Image>();
    return image ? image->GetColor().a : 0.0f;
}

void FadeView::SetOpacity(float opacity) {
    // The clamp keeps the alpha within 0 to 1 even if a step reports more elapsed time than the
    // duration.
    if (auto* image = Owner().GetComponent<Engine::UI::Image>())
        image->SetColor(Engine::Color{0, 0, 0, std::clamp(opacity, 0.0f, 1.0f)});
}

FadeView* FadeView::FadeInOut(OnObscuredCallback onObscured, float duration) {
    FadeView* view = UIViewController::CreateView<FadeView>();
    view->StartCoroutine(view->FadeInOutRoutine(std::move(onObscured), duration));
    return view;
}

FadeView* FadeView::FadeIn(std::function<void()> onComplete, float duration) {
    FadeView* view = UIViewController::CreateView<FadeView>();
    // Set before the routine starts, so it is in place whenever the fade ends. The caller's
    // callback runs while the black is still up, and an empty one is skipped.
    view->OnFadeComplete = [view, onComplete] {
        if (onComplete) onComplete();
        view->Close();
    };
    view->StartCoroutine(view->FadeInRoutine(duration));
    return view;
}

FadeView* FadeView::FadeOut(std::function<void()> onComplete, float duration) {
    FadeView* view = UIViewController::CreateView<FadeView>();
    view->OnFadeComplete = [view, onComplete] {
        if (onComplete) onComplete();
        view->Close();
    };
    view->StartCoroutine(view->FadeOutRoutine(duration));
    return view;
}

Engine::Coroutine FadeView::FadeInRoutine(float duration) {
    // Opacity is elapsed over duration: 0.35 s into a 0.7 s fade gives 0.5. A duration of zero
    // would divide by zero, so it goes straight to black.
    auto wait = std::make_shared<WaitForDurationWithCallback>(
        duration, [this](float e, float d) { SetOpacity(d > 0 ? e / d : 1.0f); });
    co_await wait;
    if (OnFadeComplete) OnFadeComplete();
}

Engine::Coroutine FadeView::FadeOutRoutine(float duration) {
    auto wait = std::make_shared<WaitForDurationWithCallback>(
        duration, [this](float e, float d) { SetOpacity(d > 0 ? 1.0f - e / d : 0.0f); });
    co_await wait;
    if (OnFadeComplete) OnFadeComplete();
}

Engine::Coroutine FadeView::FadeInOutRoutine(OnObscuredCallback onObscured, float duration) {
    // The halves run inline rather than as nested routines, so no frame is lost between them.
    {
        auto in = std::make_shared<WaitForDurationWithCallback>(
            duration * 0.5f, [this](float e, float d) { SetOpacity(d > 0 ? e / d : 1.0f); });
        co_await in;
    }
    // Runs at the turn between the halves; a total of 0.7 s puts it after the first 0.35 s.
    if (onObscured) onObscured();
    // Views the callback opened lie beneath the black.
    Owner().SetAsLastSibling();
    // Two frame ends pass at full black, so what the callback opened has time to appear before the
    // black lifts.
    co_await Engine::EndOfFrame{};
    co_await Engine::EndOfFrame{};
    {
        auto out = std::make_shared<WaitForDurationWithCallback>(
            duration * 0.5f, [this](float e, float d) { SetOpacity(d > 0 ? 1.0f - e / d : 0.0f); });
        co_await out;
    }
    Close();
}

} // namespace Velmora::UI

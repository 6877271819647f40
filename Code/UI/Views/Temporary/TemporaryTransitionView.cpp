/*
 * Runs a self-contained curtain: a flat cover on its own canvas, driven from fade-in to
 * destruction by one coroutine. Create builds the cover and starts Run, which reports each stage
 * through the curtain's callbacks.
 */
#include "Code/UI/Views/Temporary/TemporaryTransitionView.h"

#include <algorithm>

#include "Code/UI/Views/Temporary/TemporaryViewKit.h"
#include "Engine/Time/Time.h"

namespace Velmora::UI::Temporary {

using namespace Kit;

TemporaryTransitionView* TemporaryTransitionView::Create(std::shared_ptr<const bool> awaitedCompletion) {
    Canvas* canvas = RootCanvas("TemporaryTransitionView", 30000);
    auto* cover = Fill("Cover", canvas->Owner().GetComponent<RectTransform>());
    Image* image = Flat(cover, P::TABLE_EDGE);
    image->SetColor(Color{P::TABLE_EDGE.r, P::TABLE_EDGE.g, P::TABLE_EDGE.b, 0});
    auto* view = canvas->Owner().AddComponent<TemporaryTransitionView>();
    view->m_Cover.Reset(image);
    // Run waits a frame before anything else, so the caller can still assign the callbacks after
    // Create returns.
    view->StartCoroutine(view->Run(std::move(awaitedCompletion)));
    return view;
}

Engine::Coroutine TemporaryTransitionView::Run(std::shared_ptr<const bool> awaited) {
    auto setAlpha = [this](float a) {
        if (Image* image = m_Cover.Get()) image->SetColor(Color{P::TABLE_EDGE.r, P::TABLE_EDGE.g, P::TABLE_EDGE.b, a});
    };
    // Unscaled time keeps the fade moving when game time is stopped. With frames of 0.1 s the
    // alpha goes 0.4, 0.8, then is capped at 1.
    for (float t = 0; t < FADE_DURATION;) {
        co_await Engine::NextFrame{};
        t += Engine::Time::UnscaledDeltaTime();
        setAlpha(std::min(1.0f, t / FADE_DURATION));
    }
    setAlpha(1);
    if (OnObscured) OnObscured();
    // Waits are held by name: GCC 12 destroys a co_await operand temporary twice.
    if (awaited) {
        Engine::WaitUntil done{[awaited] { return *awaited; }};
        co_await done;
    }
    co_await Engine::WaitSecondsRealtime{HOLD_DURATION};
    if (OnBeforeFadeOut) OnBeforeFadeOut();
    for (float t = 0; t < FADE_DURATION;) {
        co_await Engine::NextFrame{};
        t += Engine::Time::UnscaledDeltaTime();
        setAlpha(std::max(0.0f, 1.0f - t / FADE_DURATION));
    }
    // Cleared before OnClose, so a callback that asks Transitioning already gets false.
    m_Transitioning = false;
    if (OnClose) OnClose();
    Engine::SceneObject::Destroy(&Owner());
}

} // namespace Velmora::UI::Temporary

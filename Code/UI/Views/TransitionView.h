#pragma once
#include <functional>
#include <memory>

#include "Code/Routine/Routine.h"
#include "Code/UI/UIView.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"

namespace Velmora::UI {

// What a curtain is opened with, in this order: a routine to wait for while covered (may be none), fade in,
// fade out, the length of each fade and the hold after the covered phase.
struct TransitionViewModel {
    Engine::Handle<Routine> TransitionRoutine;
    // The routine's completion, kept so a routine destroyed after completing still reads completed.
    std::shared_ptr<const bool> TransitionRoutineCompleted;
    bool FadeIn = true;
    bool FadeOut = true;
    float FadeDuration = 0.25f;
    float TransitionDuration = 2.0f;

    TransitionViewModel() = default;
    TransitionViewModel(Routine* routine, bool fadeIn, bool fadeOut, float fadeDuration, float transitionDuration)
        : TransitionRoutine(routine), TransitionRoutineCompleted(routine ? routine->CompletionState() : nullptr),
          FadeIn(fadeIn), FadeOut(fadeOut), FadeDuration(fadeDuration), TransitionDuration(transitionDuration) {}
};

// The curtain between the hub and a level: fades in over a background picture chosen by the player's
// progress, reports when the screen is covered, waits for an optional routine, holds, reports that it is
// about to lift, fades out and closes.
class TransitionView : public UIViewOf<TransitionViewModel> {
public:
    using TransitionViewModel = UI::TransitionViewModel;
    static constexpr float FADE_DURATION_DEFAULT = 0.25f;
    static constexpr float TRANSITION_DURATION_DEFAULT = 2.0f;
    // The curtain's own canvas order on the views' layer.
    static constexpr int SORTING_ORDER = 500;

    std::function<void()> OnBeforeFadeOut;
    std::function<void()> OnObscured;

    // True while the newest curtain lives (its exit included).
    static bool Transitioning() { return m_Current.Get() != nullptr; }
    static TransitionView* Create(Routine* routine = nullptr);

    float Opacity() const { return m_CanvasGroup.Get() ? m_CanvasGroup->Alpha() : 0.0f; }
    bool HasBackground() const;

    static TransitionView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnPrepareView() override;
    void OnViewLoaded(const TransitionViewModel& model) override;

private:
    Engine::Coroutine TransitionRoutine();
    void SetOpacity(float opacity);

    static inline Engine::Handle<TransitionView> m_Current;
    Engine::Handle<Engine::UI::CanvasGroup> m_CanvasGroup;
    Engine::Handle<Engine::UI::Image> m_BackgroundRenderer;
};

} // namespace Velmora::UI

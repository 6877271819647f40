#pragma once
#include <functional>

#include "Code/UI/UIView.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::UI {

// A plain black fade over everything: to black, a callback while the screen is black, back, and close.
// Each call opens a new fade view; several may run at once.
class FadeView : public UIView {
public:
    using OnObscuredCallback = std::function<void()>;
    static constexpr float DURATION_FADE_DEFAULT = 0.7f;

    // Raised when a one-way fade routine ends.
    std::function<void()> OnFadeComplete;

    // Half the duration to black, `onObscured`, the fade moved above whatever the callback opened, two
    // frame ends, the other half back, close.
    static FadeView* FadeInOut(OnObscuredCallback onObscured, float duration);
    // To black (FadeIn) or from black (FadeOut); `onComplete` then the view closes.
    static FadeView* FadeIn(std::function<void()> onComplete, float duration);
    static FadeView* FadeOut(std::function<void()> onComplete, float duration);

    Engine::Coroutine FadeInRoutine(float duration);
    Engine::Coroutine FadeOutRoutine(float duration);
    Engine::Coroutine FadeInOutRoutine(OnObscuredCallback onObscured, float duration);

    // The current opacity of the black (0 clear, 1 black).
    float Opacity() const;

    static FadeView* BuildTemplate(Engine::SceneObject& root);

private:
    void SetOpacity(float opacity);
};

} // namespace Velmora::UI

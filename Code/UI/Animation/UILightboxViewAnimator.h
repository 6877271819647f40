#pragma once
#include "Code/UI/UIViewAnimator.h"
#include "Code/UI/Views/UILightboxView.h"

namespace Velmora::UI::Animation {

// The lightbox shows at once (its entry completes inside the call that starts it, so the lifted elements
// take input from the first frame) and fades out over 0.15 s through its canvas group.
class UILightboxViewAnimator : public UIViewAnimatorOf<UILightboxView> {
protected:
    void OnAnimateEntry() override;
    void OnAnimateExit() override;

private:
    Engine::Coroutine ForceEnableCanvasGroupRoutine();
    Engine::Coroutine ExitAnimationRoutine();
};

} // namespace Velmora::UI::Animation

#pragma once
#include "Code/UI/Elements/RevealableLabel.h"
#include "Code/UI/UIViewAnimator.h"
#include "Code/UI/Views/QuickRewardView.h"
#include "Engine/Animation/AnimationCurve.h"

namespace Velmora::UI {

// The quick reward's entry: the view's fade, the title's reveal, then the entries scaled in one by one
// over the shared duration.
class QuickRewardViewAnimator : public UIViewAnimatorOf<QuickRewardView> {
public:
    Elements::RevealableLabel* m_TitleRenderer = nullptr;
    float m_TitleScalingDuration = 0.65f;
    Engine::AnimationCurve m_EntryScalingInterpolation = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float m_EntryScalingDuration = 0.65f;

protected:
    void OnPrepareAnimation(QuickRewardView* view) override;
    void OnAnimateEntry() override;

private:
    Engine::Coroutine EntryRoutine();
};

} // namespace Velmora::UI

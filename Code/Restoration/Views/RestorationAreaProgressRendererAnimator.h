#pragma once
#include "Code/UI/Elements/RoundedProgressFill.h"
#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Velmora::Engine {
class Animator;
}
namespace Velmora::Engine::UI {
class Image;
class Label;
}

namespace Velmora::UI {

class RestorationAreaProgressRenderer;

// Advances the area progress bar by one task: the "IncrementProgress" clip drives the fill from the old
// share to the new one; 0.15 s after it the label shows the new count.
class RestorationAreaProgressRendererAnimator : public Engine::Component {
public:
    static constexpr const char* INCREMENT_STATE = "IncrementProgress";
    static constexpr float LABEL_DELAY = 0.15f;

    Engine::Handle<RestorationAreaProgressRenderer> m_ProgressRenderer;
    Engine::UI::Label* m_ProgressLabel = nullptr;
    Elements::RoundedProgressFill* m_ProgressFill = nullptr;
    std::function<void()> OnProgressionAnimationCompleted;
    Engine::Handle<Engine::Animator> m_Animator;
    float m_FillProgress = 0; // driven by the clip from 0 to 1

    void Initialize(RestorationAreaProgressRenderer* renderer, Elements::RoundedProgressFill* fill, Engine::UI::Label* label);
    void AnimateProgression(int current, int target);
    std::shared_ptr<Engine::IWaitCondition> WaitForCompletion();
    bool Complete() const { return *m_Complete; }
    void SetComplete(bool value);
    void AnimationEvent_OnFillProgressComplete();

protected:
    void OnCreate() override;

private:
    Engine::Coroutine ProgressionRoutine(int completed, float from, float to);
    void SetLabel(int count);
    std::shared_ptr<bool> m_Complete = std::make_shared<bool>(false);
};

} // namespace Velmora::UI

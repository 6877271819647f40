#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "Code/Campaigns/LevelClimbCampaign/Views/LevelClimbProgressWidgetRevealablePart.h"
#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Routines/Coroutine.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::Data::Campaign {
class LevelClimbCampaign;
}

namespace Velmora::UI {

class LevelClimbProgressWidget;

// Moves the climb widget: one level of progress (the shrub over the next chest bounces, the bar fills and,
// on reaching the chest, the shrub burns away), the bar's fill, and the shine sweeping the bar at rest.
class LevelClimbProgressWidgetAnimator : public Engine::Component {
public:
    Engine::Handle<LevelClimbProgressWidget> m_Widget;
    Engine::Handle<LevelClimbProgressWidgetRevealablePart> m_ShrubTop, m_ShrubMid, m_ShrubBot;
    float m_FillShineStartDelay = 0.5f;
    float m_FillShineRepeatDelay = 2.0f;
    float m_FillShineDuration = 0.75f;
    float m_FillDuration = 0.45f;
    Engine::AnimationCurve m_FillInterpolation = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    // The shine over the bar: its band, moved across the filled part by the shine's factor.
    Engine::Handle<Engine::UI::RectTransform> m_ProgressMeterShine;

    // Each shrub is shown while the climb is below the chest it covers.
    void Initialise(LevelClimbProgressWidget& widget, int progression);
    // The shrub for a level (the first at or above it, the last when none is) and whether it is revealed.
    std::pair<LevelClimbProgressWidgetRevealablePart*, bool> DecorationFor(int level) const;

    void BeginProgressFillShine();
    void StopProgressFillShine();
    bool ProgressionAnimationComplete() const { return m_ProgressionAnimationComplete; }
    float ShineFactor() const { return m_ShineFactor; }

    Engine::Coroutine Progression(std::function<void()> onComplete);
    Engine::Coroutine Fill(float target, float duration, float delay, std::function<void()> onComplete = {});

private:
    Engine::Coroutine Shine();
    void SetShineFactor(float factor);

    std::vector<std::pair<Engine::Handle<LevelClimbProgressWidgetRevealablePart>, int>> m_ShrubRevealLookup;
    bool m_ProgressionAnimationComplete = true;
    bool m_ShineRunning = false;
    int m_ShineGeneration = 0;
    float m_ShineFactor = 0;
};

} // namespace Velmora::UI

#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::UI {

// Draws attention to the shelf's buttons once the hub has settled: after a delay each button in turn
// slides out along its left and back.
class HubViewPromoButtonShelfAnimator : public Engine::Component {
public:
    float m_Duration = 1;
    float m_Distance = 0.2f;
    float m_Delay = 1;
    float m_DelayPerButton = 0.1f;

    void AnimateAttentionAttraction();
    void CancelAttentionAttraction();
    bool Animating() const { return m_AttentionAttractionRoutine.Running(); }

private:
    Engine::Coroutine AttentionRoutine();
    Engine::Coroutine ButtonWave(Engine::Handle<Engine::SceneObject> button, float time);
    Engine::CoroutineHandle m_AttentionAttractionRoutine;
};

} // namespace Velmora::UI

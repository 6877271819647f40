#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"
#include "Engine/Routines/Coroutine.h"
#include "Engine/UI/Label.h"

namespace Velmora::Engine {
class Animator;
}

namespace Velmora::UI {

// The hourly gift on the hub (from main level 5 on): the coins it pays, a countdown to the next claim, and
// a claimable look. A press opens the claim view (or the view with the time left); a claim pays at once,
// quietly, and the coins fly into the coin balance when the claim view has gone.
class HourlyRewardButton : public Engine::Component {
public:
    static constexpr float PARTICLE_PAYOUT_DURATION = 1.2f;
    static constexpr int PARTICLE_COUNT = 25;

    Engine::Handle<Engine::Animator> m_ButtonAnimator;
    Engine::Handle<Engine::UI::Label> m_PayoutAmountLabel;
    Engine::Handle<Engine::UI::Label> m_ClaimRemainingLabel;
    Engine::Event<> OnPressed;

    void UpdateRenderState();
    void UIEvent_OnButtonPress();
    bool ClaimableLook() const { return m_ClaimableLook; }

protected:
    void OnStart() override;

private:
    void ShowLook(bool claimable);
    void LaunchCoins(int total);
    Engine::Coroutine CountdownRoutine();

    Engine::Vector3 m_ParticleOrigin{};
    Engine::CoroutineHandle m_AwaitRoutine;
    bool m_ClaimableLook = false;
};

} // namespace Velmora::UI

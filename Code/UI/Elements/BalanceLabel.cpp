/*
 * Shows one type of balance as a number and serves as the landing place for that type's icons.
 * While enabled it listens for balance changes and is registered as a particle target. The number
 * moves in two ways: a balance change sets it to the stored value, and an arriving icon adds its
 * own share. Both can start the short scale pulse.
 */
#include "Code/UI/Elements/BalanceLabel.h"

#include "Code/Data/BalanceData.h"
#include "Code/Routine/WaitForDurationWithCallback.h"
#include "Code/UI/Helpers/RectTransformExtensions.h"
#include "Code/UI/UIParticle.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Text/TextFormat.h"

namespace Velmora::UI::Elements {

int BalanceLabel::Balance() const { return Data::BalanceData::GetBalance(BalanceType()); }

void BalanceLabel::SetRenderedBalance(int value) {
    m_RenderedBalance = value;
    if (Engine::UI::Label* label = m_LabelBalance.Get()) label->SetText(Engine::TextFormat::FormatN0(value));
}

Engine::Vector3 BalanceLabel::ParticleDestination() const {
    // Without a dedicated landing element, icons fly to the label's own position.
    if (Engine::UI::RectTransform* rt = m_ParticleTarget.Get()) return RectTransformExtensions::WorldPosition(*rt);
    return GetTransform().Position();
}

void BalanceLabel::OnCreate() {
    m_ScaleOrigin = GetTransform().LocalScale();
    m_Animator = Owner().GetComponent<Engine::Animator>();
}

void BalanceLabel::OnEnable() {
    // The lambda captures this, so the subscription has to end in OnDisable; the key is what lets
    // RemoveAll find it.
    Data::BalanceData::OnBalanceChanged.AddKeyed(this, [this](Data::BalanceType type) { OnBalanceDataChanged(type); });
    UIParticle::RegisterTarget(*this);
    // Catches up with changes made while the label was disabled; a balance that has grown since
    // then also pulses.
    OnBalanceDataChanged(BalanceType());
}

void BalanceLabel::OnDisable() {
    UIParticle::RemoveTarget(*this);
    Data::BalanceData::OnBalanceChanged.RemoveAll(this);
}

void BalanceLabel::OnBalanceDataChanged(Data::BalanceType type) {
    if (type != BalanceType()) return;
    const int balance = Balance();
    // Only a rise pulses; a fall or an unchanged balance just refreshes the text.
    if (m_LastKnownBalance < balance) {
        // Stops the earlier pulse so that two routines do not write the scale at once. The flag
        // tells whether a routine was ever started.
        if (m_AnyPulseStarted) m_BalanceDepositRoutine.Stop();
        BeginBalanceChangeAnimation();
    }
    SetRenderedBalance(balance);
    m_LastKnownBalance = balance;
}

void BalanceLabel::OnPrepare(const std::vector<UIParticle*>& particles) {
    int inFlight = 0;
    for (const UIParticle* p : particles) inFlight += p->Value();
    const int balance = Balance();
    if (inFlight >= 1 && m_RenderedBalance != balance) {
        SetRenderedBalance(balance - inFlight);
        StopBalanceChangeAnimation();
    }
}

void BalanceLabel::OnParticleRecieved(UIParticle& particle) {
    // Adds to the shown number without reading the stored balance, so the text climbs icon by
    // icon.
    SetRenderedBalance(m_RenderedBalance + particle.Value());
    BeginBalanceChangeAnimation();
}

void BalanceLabel::BeginBalanceChangeAnimation() {
    m_AnyPulseStarted = true;
    m_BalanceDepositRoutine = StartCoroutine(BalanceDepositRoutine());
}

void BalanceLabel::StopBalanceChangeAnimation() {
    m_BalanceDepositRoutine.Stop();
    // A pulse stopped midway would leave the label stretched, so the original scale is put back.
    GetTransform().SetLocalScale(m_ScaleOrigin);
}

Engine::Coroutine BalanceLabel::BalanceDepositRoutine() {
    co_await Engine::EndOfFrame{};
    // The animator is off during the pulse so that it cannot overwrite the scale set here.
    if (Engine::Animator* animator = m_Animator.Get()) animator->SetEnabled(false);
    co_await WaitForDurationWithCallback(0.1f, [this](float elapsed, float duration) {
        const float t = duration > 0 ? elapsed / duration : 1.0f;
        GetTransform().SetLocalScale({m_ScaleOrigin.x * m_ScaleXInterpolation.Evaluate(t),
                                      m_ScaleOrigin.y * m_ScaleYInterpolation.Evaluate(t), 0});
    });
    GetTransform().SetLocalScale({1, 1, 1});
    if (Engine::Animator* animator = m_Animator.Get()) animator->SetEnabled(true);
}

} // namespace Velmora::UI::Elements

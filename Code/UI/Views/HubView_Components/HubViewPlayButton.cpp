#include "Code/UI/Views/HubView_Components/HubViewPlayButton.h"

#include <exception>

#include "Code/Data/Level/LevelProvider.h"
#include "Code/UI/Routine/WaitForAnimation.h"
#include "Engine/Log/Log.h"

namespace Velmora::UI {

namespace {
void SetStateActive(HubViewPlayButtonRenderState* state, bool active) {
    if (state) state->Owner().SetActive(active);
}
} // namespace

void HubViewPlayButton::OnCreate() {
    m_Instance = this;
    m_Animator = Owner().GetComponent<Engine::Animator>();
    if (!m_Animator.Get())
        Engine::Log::Error("HubViewPlayButton is expected to have a Animator component attached, but none was found. Please resolve .. ");
    else
        m_Animator.Get()->RegisterEvent(BUTTON_CHANGE_READY_EVENT, [this](const Engine::AnimationEvent&) {
            AnimationEvent_OnButtonChangeReady();
        });
    SetStateActive(m_RenderStateHard.Get(), false);
    SetStateActive(m_RenderStateSuperHard.Get(), false);
    if (auto* bonus = m_RenderStateBonus.Get()) bonus->SetActive(false);
    m_RenderStateCurrent = m_RenderStateDefault;
    if (auto* state = m_RenderStateCurrent.Get()) state->OnPrepareState();
    if (auto* widgets = m_WidgetsParent.Get()) widgets->Owner().SetActive(false);
}

void HubViewPlayButton::OnDestroy() {
    if (m_Instance.Get() == this) m_Instance.Reset();
}

HubViewPlayButtonRenderState* HubViewPlayButton::RenderStateForDifficulty(Data::LevelDifficulty difficulty) const {
    switch (difficulty) {
    case Data::LevelDifficulty::SuperHard: return m_RenderStateSuperHard.Get();
    case Data::LevelDifficulty::Hard: return m_RenderStateHard.Get();
    default: return m_RenderStateDefault.Get();
    }
}

void HubViewPlayButton::UpdateRenderState(int level) {
    const bool bonus = Data::LevelProvider::IsBonus();
    if (auto* marker = m_RenderStateBonus.Get()) marker->SetActive(bonus);
    Data::LevelDifficulty difficulty = Data::LevelDifficulty::Normal;
    if (auto record = Data::LevelProvider::FetchLevelByIndex(level - 1)) difficulty = record->Difficulty();
    HubViewPlayButtonRenderState* picked = RenderStateForDifficulty(difficulty);
    if (auto* current = m_RenderStateCurrent.Get()) {
        current->OnStateBecameInactive();
        current->Owner().SetActive(false);
    }
    if (auto* badge = m_DifficultyBadge.Get()) badge->SetDifficulty(difficulty);
    m_RenderStateCurrent = picked;
    if (!picked) return;
    picked->OnPrepareState();
    picked->Owner().SetActive(true);
    picked->OnStateBecameActive(level, bonus, difficulty);
}

Engine::Coroutine HubViewPlayButton::LevelChangeAnimationRoutine(int target) {
    if (auto* widgets = m_WidgetsParent.Get()) widgets->Owner().SetActive(true);
    m_Level = target;
    UpdateRenderState(target - 1);
    Engine::Animator* animator = m_Animator.Get();
    if (!animator || !animator->Play(LEVEL_CHANGE_STATE, 0)) {
        // Without the animation the new level is shown at once rather than never.
        UpdateRenderState(m_Level);
        co_return;
    }
    co_await WaitForAnimation(animator);
}

} // namespace Velmora::UI

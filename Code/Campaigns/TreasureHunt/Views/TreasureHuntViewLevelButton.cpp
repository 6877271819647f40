/*
 * Turns taps on a stone into an event that carries the stone itself, and shows the stone's two
 * flags. Availability and completion are set independently: the first decides whether the button
 * responds, the second only the tick and the check made on a tap.
 */
#include "Code/Campaigns/TreasureHunt/Views/TreasureHuntViewLevelButton.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/WeakReference.h"
#include "Engine/Log/Log.h"

namespace Velmora::UI {

// The template adds the button and its state machine before this component.
void TreasureHuntViewLevelButton::OnCreate() {
    if (auto* button = Owner().GetComponent<Engine::UI::Button>()) {
        m_Button = button;
        button->onClick.Add(Engine::WhileAlive(this, [this] { OnClick(); }));
    } else {
        Engine::Log::Error(Owner().Name() + NO_BUTTON_ERROR);
    }
    if (auto* animator = Owner().GetComponent<Engine::Animator>()) m_ButtonAnimator = animator;
    else Engine::Log::Error(Owner().Name() + NO_ANIMATOR_ERROR);
}

void TreasureHuntViewLevelButton::SetAvailable(bool available) {
    m_Available = available;
    if (auto* button = Owner().GetComponent<Engine::UI::Button>()) button->SetInteractable(available);
    if (auto* label = m_LevelLabel.Get()) label->SetColor(Engine::Color::White().WithAlpha(available ? 1.0f : 0.5f));
    if (auto* stone = m_Stone.Get()) stone->SetSprite(available ? m_LitStone : m_DarkStone);
}

void TreasureHuntViewLevelButton::SetCompleted(bool completed) {
    m_Completed = completed;
    if (auto* tick = m_LevelCompletedIndicator.Get()) tick->Owner().SetActive(completed);
}

void TreasureHuntViewLevelButton::OnClick() {
    // Completion leaves the button interactable, so a tap on a stone that is both available and
    // completed still arrives here and is dropped.
    if (m_Completed) return;
    OnButtonClicked.Raise(*this);
}

} // namespace Velmora::UI

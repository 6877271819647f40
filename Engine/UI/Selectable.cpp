#include "Engine/UI/Selectable.h"

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/EventSystem.h"

namespace Velmora::Engine::UI {

void Selectable::OnCreate() {
    RectTransform::Ensure(Owner());
    if (!m_target) m_target = Owner().GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const { return m_interactable && CanvasGroup::AllowsInteraction(Owner()); }

Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (m_pressed && m_inside) return State::Pressed;
    if (m_selected) return State::Selected;
    if (m_inside) return State::Highlighted;
    return State::Normal;
}

void Selectable::ApplyState() {
    Graphic* g = m_target.Get();
    if (!g) return;
    switch (CurrentState()) {
    case State::Normal: g->SetTint(colors.normal); break;
    case State::Highlighted: g->SetTint(colors.highlighted); break;
    case State::Pressed: g->SetTint(colors.pressed); break;
    case State::Selected: g->SetTint(colors.selected); break;
    case State::Disabled: g->SetTint(colors.disabled); break;
    }
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    if (IsInteractable())
        if (auto* es = EventSystem::Current()) es->SetSelectedGameObject(&Owner());
    m_pressed = true;
    m_inside = true;
    ApplyState();
}
void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    m_pressed = false;
    ApplyState();
}
void Selectable::OnPointerEnter(PointerEventData&) {
    m_inside = true;
    ApplyState();
}
void Selectable::OnPointerExit(PointerEventData&) {
    m_inside = false;
    ApplyState();
}
void Selectable::OnSelect(BaseEventData&) {
    m_selected = true;
    ApplyState();
}
void Selectable::OnDeselect(BaseEventData&) {
    m_selected = false;
    ApplyState();
}

} // namespace Velmora::Engine::UI

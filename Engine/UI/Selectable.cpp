#include "Engine/UI/Selectable.h"

#include <algorithm>

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/EventSystem.h"

namespace Velmora::Engine::UI {
namespace {
std::vector<Selectable*> g_selectables;
Vector2 CentreOnScreen(Selectable& s) {
    auto* rt = s.Owner().GetComponent<RectTransform>();
    return rt ? rt->LocalToScreen(rt->GetRect().Center()) : Vector2{};
}
} // namespace

const std::vector<Selectable*>& Selectable::All() { return g_selectables; }

void Selectable::OnEnable() { g_selectables.push_back(this); }

void Selectable::OnDisable() {
    std::erase(g_selectables, this);
    m_pressed = m_inside = m_selected = false;
    ApplyState();
}

Selectable* Selectable::FindSelectable(Vector2 direction) {
    Vector2 from = CentreOnScreen(*this);
    Vector2 dir = direction.Normalized();
    Selectable* best = nullptr;
    float bestScore = 0;
    for (auto* s : g_selectables) {
        if (s == this || !s->IsInteractable() || !s->IsActiveAndEnabled()) continue;
        Vector2 d = CentreOnScreen(*s) - from;
        float along = Vector2::Dot(dir, d);
        if (along <= 0) continue;
        // Favours targets straight ahead and near: along / distance².
        float score = along / std::max(1e-3f, d.SqrLength());
        if (score > bestScore) {
            bestScore = score;
            best = s;
        }
    }
    return best;
}

void Selectable::OnMove(AxisEventData& e) {
    Selectable* next = FindSelectable(e.moveVector);
    if (!next) return;
    if (auto* es = EventSystem::Current()) es->SetSelectedGameObject(&next->Owner());
    e.Use();
}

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

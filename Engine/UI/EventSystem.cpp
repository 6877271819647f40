/*
 * Keeps process-wide lists of enabled event systems and external raycasters, merges canvas and
 * external hits into one sorted list, and drives the input module from a per-frame callback. Only
 * the last enabled system works in Tick; disabling it hands over to the one enabled before it.
 * Selection changes pass through SetSelectedGameObject, which notifies the old object, then the
 * new one.
 */
#include "Engine/UI/EventSystem.h"

#include <algorithm>

#include "Engine/Backend/Input.h"
#include "Engine/Physics/Physics.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/InputModule.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::Engine::UI {
namespace {
std::vector<EventSystem*> g_systems;
std::vector<IRaycaster*> g_raycasters;
} // namespace

EventSystem* EventSystem::Current() { return g_systems.empty() ? nullptr : g_systems.back(); }

void EventSystem::AddRaycaster(IRaycaster* r) {
    // A raycaster listed twice would report its hits twice.
    if (r && std::find(g_raycasters.begin(), g_raycasters.end(), r) == g_raycasters.end()) g_raycasters.push_back(r);
}
void EventSystem::RemoveRaycaster(IRaycaster* r) { std::erase(g_raycasters, r); }

void EventSystem::RaycastAll(Vector2 screen, std::vector<RaycastResult>& out) {
    out.clear();
    Canvas::UpdateStaleCanvases();
    auto canvases = Canvas::All();
    for (auto* c : canvases)
        if (c->IsAlive() && c->RaycasterActive()) c->Raycast(screen, out);
    // Iterating over a copy keeps the loop valid if a raycaster registers or removes one while it
    // runs.
    auto external = g_raycasters;
    for (auto* r : external)
        if (r->RaycasterActive()) r->Raycast(screen, out);
    // Stable, so hits that tie keep their collection order, canvases before external raycasters.
    std::stable_sort(out.begin(), out.end(), [](const RaycastResult& a, const RaycastResult& b) { return a.InFrontOf(b); });
}

RaycastResult EventSystem::RaycastTop(Vector2 screen) {
    std::vector<RaycastResult> hits;
    RaycastAll(screen, hits);
    for (auto& h : hits)
        if (h.IsValid()) return h;
    return {};
}

void EventSystem::OnEnable() {
    g_systems.push_back(this);
    // The callback captures this, so OnDisable must remove it by the stored id.
    m_system = FrameLoop::AddSystem(FramePhase::AfterInput, 0, [this] { Tick(); });
}

void EventSystem::OnDisable() {
    std::erase(g_systems, this);
    FrameLoop::Remove(m_system);
}

InputModule* EventSystem::CurrentInputModule() const {
    for (auto* m : Owner().GetComponents<InputModule>())
        if (m->IsActiveAndEnabled() && m->IsModuleSupported()) return m;
    return nullptr;
}

void EventSystem::Tick() {
    if (Current() != this) return;
    // With external raycasters, presses on world objects are delivered here; the physics pointer input must
    // not deliver them a second time, not even while the module ignores input.
    if (!g_raycasters.empty()) Physics::ClaimPointerThisFrame();
    if (!Input::HasFocus()) {
        // The module still hears of the lost focus (to end a drag in progress); nothing is processed.
        if (InputModule* module = CurrentInputModule()) module->UpdateModule();
        return;
    }
    // Changes made since the last frame's layout (by Update, coroutines, tweens) are laid out first.
    Canvas::UpdateChangedCanvases();
    InputModule* module = CurrentInputModule();
    if (!module) return;
    module->UpdateModule();
    // A module activated here goes on to process in the same tick; one that declines activation is
    // asked again next tick.
    if (!module->Active()) {
        if (!module->ShouldActivateModule()) return;
        module->ActivateModule();
    }
    module->Process();
}

void EventSystem::SetSelectedGameObject(SceneObject* object) {
    if (m_selecting) return; // a select handler selecting again would recurse
    if (m_selected.Get() == object) return;
    m_selecting = true;
    BaseEventData e;
    ExecuteEvents::Execute<IDeselectHandler>(m_selected.Get(), [&](IDeselectHandler& h) { h.OnDeselect(e); });
    // Switched between the two events: deselect handlers still see the old object as selected,
    // select handlers already see the new one.
    m_selected = object;
    ExecuteEvents::Execute<ISelectHandler>(object, [&](ISelectHandler& h) { h.OnSelect(e); });
    m_selecting = false;
}

void EventSystem::TakeSelection(SceneObject* modalRoot) {
    SceneObject* selected = m_selected.Get();
    if (!selected) return;
    // With a null root nothing counts as inside the modal, so any selection is cleared.
    if (modalRoot && (selected == modalRoot || selected->IsChildOf(modalRoot))) return;
    SetSelectedGameObject(nullptr);
}

bool EventSystem::Covered(SceneObject* control) {
    if (!control) return false;
    auto* rect = control->GetComponent<RectTransform>();
    if (!rect) return false;
    SceneObject* top = RaycastTop(rect->LocalToScreen(rect->GetRect().Center())).object.Get();
    if (!top) return false;
    // A hit on a button's own label or on the panel holding the button leaves it uncovered; a hit
    // on a sibling drawn in front covers it. No hit at all also reads as uncovered.
    return !(top == control || top->IsChildOf(control) || control->IsChildOf(top));
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    InputModule* m = CurrentInputModule();
    return m && m->IsPointerOverGameObject(pointerId);
}

} // namespace Velmora::Engine::UI

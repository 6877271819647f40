/*
 * Gates pointer input through scope objects that register their own address when constructed and
 * withdraw in Release, which their destructors also call. Input counts as enabled while no
 * disabling scope is listed; presses and clicks each have one slot for a limit, taken by the
 * newest scope. The filter methods consult the limits before a press or click goes through, and
 * the delivered methods afterwards release a limit meant for a single use. The list and slots do
 * not own the scopes, so a scope must stay at its address while registered.
 */
#include "Code/UI/Input/ExtendedInputModule.h"

#include <algorithm>

#include "Engine/Log/Log.h"

namespace Velmora::UI::Input {

ExtendedInputModule::InputDisabledScope::InputDisabledScope() { m_InputDisabledScopes.push_back(this); }
ExtendedInputModule::InputDisabledScope::~InputDisabledScope() { Release(); }
void ExtendedInputModule::InputDisabledScope::Release() {
    auto& list = m_InputDisabledScopes;
    auto it = std::find(list.begin(), list.end(), this);
    // Removal by address lets scopes end in any order, and a second Release finds nothing to
    // erase.
    if (it != list.end()) list.erase(it);
}

ExtendedInputModule::PointerDownLimitScope::PointerDownLimitScope(Engine::SceneObject* target, bool releaseOnDown)
    : m_Target(target), m_ReleaseOnDown(releaseOnDown) {
    // The replaced scope is simply forgotten.
    m_PointerDownLimitScope = this;
}
ExtendedInputModule::PointerDownLimitScope::~PointerDownLimitScope() {
    Release();
    // Never leave the slot pointing at a destroyed scope.
    if (m_PointerDownLimitScope == this) m_PointerDownLimitScope = nullptr;
}
void ExtendedInputModule::PointerDownLimitScope::Release() {
    // After an explicit Release the destructor calls this again; by then the slot may hold a newer
    // scope, which must stay.
    if (m_Released) return;
    m_Released = true;
    m_PointerDownLimitScope = nullptr;
}

ExtendedInputModule::PointerClickLimitScope::PointerClickLimitScope(Engine::SceneObject* target, bool releaseOnClick)
    : m_Target(target), m_ReleaseOnClick(releaseOnClick) {
    m_PointerClickLimitScope = this;
}
ExtendedInputModule::PointerClickLimitScope::~PointerClickLimitScope() {
    Release();
    if (m_PointerClickLimitScope == this) m_PointerClickLimitScope = nullptr;
}
void ExtendedInputModule::PointerClickLimitScope::Release() {
    if (m_Released) return;
    m_Released = true;
    m_PointerClickLimitScope = nullptr;
}

// Scopes may overlap; input returns when the last one goes.
bool ExtendedInputModule::IsInputEnabled() { return m_InputDisabledScopes.empty(); }
int ExtendedInputModule::OpenInputDisabledScopes() { return static_cast<int>(m_InputDisabledScopes.size()); }
bool ExtendedInputModule::HasPointerDownLimit() { return m_PointerDownLimitScope != nullptr; }
bool ExtendedInputModule::HasPointerClickLimit() { return m_PointerClickLimitScope != nullptr; }

bool ExtendedInputModule::ValidPointerDownTarget(Engine::SceneObject* target) {
    if (!m_PointerDownLimitScope) return true;
    Engine::SceneObject* limit = m_PointerDownLimitScope->Target();
    // A limit without a target lets everything through. Otherwise only that exact object passes,
    // not its children.
    return !limit || limit == target;
}

bool ExtendedInputModule::ValidPointerClickTarget(Engine::SceneObject* target) {
    if (!m_PointerClickLimitScope) return true;
    Engine::SceneObject* limit = m_PointerClickLimitScope->Target();
    return !limit || limit == target;
}

Engine::SceneObject* ExtendedInputModule::FilterPointerDown(Engine::UI::PointerEventData&, Engine::SceneObject* hit) {
    if (hit && !ValidPointerDownTarget(hit)) {
        // A refusal implies a scope with a non-null target, so both can be dereferenced for the
        // message.
        Engine::Log::Info("<color=yellow>ignoring " + hit->Name() + " pointer down handler .. as down event is limited to: " +
                          m_PointerDownLimitScope->Target()->Name() + "</color>");
        return nullptr;
    }
    return hit;
}

void ExtendedInputModule::OnPointerDownDelivered(Engine::UI::PointerEventData&, Engine::SceneObject* handler) {
    // A press that no handler took leaves the limit in place for the next one.
    if (handler && m_PointerDownLimitScope && m_PointerDownLimitScope->ReleaseOnDown()) m_PointerDownLimitScope->Release();
}

bool ExtendedInputModule::AllowClick(Engine::UI::PointerEventData&, Engine::SceneObject* target) {
    return ValidPointerClickTarget(target);
}

void ExtendedInputModule::OnClickDelivered(Engine::UI::PointerEventData&, Engine::SceneObject*) {
    // Unlike a press, a click ends a single-use limit without looking at the handler.
    if (m_PointerClickLimitScope && m_PointerClickLimitScope->ReleaseOnClick()) m_PointerClickLimitScope->Release();
}

} // namespace Velmora::UI::Input

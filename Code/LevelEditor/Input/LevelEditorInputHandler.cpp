#include "Code/LevelEditor/Input/LevelEditorInputHandler.h"

#include <exception>

#include "Engine/Backend/Input.h"
#include "Engine/Core/Scene.h"
#include "Engine/Log/Log.h"

namespace Velmora::LevelEditor {

namespace {
template <class L, class F>
void Each(const std::vector<L>& listeners, const std::string& what, F call) {
    // A snapshot: a listener may add or remove listeners while it runs.
    const std::vector<L> snapshot = listeners;
    for (const auto& l : snapshot) {
        if (!l.Owner.Get()) continue;
        try {
            call(*l.Target);
        } catch (const std::exception& e) {
            Engine::Log::Error("[LevelEditor] " + what + " failed: " + e.what());
        }
    }
}
} // namespace

LevelEditorInputHandler* LevelEditorInputHandler::Instance() {
    if (!s_Instance.Get()) s_Instance.Reset(Engine::SceneManager::FindComponent<LevelEditorInputHandler>());
    return s_Instance.Get();
}

void LevelEditorInputHandler::AddComboListener(Engine::Component* owner, IKeyComboListener* listener) {
    LevelEditorInputHandler* handler = Instance();
    if (!handler || !listener) return;
    for (auto& l : handler->m_ComboListeners)
        if (l.Target == listener) return;
    handler->m_ComboListeners.push_back({Engine::Handle<Engine::Component>(owner), listener});
}

void LevelEditorInputHandler::AddKeyDownListener(Engine::Component* owner, IKeyDownListener* listener) {
    LevelEditorInputHandler* handler = Instance();
    if (!handler || !listener) return;
    for (auto& l : handler->m_KeyDownListeners)
        if (l.Target == listener) return;
    handler->m_KeyDownListeners.push_back({Engine::Handle<Engine::Component>(owner), listener});
}

void LevelEditorInputHandler::RemoveListener(const void* listener) {
    LevelEditorInputHandler* handler = s_Instance.Get();
    if (!handler) return;
    std::erase_if(handler->m_ComboListeners, [&](const auto& l) { return static_cast<const void*>(l.Target) == listener; });
    std::erase_if(handler->m_KeyDownListeners, [&](const auto& l) { return static_cast<const void*>(l.Target) == listener; });
}

void LevelEditorInputHandler::DispatchCombo(const KeyCombo& combo) {
    Each(m_ComboListeners, "key combination " + combo.ToString(), [&](IKeyComboListener& l) { l.OnKeyCombo(combo); });
}

void LevelEditorInputHandler::DispatchKeyDown(const std::string& key) {
    Each(m_KeyDownListeners, "key " + key, [&](IKeyDownListener& l) { l.OnKeyDown(key); });
}

void LevelEditorInputHandler::Dispatch(const std::vector<std::string>& pressed, const std::vector<std::string>& held) {
    for (const auto& key : pressed) {
        DispatchKeyDown(key);
        if (held.size() >= 2) DispatchCombo(KeyCombo(held));
    }
}

void LevelEditorInputHandler::OnUpdate() {
    if (Engine::Input::KeysDown().empty()) return;
    Dispatch(Engine::Input::KeysDown(), Engine::Input::KeysHeld());
}

} // namespace Velmora::LevelEditor

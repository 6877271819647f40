#pragma once
#include <string>
#include <vector>

#include "Code/LevelEditor/Input/KeyCombo.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Velmora::LevelEditor {

// The editor's keyboard dispatch: editor objects register as listeners while enabled instead of polling
// keys. Each frame a pressed key goes to every key-down listener, and, while two or more keys are held,
// the held keys in press order go to every combination listener. A listener that throws is logged with
// the key and ends only its own handling; the others still hear the key.
class LevelEditorInputHandler : public Engine::Component {
public:
    static LevelEditorInputHandler* Instance();

    // Each does nothing without a handler in the scene; adding twice keeps one entry.
    static void AddComboListener(Engine::Component* owner, IKeyComboListener* listener);
    static void AddKeyDownListener(Engine::Component* owner, IKeyDownListener* listener);
    static void RemoveListener(const void* listener);

    // The dispatch of one frame's keys (the frame's own, or a test's).
    void Dispatch(const std::vector<std::string>& pressed, const std::vector<std::string>& held);
    void DispatchCombo(const KeyCombo& combo);
    void DispatchKeyDown(const std::string& key);

protected:
    void OnEnable() override { s_Instance.Reset(this); }
    void OnDisable() override {
        if (s_Instance.Get() == this) s_Instance.Reset();
    }
    void OnUpdate() override;

private:
    template <class L>
    struct Listener {
        Engine::Handle<Engine::Component> Owner;
        L* Target;
    };
    static inline Engine::Handle<LevelEditorInputHandler> s_Instance;
    std::vector<Listener<IKeyComboListener>> m_ComboListeners;
    std::vector<Listener<IKeyDownListener>> m_KeyDownListeners;
};

} // namespace Velmora::LevelEditor

#pragma once
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/InputModule.h"

namespace Velmora::UI::Input {

// The pointer input module of the game scene: the toolkit's module plus three process-wide gates that
// other subsystems use in place of locks.
//   InputDisabledScope    – counted: while any is open no input at all is processed.
//   PointerDownLimitScope – one slot: while set with a target, a pointer-down reaches only that object.
//   PointerClickLimitScope – one slot: while set with a target, a click executes only on that object.
// The scopes are RAII objects: a scope releases itself when it is destroyed, so a gate opened inside a
// coroutine is released when the coroutine ends or is stopped (its frame is destroyed), never left shut.
class ExtendedInputModule : public Engine::UI::InputModule {
public:
    class InputDisabledScope {
    public:
        InputDisabledScope();
        ~InputDisabledScope();
        InputDisabledScope(const InputDisabledScope&) = delete;
        InputDisabledScope& operator=(const InputDisabledScope&) = delete;
        // Removes this scope from the open list; a second release finds nothing.
        void Release();
    };

    class PointerDownLimitScope {
    public:
        PointerDownLimitScope(Engine::SceneObject* target, bool releaseOnDown);
        ~PointerDownLimitScope();
        PointerDownLimitScope(const PointerDownLimitScope&) = delete;
        PointerDownLimitScope& operator=(const PointerDownLimitScope&) = delete;
        // Empties the slot, whichever scope it holds (also a newer one). Only the first release of a
        // scope acts; later ones, and the destructor after a release, do nothing.
        void Release();
        Engine::SceneObject* Target() const { return m_Target.Get(); }
        bool ReleaseOnDown() const { return m_ReleaseOnDown; }

    private:
        Engine::Handle<Engine::SceneObject> m_Target;
        bool m_ReleaseOnDown;
        bool m_Released = false;
    };

    class PointerClickLimitScope {
    public:
        PointerClickLimitScope(Engine::SceneObject* target, bool releaseOnClick);
        ~PointerClickLimitScope();
        PointerClickLimitScope(const PointerClickLimitScope&) = delete;
        PointerClickLimitScope& operator=(const PointerClickLimitScope&) = delete;
        void Release();
        Engine::SceneObject* Target() const { return m_Target.Get(); }
        bool ReleaseOnClick() const { return m_ReleaseOnClick; }

    private:
        Engine::Handle<Engine::SceneObject> m_Target;
        bool m_ReleaseOnClick;
        bool m_Released = false;
    };

    // Settings of the toolkit's module, kept with their defaults.
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    std::string submitButton = "Submit";
    std::string cancelButton = "Cancel";
    float inputActionsPerSecond = 10;
    float repeatDelay = 0.5f;
    bool forceModuleActive = false;

    // True exactly when no InputDisabledScope is open.
    static bool IsInputEnabled();
    static bool ValidPointerDownTarget(Engine::SceneObject* target);
    static bool ValidPointerClickTarget(Engine::SceneObject* target);
    static int OpenInputDisabledScopes();
    static bool HasPointerDownLimit();
    static bool HasPointerClickLimit();

protected:
    bool InputEnabled() const override { return IsInputEnabled(); }
    Engine::SceneObject* FilterPointerDown(Engine::UI::PointerEventData& e, Engine::SceneObject* hit) override;
    void OnPointerDownDelivered(Engine::UI::PointerEventData& e, Engine::SceneObject* handler) override;
    bool AllowClick(Engine::UI::PointerEventData& e, Engine::SceneObject* target) override;
    void OnClickDelivered(Engine::UI::PointerEventData& e, Engine::SceneObject* target) override;

private:
    static inline std::vector<InputDisabledScope*> m_InputDisabledScopes;
    static inline PointerDownLimitScope* m_PointerDownLimitScope = nullptr;
    static inline PointerClickLimitScope* m_PointerClickLimitScope = nullptr;
};

} // namespace Velmora::UI::Input

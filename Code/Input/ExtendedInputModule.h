#pragma once
#include <map>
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
// A press that began on a control that could not be pressed then (a popup still opening) never clicks,
// even when the control can be pressed by the time the finger lifts.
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
        // Empties the slot, whichever scope it holds at that moment (also a newer one), every time it is
        // called; disposal releases too. The gates do not nest: the owner's release at the end of its step
        // ends whatever limit is set then.
        void Release();
        Engine::SceneObject* Target() const { return m_Target.Get(); }
        bool ReleaseOnDown() const { return m_ReleaseOnDown; }

    private:
        Engine::Handle<Engine::SceneObject> m_Target;
        bool m_ReleaseOnDown;
    };

    class PointerClickLimitScope {
    public:
        PointerClickLimitScope(Engine::SceneObject* target, bool releaseOnClick);
        ~PointerClickLimitScope();
        PointerClickLimitScope(const PointerClickLimitScope&) = delete;
        PointerClickLimitScope& operator=(const PointerClickLimitScope&) = delete;
        // As PointerDownLimitScope::Release, for the click slot.
        void Release();
        Engine::SceneObject* Target() const { return m_Target.Get(); }
        bool ReleaseOnClick() const { return m_ReleaseOnClick; }

    private:
        Engine::Handle<Engine::SceneObject> m_Target;
        bool m_ReleaseOnClick;
    };

    // Settings of the toolkit's module, kept with their defaults.
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    std::string submitButton = "Submit";
    std::string cancelButton = "Cancel";
    float inputActionsPerSecond = 10;
    float repeatDelay = 0.5f;
    bool forceModuleActive = false;
    // Below this length a navigation vector moves nowhere.
    static constexpr float MOVE_DEAD_ZONE = 0.6f;

    // True exactly when no InputDisabledScope is open.
    static bool IsInputEnabled();
    static bool ValidPointerDownTarget(Engine::SceneObject* target);
    static bool ValidPointerClickTarget(Engine::SceneObject* target);
    static int OpenInputDisabledScopes();
    static bool HasPointerDownLimit();
    static bool HasPointerClickLimit();

    // Navigation: the arrow keys held give the move vector; a held direction repeats after repeatDelay,
    // then inputActionsPerSecond times a second. Counts the moves made in a row in that direction.
    int ConsecutiveMoveCount() const { return m_ConsecutiveMoveCount; }

    // Each frame before processing: without the application's focus, a drag in progress is ended where its
    // pointer is (as if released there), so nothing stays dragged while the window is away.
    void UpdateModule() override;

protected:
    bool InputEnabled() const override { return IsInputEnabled(); }
    bool SendMoveEventToSelectedObject() override;
    Engine::SceneObject* FilterPointerDown(Engine::UI::PointerEventData& e, Engine::SceneObject* hit) override;
    void OnPointerDownDelivered(Engine::UI::PointerEventData& e, Engine::SceneObject* handler) override;
    bool AllowClick(Engine::UI::PointerEventData& e, Engine::SceneObject* target) override;
    void OnClickDelivered(Engine::UI::PointerEventData& e, Engine::SceneObject* target) override;

private:
    Engine::Vector2 RawMoveVector() const;
    // Whether a control would take a press now (its own flag and every canvas group above it).
    static bool PressableNow(const Engine::SceneObject& target);
    // Per pointer: whether its current press began on something that could be pressed then.
    std::map<int, bool> m_PressBeganPressable;

    float m_PrevActionTime = -1.0e6f; // the first move never waits
    Engine::Vector2 m_LastMoveVector;
    int m_ConsecutiveMoveCount = 0;

    static inline std::vector<InputDisabledScope*> m_InputDisabledScopes;
    static inline PointerDownLimitScope* m_PointerDownLimitScope = nullptr;
    static inline PointerClickLimitScope* m_PointerClickLimitScope = nullptr;
};

} // namespace Velmora::UI::Input

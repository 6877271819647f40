#pragma once
#include <memory>

#include "Engine/Core/Event.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora {

// One step of a sequence in time with a defined end. Created on a scene object of its own, begun, and
// finalised when its work is done; whoever started it waits on AwaitCompletion() or is called back.
class Routine : public Engine::Component {
public:
    using RoutineEvent = Engine::Event<>;
    template <class T>
    using RoutineEventOf = Engine::Event<T>;
    // Marker for the input models of Routine<T>.
    struct IRoutineInput {
        virtual ~IRoutineInput() = default;
    };

    // Keeps waiting while its routine is not completed; the completion state outlives the routine's object.
    class RoutineCompletionYieldInstruction : public Engine::IWaitCondition {
    public:
        explicit RoutineCompletionYieldInstruction(std::shared_ptr<const bool> completed) : m_Routine(std::move(completed)) {}
        bool KeepWaiting() override { return !*m_Routine; }

    private:
        std::shared_ptr<const bool> m_Routine;
    };

    // A new root object named after T with a T component on it; not begun.
    template <class T>
    static T* Create() {
        Engine::SceneObject* o = Engine::SceneObject::Create(Engine::PrettyTypeName<T>());
        return o->AddComponent<T>();
    }
    template <class T, class I>
    static T* Create(I input) {
        T* r = Create<T>();
        r->OnRoutineInit(std::move(input));
        return r;
    }

    virtual void Begin() = 0;
    virtual bool DestroyOnCompletion() const { return true; }
    // Marks the routine complete, calls OnRoutineComplete synchronously, and destroys the routine's object
    // when DestroyOnCompletion (at the end of the frame, so the caller still sees it intact).
    virtual void FinaliseRoutine();

    bool Completed() const { return *m_Completed; }
    // Writing true finalises; writing false does nothing.
    void SetCompleted(bool value) {
        if (value && !*m_Completed) FinaliseRoutine();
    }
    std::shared_ptr<RoutineCompletionYieldInstruction> AwaitCompletion() const {
        return std::make_shared<RoutineCompletionYieldInstruction>(m_Completed);
    }
    std::shared_ptr<const bool> CompletionState() const { return m_Completed; }

    RoutineEvent OnRoutineComplete;

private:
    std::shared_ptr<bool> m_Completed = std::make_shared<bool>(false);
};

// A routine that receives an input before it begins.
template <class T>
class RoutineOf : public Routine {
public:
    virtual void OnRoutineInit(T input) = 0;
};

} // namespace Velmora

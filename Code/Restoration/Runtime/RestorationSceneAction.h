#pragma once
#include <functional>
#include <memory>
#include <string>

#include "Engine/Routines/Coroutine.h"

namespace Velmora::Restoration::Playback {

class RestorationScene;

// One thing a task does to its area's scene (reveal, conceal, zoom, ...). Actions are shared authored data:
// the completion flag lives on the action itself, is cleared when the collection is loaded and by nothing
// else, so an action completed once in a process stays complete (a replay's waits then end at once).
class RestorationSceneAction : public std::enable_shared_from_this<RestorationSceneAction> {
public:
    // The target's state before the task is bought.
    class IPreInvokationHandler {
    public:
        virtual ~IPreInvokationHandler() = default;
        virtual void ApplyPre(RestorationScene& scene) = 0;
    };
    // The target's state once the task is complete.
    class IPostInvokationHandler {
    public:
        virtual ~IPostInvokationHandler() = default;
        virtual void ApplyPost(RestorationScene& scene) = 0;
    };
    // Keeps waiting while the action is not complete.
    class AwaitCompletionYieldInstruction : public Engine::IWaitCondition {
    public:
        explicit AwaitCompletionYieldInstruction(std::shared_ptr<RestorationSceneAction> action)
            : m_ActionTarget(std::move(action)) {}
        bool KeepWaiting() override { return m_ActionTarget && !m_ActionTarget->Completed(); }

    private:
        std::shared_ptr<RestorationSceneAction> m_ActionTarget;
    };

    virtual ~RestorationSceneAction() = default;

    // Called with the action when its flag turns from false to true.
    std::function<void(RestorationSceneAction*)> OnCompleted;

    bool Completed() const { return m_Completed; }
    void SetCompleted(bool value);
    // Logs "[<type>]<error>" and completes the action, so the graph goes on.
    void CompleteWithError(const std::string& error);

    void Invoke(RestorationScene& scene) { OnInvoked(scene); }
    void ApplyPreInvokationState(RestorationScene& scene);
    void ApplyPostInvokationState(RestorationScene& scene);
    static std::shared_ptr<AwaitCompletionYieldInstruction> AwaitCompletion(std::shared_ptr<RestorationSceneAction> action) {
        return std::make_shared<AwaitCompletionYieldInstruction>(std::move(action));
    }

    // The asset was (re)loaded: nothing of it has completed in this process yet.
    virtual void OnAfterDeserialize() { m_Completed = false; }
    virtual void OnBeforeSerialize() {}

    virtual void OnInvoked(RestorationScene& scene) = 0;

private:
    bool m_Completed = false;
};

} // namespace Velmora::Restoration::Playback

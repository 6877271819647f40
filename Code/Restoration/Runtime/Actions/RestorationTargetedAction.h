#pragma once
#include <string>

#include "Code/Restoration/RestorationSceneTargetReference.h"
#include "Code/Restoration/Runtime/RestorationSceneAction.h"

namespace Velmora::Engine {
class Animator;
class SceneObject;
}

namespace Velmora::Restoration::Playback {

class RestorationSceneTarget;

// The common ground of the actions that act on one scene target.
class RestorationTargetedAction : public RestorationSceneAction {
public:
    RestorationSceneTargetReference m_Target;

protected:
    std::string TargetGuidText() const { return m_Target.GUID().ToString(); }
    // The target's object, or nothing (with the state operations' error log when asked).
    Engine::SceneObject* ResolveObject(RestorationScene& scene, bool logMissing) const;
    // Reveals an object: its parent first when that is not active in the hierarchy, then the object; an
    // object still hidden by something higher up is reported.
    static void RevealObject(Engine::SceneObject& object);
    // Plays a state of the target's animator on layer 0 and completes once it has played to its end.
    static Engine::Coroutine PlayAndComplete(std::shared_ptr<RestorationSceneAction> action, Engine::Animator* animator,
                                             int hash, bool deactivateAfter);
};

} // namespace Velmora::Restoration::Playback

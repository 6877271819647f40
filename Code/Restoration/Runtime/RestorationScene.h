#pragma once
#include "Code/Restoration/RestorationSceneTargetReference.h"
#include "Engine/Core/Component.h"
#include "Engine/Text/Guid.h"

namespace Velmora::Restoration::Data {
class RestorationTaskCollection;
}

namespace Velmora::Restoration::Playback {

class RestorationSceneTarget;

// The root of an area's scene. The hub owns the instance of the current area; the graphs' and actions'
// routines run on it and end with it.
class RestorationScene : public Engine::Component {
public:
    // The scene of the open hub; throws when no hub is open.
    static RestorationScene* Current();

    // Every task's actions take their state from before playback.
    void Prepare(const Data::RestorationTaskCollection& tasks);
    // Searches the whole hierarchy, inactive objects included, in hierarchy order.
    RestorationSceneTarget* ResolveTarget(const RestorationSceneTargetReference& reference);
    RestorationSceneTarget* ResolveTarget(const Engine::Guid& guid);
};

} // namespace Velmora::Restoration::Playback

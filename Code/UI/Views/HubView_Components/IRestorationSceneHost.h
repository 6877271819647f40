#pragma once
#include "Engine/Core/SceneObject.h"

namespace Velmora::UI {

// What the restoration asks of the hub: the open hub's object, under which the current area's scene is
// made, and a place for that scene behind the hub's elements. The hub view implements it; it is open from
// the hub's creation (where the hub registers itself as the settlement's hub) until its object is destroyed.
class IRestorationSceneHost {
public:
    virtual ~IRestorationSceneHost() = default;
    virtual Engine::SceneObject& HubObject() = 0;
    // The scene the hub holds, or none.
    virtual Engine::SceneObject* HeldRestorationScene() const = 0;
    // Puts the scene over the felt and under everything else, in place of the card fan; the scene held
    // before is deactivated.
    virtual void HoldRestorationScene(Engine::SceneObject* scene) = 0;

    // The open hub; none when no hub is open.
    static IRestorationSceneHost* Open();
    // The open hub; throws when none is open.
    static IRestorationSceneHost& Current();
};

} // namespace Velmora::UI

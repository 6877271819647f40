/*
 * Destroys the dummy's whole scene object, unless it is already dead.
 */
#include "Code/Game/Utility/ObstructionDummy.h"

#include "Engine/Core/SceneObject.h"

namespace Velmora::Game {

void ObstructionDummy::Dispose() {
    if (IsAlive()) Engine::SceneObject::Destroy(&Owner());
}

} // namespace Velmora::Game

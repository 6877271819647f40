/*
 * Counts a component's remaining seconds down by each update's delta time and destroys the owning
 * object once none are left.
 */
#include "Engine/Render/DestroyAfter.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Time/Time.h"

namespace Velmora::Engine {

DestroyAfter* DestroyAfter::Schedule(SceneObject& object, float seconds) {
    return object.AddComponent<DestroyAfter>(seconds);
}

void DestroyAfter::OnUpdate() {
    m_left -= Time::DeltaTime();
    if (m_left <= 0) SceneObject::Destroy(&Owner());
}

} // namespace Velmora::Engine

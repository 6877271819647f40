/*
 * Feeds the event system with the colliders Physics finds under a screen point through the main
 * camera, one result per hit, appended to the caller's list. It is registered from enable to
 * disable, and without a main camera it adds nothing.
 */
#include "Engine/UI/PhysicsRaycaster.h"

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/EventSystem.h"

namespace Velmora::Engine::UI {

void PhysicsRaycaster::OnEnable() { EventSystem::AddRaycaster(this); }
void PhysicsRaycaster::OnDisable() { EventSystem::RemoveRaycaster(this); }

bool PhysicsRaycaster::RaycasterActive() const { return IsActiveAndEnabled() && Camera::Main() != nullptr; }

void PhysicsRaycaster::Raycast(Vector2 screen, std::vector<RaycastResult>& out) {
    Camera* camera = Camera::Main();
    if (!camera) return;
    for (const ScreenRaycastHit& h : Physics::RaycastScreen(screen, *camera, m_mask)) {
        RaycastResult r;
        r.object = &h.hit.collider->Owner();
        r.module = this;
        r.sortingLayerOrder = h.sortingLayerOrder;
        // A hit at order 3 becomes -49997, still above one at order 2.
        r.sortingOrder = h.sortingOrder - BELOW_CANVASES;
        r.depth = -h.hit.depth; // nearer the camera is in front
        r.distance = h.hit.distance;
        r.screenPosition = screen;
        out.push_back(r);
    }
}

} // namespace Velmora::Engine::UI

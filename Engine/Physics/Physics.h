#pragma once
#include <limits>
#include <span>
#include <vector>

#include "Engine/Math/Vector.h"
#include "Engine/Physics/LayerMask.h"

namespace Velmora::Engine {

class BoxCollider;
class Camera;

struct RaycastHit {
    BoxCollider* collider = nullptr;
    Vector3 point;        // where the ray enters the box (the origin when it starts inside)
    float distance = 0;   // along the ray to the entry point (0 when it starts inside)
    float depth = 0;      // along the ray to the box's centre: the order of the hits
};

// A collider under a screen point, with what a UI event system needs to merge it with its own hits.
struct ScreenRaycastHit {
    RaycastHit hit;
    int sortingLayerOrder = 0; // of the object's renderer, else its first child renderer (else "Default")
    int sortingOrder = 0;
};

// Delivered on a press over a collider to the components of its object that implement it.
struct PhysicsPointerEvent {
    Vector2 screenPosition;
    Vector3 worldPosition;
    BoxCollider* collider = nullptr;
    int button = 0;
};
class IPhysicsPointerDownHandler {
public:
    virtual ~IPhysicsPointerDownHandler() = default;
    virtual void OnPhysicsPointerDown(const PhysicsPointerEvent& e) = 0;
};

// Queries over the box colliders that are enabled on active objects.
class Physics {
public:
    static constexpr float INF = std::numeric_limits<float>::infinity();

    // Every collider the ray crosses whose centre lies strictly in front of the origin (along the ray), nearest
    // first. So a box at the origin's own depth, e.g. the card the ray starts from, is never reported and never
    // hides one in front of it. Rays that touch an edge or corner hit.
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = INF,
                                              LayerMask mask = LayerMask::DefaultRaycastLayers());
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = INF,
                        LayerMask mask = LayerMask::DefaultRaycastLayers());
    // Ray along −z (towards the camera) from a point: what lies on top of it.
    static std::vector<RaycastHit> RaycastTowardsCamera(Vector3 origin, LayerMask mask = LayerMask::DefaultRaycastLayers()) {
        return RaycastAll(origin, {0, 0, -1}, INF, mask);
    }

    // Colliders whose xy footprint overlaps the box (centre, half extents, rotation about z in degrees) with a
    // positive area (boxes that only touch do not overlap) and whose centre z lies in [minDepth, maxDepth].
    // Fills `results` nearest to the camera (smallest z) first; returns how many were stored.
    static int OverlapBox(Vector2 center, Vector2 halfExtents, float angleDegrees, std::span<BoxCollider*> results,
                          LayerMask mask = LayerMask::DefaultRaycastLayers(), float minDepth = -INF,
                          float maxDepth = INF);

    // Colliders under a screen point (pixels, origin bottom left), nearest to the camera first.
    static std::vector<ScreenRaycastHit> RaycastScreen(Vector2 screenPoint, const Camera& camera,
                                                       LayerMask mask = LayerMask::DefaultRaycastLayers());
    // Delivers a press to the handlers on the object of the topmost collider under the point; returns whether
    // some handler received it.
    static bool DispatchPointerDown(Vector2 screenPoint, const Camera& camera, int button = 0,
                                    LayerMask mask = LayerMask::DefaultRaycastLayers());

    // A frame system that delivers presses of this frame to colliders unless something (the UI) claimed them.
    static void InstallPointerInput();
    static void ClaimPointerThisFrame();
    static bool PointerClaimedThisFrame();

private:
    friend class BoxCollider;
};

} // namespace Velmora::Engine

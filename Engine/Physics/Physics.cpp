#include "Engine/Physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "Engine/Backend/FrameLoop.h"
#include "Engine/Backend/Input.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/ColliderGrid.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SortingLayers.h"
#include "Engine/Time/Time.h"

namespace Velmora::Engine {

namespace {
constexpr float EPS = 1e-5f;

// A collider of the grid is asked only while alive (a destroyed one leaves the list at the end of the frame)
// and on a layer of the mask (layers change without telling the grid).
bool Asked(const ColliderGrid::Entry& e, LayerMask mask) {
    return e.collider->IsAlive() && mask.Contains(e.collider->Owner().Layer());
}

float HalfOn(const BoxCollider::Oriented& o, int i) { return i == 0 ? o.half.x : i == 1 ? o.half.y : o.half.z; }

// Slab test of a ray against an oriented box; inclusive of faces, edges and corners.
bool RayBox(const BoxCollider::Oriented& box, Vector3 origin, Vector3 dir, float& tEnter, float& tExit) {
    tEnter = -Physics::INF;
    tExit = Physics::INF;
    Vector3 toCenter = box.center - origin;
    for (int i = 0; i < 3; ++i) {
        float h = HalfOn(box, i);
        float e = Vector3::Dot(box.axis[i], toCenter);
        float f = Vector3::Dot(box.axis[i], dir);
        if (std::fabs(f) > 1e-9f) {
            float t1 = (e - h) / f, t2 = (e + h) / f;
            if (t1 > t2) std::swap(t1, t2);
            tEnter = std::max(tEnter, t1 - EPS);
            tExit = std::min(tExit, t2 + EPS);
            if (tEnter > tExit) return false;
        } else if (std::fabs(e) > h + EPS) {
            return false;
        }
    }
    return true;
}

uint64_t g_claimFrame = ~0ull;
FrameLoop::SystemId g_pointerSystem = 0;

// The exact test of one collider against a ray (unit direction).
bool HitOf(const ColliderGrid::Entry& e, Vector3 origin, Vector3 dir, float maxDistance, RaycastHit& hit) {
    float depth = Vector3::Dot(e.box.center - origin, dir);
    if (depth <= EPS) return false; // at or behind the origin plane
    float tEnter, tExit;
    if (!RayBox(e.box, origin, dir, tEnter, tExit) || tExit < 0) return false;
    float dist = std::max(tEnter, 0.0f);
    if (dist > maxDistance) return false;
    hit = {e.collider, origin + dir * dist, dist, depth};
    return true;
}

// Calls fn(entry) for every collider the ray may cross: through the grid for a ray along z (the table's
// rays: obstruction and the pointer), else every collider.
template <class F>
void ForEachCandidate(const ColliderGrid& grid, Vector3 origin, Vector3 dir, F&& fn) {
    if (std::fabs(dir.x) < 1e-7f && std::fabs(dir.y) < 1e-7f) grid.ForEachAt(origin.XY(), fn);
    else
        for (const auto& e : grid.Entries()) fn(e);
}
} // namespace

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask) {
    std::vector<RaycastHit> hits;
    Vector3 dir = direction.Normalized();
    if (dir.SqrLength() == 0) return hits;
    const ColliderGrid& grid = ColliderGrid::Current();
    std::vector<std::pair<RaycastHit, int>> found;
    ForEachCandidate(grid, origin, dir, [&](const ColliderGrid::Entry& e) {
        RaycastHit h;
        if (Asked(e, mask) && HitOf(e, origin, dir, maxDistance, h)) found.push_back({h, e.order});
    });
    // Nearest first; equal depths keep the order in which the colliders were enabled.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.first.depth != b.first.depth ? a.first.depth < b.first.depth : a.second < b.second;
    });
    hits.reserve(found.size());
    for (auto& f : found) hits.push_back(f.first);
    return hits;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, LayerMask mask) {
    Vector3 dir = direction.Normalized();
    if (dir.SqrLength() == 0) return false;
    bool any = false;
    int bestOrder = 0;
    ForEachCandidate(ColliderGrid::Current(), origin, dir, [&](const ColliderGrid::Entry& e) {
        RaycastHit h;
        if (!Asked(e, mask) || !HitOf(e, origin, dir, maxDistance, h)) return;
        if (!any || h.depth < hit.depth || (h.depth == hit.depth && e.order < bestOrder)) {
            hit = h;
            bestOrder = e.order;
            any = true;
        }
    });
    return any;
}

int Physics::OverlapBox(Vector2 center, Vector2 halfExtents, float angleDegrees, std::span<BoxCollider*> results,
                        LayerMask mask, float minDepth, float maxDepth) {
    if (results.empty()) return 0;
    float rad = angleDegrees * Mathf::Deg2Rad;
    Vector2 a0{std::cos(rad), std::sin(rad)}, a1{-std::sin(rad), std::cos(rad)};
    Vector2 ha{std::fabs(halfExtents.x), std::fabs(halfExtents.y)};
    struct Found {
        BoxCollider* c;
        float z;
    };
    std::vector<Found> found;
    // The query box's own bounds: a collider whose bounds lie apart from them cannot overlap it.
    Vector2 reach{ha.x * std::fabs(a0.x) + ha.y * std::fabs(a1.x), ha.x * std::fabs(a0.y) + ha.y * std::fabs(a1.y)};
    for (const auto& e : ColliderGrid::Current().Entries()) {
        if (!Asked(e, mask)) continue;
        const BoxCollider::Oriented& box = e.box;
        BoxCollider* c = e.collider;
        if (box.center.z < minDepth || box.center.z > maxDepth) continue;
        if (e.min.x > center.x + reach.x || e.max.x < center.x - reach.x || e.min.y > center.y + reach.y ||
            e.max.y < center.y - reach.y)
            continue;
        // The collider's footprint on the table: its x and y axes projected to xy, scaled by the half sizes.
        Vector2 u = box.axis[0].XY() * box.half.x, v = box.axis[1].XY() * box.half.y;
        Vector2 d = box.center.XY() - center;
        Vector2 axes[4] = {a0, a1, u.Normalized(), v.Normalized()};
        bool separated = false;
        for (Vector2 n : axes) {
            if (n.SqrLength() == 0) continue;
            float ra = ha.x * std::fabs(Vector2::Dot(a0, n)) + ha.y * std::fabs(Vector2::Dot(a1, n));
            float rb = std::fabs(Vector2::Dot(u, n)) + std::fabs(Vector2::Dot(v, n));
            if (std::fabs(Vector2::Dot(d, n)) >= ra + rb - EPS) {
                separated = true;
                break;
            }
        }
        if (!separated) found.push_back({c, box.center.z});
    }
    std::stable_sort(found.begin(), found.end(), [](const Found& x, const Found& y) { return x.z < y.z; });
    int n = static_cast<int>(std::min(found.size(), results.size()));
    for (int i = 0; i < n; ++i) results[static_cast<size_t>(i)] = found[static_cast<size_t>(i)].c;
    return n;
}

std::vector<ScreenRaycastHit> Physics::RaycastScreen(Vector2 screenPoint, const Camera& camera, LayerMask mask) {
    Vector3 origin = camera.ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    std::vector<ScreenRaycastHit> out;
    for (auto& h : RaycastAll(origin, {0, 0, 1}, INF, mask)) {
        ScreenRaycastHit s;
        s.hit = h;
        s.sortingLayerOrder = SortingLayers::OrderOf(SortingLayers::DefaultId());
        if (auto* r = h.collider->Owner().GetComponentInChildren<Renderer>()) {
            s.sortingLayerOrder = SortingLayers::OrderOf(r->SortingLayerId());
            s.sortingOrder = r->SortingOrder();
        }
        out.push_back(s);
    }
    return out;
}

bool Physics::DispatchPointerDown(Vector2 screenPoint, const Camera& camera, int button, LayerMask mask) {
    auto hits = RaycastScreen(screenPoint, camera, mask);
    if (hits.empty()) return false;
    BoxCollider* top = hits.front().hit.collider;
    PhysicsPointerEvent e{screenPoint, hits.front().hit.point, top, button};
    Handle<SceneObject> owner(&top->Owner());
    bool delivered = false;
    for (auto* h : top->Owner().GetComponents<IPhysicsPointerDownHandler>()) {
        if (!owner) break;
        auto* comp = dynamic_cast<Component*>(h);
        if (comp && !comp->IsActiveAndEnabled()) continue;
        World::Guard("pointer down", [&] { h->OnPhysicsPointerDown(e); });
        delivered = true;
    }
    return delivered;
}

void Physics::ClaimPointerThisFrame() { g_claimFrame = static_cast<uint64_t>(Time::FrameCount()); }
bool Physics::PointerClaimedThisFrame() { return g_claimFrame == static_cast<uint64_t>(Time::FrameCount()); }

void Physics::InstallPointerInput() {
    if (g_pointerSystem) FrameLoop::Remove(g_pointerSystem);
    // Late in the AfterInput phase, so an event system registered earlier can claim the press first.
    g_pointerSystem = FrameLoop::AddSystem(FramePhase::AfterInput, 1000, [] {
        if (PointerClaimedThisFrame()) return;
        Camera* cam = Camera::Main();
        if (!cam) return;
        for (auto& s : Input::Samples())
            if (s.phase == PointerPhase::Began) DispatchPointerDown(s.position, *cam, s.button);
    });
}

} // namespace Velmora::Engine

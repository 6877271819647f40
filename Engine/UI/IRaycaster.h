#pragma once
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Math/Vector.h"

namespace Velmora::Engine::UI {

class IRaycaster;

// One hit of a pointer ray. Hits across raycasters are ordered topmost first by: sorting layer order
// (higher first), sorting order (higher first), depth (higher first: drawn later), distance (nearer first).
struct RaycastResult {
    Handle<SceneObject> object;
    IRaycaster* module = nullptr;
    int sortingLayerOrder = 0;
    int sortingOrder = 0;
    float depth = 0;
    float distance = 0;
    Vector2 screenPosition;
    bool IsValid() const { return static_cast<bool>(object); }
    // Whether this result lies in front of `o`.
    bool InFrontOf(const RaycastResult& o) const {
        if (sortingLayerOrder != o.sortingLayerOrder) return sortingLayerOrder > o.sortingLayerOrder;
        if (sortingOrder != o.sortingOrder) return sortingOrder > o.sortingOrder;
        if (depth != o.depth) return depth > o.depth;
        return distance < o.distance;
    }
};

// A source of pointer hits: canvases are raycasters, and other systems (card colliders) register theirs
// with EventSystem::AddRaycaster so one raycast merges them in draw order.
class IRaycaster {
public:
    virtual ~IRaycaster() = default;
    // Appends the hits at `screen` (pixels, origin bottom left) to `out`.
    virtual void Raycast(Vector2 screen, std::vector<RaycastResult>& out) = 0;
    virtual bool RaycasterActive() const { return true; }
};

} // namespace Velmora::Engine::UI

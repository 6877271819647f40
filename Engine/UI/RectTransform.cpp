/*
 * Turns anchors, pivot, anchored position and size delta into a local rect and a Transform
 * position. Setters store their values and end in ApplyToTransform, which notes layout changes,
 * writes the local position and reports a new size. Sizes are computed on demand by walking up the
 * parent rects until one has no parent or is driven by a canvas. SyncWithTransform does the same
 * work in a layout pass, but first takes over a position that other code wrote, so parents have to
 * be synced before their children.
 */
#include "Engine/UI/RectTransform.h"

#include "Engine/UI/Canvas.h"
#include "Engine/UI/LayoutChanges.h"

namespace Velmora::Engine::UI {

RectTransform* RectTransform::Create(std::string name, SceneObject* parent) {
    SceneObject* o = SceneObject::Create(std::move(name), parent);
    return o->AddComponent<RectTransform>();
}

RectTransform* RectTransform::Ensure(SceneObject& object) {
    if (auto* rt = object.GetComponent<RectTransform>()) return rt;
    return object.AddComponent<RectTransform>();
}

void RectTransform::OnEnable() { ApplyToTransform(); }

void RectTransform::SetAnchorMin(Vector2 v) { m_anchorMin = v; ApplyToTransform(); }
void RectTransform::SetAnchorMax(Vector2 v) { m_anchorMax = v; ApplyToTransform(); }
void RectTransform::SetAnchors(Vector2 mn, Vector2 mx) {
    m_anchorMin = mn;
    m_anchorMax = mx;
    ApplyToTransform();
}
void RectTransform::SetPivot(Vector2 v) { m_pivot = v; ApplyToTransform(); }
void RectTransform::SetAnchoredPosition(Vector2 v) { m_anchoredPosition = v; ApplyToTransform(); }
void RectTransform::SetSizeDelta(Vector2 v) { m_sizeDelta = v; ApplyToTransform(); }

Vector2 RectTransform::OffsetMin() const { return m_anchoredPosition - Vector2::Scale(m_sizeDelta, m_pivot); }
Vector2 RectTransform::OffsetMax() const {
    return m_anchoredPosition + Vector2::Scale(m_sizeDelta, Vector2::One() - m_pivot);
}
// Moves only the lower-left corner: the size shrinks by the shift and the position takes the
// pivot's share, so OffsetMax stays put. With pivot 0.5, size 100 and position 0, setting -30
// instead of -50 gives size 80 and position 10, and the upper corner is still at 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - OffsetMin();
    m_sizeDelta -= offset;
    m_anchoredPosition += Vector2::Scale(offset, Vector2::One() - m_pivot);
    ApplyToTransform();
}
void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - OffsetMax();
    m_sizeDelta += offset;
    m_anchoredPosition += Vector2::Scale(offset, m_pivot);
    ApplyToTransform();
}
void RectTransform::Stretch(Vector2 offsetMin, Vector2 offsetMax) {
    m_anchorMin = {0, 0};
    m_anchorMax = {1, 1};
    m_sizeDelta = offsetMax - offsetMin;
    m_anchoredPosition = offsetMin + Vector2::Scale(m_sizeDelta, m_pivot);
    ApplyToTransform();
}

// Solves the size delta for the parent's present size: with anchors 0 to 1 in a parent 400 wide,
// asking for 300 stores -100. A later parent resize therefore changes the result again. Without a
// parent rect the span is 0 and the delta is the size itself.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Vector2 parent = ParentSize();
    float span = i == 0 ? parent.x * (m_anchorMax.x - m_anchorMin.x) : parent.y * (m_anchorMax.y - m_anchorMin.y);
    (i == 0 ? m_sizeDelta.x : m_sizeDelta.y) = size - span;
    ApplyToTransform();
}

// Collapses both anchors of the axis onto the chosen edge, so the size no longer follows the
// parent. For Right, inset 10, size 100 and pivot 0.5 the position is -60, which puts the right
// edge 10 inside the parent's.
void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    bool horizontal = edge == Edge::Left || edge == Edge::Right;
    bool end = edge == Edge::Right || edge == Edge::Top;
    float anchor = end ? 1.0f : 0.0f;
    float& amin = horizontal ? m_anchorMin.x : m_anchorMin.y;
    float& amax = horizontal ? m_anchorMax.x : m_anchorMax.y;
    amin = amax = anchor;
    float pivot = horizontal ? m_pivot.x : m_pivot.y;
    (horizontal ? m_sizeDelta.x : m_sizeDelta.y) = size;
    (horizontal ? m_anchoredPosition.x : m_anchoredPosition.y) =
        end ? -inset - size * (1 - pivot) : inset + size * pivot;
    ApplyToTransform();
}

// The stamp, not the pointer, tells whether the cache holds, so a missing parent rect is
// remembered too.
RectTransform* RectTransform::ParentRect() const {
    const std::uint64_t changes = SceneObject::TreeChanges();
    if (m_parentRectAt != changes) {
        SceneObject* p = Owner().Parent();
        m_parentRect = p ? p->GetComponent<RectTransform>() : nullptr;
        m_parentRectAt = changes;
    }
    return m_parentRect;
}

Vector2 RectTransform::ParentSize() const {
    if (m_drivenByCanvas) return {};
    RectTransform* p = ParentRect();
    return p ? p->GetRect().Size() : Vector2{};
}

// A canvas-driven rect takes its size from m_rootSize and ignores its anchors and size delta.
// Without a parent rect the anchor span is zero and the size delta alone counts.
Rect RectTransform::GetRect() const {
    if (m_drivenByCanvas) return {-m_pivot.x * m_rootSize.x, -m_pivot.y * m_rootSize.y, m_rootSize.x, m_rootSize.y};
    Vector2 parent = ParentSize();
    Vector2 size = Vector2::Scale(parent, m_anchorMax - m_anchorMin) + m_sizeDelta;
    return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

// The reference point lies at the pivot's fraction between the anchors, measured in the parent's
// local space. In a centred parent 400 wide, anchors 0.25 to 0.75 with pivot 0 give -200 + 100 =
// -100. The present z is kept, since the rect values say nothing about it.
Vector3 RectTransform::ComputeLocalPosition() const {
    Vector3 cur = GetTransform().LocalPosition();
    RectTransform* p = ParentRect();
    Rect pr = p ? p->GetRect() : Rect{};
    Vector2 ref{pr.x + pr.width * (m_anchorMin.x + (m_anchorMax.x - m_anchorMin.x) * m_pivot.x),
                pr.y + pr.height * (m_anchorMin.y + (m_anchorMax.y - m_anchorMin.y) * m_pivot.y)};
    return {ref.x + m_anchoredPosition.x, ref.y + m_anchoredPosition.y, cur.z};
}

// Comparing with the noted values keeps repeated calls from reporting a layout change when nothing
// differs. The position is written without reading back an outside move, which is why
// SyncWithTransform does that first.
void RectTransform::ApplyToTransform() {
    if (m_anchorMin != m_notedAnchorMin || m_anchorMax != m_notedAnchorMax || m_pivot != m_notedPivot ||
        m_anchoredPosition != m_notedPosition || m_sizeDelta != m_notedSize || m_rootSize != m_notedRootSize) {
        m_notedAnchorMin = m_anchorMin;
        m_notedAnchorMax = m_anchorMax;
        m_notedPivot = m_pivot;
        m_notedPosition = m_anchoredPosition;
        m_notedSize = m_sizeDelta;
        m_notedRootSize = m_rootSize;
        LayoutChanges::Note();
    }
    if (!m_drivenByCanvas) {
        m_written = ComputeLocalPosition();
        m_hasWritten = true;
        GetTransform().SetLocalPosition(m_written);
    }
    NotifyIfResized();
}

void RectTransform::SyncWithTransform() {
    if (!m_drivenByCanvas && m_hasWritten) {
        Vector3 now = GetTransform().LocalPosition();
        // The comparison is with the value last written, not a freshly computed one, because a
        // resized parent also changes the computed place without anyone having moved this object.
        if (now.x != m_written.x || now.y != m_written.y) {
            // Moved by other code: keep that place by adjusting the anchored position.
            Vector3 expected = ComputeLocalPosition();
            // If 10 was written, a tween set 25 and the parent is unchanged, the anchored x grows
            // by 15, and the write below leaves the object at 25.
            m_anchoredPosition += Vector2{now.x - expected.x, now.y - expected.y};
        }
    }
    ApplyToTransform();
}

// The first measurement only sets the baseline, marked by the negative start value. The new size
// is stored before the listeners run, so a listener that calls a setter does not set off the same
// notice again.
void RectTransform::NotifyIfResized() {
    Vector2 size = GetRect().Size();
    if (size == m_lastSize) return;
    bool first = m_lastSize.x < 0;
    m_lastSize = size;
    if (first || !IsAlive()) return;
    for (auto* l : Owner().GetComponents<IRectDimensionsListener>()) l->OnRectTransformDimensionsChange();
    DimensionsChanged.Raise();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = GetRect();
    return {Vector3{r.x, r.y, 0}, Vector3{r.x, r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0}, Vector3{r.xMax(), r.y, 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() {
    ApplyToTransform();
    auto c = GetLocalCorners();
    for (auto& p : c) p = GetTransform().TransformPoint(p);
    return c;
}

Vector3 RectTransform::LocalToWorld(Vector2 local) {
    ApplyToTransform();
    return GetTransform().TransformPoint(Vector3{local, 0});
}

Vector2 RectTransform::WorldToLocal(Vector3 world) {
    ApplyToTransform();
    return GetTransform().InverseTransformPoint(world).XY();
}

// Without a canvas or a camera on its root canvas, the screen point is taken as the world point.
Vector2 RectTransform::ScreenToLocal(Vector2 screen) {
    Canvas* c = GetCanvas();
    ICanvasCamera* cam = c ? c->RootCanvas()->WorldCamera() : nullptr;
    Vector2 world = cam ? cam->WorldToScreen().Inverse().Apply(screen) : screen;
    return WorldToLocal(Vector3{world, 0});
}

Vector2 RectTransform::LocalToScreen(Vector2 local) {
    Canvas* c = GetCanvas();
    ICanvasCamera* cam = c ? c->RootCanvas()->WorldCamera() : nullptr;
    Vector2 world = LocalToWorld(local).XY();
    return cam ? cam->WorldToScreen().Apply(world) : world;
}

// Keeping the world place means reading the new local position back into the anchored position;
// otherwise the anchored values stay and the object moves to where they put it under the new
// parent.
void RectTransform::SetParent(RectTransform* parent, bool worldPositionStays) {
    Owner().SetParent(parent ? &parent->Owner() : nullptr, worldPositionStays);
    if (worldPositionStays) SyncWithTransform();
    else ApplyToTransform();
}

Canvas* RectTransform::GetCanvas() const { return Owner().GetComponentInParent<Canvas>(true); }

} // namespace Velmora::Engine::UI

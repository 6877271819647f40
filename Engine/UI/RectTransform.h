#pragma once
#include <array>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/UiTypes.h"

namespace Velmora::Engine::UI {

class Canvas;

// Components on the same object that want to hear when the rect's size changed.
class IRectDimensionsListener {
public:
    virtual ~IRectDimensionsListener() = default;
    virtual void OnRectTransformDimensionsChange() = 0;
};

// The rectangle of a UI element relative to its parent's rectangle. Anchors are fractions of the parent
// rect; the anchored position is the pivot's offset from the anchor reference point; the size delta is
// what the rect is larger than the anchor span. The owning Transform's local position follows these values
// (it is written whenever they change and in every canvas layout pass); a move of the Transform by other
// code (a tween, SetPosition) is read back into the anchored position at the next pass.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    // A new scene object with a RectTransform under `parent` (which may be null).
    static RectTransform* Create(std::string name, SceneObject* parent = nullptr);
    static RectTransform* Create(std::string name, RectTransform* parent) {
        return Create(std::move(name), parent ? &parent->Owner() : nullptr);
    }
    // The object's RectTransform, added when missing.
    static RectTransform* Ensure(SceneObject& object);

    Vector2 AnchorMin() const { return m_anchorMin; }
    Vector2 AnchorMax() const { return m_anchorMax; }
    Vector2 Pivot() const { return m_pivot; }
    Vector2 AnchoredPosition() const { return m_anchoredPosition; }
    Vector2 SizeDelta() const { return m_sizeDelta; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);
    // Offsets of the lower-left and upper-right corners from their anchors.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Stretches over the whole parent with the given insets (left, bottom) and (right, top).
    void Stretch(Vector2 offsetMin = {}, Vector2 offsetMax = {});
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The rect in this element's local space (origin at the pivot).
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }
    // World corners in the order bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners();
    std::array<Vector3, 4> GetLocalCorners() const;
    Vector3 LocalToWorld(Vector2 local);
    Vector2 WorldToLocal(Vector3 world);
    // Screen points (pixels, origin bottom left) onto the element's plane and back. For screen-space
    // canvases world space is screen space; a world-space canvas goes through its camera.
    Vector2 ScreenToLocal(Vector2 screen);
    Vector2 LocalToScreen(Vector2 local);
    bool ContainsScreenPoint(Vector2 screen) { return GetRect().Contains(ScreenToLocal(screen)); }
    Vector3 Position() { ApplyToTransform(); return GetTransform().Position(); }
    Vector3 Right() const { return GetTransform().Right(); }

    void SetAsLastSibling() { Owner().SetAsLastSibling(); }
    void SetAsFirstSibling() { Owner().SetAsFirstSibling(); }
    void SetSiblingIndex(int i) { Owner().SetSiblingIndex(i); }
    void SetParent(RectTransform* parent, bool worldPositionStays = true);
    RectTransform* ParentRect() const;
    // The nearest canvas on this object or above it.
    Canvas* GetCanvas() const;

    // Raised (and IRectDimensionsListener components called) when the rect's size changed since the last
    // layout pass or setter.
    Event<> DimensionsChanged;

    // Layout pass: reads back an external move of the Transform, then writes the local position from the
    // rect values and reports a size change. Called top-down by the canvas.
    void SyncWithTransform();
    void ApplyToTransform();
    // Set by a canvas that places its own root transform.
    void SetDrivenByCanvas(bool driven) { m_drivenByCanvas = driven; }
    // Size used when there is no parent rect (root canvases set their screen size here).
    void SetRootSize(Vector2 size) { m_rootSize = size; }

protected:
    void OnEnable() override;

private:
    Vector2 ParentSize() const;
    Vector3 ComputeLocalPosition() const;
    void NotifyIfResized();

    Vector2 m_anchorMin{0.5f, 0.5f}, m_anchorMax{0.5f, 0.5f}, m_pivot{0.5f, 0.5f};
    Vector2 m_anchoredPosition{}, m_sizeDelta{100, 100};
    Vector2 m_rootSize{};
    Vector3 m_written{};
    bool m_hasWritten = false;
    bool m_drivenByCanvas = false;
    Vector2 m_lastSize{-1, -1};
    // The parent's rect transform as last found, and SceneObject::TreeChanges() then: a layout pass asks for
    // it at every level of every rect, and the parent or its components can only differ after a tree change.
    mutable RectTransform* m_parentRect = nullptr;
    mutable std::uint64_t m_parentRectAt = ~std::uint64_t{0};
    // The rect values at the last notice of a layout change.
    Vector2 m_notedAnchorMin{0.5f, 0.5f}, m_notedAnchorMax{0.5f, 0.5f}, m_notedPivot{0.5f, 0.5f};
    Vector2 m_notedPosition{}, m_notedSize{100, 100}, m_notedRootSize{};
};

} // namespace Velmora::Engine::UI

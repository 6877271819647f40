/*
 * Reads screen and world measures of rect transforms and writes sizes and placements back through
 * their own setters.
 */
#include "Code/UI/Helpers/RectTransformExtensions.h"

#include "Engine/Core/Transform.h"

namespace Velmora::UI {

using Engine::UI::RectTransform;

Engine::Vector2 RectTransformExtensions::ScreenSpacePosition(RectTransform& transform) {
    // The pivot is the origin of the element's local space, so its screen point is the world position's.
    return transform.LocalToScreen({0, 0});
}

Engine::Vector3 RectTransformExtensions::WorldPosition(RectTransform& transform) {
    // The sync comes first so that a position written straight to the transform is taken in before
    // it is read.
    transform.SyncWithTransform();
    return transform.GetTransform().Position();
}

Engine::Rect RectTransformExtensions::GetWorldRect(RectTransform& transform) {
    auto corners = transform.GetWorldCorners();
    const Engine::Vector3 scale = transform.GetTransform().LossyScale();
    const Engine::Rect r = transform.GetRect();
    // A width of 200 under a lossy scale of 0.5 gives 100. Rotation does not enter the size, so
    // the result matches the visible area only for an unrotated element.
    return {corners[0].x, corners[0].y, r.width * scale.x, r.height * scale.y};
}

void RectTransformExtensions::SetWidth(RectTransform& transform, float width) {
    transform.SetSizeDelta({width, transform.SizeDelta().y});
}

void RectTransformExtensions::SetHeight(RectTransform& transform, float height) {
    transform.SetSizeDelta({transform.SizeDelta().x, height});
}

// Anchors, anchored position and size delta are relative to the parent, so the two elements
// coincide only if their parents' rects and their own pivots agree.
void RectTransformExtensions::MatchTransform(RectTransform& transform, RectTransform& other) {
    transform.SetAnchoredPosition(other.AnchoredPosition());
    transform.SetAnchorMax(other.AnchorMax());
    transform.SetAnchorMin(other.AnchorMin());
    transform.GetTransform().SetLocalScale(other.GetTransform().LocalScale());
    transform.SetSizeDelta(other.SizeDelta());
    transform.GetTransform().SetRotation(other.GetTransform().Rotation());
}

} // namespace Velmora::UI

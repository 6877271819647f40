#pragma once
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

// Small measures and copies of rect transforms.
class RectTransformExtensions {
public:
    // The screen point (pixels, origin bottom left) of the element's world position.
    static Engine::Vector2 ScreenSpacePosition(Engine::UI::RectTransform& transform);
    // The element's world position as it stands now, a move of its transform by other code included.
    static Engine::Vector3 WorldPosition(Engine::UI::RectTransform& transform);
    // Origin at the bottom-left world corner, size scaled by the lossy scale.
    static Engine::Rect GetWorldRect(Engine::UI::RectTransform& transform);
    static void SetWidth(Engine::UI::RectTransform& transform, float width);
    static void SetHeight(Engine::UI::RectTransform& transform, float height);
    // Copies anchored position, anchors, local scale, size delta and world rotation from `other`.
    static void MatchTransform(Engine::UI::RectTransform& transform, Engine::UI::RectTransform& other);
};

} // namespace Velmora::UI

#pragma once
#include <array>

#include "Engine/Math/Rect.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollView.h"

namespace Velmora::UI {

// Bounds of UI elements seen from another transform, and the scroll positions that bring an item into view.
class UIExtensions {
public:
    // The axis-aligned box of the source's four world corners in the target's local space; zero without a
    // source.
    static Engine::Bounds TransformBoundsTo(Engine::UI::RectTransform* source, Engine::Transform& target);
    // `distance` as a fraction of how far the content can scroll along `axis` (0, 1 or 2). Content exactly
    // as large as the viewport cannot scroll: the fraction is then 0.
    static float NormalizeScrollDistance(Engine::UI::ScrollView& scrollRect, int axis, float distance);
    // The vertical position (0..1) that centres `target` in the viewport.
    static float VerticalScrollPosition(Engine::UI::ScrollView& scrollRect, Engine::UI::RectTransform& target);
    // The horizontal position (0..1) that steps one target width per item before `target`.
    static float HorizontalScrollPosition(Engine::UI::ScrollView& scrollRect, Engine::UI::RectTransform& target);

private:
    static Engine::UI::RectTransform& ViewportOf(Engine::UI::ScrollView& scrollRect);
    static inline std::array<Engine::Vector3, 4> corners{};
};

} // namespace Velmora::UI

#pragma once
#include "Engine/Math/Vector.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

// Measures of UI elements and the places just beyond the screen edges that slide-in animations start from.
class UIUtility {
public:
    enum class Direction { Left = 0, Right = 1, Up = 2, Down = 3 };

    static constexpr const char* NO_CANVAS_ERROR =
        "could not return a offscreen position for the given transform as no Canvas component found in parent";

    // The world position (x, y) that puts `element` just beyond the screen edge in `direction`, on its own
    // row or column. Throws without a canvas on or above the element.
    static Engine::Vector2 ComputeOffScreenPosition(Direction direction, Engine::UI::RectTransform& element);
    static float GetWidthWorldSpace(Engine::UI::RectTransform& element);
    static float GetHeightWorldSpace(Engine::UI::RectTransform& element);
    static float GetWidth(const Engine::UI::RectTransform& element);
    static float GetHeight(const Engine::UI::RectTransform& element);
};

} // namespace Velmora::UI

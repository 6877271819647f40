/*
 * Measures UI elements and works out where one must stand to be just out of sight.
 * ComputeOffScreenPosition moves the element's screen position onto one edge, converts that point
 * to world space and shifts it by part of the world-space size. The functions keep no state and
 * return the result without applying it to the element.
 */
#include "Code/UI/UIUtility.h"

#include <cmath>
#include <stdexcept>

#include "Code/UI/Helpers/RectTransformExtensions.h"
#include "Engine/Backend/Input.h"

namespace Velmora::UI {

using Engine::Vector2;
using Engine::Vector3;
using Engine::UI::RectTransform;

Vector2 UIUtility::ComputeOffScreenPosition(Direction direction, RectTransform& element) {
    // Values outside the four directions return here, ahead of the canvas check, so they do not
    // throw.
    if (direction != Direction::Left && direction != Direction::Right && direction != Direction::Up &&
        direction != Direction::Down)
        return element.AnchoredPosition();
    if (!element.GetCanvas()) throw std::runtime_error(NO_CANVAS_ERROR);
    const Vector2 screen = RectTransformExtensions::ScreenSpacePosition(element);
    const Vector2 pivot = element.Pivot();
    const float screenW = static_cast<float>(Engine::Screen::Width());
    const float screenH = static_cast<float>(Engine::Screen::Height());
    Vector2 edge;
    switch (direction) {
    case Direction::Left: edge = {0, screen.y}; break;
    case Direction::Right: edge = {screenW, screen.y}; break;
    case Direction::Up: edge = {screen.x, screenH}; break;
    case Direction::Down: edge = {screen.x, 0}; break;
    }
    const Vector3 world = element.LocalToWorld(element.ScreenToLocal(edge));
    switch (direction) {
    // With a width of 200 and pivot.x of 0.25, the right side lies 150 from the pivot, so the
    // pivot goes 150 left of the edge and the right side lands exactly on it.
    case Direction::Left: return {world.x - GetWidthWorldSpace(element) * (1 - pivot.x), world.y};
    case Direction::Right: return {world.x + GetWidthWorldSpace(element) * pivot.x, world.y};
    case Direction::Up: return {world.x, world.y + GetHeightWorldSpace(element) * pivot.y};
    case Direction::Down: return {world.x, world.y - GetHeightWorldSpace(element) * (1 - pivot.y)};
    }
    return element.AnchoredPosition();
}

float UIUtility::GetWidthWorldSpace(RectTransform& element) {
    auto c = element.GetWorldCorners();
    // fabs keeps the width positive when the element is mirrored and corner 1 lies right of corner
    // 2.
    return std::fabs(c[1].x - c[2].x);
}

float UIUtility::GetHeightWorldSpace(RectTransform& element) {
    auto c = element.GetWorldCorners();
    return std::fabs(c[0].y - c[1].y);
}

float UIUtility::GetWidth(const RectTransform& element) {
    // Only the element's own scale counts, not its parents': a rect 100 wide at scale 0.5 gives
    // 50.
    return element.GetRect().width * element.GetTransform().LocalScale().x;
}

float UIUtility::GetHeight(const RectTransform& element) {
    return element.GetRect().height * element.GetTransform().LocalScale().y;
}

} // namespace Velmora::UI

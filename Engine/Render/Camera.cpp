/*
 * Finds the main camera from a list that enabling and disabling keep up to date, and converts
 * points by shifting them to the camera's position and scaling by its visible extents. World and
 * screen convert through viewport space, while WorldToTarget goes straight to surface pixels.
 */
#include "Engine/Render/Camera.h"

#include <vector>

#include "Engine/Backend/Input.h"
#include "Engine/Core/Scene.h"

namespace Velmora::Engine {

namespace {
// Cameras enabled on active objects, so Main() need not walk the scene every time it is asked (several times
// a frame).
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> list;
    return list;
}
} // namespace

// The list holds plain pointers, so a camera has to pass through OnDisable before it is destroyed.
void Camera::OnEnable() { EnabledCameras().push_back(this); }
void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

Camera* Camera::Main() {
    Camera* only = nullptr;
    int mains = 0;
    for (Camera* c : EnabledCameras())
        if (c->IsMain() && c->IsActiveAndEnabled()) {
            only = c;
            ++mains;
        }
    // The list is in order of enabling, not scene order, which makes no difference with one match
    // or none.
    if (mains <= 1) return only;
    // Several main cameras: the first in the scene's order, as a walk of the scene finds it.
    for (auto* c : SceneManager::FindComponents<Camera>())
        if (c->IsMain() && c->IsActiveAndEnabled()) return c;
    return nullptr;
}

float Camera::Aspect() const {
    if (m_aspect && *m_aspect > 0) return *m_aspect;
    int w = Screen::Width(), h = Screen::Height();
    // A screen without height gives a square aspect instead of a division by zero.
    return h > 0 ? static_cast<float>(w) / static_cast<float>(h) : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 c = GetTransform().Position();
    // With size 5 and aspect 2 the half-width is 10, so a point 5 units right of the camera gets x
    // = 5 / 20 + 0.5 = 0.75.
    return {(world.x - c.x) / (2.0f * HalfWidth()) + 0.5f, (world.y - c.y) / (2.0f * HalfHeight()) + 0.5f,
            world.z - c.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    Vector3 c = GetTransform().Position();
    return {c.x + (v.x - 0.5f) * 2.0f * HalfWidth(), c.y + (v.y - 0.5f) * 2.0f * HalfHeight(), c.z + v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    float w = static_cast<float>(Screen::Width() > 0 ? Screen::Width() : 1);
    float h = static_cast<float>(Screen::Height() > 0 ? Screen::Height() : 1);
    return {s.x / w, s.y / h, s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    return {v.x * static_cast<float>(Screen::Width()), v.y * static_cast<float>(Screen::Height()), v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Vector2 Camera::WorldToTarget(Vector3 world, int width, int height) const {
    Vector3 c = GetTransform().Position();
    float ppu = PixelsPerUnit(height);
    // One scale serves both axes, and y is subtracted because surface rows run downwards. With
    // size 5 and height 100 there are 10 pixels per unit, so a point 2 units above the camera
    // lands at y = 30.
    return {static_cast<float>(width) * 0.5f + (world.x - c.x) * ppu,
            static_cast<float>(height) * 0.5f - (world.y - c.y) * ppu};
}

} // namespace Velmora::Engine

#pragma once
#include "Engine/Render/DrawChanges.h"
#include <optional>

#include "Engine/Core/Component.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector.h"

namespace Velmora::Engine {

// An orthographic camera looking along +z (a larger z is farther away) from its object's position, without
// rotation. Orthographic size is half the visible height in world units; the aspect follows the screen
// unless set. Spaces: viewport (0…1, origin bottom left), screen (pixels of Screen::Width/Height, origin
// bottom left, as Input reports pointers), target (pixels of a draw surface, origin top left, y down).
class Camera : public Component {
public:
    // The first active, enabled camera marked main (cameras are main unless told otherwise); null if none.
    static Camera* Main();

    float OrthographicSize() const { return m_size; }
    void SetOrthographicSize(float size) {
        m_size = size > 1e-4f ? size : 1e-4f;
        DrawChanges::Note();
    }
    float Aspect() const;
    void SetAspect(std::optional<float> aspect) {
        m_aspect = aspect;
        DrawChanges::Note();
    }
    // True while the aspect follows the screen (none was set).
    bool FollowsScreen() const { return !(m_aspect && *m_aspect > 0); }
    Color BackgroundColor() const { return m_background; }
    void SetBackgroundColor(Color c) {
        m_background = c;
        DrawChanges::Note();
    }
    bool ClearsBackground() const { return m_clear; }
    void SetClearsBackground(bool clear) {
        m_clear = clear;
        DrawChanges::Note();
    }
    bool IsMain() const { return m_isMain; }
    void SetMain(bool main) {
        m_isMain = main;
        DrawChanges::Note();
    }

    // Visible world half-extents.
    float HalfHeight() const { return m_size; }
    float HalfWidth() const { return m_size * Aspect(); }

    // Viewport z is the depth in front of the camera (world z − camera z); it round-trips.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // World to a draw surface of the given size (top-left origin); the aspect of the surface is used.
    Vector2 WorldToTarget(Vector3 world, int width, int height) const;
    // World units to pixels on a surface of the given height.
    float PixelsPerUnit(int targetHeight) const { return static_cast<float>(targetHeight) / (2.0f * m_size); }

protected:
    // Final: Main() reads the list of enabled cameras, which must not depend on a subclass calling up.
    void OnEnable() final;
    void OnDisable() final;

private:
    float m_size = 5.0f;
    std::optional<float> m_aspect;
    Color m_background = Color::RGBA8(25, 40, 48);
    bool m_clear = true;
    bool m_isMain = true;
};

} // namespace Velmora::Engine

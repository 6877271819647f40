#pragma once
#include <memory>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/UiSprite.h"

namespace Velmora::Engine::UI {

// A ribbon left behind a moving RectTransform (its own by default, or another's), drawn through the
// trail's canvas like any graphic. Points are kept in canvas space, each time the target has moved at least
// the minimum vertex distance since the last one (sampled once a frame after updates, and the target's
// current place joins the ribbon's head when drawn). A point lives `time` seconds; along its life its width
// and colour go from the start to the end values, so the tail thins and fades. To draw behind an image on
// the same object, add the trail before the image (or put it on an object drawn earlier).
class UITrail : public Graphic {
public:
    struct Point {
        Vector2 position; // canvas space
        float born = 0;   // trail clock
    };

    UITrail() { m_raycastTarget = false; }

    float Time() const { return m_time; }
    void SetTime(float seconds) { m_time = seconds > 1e-3f ? seconds : 1e-3f; }
    float StartWidth() const { return m_startWidth; }
    float EndWidth() const { return m_endWidth; }
    void SetWidths(float start, float end) {
        m_startWidth = start > 0 ? start : 0;
        m_endWidth = end > 0 ? end : 0;
    }
    Color StartColor() const { return m_startColor; }
    Color EndColor() const { return m_endColor; }
    void SetColors(Color start, Color end) {
        m_startColor = start;
        m_endColor = end;
    }
    float MinVertexDistance() const { return m_minDistance; }
    void SetMinVertexDistance(float d) { m_minDistance = d > 0 ? d : 0; }
    // While false no points are added; the existing ones still age and vanish.
    bool Emitting() const { return m_emitting; }
    void SetEmitting(bool e) { m_emitting = e; }
    bool useUnscaledTime = false;
    // Null: the ribbon's own soft-edged strip.
    void SetTexture(std::shared_ptr<UiSprite> t) { m_texture = std::move(t); }

    // The followed element; null follows the trail's own object. A destroyed target stops the emission.
    void SetTarget(RectTransform* target);
    RectTransform* Target() const;

    void Clear() { m_points.clear(); }
    // Ages the points by `dt`, drops the expired ones and samples the target.
    void Advance(float dt);
    const std::vector<Point>& Points() const { return m_points; }
    int PointCount() const { return static_cast<int>(m_points.size()); }
    // Age of a point over the trail time (0 new, 1 expiring).
    float Fraction(const Point& p) const { return (m_clock - p.born) / m_time; }

    void PopulateMesh(UiMesh& mesh, const Engine::Rect& rect) override;
    TextureId ResolveTexture(RenderContext& ctx) override;
    void Render(UiRenderer& renderer, const DrawState& state) override;
    bool IsRaycastHit(Vector2) override { return false; }

protected:
    void OnLateUpdate() override;

private:
    bool TargetPosition(Vector2& out) const;

    float m_time = 0.5f;
    float m_startWidth = 24, m_endWidth = 0;
    Color m_startColor = Color::White(), m_endColor = Color::White().WithAlpha(0);
    float m_minDistance = 4;
    bool m_emitting = true;
    bool m_hasTarget = false;
    Handle<RectTransform> m_target;
    std::shared_ptr<UiSprite> m_texture;
    std::vector<Point> m_points;
    float m_clock = 0;
};

} // namespace Velmora::Engine::UI

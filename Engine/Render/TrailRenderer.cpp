/*
 * Records where an object has been and draws those points as a tapering, fading strip.
 * OnLateUpdate calls Advance, which ages, expires and adds points; Draw then builds two triangles
 * per pair of neighbouring points. Both rely on m_points running from oldest to newest.
 */
#include "Engine/Render/DrawChanges.h"
#include "Engine/Render/TrailRenderer.h"

#include "Engine/Core/Transform.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Render/Camera.h"
#include "Engine/Time/Time.h"

namespace Velmora::Engine {

void TrailRenderer::Advance(float dt) {
    // Ageing comes before adding, so a new point starts at age 0. With emission off, the points
    // already there still age and disappear.
    for (auto& p : m_points) p.age += dt;
    while (!m_points.empty() && m_points.front().age >= time) m_points.pop_front();
    if (!emitting) return;
    Vector3 here = GetTransform().Position();
    if (m_points.empty() || Vector3::Distance(m_points.back().position, here) >= minVertexDistance)
        m_points.push_back({here, 0});
    else
        m_points.back().age = 0; // standing still keeps the head fresh
}

void TrailRenderer::OnLateUpdate() {
    // Tested before Advance, so the frame in which the last points expire still counts as a
    // change.
    if (!m_points.empty()) DrawChanges::Note();
    Advance(Time::DeltaTime());
}

void TrailRenderer::Draw(RenderContext& context, const Camera* camera) {
    if (!camera || m_points.size() < 2) return;
    TargetMapping map = TargetMapping::Of(*camera, context);
    float ppu = camera->PixelsPerUnit(context.Height());
    Color tint = MaterialTint();
    m_batch.Clear();
    auto sideAt = [&](size_t i, Vector2& left, Vector2& right, Color& color) {
        Vector2 p = map.ToTarget(m_points[i].position);
        // The direction runs from the previous to the next point, which bevels corners evenly; an
        // end point stands in for its missing neighbour.
        Vector2 a = map.ToTarget(m_points[i > 0 ? i - 1 : i].position);
        Vector2 b = map.ToTarget(m_points[i + 1 < m_points.size() ? i + 1 : i].position);
        Vector2 dir = (b - a).Normalized();
        Vector2 normal{-dir.y, dir.x};
        // 0 at the newest point, 1 at the end of life.
        float life = time > 0 ? Mathf::Clamp01(m_points[i].age / time) : 1.0f;
        // Half the width in target pixels: 0.1 units at 100 px per unit puts each edge 5 px from
        // the centre line.
        float width = Mathf::LerpUnclamped(startWidth, endWidth, life) * ppu * 0.5f;
        left = p + normal * width;
        right = p - normal * width;
        color = Color::Lerp(startColor, endColor, life) * tint;
    };
    Vector2 l0, r0;
    Color c0;
    sideAt(0, l0, r0, c0);
    for (size_t i = 1; i < m_points.size(); ++i) {
        Vector2 l1, r1;
        Color c1;
        sideAt(i, l1, r1, c1);
        m_batch.AddTriangle({l0, c0, {0, 0}}, {r0, c0, {0, 1}}, {r1, c1, {1, 1}});
        m_batch.AddTriangle({l0, c0, {0, 0}}, {r1, c1, {1, 1}}, {l1, c1, {1, 0}});
        // Reusing this point's edges for the next segment keeps the strip free of gaps.
        l0 = l1;
        r0 = r1;
        c0 = c1;
    }
    m_batch.Flush(context, 0);
}

} // namespace Velmora::Engine

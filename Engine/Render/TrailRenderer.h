#pragma once
#include <deque>

#include "Engine/Render/QuadBatch.h"
#include "Engine/Render/Renderer.h"

namespace Velmora::Engine {

// Leaves a fading ribbon behind its moving object: world points recorded as the object moves (at least
// `minVertexDistance` apart), each living `time` seconds, drawn as a strip narrowing from `startWidth`
// (newest) to `endWidth` and blending from `startColor` to `endColor`.
class TrailRenderer : public Renderer {
public:
    float time = 0.5f;
    float startWidth = 0.1f;
    float endWidth = 0.0f;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);
    float minVertexDistance = 0.02f;
    bool emitting = true;

    void Clear() { m_points.clear(); }
    size_t PointCount() const { return m_points.size(); }
    // Records the current position and ages the points (normally once per frame).
    void Advance(float dt);

    bool WantsDraw() const override { return Renderer::WantsDraw() && m_points.size() >= 2; }
    void Draw(RenderContext& context, const Camera* camera) override;

protected:
    void OnEnable() override { m_points.clear(); }
    void OnLateUpdate() override;

private:
    struct Point {
        Vector3 position;
        float age;
    };
    std::deque<Point> m_points; // oldest first
    QuadBatch m_batch;
};

} // namespace Velmora::Engine

/*
 * Records the path of a target's centre and draws it as a ribbon that thins out as its points
 * expire. Advance moves the clock, drops old points and then samples the target. Points are kept
 * in canvas space, so they stay put when this object moves, and PopulateMesh converts them to
 * local space for drawing.
 */
#include "Engine/UI/Effects/UITrail.h"

#include <algorithm>
#include <cmath>

#include "Engine/Math/Mathf.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Effects/UiEffectSpace.h"
#include "Engine/UI/Effects/UiEffectSprites.h"

namespace Velmora::Engine::UI {

void UITrail::SetTarget(RectTransform* target) {
    m_target.Reset(target);
    // Tells "no target was set", where the trail follows its own rect, from a target whose handle
    // no longer resolves. Without the flag, losing the target would make the trail jump to its own
    // object.
    m_hasTarget = target != nullptr;
}

RectTransform* UITrail::Target() const { return m_hasTarget ? m_target.Get() : Rect(); }

bool UITrail::TargetPosition(Vector2& out) const {
    RectTransform* t = Target();
    if (!t || !t->Owner().ActiveInHierarchy()) return false;
    out = UiEffectSpace::CanvasFromLocal(t->Owner()).Apply(t->GetRect().Center());
    return true;
}

void UITrail::OnLateUpdate() {
    Advance(useUnscaledTime ? ::Velmora::Engine::Time::UnscaledDeltaTime() : ::Velmora::Engine::Time::DeltaTime());
}

void UITrail::Advance(float dt) {
    if (dt > 0) m_clock += dt;
    // Runs before the emitting check, so a trail that has stopped emitting still fades away.
    std::erase_if(m_points, [&](const Point& p) { return m_clock - p.born >= m_time; });
    Vector2 at;
    if (!m_emitting || !TargetPosition(at)) return;
    // The floor of 1e-3 keeps a resting target from piling up points even when the minimum
    // distance is 0.
    if (m_points.empty() || Vector2::Distance(m_points.back().position, at) >= std::max(m_minDistance, 1e-3f))
        m_points.push_back({at, m_clock});
}

void UITrail::PopulateMesh(UiMesh& mesh, const Engine::Rect&) {
    struct Node {
        Vector2 p;
        float f;
    };
    std::vector<Node> nodes;
    nodes.reserve(m_points.size() + 1);
    for (const Point& p : m_points) nodes.push_back({p.position, std::clamp(Fraction(p), 0.0f, 1.0f)});
    Vector2 head;
    // The newest point can lag behind the target by up to the minimum distance, so a temporary
    // node joins the ribbon to its present position. It is not stored in m_points.
    if (m_emitting && !m_points.empty() && TargetPosition(head) &&
        Vector2::Distance(head, m_points.back().position) > 0.5f)
        nodes.push_back({head, 0.0f});
    if (nodes.size() < 2) return;
    Affine2 toLocal = UiEffectSpace::CanvasFromLocal(Owner()).Inverse();
    int n = static_cast<int>(nodes.size());
    for (int i = 0; i < n; ++i) {
        // The direction at a node runs from its previous to its next neighbour, which smooths
        // bends; at the ends the node stands in for the missing one.
        Vector2 a = nodes[static_cast<size_t>(std::max(0, i - 1))].p, b = nodes[static_cast<size_t>(std::min(n - 1, i + 1))].p;
        Vector2 t = b - a;
        float len = std::sqrt(t.x * t.x + t.y * t.y);
        // Coinciding neighbours give no direction, so a fixed one avoids dividing by zero.
        t = len > 1e-5f ? t * (1 / len) : Vector2{1, 0};
        Vector2 normal{-t.y, t.x};
        const Node& nd = nodes[static_cast<size_t>(i)];
        float half = Mathf::LerpUnclamped(m_startWidth, m_endWidth, nd.f) * 0.5f;
        Color c = Color::Lerp(m_startColor, m_endColor, nd.f) * m_color;
        mesh.vertices.push_back(UiVertex{toLocal.Apply(nd.p + normal * half), c, {nd.f, 0}});
        mesh.vertices.push_back(UiVertex{toLocal.Apply(nd.p - normal * half), c, {nd.f, 1}});
        if (i == 0) continue;
        int b0 = 2 * (i - 1);
        // Joins this node's vertex pair to the previous one: for i = 1 the triangles are 0 1 3 and
        // 3 2 0.
        for (int k : {0, 1, 3, 3, 2, 0}) mesh.indices.push_back(b0 + k);
    }
}

TextureId UITrail::ResolveTexture(RenderContext& ctx) {
    std::shared_ptr<UiSprite> s = m_texture ? m_texture : UiEffectSprites::TrailStrip();
    return s->Bind(ctx);
}

void UITrail::Render(UiRenderer& renderer, const DrawState& state) {
    m_mesh.Clear();
    PopulateMesh(m_mesh, {});
    if (m_mesh.vertices.empty()) return;
    renderer.Submit(ResolveTexture(renderer.Context()), m_mesh, state, EffectiveTint());
}

} // namespace Velmora::Engine::UI

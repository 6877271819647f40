/*
 * Caches each graphic's mesh and submits it with a tint. Render calls PopulateMesh again only when
 * the graphic is dirty or its rect has changed. Material brightness and alpha are read at every
 * submit through EffectiveTint, so changing them needs no rebuild.
 */
#include "Engine/UI/Graphic.h"

#include <cmath>

namespace Velmora::Engine::UI {

void Graphic::OnCreate() { RectTransform::Ensure(Owner()); }

RectTransform* Graphic::Rect() const { return Owner().GetComponent<RectTransform>(); }

UiMaterial& Graphic::InstanceMaterial() {
    // A material set from elsewhere is cloned on the first call; later calls return that same
    // copy, so edits stay with this graphic.
    if (!m_material || !m_ownsMaterial) {
        m_material = m_material ? m_material->Clone() : std::make_shared<UiMaterial>();
        m_ownsMaterial = true;
    }
    return *m_material;
}

void Graphic::SetNativeSize() {
    Vector2 size = NativeSize();
    auto* rt = Rect();
    if (!rt || size.x <= 0 || size.y <= 0) return;
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta(size);
}

void Graphic::PopulateMesh(UiMesh& mesh, const Engine::Rect& r) {
    // The rect's minimum corner gets v = 1 and its maximum v = 0, so v runs against y.
    mesh.AddQuad({r.x, r.y}, {r.xMax(), r.yMax()}, {0, 1}, {1, 0}, m_color);
}

Color Graphic::EffectiveTint() const {
    Color t = m_tint;
    if (m_material) {
        float b = m_material->GetFloat("_Brightness", 1.0f);
        t.r *= b;
        t.g *= b;
        t.b *= b;
        t.a *= m_material->GetFloat("_Alpha", 1.0f);
    }
    return t;
}

float Graphic::MaterialAlpha() const { return m_material ? m_material->GetFloat("_Alpha", 1.0f) : 1.0f; }

void Graphic::Render(UiRenderer& renderer, const DrawState& state) {
    auto* rt = Rect();
    if (!rt) return;
    Engine::Rect r = rt->GetRect();
    if (m_dirty || !(r == m_meshRect)) {
        m_mesh.Clear();
        PopulateMesh(m_mesh, r);
        m_meshRect = r;
        m_dirty = false;
    }
    if (m_mesh.vertices.empty()) return;
    // Axis lengths ignore rotation: a = 0, b = 2 gives an x scale of 2.
    m_drawScale = {std::hypot(state.toWorld.a, state.toWorld.b), std::hypot(state.toWorld.c, state.toWorld.d)};
    renderer.Submit(ResolveTexture(renderer.Context()), m_mesh, state, EffectiveTint());
}

bool Graphic::IsRaycastHit(Vector2 local) {
    auto* rt = Rect();
    return rt && rt->GetRect().Contains(local);
}

} // namespace Velmora::Engine::UI

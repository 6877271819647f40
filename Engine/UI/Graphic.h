#pragma once
#include "Engine/Render/DrawChanges.h"
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Math/Color.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiMaterial.h"
#include "Engine/UI/UiRenderer.h"

namespace Velmora::Engine::UI {

// Base of everything a canvas draws. A graphic fills a mesh in its rect's local space; the canvas applies
// the world matrix, the inherited alpha of canvas groups and the clip of rect masks. Adding a graphic adds
// a RectTransform to its object when it has none.
class Graphic : public Component {
public:
    Color GetColor() const { return m_color; }
    void SetColor(Color c) {
        if (c != m_color) DrawChanges::Note();
        m_color = c;
        SetVerticesDirty();
    }
    float Alpha() const { return m_color.a; }
    void SetAlpha(float a) { SetColor(m_color.WithAlpha(a)); }
    // A multiplier applied over the colour without changing it (used by control state transitions).
    Color Tint() const { return m_tint; }
    void SetTint(Color c) {
        if (c != m_tint) DrawChanges::Note();
        m_tint = c;
    }

    bool RaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool v) {
        if (v != m_raycastTarget) DrawChanges::Note();
        m_raycastTarget = v;
    }
    bool Maskable() const { return m_maskable; }
    void SetMaskable(bool v) { m_maskable = v; }

    // The shared material (may be null); InstanceMaterial makes and returns this graphic's own copy.
    std::shared_ptr<UiMaterial> Material() const { return m_material; }
    void SetMaterial(std::shared_ptr<UiMaterial> m) {
        m_material = std::move(m);
        DrawChanges::Note();
    }
    UiMaterial& InstanceMaterial();

    RectTransform* Rect() const;
    void SetVerticesDirty() {
        m_dirty = true;
        DrawChanges::Note();
    }
    void SetNativeSize();

    // Fills `mesh` for `rect` (local space). The default is a flat quad in the graphic's colour.
    virtual void PopulateMesh(UiMesh& mesh, const Engine::Rect& rect);
    // The texture to draw the mesh with (0 = flat colour).
    virtual TextureId ResolveTexture(RenderContext&) { return 0; }
    // Draws through the renderer; overridden by graphics with several textures (labels).
    virtual void Render(UiRenderer& renderer, const DrawState& state);
    // Whether a point in local space hits this graphic (the rect by default).
    virtual bool IsRaycastHit(Vector2 local);
    // The natural size in canvas units (sprites, text); zero when there is none.
    virtual Vector2 NativeSize() const { return {}; }

protected:
    void OnCreate() override;
    Color EffectiveTint() const;
    float MaterialAlpha() const;

    Color m_color = Color::White();
    Color m_tint = Color::White();
    bool m_raycastTarget = true;
    bool m_maskable = true;
    bool m_dirty = true;
    std::shared_ptr<UiMaterial> m_material;
    bool m_ownsMaterial = false;
    UiMesh m_mesh;
    Engine::Rect m_meshRect{};
    // Target pixels per local unit along the rect's two axes, as last drawn (ResolveTexture may use it).
    Vector2 m_drawScale{1, 1};
};

} // namespace Velmora::Engine::UI

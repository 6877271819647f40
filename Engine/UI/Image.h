#pragma once
#include <memory>

#include "Engine/UI/Graphic.h"
#include "Engine/UI/ILayoutElement.h"
#include "Engine/UI/LayoutChanges.h"
#include "Engine/UI/UiSprite.h"

namespace Velmora::Engine::UI {

// Draws a sprite (or a flat colour without one) into its rect: stretched (simple), nine-sliced by the
// sprite's border, tiled, or filled to a fraction (horizontal, vertical or radial around the centre).
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    using FillOrigin = int;

    const std::shared_ptr<UiSprite>& Sprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<UiSprite> s) {
        if (s != m_sprite) LayoutChanges::Note();
        m_sprite = std::move(s);
        SetVerticesDirty();
    }
    Type GetType() const { return m_type; }
    void SetType(Type t) {
        if (t != m_type) LayoutChanges::Note();
        m_type = t;
        SetVerticesDirty();
    }
    FillMethod GetFillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod m) {
        m_fillMethod = m;
        SetVerticesDirty();
    }
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float f) {
        m_fillAmount = f < 0 ? 0 : f > 1 ? 1 : f;
        SetVerticesDirty();
    }
    FillOrigin GetFillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(FillOrigin o) {
        m_fillOrigin = o;
        SetVerticesDirty();
    }
    bool FillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool c) {
        m_fillClockwise = c;
        SetVerticesDirty();
    }
    bool FillCenter() const { return m_fillCenter; }
    void SetFillCenter(bool c) {
        m_fillCenter = c;
        SetVerticesDirty();
    }
    bool PreserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool p) {
        m_preserveAspect = p;
        SetVerticesDirty();
    }
    // Scales the sprite's border and tile size (sliced, tiled): 2 halves the pixels per unit.
    float PixelsPerUnitMultiplier() const { return m_ppuMultiplier; }
    void SetPixelsPerUnitMultiplier(float m) {
        float v = m > 0.01f ? m : 0.01f;
        if (v != m_ppuMultiplier) LayoutChanges::Note();
        m_ppuMultiplier = v;
        SetVerticesDirty();
    }
    // Canvas units per sprite pixel (reference pixels per unit 100 over the sprite's, over the multiplier).
    float PixelsPerUnit() const;

    void PopulateMesh(UiMesh& mesh, const Engine::Rect& rect) override;
    TextureId ResolveTexture(RenderContext& ctx) override;
    Vector2 NativeSize() const override;

    float PreferredWidth() const override { return NativeSize().x; }
    float PreferredHeight() const override { return NativeSize().y; }
    float MinWidth() const override { return 0; }
    float MinHeight() const override { return 0; }

private:
    Engine::Rect DrawRect(const Engine::Rect& r) const;
    void Simple(UiMesh& mesh, const Engine::Rect& r) const;
    void Sliced(UiMesh& mesh, const Engine::Rect& r) const;
    void Tiled(UiMesh& mesh, const Engine::Rect& r) const;
    void Filled(UiMesh& mesh, const Engine::Rect& r) const;

    std::shared_ptr<UiSprite> m_sprite;
    Type m_type = Type::Simple;
    FillMethod m_fillMethod = FillMethod::Radial360;
    float m_fillAmount = 1.0f;
    int m_fillOrigin = 2;
    bool m_fillClockwise = true;
    bool m_fillCenter = true;
    bool m_preserveAspect = false;
    float m_ppuMultiplier = 1.0f;
};

} // namespace Velmora::Engine::UI

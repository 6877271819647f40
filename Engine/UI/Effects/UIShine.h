#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/UI/Graphic.h"
#include "Engine/UI/UiSprite.h"

namespace Velmora::Engine::UI {

// A bright diagonal band swept across the graphic drawn just before it on the same object (an Image,
// RawImage or Label; add the shine after it). The band follows the target's shape and alpha: it lightens
// only the target's own pixels towards the shine colour (the Graphic colour, white by default). The effect
// factor places the band: 0 puts it wholly before the graphic, 1 wholly past it, so sweeping 0 → 1 runs it
// across once and both ends show nothing. The shine is drawn by its canvas like any graphic (order, masks,
// canvas-group alpha) and never takes raycasts.
class UIShine : public Graphic {
public:
    UIShine() { m_raycastTarget = false; }

    float EffectFactor() const { return m_factor; }
    void SetEffectFactor(float f) { m_factor = f < 0 ? 0 : f > 1 ? 1 : f; }
    // Band width as a fraction of the graphic's extent across the band (0.01..1).
    float Width() const { return m_width; }
    void SetWidth(float w) { m_width = w < 0.01f ? 0.01f : w > 1 ? 1 : w; }
    // Lean of the band from upright in degrees; positive leans like "/" and sweeps left to right.
    float Rotation() const { return m_rotation; }
    void SetRotation(float degrees) { m_rotation = degrees; }
    // Strength of the highlight at the band's centre (0..1).
    float Brightness() const { return m_brightness; }
    void SetBrightness(float b) { m_brightness = b < 0 ? 0 : b > 1 ? 1 : b; }
    // 0: a hard-edged band; 1: brightness falls off smoothly from the centre to both edges.
    float Softness() const { return m_softness; }
    void SetSoftness(float s) { m_softness = s < 0 ? 0 : s > 1 ? 1 : s; }

    // The graphic the band lies on (the last other graphic before this one on the object), or null.
    Graphic* Target() const;

    // The band's triangles over the target in its local space, one piece per texture they sample (textures
    // are resolved only when a context is given). Empty when the band lies outside the graphic.
    struct Piece {
        TextureId texture = 0;
        UiMesh mesh;
    };
    std::vector<Piece> BuildPieces(RenderContext* ctx);
    void Render(UiRenderer& renderer, const DrawState& state) override;
    bool IsRaycastHit(Vector2) override { return false; }

private:
    TextureId SilhouetteOf(RenderContext& ctx, const std::shared_ptr<UiSprite>& sprite);

    float m_factor = 0;
    float m_width = 0.25f;
    float m_rotation = 25;
    float m_brightness = 0.85f;
    float m_softness = 1;
    std::shared_ptr<UiSprite> m_silhouette;
    std::uint64_t m_silhouetteOf = 0, m_silhouetteVersion = 0;
    bool m_warnedNoTarget = false;
};

} // namespace Velmora::Engine::UI

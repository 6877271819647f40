/*
 * Draws a moving highlight by cutting the target graphic's own triangles down to a band and
 * colouring the pieces by their distance from its centre. Render finds the target, has BuildPieces
 * make the geometry and submits each piece with its texture. BuildPieces collects the target's
 * mesh, measures it along the sweep direction, places the band by m_factor and clips each triangle
 * it touches slab by slab. The silhouette made from a target's sprite is kept between calls.
 */
#include "Engine/UI/Effects/UIShine.h"

#include <cmath>
#include <vector>

#include "Engine/Log/Log.h"
#include "Engine/Math/Mathf.h"
#include "Engine/UI/Effects/UiEffectSprites.h"
#include "Engine/UI/FontAtlas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/UiTextures.h"

namespace Velmora::Engine::UI {
namespace {
// Slabs across the band: the brightness profile is drawn piecewise linear between their edges.
constexpr int SLABS = 8;

struct ClipVertex {
    Vector2 p;
    Vector2 uv;
    float d; // distance along the sweep direction
};

// Position, uv and distance share one t, so the texture stays aligned at a cut.
ClipVertex Mix(const ClipVertex& a, const ClipVertex& b, float t) {
    return {a.p + (b.p - a.p) * t, a.uv + (b.uv - a.uv) * t, a.d + (b.d - a.d) * t};
}

// Keeps the part of a convex polygon with sign·(d − edge) ≥ 0.
void ClipHalf(std::vector<ClipVertex>& poly, float edge, float sign, std::vector<ClipVertex>& scratch) {
    // Walks the polygon's edges, keeping each corner on the wanted side and adding a point where
    // an edge crosses the line. For distances 0 and 10 with edge 4 and sign 1, fa is -4 and fb is
    // 6, so t is 0.4 and the new point lies at 4. The divisor cannot be 0 there, because exactly
    // one of the two values is negative.
    scratch.clear();
    size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        const ClipVertex& a = poly[i];
        const ClipVertex& b = poly[(i + 1) % n];
        float fa = sign * (a.d - edge), fb = sign * (b.d - edge);
        if (fa >= 0) scratch.push_back(a);
        if ((fa >= 0) != (fb >= 0)) scratch.push_back(Mix(a, b, fa / (fa - fb)));
    }
    // Swapping hands the old buffer back as scratch, so repeated clips can reuse both allocations.
    poly.swap(scratch);
}
} // namespace

Graphic* UIShine::Target() const {
    Graphic* last = nullptr;
    for (auto* g : Owner().GetComponents<Graphic>()) {
        // The search ends at this component, so graphics after it are never chosen. Other shines
        // are passed over, which lets several shines lie on one target.
        if (g == this) return last;
        if (g->IsAlive() && !dynamic_cast<UIShine*>(g)) last = g;
    }
    return nullptr;
}

TextureId UIShine::SilhouetteOf(RenderContext& ctx, const std::shared_ptr<UiSprite>& sprite) {
    // The silhouette is rebuilt when the target shows another sprite or the same sprite's version
    // has changed.
    if (!m_silhouette || m_silhouetteOf != sprite->Id() || m_silhouetteVersion != sprite->Version()) {
        m_silhouette = UiEffectSprites::Silhouette(*sprite);
        m_silhouetteOf = sprite->Id();
        m_silhouetteVersion = sprite->Version();
    }
    return m_silhouette->Bind(ctx);
}

std::vector<UIShine::Piece> UIShine::BuildPieces(RenderContext* ctx) {
    std::vector<Piece> pieces;
    if (m_factor <= 0 || m_factor >= 1 || m_brightness <= 0) return pieces;
    Graphic* target = Target();
    if (!target) {
        if (!m_warnedNoTarget) Log::Warning("[UIShine] no graphic before the shine on '" + Owner().Name() + "'");
        // Set once and not cleared here, so a missing target is logged once per shine, not on each
        // draw.
        m_warnedNoTarget = true;
        return pieces;
    }
    if (!target->Enabled()) return pieces;
    float targetAlpha = target->GetColor().a * target->Tint().a;
    if (targetAlpha <= 0) return pieces;

    // The target's own triangles: the band is cut out of them so it covers exactly what they cover.
    std::vector<Piece> sources;
    if (auto* label = dynamic_cast<Label*>(target)) {
        TextInfo& info = label->GetTextInfo();
        // Each mesh of a label can use its own atlas, so each becomes a separate source.
        for (size_t m = 0; m < info.meshInfo.size(); ++m) {
            const MeshInfo& mi = info.meshInfo[m];
            Piece src;
            if (ctx)
                if (FontAtlas* a = label->MaterialAtlas(static_cast<int>(m)))
                    src.texture = UiTextures::ResolveCoverage(*ctx, a->SourceId(), a->Width(), a->Height(),
                                                              a->Version(), a->Coverage().data());
            // Vertices are read four to a quad; an incomplete group at the end is ignored.
            for (size_t q = 0; q + 3 < mi.vertices.size() && q + 3 < mi.uvs.size(); q += 4) {
                UiVertex v[4];
                for (size_t k = 0; k < 4; ++k) v[k] = UiVertex{mi.vertices[q + k].XY(), Color::White(), mi.uvs[q + k]};
                src.mesh.AddQuad(v[0], v[1], v[2], v[3]);
            }
            sources.push_back(std::move(src));
        }
    } else if (auto* rt = target->Rect()) {
        Piece src;
        // Only the positions, uvs and indices of this mesh are used below; its vertex colours are
        // replaced by the shine's.
        target->PopulateMesh(src.mesh, rt->GetRect());
        if (ctx) {
            std::shared_ptr<UiSprite> sprite;
            if (auto* image = dynamic_cast<Image*>(target)) sprite = image->Sprite();
            else if (auto* raw = dynamic_cast<RawImage*>(target)) sprite = raw->Texture();
            if (sprite) src.texture = SilhouetteOf(*ctx, sprite);
        }
        sources.push_back(std::move(src));
    }

    float lean = m_rotation * Mathf::Deg2Rad;
    // With no lean this is (1, 0), an upright band moving right. A positive angle turns the sweep
    // downwards, which tips the top of the band to the right.
    Vector2 dir{std::cos(lean), -std::sin(lean)};
    float dMin = INFINITY, dMax = -INFINITY;
    for (auto& s : sources)
        for (auto& v : s.mesh.vertices) {
            float d = Vector2::Dot(v.position, dir);
            dMin = std::fmin(dMin, d);
            dMax = std::fmax(dMax, d);
        }
    // Also catches a target without vertices, where the limits are still infinite. Past this point
    // the extent is positive, so half can be used as a divisor.
    if (!(dMax > dMin)) return pieces;
    float half = (dMax - dMin) * m_width * 0.5f;
    // For an extent of 0 to 100 and a width of 0.25, half is 12.5 and the centre runs from -12.5
    // to 112.5, so at both ends the band only touches the graphic's edge.
    float centre = Mathf::LerpUnclamped(dMin - half, dMax + half, m_factor);
    float core = 1 - m_softness;
    Color shine = m_color * EffectiveTint();
    auto intensity = [&](float d) {
        float x = std::fabs(d - centre) / half;
        if (x >= 1) return 0.0f;
        if (x <= core) return 1.0f;
        // Reached only when core is below x and x is below 1, so the divisor is positive even for
        // a softness of 0. The smoothstep that follows falls from 1 at the core to 0 at the edge.
        float s = (x - core) / (1 - core);
        return 1 - s * s * (3 - 2 * s);
    };

    std::vector<ClipVertex> poly, scratch;
    for (auto& src : sources) {
        Piece out;
        out.texture = src.texture;
        const auto& vs = src.mesh.vertices;
        const auto& is = src.mesh.indices;
        for (size_t t = 0; t + 2 < is.size(); t += 3) {
            ClipVertex tri[3];
            float lo = INFINITY, hi = -INFINITY;
            for (int k = 0; k < 3; ++k) {
                const UiVertex& v = vs[static_cast<size_t>(is[t + static_cast<size_t>(k)])];
                tri[k] = {v.position, v.uv, Vector2::Dot(v.position, dir)};
                lo = std::fmin(lo, tri[k].d);
                hi = std::fmax(hi, tri[k].d);
            }
            if (hi <= centre - half || lo >= centre + half) continue;
            for (int s = 0; s < SLABS; ++s) {
                // Vertex colours are blended linearly across a triangle, so the curved falloff
                // needs cuts inside the band. With half at 12.5, each slab is 25 / 8 = 3.125 wide.
                float e0 = centre - half + 2 * half * s / SLABS, e1 = centre - half + 2 * half * (s + 1) / SLABS;
                if (hi <= e0 || lo >= e1) continue;
                poly.assign(tri, tri + 3);
                ClipHalf(poly, e0, 1, scratch);
                if (poly.size() >= 3) ClipHalf(poly, e1, -1, scratch);
                // A triangle that only touches a slab can be left with fewer than three corners,
                // which has no area to draw.
                if (poly.size() < 3) continue;
                int base = static_cast<int>(out.mesh.vertices.size());
                for (auto& p : poly) {
                    Color c = shine;
                    // Including the target's alpha makes the shine fade together with its target.
                    c.a *= m_brightness * targetAlpha * intensity(p.d);
                    out.mesh.vertices.push_back(UiVertex{p.p, c, p.uv});
                }
                // Clipping keeps the polygon convex, so a fan from its first corner covers it:
                // five corners give 0 1 2, 0 2 3 and 0 3 4, each offset by base.
                for (size_t k = 1; k + 1 < poly.size(); ++k) {
                    out.mesh.indices.push_back(base);
                    out.mesh.indices.push_back(base + static_cast<int>(k));
                    out.mesh.indices.push_back(base + static_cast<int>(k) + 1);
                }
            }
        }
        if (!out.mesh.vertices.empty()) pieces.push_back(std::move(out));
    }
    return pieces;
}

void UIShine::Render(UiRenderer& renderer, const DrawState& state) {
    Graphic* target = Target();
    DrawState ds = state;
    // Labels place their glyphs on whole target pixels; the band over them must land on the same pixels.
    if (dynamic_cast<Label*>(target) && state.toWorld.b == 0 && state.toWorld.c == 0) {
        // Shifts the whole transform by what its origin needs to reach a whole pixel, so an origin
        // at 10.3 moves by -0.3. This applies only without rotation or skew, and ds is a copy, so
        // the caller's state is unchanged.
        Vector2 o = state.toWorld.Apply({0, 0});
        ds.toWorld.tx += std::round(o.x) - o.x;
        ds.toWorld.ty += std::round(o.y) - o.y;
    }
    for (auto& piece : BuildPieces(&renderer.Context())) renderer.Submit(piece.texture, piece.mesh, ds);
}

} // namespace Velmora::Engine::UI

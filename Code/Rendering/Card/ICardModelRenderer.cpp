/*
 * Lays the default look down first, then at most one variant over it; with none applicable the
 * default stays.
 */
#include "Code/Rendering/Card/ICardModelRenderer.h"

namespace Velmora::Rendering {

void ICardModelRenderer::ApplyModels() {
    Apply(Default());
    for (const auto& variant : RenderingVariants())
        if (variant.Applicable()) {
            Apply(variant.RenderingModel());
            return;
        }
}

} // namespace Velmora::Rendering

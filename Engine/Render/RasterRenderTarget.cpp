/*
 * Forwards drawing, size queries and pixel reads to one owned SurfaceRenderContext, so no size or
 * pixels are kept here that a Resize would have to update.
 */
#include "Engine/Render/RasterRenderTarget.h"

#include "Engine/Backend/SurfaceRenderContext.h"

namespace Velmora::Engine {

RasterRenderTarget::RasterRenderTarget(int width, int height)
    : m_context(std::make_unique<SurfaceRenderContext>(width, height)) {}
// Defined here because the header only forward-declares SurfaceRenderContext, and unique_ptr needs
// the complete type to delete it.
RasterRenderTarget::~RasterRenderTarget() = default;

RenderContext& RasterRenderTarget::Context() { return *m_context; }
int RasterRenderTarget::Width() const { return m_context->Width(); }
int RasterRenderTarget::Height() const { return m_context->Height(); }
bool RasterRenderTarget::Resize(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    m_context->Resize(width, height);
    return true;
}

std::vector<std::uint8_t> RasterRenderTarget::ReadPixels() const { return m_context->ReadPixels(); }
bool RasterRenderTarget::SavePng(const std::string& path) const { return m_context->SavePng(path); }

} // namespace Velmora::Engine

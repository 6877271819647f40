/*
 * Owns a SurfaceRenderContext and passes drawing and pixel reads to it. Validity is worked out
 * from the context's current size on each call, not stored.
 */
#include "Engine/Render/SoftwareRenderTarget.h"

#include <algorithm>

#include "Engine/Backend/SurfaceRenderContext.h"

namespace Velmora::Engine {

// Negative sizes are clamped to 0 before they reach the context: (-5, 10) asks for 0 by 10, which
// Valid() then reports as false.
SoftwareRenderTarget::SoftwareRenderTarget(int width, int height)
    : m_context(std::make_unique<SurfaceRenderContext>(std::max(width, 0), std::max(height, 0))) {}
SoftwareRenderTarget::~SoftwareRenderTarget() = default;

bool SoftwareRenderTarget::Valid() const { return m_context->Width() > 0 && m_context->Height() > 0; }
RenderContext& SoftwareRenderTarget::Context() { return *m_context; }
int SoftwareRenderTarget::Width() const { return m_context->Width(); }
int SoftwareRenderTarget::Height() const { return m_context->Height(); }

// The size is checked before the context is touched, so a refused call leaves the current rows in
// place.
bool SoftwareRenderTarget::Resize(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    m_context->Resize(width, height);
    return true;
}

std::array<std::uint8_t, 4> SoftwareRenderTarget::ReadPixel(int x, int y) const { return m_context->ReadPixel(x, y); }
std::vector<std::uint8_t> SoftwareRenderTarget::ReadPixels() const { return m_context->ReadPixels(); }
bool SoftwareRenderTarget::SavePng(const std::string& path) const { return m_context->SavePng(path); }

} // namespace Velmora::Engine

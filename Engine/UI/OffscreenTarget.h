#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Math/Color.h"
#include "Engine/Render/RenderContext.h"

namespace Velmora::Engine::UI {

// A software-rendered surface for headless drawing in tests, tools and benchmarks: a render context of the
// given size, pixel read-back and PNG output. Sets Screen's size to match, since canvases follow it.
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool Valid() const;
    RenderContext& Context();
    // RGBA of one pixel (origin top left).
    Color ReadPixel(int x, int y) const;
    bool SavePng(const std::string& path) const;
    // A region in target pixels (origin top left), optionally enlarged `zoom` times (nearest pixel).
    bool SavePng(const std::string& path, int x, int y, int width, int height, int zoom = 1) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Velmora::Engine::UI

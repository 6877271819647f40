#pragma once
#include <cstdint>

namespace Velmora::Engine {

// A surface that can keep one copy of its pixels and put it back for less than drawing them again costs (a
// surface rasterised on the processor). A frame recorder in front of it keeps the part of the picture that
// did not change in that copy and draws only what lies above.
class ISurfaceSnapshot {
public:
    virtual ~ISurfaceSnapshot() = default;
    // Whether copies are cheap here. A GPU surface says no, and whoever draws on it draws whole frames.
    virtual bool CanSnapshot() const = 0;
    // Keeps a copy of the surface as drawn so far (pending drawing included), replacing the one kept before;
    // returns its stamp, or 0 when no copy could be kept.
    virtual std::uint64_t SaveSnapshot() = 0;
    // Puts the copy with that stamp back over the whole surface, with no clip set afterwards; false (and the
    // surface untouched) when that copy is gone: another was taken, the size changed, it was dropped.
    virtual bool RestoreSnapshot(std::uint64_t stamp) = 0;
    // Lets the copy go (its memory too).
    virtual void DropSnapshot() = 0;
    // Counts every texture made, updated or destroyed on this surface, so whoever keeps a copy can tell that
    // a texture changed under it through a path it did not see.
    virtual std::uint64_t TextureChanges() const = 0;
};

} // namespace Velmora::Engine

#pragma once
#include <cstdint>

namespace Velmora::Engine {

// Counts announced changes to how things look that no transform, object tree or layout counter sees: a
// colour, a sprite, a material, a camera's view, live particles and trails. The frame loop records a frame
// at once after any of these; without one it records only now and then, to catch what went unannounced.
class DrawChanges {
public:
    static std::uint64_t Count() { return s_count; }
    static void Note() { ++s_count; }

private:
    static inline std::uint64_t s_count = 0;
};

} // namespace Velmora::Engine

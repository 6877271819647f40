#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "Engine/Math/Vector.h"

namespace Velmora::Engine {

// The one global generator (xoshiro128**) with our own mapping to ranges, so a seeded run deals the same
// cards on every machine and library version. Seeded from the clock at start-up unless a seed is given.
class Random {
public:
    static void Seed(std::uint64_t seed);
    static std::uint32_t NextUInt();
    // Uniform float in [0, 1], both ends included.
    static float Value();
    // Uniform float in [min, max], both ends included.
    static float Range(float min, float max);
    // Uniform integer in [min, max); equal bounds give min; with min > max the range is (max, min].
    static int Range(int min, int max);
    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();

    // Fisher-Yates with this generator.
    template <class T>
    static void Shuffle(std::vector<T>& items) {
        for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
            int j = Range(0, i + 1);
            std::swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(j)]);
        }
    }

private:
    static inline std::uint32_t s_state[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x3C6EF372u};
};

} // namespace Velmora::Engine

/*
 * Draws all its values from one static four-word state: Seed fills it, NextUInt steps it, and the
 * floats, integers and points are built on NextUInt. Adding, removing or reordering a draw
 * therefore changes what a seeded run gets afterwards. The state has no lock, so calls from
 * different threads must not overlap.
 */
#include "Engine/Random/Random.h"

namespace Velmora::Engine {
namespace {
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
} // namespace

void Random::Seed(std::uint64_t seed) {
    // SplitMix advances its argument, so the second call gives b a different value from a.
    std::uint64_t a = SplitMix(seed), b = SplitMix(seed);
    s_state[0] = static_cast<std::uint32_t>(a);
    s_state[1] = static_cast<std::uint32_t>(a >> 32);
    s_state[2] = static_cast<std::uint32_t>(b);
    s_state[3] = static_cast<std::uint32_t>(b >> 32);
    // A state of all zeros would stay zero, since the step only xors, shifts and rotates it.
    if ((s_state[0] | s_state[1] | s_state[2] | s_state[3]) == 0) s_state[0] = 1;
}

std::uint32_t Random::NextUInt() {
    std::uint32_t* s = s_state;
    std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
    std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

float Random::Value() {
    // 24 bits over 2^24 - 1 steps, so both 0 and 1 can come out.
    return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

namespace {
// A uniform draw from [0, span), 0 < span <= 2^32, by rejection so the mapping stays even.
std::uint64_t Below(std::uint64_t span, std::uint32_t (*next)()) {
    // The largest multiple of span within 2^32. For span 6 it is 4294967292, so the top 4 raw
    // values are drawn again; kept, they would favour the results 0 to 3.
    const std::uint64_t limit = (0x100000000ull / span) * span;
    std::uint64_t r;
    do r = next();
    while (r >= limit);
    return r % span;
}
} // namespace

int Random::Range(int min, int max) {
    if (min == max) return min;
    // In 64 bits: the span of the widest bounds and the sums below do not fit an int.
    if (min > max) { // (max, min]
        const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(min) - max);
        // With min 5 and max 2 the span is 3, and the result is 3, 4 or 5.
        return static_cast<int>(static_cast<std::int64_t>(max) + 1 + static_cast<std::int64_t>(Below(span, &NextUInt)));
    }
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(Below(span, &NextUInt)));
}

Vector2 Random::InsideUnitCircle() {
    for (;;) {
        Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        // Discarding the corners of the square keeps the points evenly spread over the disc, at
        // the price of a varying number of draws.
        if (p.SqrLength() <= 1.0f) return p;
    }
}

Vector3 Random::InsideUnitSphere() {
    for (;;) {
        Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrLength() <= 1.0f) return p;
    }
}

} // namespace Velmora::Engine

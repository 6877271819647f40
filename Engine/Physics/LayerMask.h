#pragma once
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Velmora::Engine {

// Object layers (SceneObject::Layer) as bits of a mask. Layer numbers never change: "Default" is 0,
// "Ignore Raycast" is 2, "UI" is 5.
struct LayerMask {
    static constexpr int DEFAULT = 0;
    static constexpr int TRANSPARENT_FX = 1;
    static constexpr int IGNORE_RAYCAST = 2;
    static constexpr int UI = 5;

    std::uint32_t value = 0xFFFFFFFFu;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(std::uint32_t bits) : value(bits) {}
    static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }
    static constexpr LayerMask Nothing() { return LayerMask(0u); }
    // What a query uses unless told: everything but "Ignore Raycast".
    static constexpr LayerMask DefaultRaycastLayers() { return LayerMask(~(1u << IGNORE_RAYCAST)); }
    static constexpr LayerMask Of(std::initializer_list<int> layers) {
        std::uint32_t v = 0;
        for (int l : layers)
            if (l >= 0 && l < 32) v |= 1u << l;
        return LayerMask(v);
    }
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value & (1u << layer)) != 0; }
    constexpr LayerMask Without(int layer) const {
        return layer >= 0 && layer < 32 ? LayerMask(value & ~(1u << layer)) : *this;
    }
    // Layer number for a name; -1 for an unknown one.
    static int NameToLayer(std::string_view name);
    static const char* LayerToName(int layer);
};

} // namespace Velmora::Engine

#pragma once
#include <vector>

#include "Engine/Math/Color.h"

namespace Velmora::Engine::UI {

// A colour over normalised time: keys (time 0..1, colour) blended linearly; before the first and after the
// last key the end colours hold. Empty reads opaque white.
struct UiGradient {
    struct Key {
        float time = 0;
        Color color = Color::White();
    };
    std::vector<Key> keys;

    static UiGradient Of(Color start, Color end) { return UiGradient{{{0.0f, start}, {1.0f, end}}}; }
    Color Evaluate(float t) const {
        if (keys.empty()) return Color::White();
        if (t <= keys.front().time) return keys.front().color;
        for (size_t i = 1; i < keys.size(); ++i)
            if (t <= keys[i].time) {
                float span = keys[i].time - keys[i - 1].time;
                float s = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
                return Color::Lerp(keys[i - 1].color, keys[i].color, s);
            }
        return keys.back().color;
    }
};

} // namespace Velmora::Engine::UI

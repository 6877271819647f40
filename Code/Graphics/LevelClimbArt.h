#pragma once
#include "Engine/Render/Paint/Image.h"

namespace Velmora::Graphics {

// The level climb widget's pictures: the leafy shrubs that cover each of its chests until the climb
// reaches it, their dissolve, and the bar's moving shine.
class LevelClimbArt {
public:
    // A shrub of leaves, one of three shapes (variant 0..2), square of size pixels.
    static Engine::Image Shrub(int size, int variant);
    // The shrub with its leaves eaten away in a burning pattern: power 1 is whole, 0 is gone, between the
    // surviving leaves glow gold at the edge.
    static Engine::Image Dissolved(const Engine::Image& shrub, float power, int seed);
    // A soft vertical band of light, brightest in its middle, for sweeping across a bar.
    static Engine::Image ShineBand(int width, int height);
};

} // namespace Velmora::Graphics

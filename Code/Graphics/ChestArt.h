#pragma once
#include "Engine/Render/Paint/Image.h"

namespace Velmora::Graphics {

// The reward chest, drawn by code: a wooden chest with gold bands and a lock plate, closed or with its lid
// thrown back and light spilling out. Square images of `size` pixels.
class ChestArt {
public:
    static Engine::Image Closed(int size);
    static Engine::Image Open(int size);
};

} // namespace Velmora::Graphics

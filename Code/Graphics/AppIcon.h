#pragma once
#include "Engine/Render/Paint/Image.h"

namespace Velmora::Graphics {

// The window icon: a rounded tile of table felt with two cards on it, a back and a face with a red heart,
// drawn by code like the rest of the art.
class AppIcon {
public:
    static constexpr int SIZE = 128;
    static Engine::Image Draw();
};

} // namespace Velmora::Graphics

#pragma once
#include <vector>

#include "Engine/Math/Vector.h"
#include "Engine/Render/Paint/Image.h"

namespace Velmora::Graphics {

// The treasure hunt's pictures, drawn by code: the map the hunt is played on (sea, islands and the dashed
// trail through the stops), the hub button's little rolled map, the level stones and the pointer.
class TreasureMapArt {
public:
    // The map at width × height pixels; `stops` are the trail's points in the image's pixels (y down),
    // the last one the chest's spot.
    static Engine::Image Map(int width, int height, const std::vector<Engine::Vector2>& stops);
    static Engine::Image Icon(int size);
    // A round stone medallion for one level; `lit` is the gold one of a level that can be played.
    static Engine::Image Stone(int size, bool lit);
    static Engine::Image Tick(int size);
    // An arrow pointing left, at the button it stands beside.
    static Engine::Image Pointer(int size);
};

} // namespace Velmora::Graphics

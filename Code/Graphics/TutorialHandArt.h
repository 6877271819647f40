#pragma once
#include "Engine/Math/Vector.h"
#include "Engine/Render/Paint/Image.h"

namespace Velmora::Graphics {

// The tutorials' pointing hand, drawn by code: a white glove with a gold cuff, index finger up, in a soft
// shadow. The fingertip is the point that touches the target.
class TutorialHandArt {
public:
    static constexpr int WIDTH = 200;
    static constexpr int HEIGHT = 250;
    // The fingertip as a fraction of the image, origin bottom left (a UI pivot).
    static Engine::Vector2 FingertipPivot();
    static Engine::Image Paint();
};

} // namespace Velmora::Graphics

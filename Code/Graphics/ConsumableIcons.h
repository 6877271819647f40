#pragma once
#include "Engine/Render/Paint/Image.h"

namespace Velmora::Graphics {

// The in-level consumables' button icons, drawn by code in cream over a soft shadow, SIZE pixels square:
// a curled arrow turning back (undo), a wild card with its star (wild card), and a pair of cards with a
// plus (continue).
class ConsumableIcons {
public:
    static constexpr int SIZE = 128;
    static Engine::Image Undo();
    static Engine::Image WildCard();
    static Engine::Image Continue();
    // The streak rewards' pictures: a fresh card face down with a question mark, and a tornado card.
    static Engine::Image RankCard();
    static Engine::Image TornadoCard();
};

} // namespace Velmora::Graphics

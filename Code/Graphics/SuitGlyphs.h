#pragma once
#include "Engine/Render/Paint/Path.h"

namespace Velmora::Graphics {

// The four suit symbols as vector outlines. Suits are given by their card values (1 clubs,
// 2 diamonds, 3 hearts, 4 spades); any other value gives an empty path.
class SuitGlyphs {
public:
    // The symbol centred on `centre`, `height` pixels tall (widths follow each symbol's proportions).
    static Engine::Path For(int suit, Engine::Vector2 centre, float height);
    // Width of the symbol at a height of 1.
    static float Aspect(int suit);

    static Engine::Path Heart(Engine::Vector2 centre, float height);
    static Engine::Path Diamond(Engine::Vector2 centre, float height);
    static Engine::Path Club(Engine::Vector2 centre, float height);
    static Engine::Path Spade(Engine::Vector2 centre, float height);
};

} // namespace Velmora::Graphics

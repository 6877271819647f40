#pragma once
#include "Engine/Math/Color.h"
#include "Engine/Render/Paint/Painter.h"

namespace Velmora::Graphics {

// Small vector drawings used on the special card faces and, later, by UI icons. Each draws into a
// painter centred on `centre` and fitting a box `size` pixels high.
class CardIcons {
public:
    static void Padlock(Engine::Painter& painter, Engine::Vector2 centre, float size);
    static void Key(Engine::Painter& painter, Engine::Vector2 centre, float size);
    static void Tornado(Engine::Painter& painter, Engine::Vector2 centre, float size);
    static void Windmill(Engine::Painter& painter, Engine::Vector2 centre, float size);
    // A chunky arrow pointing up (or down) in one colour (white for a tintable sprite).
    static void ShiftArrow(Engine::Painter& painter, Engine::Vector2 centre, float size, bool up, Engine::Color color);
    // Court headdresses, standing on `base` (the centre of their bottom edge), `width` × `height` pixels:
    // the king's crown and the queen's tiara in gold with jewels of `jewel`, the jack's plumed cap of `cloth`.
    static void Crown(Engine::Painter& painter, Engine::Vector2 base, float width, float height, Engine::Color jewel);
    static void Tiara(Engine::Painter& painter, Engine::Vector2 base, float width, float height, Engine::Color jewel);
    static void PlumedCap(Engine::Painter& painter, Engine::Vector2 base, float width, float height, Engine::Color cloth);
    static void Star(Engine::Painter& painter, Engine::Vector2 centre, float outerRadius, const Engine::Paint& paint);
    static Engine::Path StarPath(Engine::Vector2 centre, float outerRadius, float innerRatio, int points);
};

} // namespace Velmora::Graphics

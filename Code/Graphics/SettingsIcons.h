#pragma once
#include "Engine/Math/Color.h"
#include "Engine/Render/Paint/Image.h"

namespace Velmora::Graphics {

// The sound switches' icons, drawn by code in one colour, SIZE pixels square: a pair of beamed quavers
// (music) and a speaker with two sound waves (sound effects).
class SettingsIcons {
public:
    static constexpr int SIZE = 96;
    static Engine::Image MusicNote(Engine::Color color);
    static Engine::Image Speaker(Engine::Color color);
};

} // namespace Velmora::Graphics

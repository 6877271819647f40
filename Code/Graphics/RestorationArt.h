#pragma once
#include <memory>
#include <string>

namespace Velmora::Engine::UI {
class UiSprite;
}

namespace Velmora::Graphics {

// The pictures of the restoration areas, drawn by code the first time they are shown: the grounds of the
// garden, the terrace and the reading room and every object that is revealed, replaced or brought to life
// on them. Keys are "<area>.<thing>" ("garden.fountain"); a sprite is painted once per key and size.
class RestorationArt {
public:
    static bool Known(const std::string& key);
    // The picture of `key` at width × height pixels; an unknown key gives a plain placeholder (and a log).
    static std::shared_ptr<Engine::UI::UiSprite> Sprite(const std::string& key, int width, int height);
};

} // namespace Velmora::Graphics

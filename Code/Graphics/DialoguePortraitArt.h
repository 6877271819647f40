#pragma once
#include <optional>
#include <string>

#include "Engine/Math/Color.h"
#include "Engine/Render/Paint/Image.h"

namespace Velmora::Graphics {

// The conversation portraits, drawn by code: a head-and-shoulders bust on a round backdrop, in an actor's
// own colours, with one of a few faces.
class DialoguePortraitArt {
public:
    static constexpr int SIZE = 420;

    enum class Face { Neutral, Happy, Surprised, Thinking, Worried };
    enum class Hair { Short, Long, Bun };

    struct Look {
        Engine::Color Skin = Engine::Color::RGBA8(240, 200, 170);
        Engine::Color HairColor = Engine::Color::RGBA8(90, 60, 40);
        Engine::Color Outfit = Engine::Color::RGBA8(70, 110, 160);
        Engine::Color Backdrop = Engine::Color::RGBA8(250, 232, 196);
        Hair HairStyle = Hair::Short;
    };

    // A face by its authored name ("neutral", "happy", "surprised", "thinking", "worried"); none otherwise.
    static std::optional<Face> FaceNamed(const std::string& name);
    static std::optional<Hair> HairNamed(const std::string& name);

    static Engine::Image Paint(const Look& look, Face face);
};

} // namespace Velmora::Graphics

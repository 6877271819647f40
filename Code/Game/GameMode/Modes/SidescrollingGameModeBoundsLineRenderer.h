#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Velmora::Game {

// Hands the side-scrolling bounds line's settings to its material each time the line is enabled: the
// scroll of its texture ("_ScrollSpeed" = speed × direction), its width ("_Width": the tiled width, or 1)
// and its fade ("_FadeAmount"). The settings are the scene's; the properties go into the line renderer's own
// material instance, so no other renderer sharing the material changes with it.
class SidescrollingGameModeBoundsLineRenderer : public Engine::Component {
public:
    static constexpr const char* MISSING_RENDERER_LINE = "failed to resolve expected SpriteRenderer component";

    Engine::Vector2 m_Direction{1, 1};
    float m_Speed = 0;
    float m_FadeAmount = 1;

    void SetShaderProperties();
    Engine::SpriteRenderer* SpriteRenderer() const { return m_SpriteRenderer.Get(); }

protected:
    void OnEnable() override;

private:
    Engine::Handle<Engine::SpriteRenderer> m_SpriteRenderer;
};

} // namespace Velmora::Game

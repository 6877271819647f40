/*
 * Enabling the line looks up the sprite renderer on its own object and writes scroll, width and
 * fade into that renderer's material; later changes to the settings show only once
 * SetShaderProperties runs again.
 */
#include "Code/Game/GameMode/Modes/SidescrollingGameModeBoundsLineRenderer.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Log/Log.h"
#include "Engine/Render/Material.h"

namespace Velmora::Game {

void SidescrollingGameModeBoundsLineRenderer::OnEnable() {
    m_SpriteRenderer = Owner().GetComponent<Engine::SpriteRenderer>();
    if (!m_SpriteRenderer) {
        Engine::Log::Error(MISSING_RENDERER_LINE);
        return;
    }
    SetShaderProperties();
}

void SidescrollingGameModeBoundsLineRenderer::SetShaderProperties() {
    Engine::SpriteRenderer* line = m_SpriteRenderer.Get();
    // Empty until an enable finds the renderer, so an early call does nothing.
    if (!line) return;
    Engine::Material& block = line->GetMaterial();
    block.SetVector("_ScrollSpeed", {m_Speed * m_Direction.x, m_Speed * m_Direction.y, 0, 0});
    block.SetFloat("_Width", line->DrawMode() == Engine::SpriteDrawMode::Tiled ? line->Size().x : 1.0f);
    block.SetFloat("_FadeAmount", m_FadeAmount);
}

} // namespace Velmora::Game

/*
 * Swaps the face sprite and toggles the key as the card turns over. Wire only stores the two
 * sprites, so they reach the face when RenderFace or RenderBack next runs.
 */
#include "Code/Rendering/Card/KeyCardRenderer.h"

namespace Velmora::Rendering {

void KeyCardRenderer::Wire(Engine::SpriteRenderer* key, std::shared_ptr<Engine::Sprite> face, std::shared_ptr<Engine::Sprite> back) {
    m_KeyRenderer.Reset(key);
    if (key) AddDetail(key);
    m_FaceSprite = std::move(face);
    m_BackSprite = std::move(back);
}

void KeyCardRenderer::RenderFace() {
    CardEntityRenderer::RenderFace();
    if (auto* face = FaceRenderer()) face->SetSprite(m_FaceSprite);
    ShowDetails(true);
}

void KeyCardRenderer::RenderBack() {
    CardEntityRenderer::RenderBack();
    if (auto* face = FaceRenderer()) face->SetSprite(m_BackSprite);
    ShowDetails(false);
}

} // namespace Velmora::Rendering

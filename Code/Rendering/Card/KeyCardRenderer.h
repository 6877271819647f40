#pragma once
#include <memory>

#include "Code/Rendering/Card/CardEntityRenderer.h"

namespace Velmora::Rendering {

// Draws a key card: its face with the key on the front; the key is hidden on the back. Alpha reaches
// the face only, not the key.
class KeyCardRenderer : public CardEntityRenderer {
public:
    void RenderFace() override;
    void RenderBack() override;
    void Wire(Engine::SpriteRenderer* key, std::shared_ptr<Engine::Sprite> face, std::shared_ptr<Engine::Sprite> back);
    Engine::SpriteRenderer* KeyRenderer() const { return m_KeyRenderer.Get(); }

protected:
    void ApplyAlpha(float) override {}
    void ApplySortingLayer(int layer) override { ApplyLayerToDetails(layer); }
    void ApplySortingOrder(int order) override { ApplyOrderToDetails(order); }

private:
    Engine::Handle<Engine::SpriteRenderer> m_KeyRenderer;
    std::shared_ptr<Engine::Sprite> m_FaceSprite, m_BackSprite;
};

} // namespace Velmora::Rendering

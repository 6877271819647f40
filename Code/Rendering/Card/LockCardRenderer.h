#pragma once
#include "Code/Rendering/Card/CardEntityRenderer.h"

namespace Velmora::Rendering {

// Draws a lock card: its face with the padlock, shown on the front and hidden on the back. Alpha
// reaches the padlock through its own material colour "_Color" = (1, 1, 1, alpha).
class LockCardRenderer : public CardEntityRenderer {
public:
    void RenderFace() override;
    void RenderBack() override;
    void Wire(Engine::SpriteRenderer* lock);
    Engine::SpriteRenderer* LockRenderer() const { return m_LockMeshRenderer.Get(); }

protected:
    void ApplyAlpha(float alpha) override;
    void ApplySortingLayer(int layer) override { ApplyLayerToDetails(layer); }
    void ApplySortingOrder(int order) override { ApplyOrderToDetails(order); }

private:
    Engine::Handle<Engine::SpriteRenderer> m_LockMeshRenderer;
};

} // namespace Velmora::Rendering

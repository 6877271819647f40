#pragma once
#include <string>

#include "Code/Rendering/Card/CardEntityRenderer.h"

namespace Velmora::Rendering {

// Draws an extra card: its face with the "+N" count label and its decor.
class ExtraCardRenderer : public CardEntityRenderer {
public:
    // The label's text = "+{count}".
    void RenderCount(int count);
    const std::string& CountText() const { return m_CountText; }
    void Wire(Engine::SpriteRenderer* countLabel, Engine::SpriteRenderer* decor);

protected:
    void ApplyAlpha(float alpha) override;
    void ApplySortingLayer(int layer) override { ApplyLayerToDetails(layer); }
    void ApplySortingOrder(int order) override { ApplyOrderToDetails(order); }

private:
    Engine::Handle<Engine::SpriteRenderer> m_CountLabel;
    Engine::Handle<Engine::SpriteRenderer> m_DecorRenderer;
    std::string m_CountText;
};

} // namespace Velmora::Rendering

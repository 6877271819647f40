#pragma once
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Code/Rendering/Card/CardSuitRenderer.h"
#include "Code/Rendering/Card/SpritePair.h"

namespace Velmora::Rendering {

// Draws a suit card: the red or black stock by its glyph's suit, with the suit glyph on the front.
class SuitCardRenderer : public CardEntityRenderer {
public:
    void RenderFace() override;
    void RenderBack() override;
    // Sets the glyph only; the stock's colour follows at the next RenderFace or RenderBack.
    void RenderSuit(Data::Card::CardSuit suit);
    // Builds the red and black pairs and shows the red front.
    void Wire(CardSuitRenderer* suit, std::shared_ptr<Engine::Sprite> frontRed, std::shared_ptr<Engine::Sprite> frontBlack,
              std::shared_ptr<Engine::Sprite> back);
    CardSuitRenderer* SuitGlyph() const { return m_SuitRenderer.Get(); }

protected:
    void ApplyAlpha(float alpha) override;
    void ApplySortingLayer(int layer) override { ApplyLayerToDetails(layer); }
    void ApplySortingOrder(int order) override { ApplyOrderToDetails(order); }

private:
    const SpritePair& PairOfGlyph() const;

    Engine::Handle<CardSuitRenderer> m_SuitRenderer;
    SpritePair m_Red, m_Black;
};

} // namespace Velmora::Rendering

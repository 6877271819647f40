#pragma once
#include <memory>

#include "Code/Data/Card/CardFace.h"
#include "Code/Rendering/Card/CardEntityRendererOf.h"
#include "Code/Rendering/Card/CardRankRenderer.h"
#include "Code/Rendering/Card/CardRenderingModel.h"
#include "Code/Rendering/Card/CardSuitRenderer.h"

namespace Velmora::Rendering {

// Draws a rank card: the face (or back) sprite with the suit glyph and the large and small rank
// glyphs over it on the front; the glyphs are hidden on the back.
class RankCardRenderer : public CardEntityRendererOf<RankCardRenderingModel> {
public:
    using CardEntityRenderer::RenderFace;
    void RenderFace() override;
    void RenderBack() override;
    // Suit glyph = the face's suit; both rank glyphs = its rank, black for Clubs and Spades, red otherwise.
    virtual void RenderFace(Data::Card::CardFace face);

    void Wire(CardSuitRenderer* suit, CardRankRenderer* large, CardRankRenderer* small);
    // The court figure: a rank glyph whose sprites are the Jack's, Queen's and King's figures (none for the
    // other ranks); it follows the face's rank and colour like the other rank glyphs.
    void WireFigure(CardRankRenderer* figure);
    const std::shared_ptr<Engine::Sprite>& Face() const { return m_Face; }
    const std::shared_ptr<Engine::Sprite>& Back() const { return m_Back; }
    void SetSprites(std::shared_ptr<Engine::Sprite> face, std::shared_ptr<Engine::Sprite> back) {
        m_Face = std::move(face);
        m_Back = std::move(back);
    }
    CardSuitRenderer* SuitGlyph() const { return m_SuitRenderer.Get(); }
    CardRankRenderer* RankLarge() const { return m_RankRendererLarge.Get(); }
    CardRankRenderer* RankSmall() const { return m_RankRendererSmall.Get(); }
    CardRankRenderer* Figure() const { return m_FigureRenderer.Get(); }

protected:
    void ApplyVariant(const std::shared_ptr<RankCardRenderingModel>& model) override;
    void ApplyAlpha(float alpha) override;
    void ApplySortingLayer(int layer) override { ApplyLayerToDetails(layer); }
    void ApplySortingOrder(int order) override { ApplyOrderToDetails(order); }

    Engine::Handle<CardSuitRenderer> m_SuitRenderer;
    Engine::Handle<CardRankRenderer> m_RankRendererLarge;
    Engine::Handle<CardRankRenderer> m_RankRendererSmall;
    Engine::Handle<CardRankRenderer> m_FigureRenderer;
    std::shared_ptr<Engine::Sprite> m_Face;
    std::shared_ptr<Engine::Sprite> m_Back;
};

} // namespace Velmora::Rendering

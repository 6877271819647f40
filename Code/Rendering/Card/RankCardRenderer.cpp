/*
 * Draws one suit and rank over a face sprite. The sprites arrive through ApplyVariant or
 * SetSprites and are only stored; the plain RenderFace or RenderBack then puts the matching one up
 * and shows or hides the glyphs. RenderFace with a card face is separate from turning the card: it
 * sets what the glyphs show.
 */
#include "Code/Rendering/Card/RankCardRenderer.h"

#include <stdexcept>

#include "Code/Data/Card/CardSuitExtensions.h"

namespace Velmora::Rendering {

namespace {
Data::Card::SuitColor GlyphColor(Data::Card::CardSuit suit) {
    return suit == Data::Card::CardSuit::Clubs || suit == Data::Card::CardSuit::Spades ? Data::Card::SuitColor::Black : Data::Card::SuitColor::Red;
}
} // namespace

void RankCardRenderer::Wire(CardSuitRenderer* suit, CardRankRenderer* large, CardRankRenderer* small) {
    m_SuitRenderer.Reset(suit);
    m_RankRendererLarge.Reset(large);
    m_RankRendererSmall.Reset(small);
    if (suit) AddDetail(suit->SuitRenderer());
    if (large) AddDetail(large->RankRenderer());
    if (small) AddDetail(small->RankRenderer());
}

// Optional and separate from Wire: a card without a figure keeps an empty handle, which rendering
// and alpha skip.
void RankCardRenderer::WireFigure(CardRankRenderer* figure) {
    m_FigureRenderer.Reset(figure);
    if (figure) AddDetail(figure->RankRenderer());
}

void RankCardRenderer::RenderFace() {
    CardEntityRenderer::RenderFace();
    if (auto* face = FaceRenderer()) face->SetSprite(m_Face);
    ShowDetails(true);
}

void RankCardRenderer::RenderBack() {
    CardEntityRenderer::RenderBack();
    if (auto* face = FaceRenderer()) face->SetSprite(m_Back);
    ShowDetails(false);
}

void RankCardRenderer::RenderFace(Data::Card::CardFace face) {
    if (auto* s = m_SuitRenderer.Get()) s->SetSuit(face.Suit);
    for (auto* r : {m_RankRendererLarge.Get(), m_RankRendererSmall.Get(), m_FigureRenderer.Get()})
        if (r) {
            r->SetColor(GlyphColor(face.Suit));
            r->SetRank(face.Rank);
        }
}

// Throws before touching either sprite, so a null model leaves the stored look as it was. Nothing
// is redrawn here; the new sprites reach the face when it is next rendered.
void RankCardRenderer::ApplyVariant(const std::shared_ptr<RankCardRenderingModel>& model) {
    if (!model) throw std::invalid_argument("can't apply RankCard variant as RankCardRenderingModel reference is null");
    m_Face = model->Face();
    m_Back = model->Back();
}

void RankCardRenderer::ApplyAlpha(float alpha) {
    if (auto* r = m_RankRendererLarge.Get()) r->SetAlpha(alpha);
    if (auto* r = m_RankRendererSmall.Get()) r->SetAlpha(alpha);
    if (auto* r = m_FigureRenderer.Get()) r->SetAlpha(alpha);
    if (auto* s = m_SuitRenderer.Get()) s->SetAlpha(alpha);
}

} // namespace Velmora::Rendering

/*
 * Picks the red or black stock from the suit held by the glyph, not from a field of its own, so
 * RenderSuit has to run before the card is rendered for the two to match. Wire, RenderFace and
 * RenderBack need a face renderer, since SpritePair::Apply throws without one.
 */
#include "Code/Rendering/Card/SuitCardRenderer.h"

namespace Velmora::Rendering {

void SuitCardRenderer::Wire(CardSuitRenderer* suit, std::shared_ptr<Engine::Sprite> frontRed,
                            std::shared_ptr<Engine::Sprite> frontBlack, std::shared_ptr<Engine::Sprite> back) {
    m_SuitRenderer.Reset(suit);
    if (suit) AddDetail(suit->SuitRenderer());
    // The back is shared by both pairs, so it is copied here, not moved.
    m_Red = {std::move(frontRed), back};
    m_Black = {std::move(frontBlack), back};
    m_Red.Apply(CardSide::Front, FaceRenderer());
}

const SpritePair& SuitCardRenderer::PairOfGlyph() const {
    // With no glyph wired the suit counts as Clubs, which selects the black pair.
    const Data::Card::CardSuit suit = m_SuitRenderer ? m_SuitRenderer->Suit() : Data::Card::CardSuit::Clubs;
    return suit == Data::Card::CardSuit::Clubs || suit == Data::Card::CardSuit::Spades ? m_Black : m_Red;
}

void SuitCardRenderer::RenderFace() {
    CardEntityRenderer::RenderFace();
    PairOfGlyph().Apply(CardSide::Front, FaceRenderer());
    ShowDetails(true);
}

void SuitCardRenderer::RenderBack() {
    CardEntityRenderer::RenderBack();
    PairOfGlyph().Apply(CardSide::Back, FaceRenderer());
    ShowDetails(false);
}

void SuitCardRenderer::RenderSuit(Data::Card::CardSuit suit) {
    if (auto* s = m_SuitRenderer.Get()) s->SetSuit(suit);
}

void SuitCardRenderer::ApplyAlpha(float alpha) {
    if (auto* s = m_SuitRenderer.Get()) s->SetAlpha(alpha);
}

} // namespace Velmora::Rendering

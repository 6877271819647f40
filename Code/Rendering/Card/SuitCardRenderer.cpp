#include "Code/Rendering/Card/SuitCardRenderer.h"

namespace Velmora::Game {

void SuitCardRenderer::Wire(CardSuitRenderer* suit, std::shared_ptr<Engine::Sprite> frontRed,
                            std::shared_ptr<Engine::Sprite> frontBlack, std::shared_ptr<Engine::Sprite> back) {
    m_SuitRenderer.Reset(suit);
    if (suit) AddDetail(suit->SuitRenderer());
    m_Red = {std::move(frontRed), back};
    m_Black = {std::move(frontBlack), back};
    m_Red.Apply(CardSide::Front, FaceRenderer());
}

const SpritePair& SuitCardRenderer::PairOfGlyph() const {
    const CardSuit suit = m_SuitRenderer ? m_SuitRenderer->Suit() : CardSuit::Clubs;
    return suit == CardSuit::Clubs || suit == CardSuit::Spades ? m_Black : m_Red;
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

void SuitCardRenderer::RenderSuit(CardSuit suit) {
    if (auto* s = m_SuitRenderer.Get()) s->SetSuit(suit);
}

void SuitCardRenderer::ApplyAlpha(float alpha) {
    if (auto* s = m_SuitRenderer.Get()) s->SetAlpha(alpha);
}

} // namespace Velmora::Game

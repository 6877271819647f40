/*
 * Shows a card known only by its colour, using a red and a black sprite pair that share one back.
 * Wire stores the sprites, the pairs are built from them on demand, and colour and side changes
 * both go through PairOfColor.
 */
#include "Code/Rendering/Card/ColorCardRenderer.h"

namespace Velmora::Rendering {

void ColorCardRenderer::Wire(std::shared_ptr<Engine::Sprite> frontRed, std::shared_ptr<Engine::Sprite> frontBlack,
                             std::shared_ptr<Engine::Sprite> back) {
    m_FaceFrontRed = std::move(frontRed);
    m_FaceFrontBlack = std::move(frontBlack);
    m_FaceBack = std::move(back);
    // Emptied so that the next use rebuilds them; a complete pair would keep the old sprites.
    m_Red = {};
    m_Black = {};
    // Either pair would do, as the back is the same.
    Red().Apply(CardSide::Back, FaceRenderer());
}

const SpritePair& ColorCardRenderer::Red() {
    if (!m_Red.Complete()) m_Red = {m_FaceFrontRed, m_FaceBack};
    return m_Red;
}

const SpritePair& ColorCardRenderer::Black() {
    if (!m_Black.Complete()) m_Black = {m_FaceFrontBlack, m_FaceBack};
    return m_Black;
}

const SpritePair& ColorCardRenderer::PairOfColor() { return m_SuitColor == Data::Card::SuitColor::Red ? Red() : Black(); }

void ColorCardRenderer::SetColor(Data::Card::SuitColor color) {
    m_SuitColor = color;
    // Uses the current side, so recolouring does not turn the card over.
    PairOfColor().Apply(Side(), FaceRenderer());
}

void ColorCardRenderer::RenderFace() {
    CardEntityRenderer::RenderFace();
    PairOfColor().Apply(CardSide::Front, FaceRenderer());
}

void ColorCardRenderer::RenderBack() {
    CardEntityRenderer::RenderBack();
    PairOfColor().Apply(CardSide::Back, FaceRenderer());
}

} // namespace Velmora::Rendering

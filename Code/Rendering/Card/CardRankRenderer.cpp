/*
 * Turns a stored rank and colour into one sprite on the object's own sprite renderer. Both setters
 * end in Show, which reads both stored values, so they can be called in either order.
 */
#include "Code/Rendering/Card/CardRankRenderer.h"

#include <stdexcept>
#include <string>

#include "Engine/Core/SceneObject.h"

namespace Velmora::Rendering {

Engine::SpriteRenderer* CardRankRenderer::RankRenderer() {
    // Searched again on each call while the handle is empty.
    if (!m_RankRenderer) m_RankRenderer.Reset(Owner().GetComponent<Engine::SpriteRenderer>());
    return m_RankRenderer.Get();
}

void CardRankRenderer::SetRank(Data::Card::CardRank rank) {
    m_CardRank = rank;
    Show();
}

void CardRankRenderer::SetColor(Data::Card::SuitColor color) {
    m_RankColor = color;
    Show();
}

float CardRankRenderer::Alpha() {
    auto* r = RankRenderer();
    return r ? r->Alpha() : 1.0f;
}

void CardRankRenderer::SetAlpha(float alpha) {
    if (auto* r = RankRenderer()) r->SetAlpha(alpha);
}

std::shared_ptr<Engine::Sprite> CardRankRenderer::SpriteForRank(Data::Card::CardRank rank, Data::Card::SuitColor color) const {
    const int r = static_cast<int>(rank);
    if (r < 1 || r > 13) throw std::out_of_range("failed to return sprite for rank: " + std::to_string(r));
    // Ranks start at 1 and the arrays at 0, so a King (13) reads index 12.
    return color == Data::Card::SuitColor::Red ? m_Red[r - 1] : m_Black[r - 1];
}

void CardRankRenderer::Show() {
    // Without a sprite renderer the lookup is skipped, and so is its range check.
    if (auto* r = RankRenderer()) r->SetSprite(SpriteForRank(m_CardRank, m_RankColor));
}

} // namespace Velmora::Rendering

/*
 * Shows a card's suit by putting one of four stored sprites on the object's own sprite renderer.
 * SetSuit is the step that places a sprite, so sprites stored later show from the next SetSuit on.
 * The colour lookups are static and change nothing on the card.
 */
#include "Code/Rendering/Card/CardSuitRenderer.h"

#include "Engine/Core/SceneObject.h"

namespace Velmora::Rendering {

void CardSuitRenderer::SetSprites(std::shared_ptr<Engine::Sprite> clubs, std::shared_ptr<Engine::Sprite> diamonds,
                                  std::shared_ptr<Engine::Sprite> hearts, std::shared_ptr<Engine::Sprite> spades) {
    // The order must follow the suit values, since FetchSuitSprite indexes by suit minus 1.
    m_SuitLookup = {std::move(clubs), std::move(diamonds), std::move(hearts), std::move(spades)};
}

Engine::SpriteRenderer* CardSuitRenderer::SuitRenderer() {
    if (!m_SuitRenderer) m_SuitRenderer.Reset(Owner().GetComponent<Engine::SpriteRenderer>());
    return m_SuitRenderer.Get();
}

void CardSuitRenderer::SetSuit(Data::Card::CardSuit suit) {
    m_Suit = suit;
    // A suit without a sprite passes null here instead of keeping the previous glyph.
    if (auto* r = SuitRenderer()) r->SetSprite(FetchSuitSprite(suit));
}

float CardSuitRenderer::Alpha() {
    auto* r = SuitRenderer();
    // With no sprite renderer the glyph reports full opacity.
    return r ? r->Alpha() : 1.0f;
}

void CardSuitRenderer::SetAlpha(float alpha) {
    if (auto* r = SuitRenderer()) r->SetAlpha(alpha);
}

std::shared_ptr<Engine::Sprite> CardSuitRenderer::FetchSuitSprite(Data::Card::CardSuit suit) const {
    const int s = static_cast<int>(suit);
    if (s < static_cast<int>(Data::Card::CardSuit::Clubs) || s > 4) return nullptr;
    // Spades (4) reads index 3.
    return m_SuitLookup[static_cast<size_t>(s - 1)];
}

Engine::Color CardSuitRenderer::FetchSuitColor(Data::Card::CardSuit suit) {
    return suit == Data::Card::CardSuit::Diamonds || suit == Data::Card::CardSuit::Hearts ? ColorRed : ColorBlack;
}

Engine::Color CardSuitRenderer::FetchSuitColor(Data::Card::SuitColor color) { return color == Data::Card::SuitColor::Black ? ColorBlack : ColorRed; }

} // namespace Velmora::Rendering

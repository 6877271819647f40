#pragma once
#include <array>
#include <memory>

#include "Code/Data/Card/CardRank.h"
#include "Code/Data/Card/SuitColor.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Velmora::Rendering {

// The rank glyph of a card face: shows the sprite of its rank in its colour on the sprite renderer
// of its own object.
class CardRankRenderer : public Engine::Component {
public:
    using SpriteSet = std::array<std::shared_ptr<Engine::Sprite>, 13>; // Ace..King

    // The 13 black and the 13 red glyph sprites.
    void SetSprites(SpriteSet black, SpriteSet red) {
        m_Black = std::move(black);
        m_Red = std::move(red);
    }
    Engine::SpriteRenderer* RankRenderer();

    Data::Card::CardRank Rank() const { return m_CardRank; }
    void SetRank(Data::Card::CardRank rank);
    Data::Card::SuitColor Color() const { return m_RankColor; }
    void SetColor(Data::Card::SuitColor color);
    // Unclamped, as the glyph's colour alpha.
    float Alpha();
    void SetAlpha(float alpha);

    // The red sprite of the rank for Red, the black one for any other colour. Throws
    // "failed to return sprite for rank: {0}" for a rank outside Ace..King.
    std::shared_ptr<Engine::Sprite> SpriteForRank(Data::Card::CardRank rank, Data::Card::SuitColor color) const;

private:
    void Show();

    Engine::Handle<Engine::SpriteRenderer> m_RankRenderer;
    Data::Card::CardRank m_CardRank = Data::Card::CardRank::Ace;
    Data::Card::SuitColor m_RankColor = Data::Card::SuitColor::Black;
    SpriteSet m_Black{};
    SpriteSet m_Red{};
};

} // namespace Velmora::Rendering

#pragma once
#include <array>
#include <memory>

#include "Code/Data/Card/CardSuit.h"
#include "Code/Data/Card/SuitColor.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Color.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Velmora::Rendering {

// The suit glyph of a card face: shows the sprite of its suit on the sprite renderer of its object.
class CardSuitRenderer : public Engine::Component {
public:
    static constexpr Engine::Color ColorRed{230.0f / 255.0f, 107.0f / 255.0f, 107.0f / 255.0f, 1.0f};
    static constexpr Engine::Color ColorBlack{64.0f / 255.0f, 64.0f / 255.0f, 64.0f / 255.0f, 1.0f};

    // Sprites in the order Clubs, Diamonds, Hearts, Spades.
    void SetSprites(std::shared_ptr<Engine::Sprite> clubs, std::shared_ptr<Engine::Sprite> diamonds,
                    std::shared_ptr<Engine::Sprite> hearts, std::shared_ptr<Engine::Sprite> spades);
    Engine::SpriteRenderer* SuitRenderer();

    Data::Card::CardSuit Suit() const { return m_Suit; }
    void SetSuit(Data::Card::CardSuit suit);
    float Alpha();
    void SetAlpha(float alpha);

    // No sprite for a suit below Clubs (None).
    std::shared_ptr<Engine::Sprite> FetchSuitSprite(Data::Card::CardSuit suit) const;
    // ColorRed for Diamonds and Hearts, ColorBlack for every other suit.
    static Engine::Color FetchSuitColor(Data::Card::CardSuit suit);
    // ColorBlack for Black, ColorRed otherwise.
    static Engine::Color FetchSuitColor(Data::Card::SuitColor color);

private:
    Engine::Handle<Engine::SpriteRenderer> m_SuitRenderer;
    Data::Card::CardSuit m_Suit = Data::Card::CardSuit::Clubs;
    std::array<std::shared_ptr<Engine::Sprite>, 4> m_SuitLookup{};
};

} // namespace Velmora::Rendering

#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Velmora::Game {
class CardEntity;
}

namespace Velmora::Rendering {

// The shadow sprite under a card: grows by up to m_MaxScale and slides toward the pseudo light point
// while the card is lifted (its pseudo distance), on the card's layer and order (it lies just behind the
// card, so it draws under it) with the card's alpha; it is shown only while the card's alpha is above 0
// (CardEntityShadowFollower, on the card renderer's object, shows and hides it).
class CardEntityShadow : public Engine::Component {
public:
    static constexpr float SHADOW_DISTANCE = 0.15f;
    static Engine::Vector3 PseudoLightDirection() { return {-0.70710677f, -0.70710677f, 0}; }

    Engine::SpriteRenderer* ShadowRenderer();
    Game::CardEntity* Parent();
    float PseudoDistance();
    void SetSortingLayer(int layer);
    void SetSortingOrder(int order);
    float Alpha();
    void SetAlpha(float alpha);
    // Follows the card now (done every frame).
    void Apply();
    float m_MaxScale = 0.025f;

    // Adds a shadow object under the card's renderer object (once).
    static CardEntityShadow* AddTo(Game::CardEntity& card);

private:
    Engine::Handle<Engine::SpriteRenderer> m_ShadowRenderer;
    Engine::Handle<Game::CardEntity> m_Parent;
};

} // namespace Velmora::Rendering

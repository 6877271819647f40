#pragma once
#include "Code/UI/Elements/ConsumableRenderers/UIConsumableRenderer.h"
#include "Engine/Math/Vector.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::Data {
class WildCardConsumable;
}
namespace Velmora::Game {
class GameWildCardConsumableCostProvider;
}

namespace Velmora::UI::Elements {

// The game screen's wild-card button: the wild-card bank's count (following every deposit, such as a
// streak reward paid while the level runs), or the wild card's coin price. It dims to half while a wild
// card may not be played, and hops and shines to draw the eye when a wild card would complete the streak.
class WildcardConsumableRenderer : public UIConsumableRenderer {
public:
    static constexpr float ATTENTION_DELAY = 0.5f;
    static constexpr float ATTENTION_DURATION = 1.0f;
    static constexpr float ATTENTION_REST = 2.0f;
    // How far a hop lifts the button, in canvas units along its up direction.
    static constexpr float ATTENTION_HOP = 20.0f;
    static constexpr float UNAVAILABLE_ALPHA = 0.5f;

    // The object that stands for the button (it hops and dims); the renderer's own when not set.
    Engine::Handle<Engine::SceneObject> m_WildCardRendererRoot;

    Engine::SceneObject& ConsumableRendererRoot() override;
    Data::WildCardConsumable* ConsumableBank() const { return m_ConsumableBank; }
    Game::GameWildCardConsumableCostProvider* CostProvider() const { return m_CostProvider; }
    void SetCostProvider(Game::GameWildCardConsumableCostProvider* provider);

    int GetConsumableCount() override;
    bool GetPurchasableCost(int& cost) override;

    // Begins the attention once (only while the button is shown); a second call while it runs does nothing.
    void BeginUserAttractionRoutine();
    // Stops the attention and clears the shine; the button stays where the hop left it.
    void CancelUserAttractionRoutine();
    bool AttentionRunning() const { return m_UserAttentionAttractionRoutine.Running(); }
    Engine::Vector2 PositionOrigin() const { return m_PositionOrigin; }

protected:
    void OnCreateRenderer() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnConsumableButtonPress() override;
    void OnBecameAvailable() override;
    void OnBecameUnavailable() override;

private:
    Engine::Coroutine UserAttentionAttractionRoutine();
    void SetRootAlpha(float alpha);
    void Subscribe();

    Data::WildCardConsumable* m_ConsumableBank = nullptr;
    bool m_Subscribed = false;
    // The bank may go first (a test's data reset): the connection then does nothing.
    Engine::ScopedConnection m_Deposited;
    // The button's resting place in its parent (a layout pass does not move an anchored position).
    Engine::Vector2 m_PositionOrigin{};
    Game::GameWildCardConsumableCostProvider* m_CostProvider = nullptr;
    Engine::CoroutineHandle m_UserAttentionAttractionRoutine;
};

} // namespace Velmora::UI::Elements

#pragma once
#include "Code/Game/Card/Behaviour/CardBehaviour.h"
#include "Code/Game/Card/Behaviour/ICardInstallListener.h"
#include "Code/Game/Card/Behaviour/IRenderableBehaviour.h"
#include "Code/Game/Card/CardClearOptions.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::Engine {
class SpriteRenderer;
}
namespace Velmora::Game {
class MegaCard;
}

namespace Velmora::Game::Card {

class RopeAnimationPlayer;

// The rope of a card that must be hit twice. While installed it swaps the first clear of its card
// for the hit (TwoHitpointClearBehaviour, no rank-shift tick); the hit removes it. Drawn as the rope
// renderer, one order above the card, only on the card's face side.
class TwoHitpointBehaviour : public CardBehaviour, public IRenderableBehaviour, public ICardInstallListener<MegaCard> {
public:
    static constexpr const char* ROPE_CLIP = "animation";

    Engine::Vector3 ScaleOrigin{1, 1, 1};

    // The rope's renderer and player (set by its template; a rope made without them refuses to
    // prepare).
    void SetRope(Engine::SpriteRenderer* renderer, RopeAnimationPlayer* player);
    Engine::SpriteRenderer* RopeRenderer() const { return m_RopeRenderer.Get(); }
    RopeAnimationPlayer* RopeAnimator() const { return m_RopeAnimator.Get(); }

    void OnBeforeClear(CardClearOptions& options);
    // Punches the rope, plays its loosening clip and waits for the clip's end.
    Engine::Coroutine ReleaseFromTarget();

    Engine::SceneObject& Root() override;
    int SortingLayer() const override;
    void SetSortingLayer(int layer) override;
    int SortingOrder() const override;
    void SetSortingOrder(int order) override;
    void Install(MegaCard& card) override;

    // Builds the rope's template: the behaviour with its renderer and player on a child object.
    static TwoHitpointBehaviour* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnPrepareBehaviour(CardEntity& target) override;
    void OnReinstall(CardEntity& card, const std::function<void()>& listeners) override;
    void OnUninstall(CardEntity& card, const std::function<void()>& listeners) override;

private:
    Engine::Coroutine GrowRoutine();
    Engine::Handle<Engine::SpriteRenderer> m_RopeRenderer;
    Engine::Handle<RopeAnimationPlayer> m_RopeAnimator;
};

} // namespace Velmora::Game::Card

/*
 * Shows or hides the shadow by the card's alpha and re-applies it only when a value it depends on
 * differs from the last application.
 */
#include "Code/Rendering/Camera/CardEntityShadowFollower.h"

#include "Code/Game/Card/CardEntity.h"
#include "Code/Rendering/Camera/CardEntityShadow.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"

namespace Velmora::Rendering {

void CardEntityShadowFollower::Follow() {
    CardEntityShadow* shadow = m_Shadow.Get();
    if (!shadow) return;
    Game::CardEntity* card = shadow->Parent();
    CardEntityRenderer* renderer = card ? card->CardRenderer() : nullptr;
    if (!renderer) return;
    const float alpha = renderer->Alpha();
    const bool shown = alpha > 0;
    if (shadow->Owner().ActiveSelf() != shown) shadow->Owner().SetActive(shown);
    if (!shown) {
        // Forgetting the values forces an Apply at the next showing, even if they then equal those
        // from before the hiding.
        m_Applied.reset();
        return;
    }
    // The two counters are not tied to this card, so movement elsewhere also leads to an Apply.
    const Inputs now{Engine::Transform::Changes(), Engine::SceneObject::TreeChanges(), alpha, renderer->PseudoDistance(),
                     renderer->SortingLayer(), renderer->SortingOrder()};
    if (m_Applied == now) return;
    shadow->Apply();
    // Applying may itself move the shadow: what it leaves is the state the next frame compares with.
    m_Applied = Inputs{Engine::Transform::Changes(), Engine::SceneObject::TreeChanges(), alpha, renderer->PseudoDistance(),
                       renderer->SortingLayer(), renderer->SortingOrder()};
}

} // namespace Velmora::Rendering

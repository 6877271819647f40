#include "Code/Rendering/Camera/CardEntityShadowFollower.h"

#include "Code/Game/Card/CardEntity.h"
#include "Code/Rendering/Camera/CardEntityShadow.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Engine/Core/SceneObject.h"

namespace Velmora::Game {

void CardEntityShadowFollower::Follow() {
    CardEntityShadow* shadow = m_Shadow.Get();
    if (!shadow) return;
    CardEntity* card = shadow->Parent();
    CardEntityRenderer* renderer = card ? card->CardRenderer() : nullptr;
    if (!renderer) return;
    const bool shown = renderer->Alpha() > 0;
    if (shadow->Owner().ActiveSelf() != shown) shadow->Owner().SetActive(shown);
    if (shown) shadow->Apply();
}

} // namespace Velmora::Game

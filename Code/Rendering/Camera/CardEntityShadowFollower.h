#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Velmora::Game {

class CardEntityShadow;

// Sits on the card renderer's object beside the shadow's parent and keeps the shadow with its card every
// frame: the shadow's object is active exactly while the card's alpha is above 0 (an inactive shadow gets
// no hooks of its own, so the showing and hiding is done from here), and an active shadow follows the
// card's layer, order, opacity and pseudo distance.
class CardEntityShadowFollower : public Engine::Component {
public:
    Engine::Handle<CardEntityShadow> m_Shadow;
    void Follow();

protected:
    void OnLateUpdate() override { Follow(); }
};

} // namespace Velmora::Game

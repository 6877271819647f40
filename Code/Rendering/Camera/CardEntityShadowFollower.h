#pragma once
#include <cstdint>
#include <optional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Velmora::Rendering {

class CardEntityShadow;

// Sits on the card renderer's object beside the shadow's parent and keeps the shadow with its card every
// frame: the shadow's object is active exactly while the card's alpha is above 0 (an inactive shadow gets
// no hooks of its own, so the showing and hiding is done from here), and an active shadow follows the
// card's layer, order, opacity and pseudo distance. What the shadow is made from is remembered: while none
// of it changed (no pose anywhere, the same tree, the same renderer values) a frame leaves the shadow be.
class CardEntityShadowFollower : public Engine::Component {
public:
    Engine::Handle<CardEntityShadow> m_Shadow;
    void Follow();

protected:
    void OnLateUpdate() override { Follow(); }

private:
    struct Inputs {
        std::uint64_t transforms = 0, trees = 0;
        float alpha = 0, distance = 0;
        int layer = 0, order = 0;
        bool operator==(const Inputs&) const = default;
    };
    std::optional<Inputs> m_Applied;
};

} // namespace Velmora::Rendering

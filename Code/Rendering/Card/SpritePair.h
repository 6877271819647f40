#pragma once
#include <memory>
#include <stdexcept>

#include "Code/Rendering/Card/CardSide.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Velmora::Rendering {

// A front and a back sprite shown on a face renderer by side (nested pair of the suit and colour
// card renderers).
struct SpritePair {
    std::shared_ptr<Engine::Sprite> Front;
    std::shared_ptr<Engine::Sprite> Back;

    bool Complete() const { return Front && Back; }
    void Apply(CardSide side, Engine::SpriteRenderer* face) const {
        if (!face) throw std::logic_error("no face component to apply");
        face->SetSprite(side == CardSide::Back ? Back : Front);
    }
};

} // namespace Velmora::Rendering

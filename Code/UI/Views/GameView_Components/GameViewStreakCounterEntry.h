#pragma once
#include <memory>

#include "Code/Data/Card/SuitColor.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UiSprite.h"

namespace Velmora::UI::Elements {

// One step of the streak meter: uncleared, or the colour of the card that filled it; a reduced step (one
// the target does not need) keeps its reduced look.
class GameViewStreakCounterEntry : public Engine::Component {
public:
    static constexpr const char* BECAME_ACTIVE_STATE = "OnBecameActive";

    Engine::Handle<Engine::UI::Image> m_EntryImage;
    std::shared_ptr<Engine::UI::UiSprite> m_EntrySpriteUncleared, m_EntrySpriteRed, m_EntrySpriteBlack, m_EntrySpriteReduced;
    Engine::Handle<Engine::SceneObject> m_EntryReducedState;

    Data::Card::SuitColor Color() const { return m_Color; }
    void SetColor(Data::Card::SuitColor color);
    bool Reduced() const;
    void SetReduced(bool reduced);
    Engine::Animator* Animator();
    Engine::SceneObject* EntryReductionState() const { return m_EntryReducedState.Get(); }
    std::shared_ptr<Engine::UI::UiSprite> DetermineSprite(Data::Card::SuitColor color) const;

private:
    Engine::Handle<Engine::Animator> m_Animator;
    bool m_AnimatorLookedUp = false;
    Data::Card::SuitColor m_Color = Data::Card::SuitColor::None;
};

} // namespace Velmora::UI::Elements

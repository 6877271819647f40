/*
 * Shows one step as uncleared, coloured or reduced by swapping the sprite of its image. The
 * reduced flag is not stored apart: it is the active state of the marker object. While it is on,
 * SetColor records the colour but leaves the picture alone, so after SetReduced(false) a SetColor
 * call is needed to bring the normal sprite back.
 */
#include "Code/UI/Views/GameView_Components/GameViewStreakCounterEntry.h"

namespace Velmora::UI::Elements {

Engine::Animator* GameViewStreakCounterEntry::Animator() {
    // The lookup happens once, even when it finds nothing, so the animator has to be on the object
    // before the first call.
    if (!m_AnimatorLookedUp) {
        m_AnimatorLookedUp = true;
        m_Animator.Reset(Owner().GetComponent<Engine::Animator>());
    }
    return m_Animator.Get();
}

std::shared_ptr<Engine::UI::UiSprite> GameViewStreakCounterEntry::DetermineSprite(Data::Card::SuitColor color) const {
    switch (color) {
    case Data::Card::SuitColor::Red: return m_EntrySpriteRed;
    case Data::Card::SuitColor::Black: return m_EntrySpriteBlack;
    default: return m_EntrySpriteUncleared;
    }
}

void GameViewStreakCounterEntry::SetColor(Data::Card::SuitColor color) {
    // The swell plays only on a change to a real colour, so writing the same colours again on each
    // total change stays quiet.
    if (color != Data::Card::SuitColor::None && color != m_Color)
        if (Engine::Animator* animator = Animator(); animator && Owner().ActiveInHierarchy()) animator->Play(BECAME_ACTIVE_STATE);
    m_Color = color;
    if (Reduced()) return;
    if (auto* image = m_EntryImage.Get()) image->SetSprite(DetermineSprite(color));
}

bool GameViewStreakCounterEntry::Reduced() const {
    const Engine::SceneObject* state = m_EntryReducedState.Get();
    return state && state->ActiveSelf();
}

void GameViewStreakCounterEntry::SetReduced(bool reduced) {
    if (auto* state = m_EntryReducedState.Get()) state->SetActive(reduced);
    if (reduced)
        if (auto* image = m_EntryImage.Get()) image->SetSprite(m_EntrySpriteReduced);
}

} // namespace Velmora::UI::Elements

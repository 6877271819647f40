#pragma once
#include "Code/Game/Card/Behaviour/CardBehaviour.h"

namespace Velmora::Game::Card {

// The face-down state of a card. Holds where the card stands between its back and its front; the
// turning itself (flip animations and the side change) is driven by the board through this state.
class RevealableBehaviour : public CardBehaviour {
public:
    enum class Phase { Concealed, Revealing, Revealed, Concealing };

    Phase State() const { return m_Phase; }
    void SetState(Phase phase) { m_Phase = phase; }
    bool Revealed() const { return m_Phase == Phase::Revealed; }
    bool Revealing() const { return m_Phase == Phase::Revealing; }
    bool Concealing() const { return m_Phase == Phase::Concealing; }

private:
    Phase m_Phase = Phase::Concealed;
};

} // namespace Velmora::Game::Card

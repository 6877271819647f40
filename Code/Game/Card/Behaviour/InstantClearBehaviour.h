#pragma once
#include "Code/Game/Card/Behaviour/CardClearBehaviour.h"

namespace Velmora::Game {

// The clear without animation (tornado and windmill): raises the clear's events, takes the card off
// the board and completes before it returns. Opens no scope and leaves the card where it is.
class InstantClearBehaviour : public CardClearBehaviour {
public:
    bool Complete() const override { return m_Complete; }
    void SetComplete(bool complete) override { m_Complete = complete; }
    void Clear(BoardCardCollection& board, CardEntity& target, const CardClearOptions& options) override;
    bool Clearable(BoardCardCollection& /*board*/, CardEntity& /*target*/) override { return true; }

private:
    bool m_Complete = false;
};

} // namespace Velmora::Game

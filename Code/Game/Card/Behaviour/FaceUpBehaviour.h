#pragma once
#include "Code/Game/Card/Behaviour/CardBehaviour.h"

namespace Velmora::Game::Card {

// Makes a card start face up for good: takes the card's revealable behaviour off its list when it is
// installed (deactivated, not uninstalled).
class FaceUpBehaviour : public CardBehaviour {
protected:
    void OnPrepareBehaviour(CardEntity& target) override;
};

} // namespace Velmora::Game::Card

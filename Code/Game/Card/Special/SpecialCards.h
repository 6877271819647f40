#pragma once

namespace Velmora::Game {
class CardEntity;
}

namespace Velmora::Game::Card {

// The special cards' part of building: the behaviour templates (rope, rank shift) and the rope's
// record entry, and what each special kind gets when it is built (the lock/key clear, the rank
// shift). Called by the factory.
class SpecialCards {
public:
    static void RegisterTemplates();
    // After the card's record behaviours are installed.
    static void Prepare(CardEntity& card);
    // Right after the revealable behaviour: the behaviours a kind always has (not in its record).
    static void AddKindBehaviours(CardEntity& card);
};

} // namespace Velmora::Game::Card

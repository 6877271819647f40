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

    // While one is alive, cards are built without the kinds' play behaviours (the rank shift hooks into the
    // game's board, rack and undo): the level editor's cards are laid out, never played.
    class WithoutPlayBehaviours {
    public:
        WithoutPlayBehaviours() { ++s_Suppressed; }
        ~WithoutPlayBehaviours() { --s_Suppressed; }
        WithoutPlayBehaviours(const WithoutPlayBehaviours&) = delete;
        WithoutPlayBehaviours& operator=(const WithoutPlayBehaviours&) = delete;
    };

private:
    static inline int s_Suppressed = 0;
};

} // namespace Velmora::Game::Card

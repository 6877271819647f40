#pragma once
#include "Code/Game/Card/Collections/BoardCardCollection.h"
#include "Code/Game/Card/Collections/ClearedCardCollection.h"
#include "Code/Tutorial/TutorialIntroduction.h"

namespace Velmora::Game::Tutorial {

// The side-scrolling level's introduction: the hand points at the leftmost board card, a box explains the
// mode, and the first tap after a short delay completes it. No gate: that tap also plays.
class TutorialRoutineSidescrollingGameModeIntroduction : public TutorialIntroduction {
public:
    TutorialRoutineSidescrollingGameModeIntroduction();

    // A level played in the side-scrolling mode.
    bool Available(const GameModeContents& contents) override;
    bool ResolveComponentDependancies(GameMode& game) override;
    // The same lookup among the active children of any table root (the game mode's object in play).
    bool ResolveFrom(Engine::SceneObject& root);
    Engine::Coroutine Routine() override;

    // The board card with the smallest world x (the first of equals, in board order); false on an empty board.
    bool ResolvePointerTarget(CardEntity*& target) const;
    // Where the hand points for a card: the board's world position + the card's local position + the offset.
    Engine::Vector2 PointerTargetFor(const CardEntity& card) const;

private:
    Engine::Handle<BoardCardCollection> m_Board;
    Engine::Handle<ClearedCardCollection> m_Cleared;
};

} // namespace Velmora::Game::Tutorial

#pragma once
#include "Code/Game/Card/Collections/BoardCardCollection.h"
#include "Code/Game/Card/Collections/ClearedCardCollection.h"
#include "Code/Tutorial/TutorialIntroduction.h"

namespace Velmora::Game::Tutorial {

// A colour card on the pile takes any colour card: on a level with several colour cards, once a colour
// card lands on the pile and a colour card of the board is free, the hand points at that card and only it
// takes a press, until the next card lands on the pile.
class TutorialRoutineColorCardMatchColorCard : public TutorialIntroduction {
public:
    TutorialRoutineColorCardMatchColorCard();

    // A level that deals more than one colour card.
    bool Available(const GameModeContents& contents) override;
    bool ResolveComponentDependancies(GameMode& game) override;
    Engine::Coroutine Routine() override;

private:
    Engine::Handle<BoardCardCollection> m_Board;
    Engine::Handle<ClearedCardCollection> m_Cleared;
};

} // namespace Velmora::Game::Tutorial

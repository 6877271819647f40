#pragma once
#include "Code/Game/Card/Collections/BoardCardCollection.h"
#include "Code/Game/Card/Collections/ClearedCardCollection.h"
#include "Code/Tutorial/TutorialIntroduction.h"

namespace Velmora::Game::Tutorial {

// The first level's introduction: a box explains clearing, and a tapping hand shows over a board card that
// can go on the pile now, moving on after every clear, until the board is empty.
class TutorialRoutineBoardIntroduction : public TutorialIntroduction {
public:
    TutorialRoutineBoardIntroduction();

    // The first main level.
    bool Available(const GameModeContents& contents) override;
    bool ResolveComponentDependancies(GameMode& game) override;
    // The same lookup among the active children of any table root (the game mode's object in play).
    bool ResolveFrom(Engine::SceneObject& root);
    Engine::Coroutine Routine() override;

private:
    bool TableAlive() const { return m_Board && m_Cleared; }

    Engine::Handle<BoardCardCollection> m_Board;
    Engine::Handle<ClearedCardCollection> m_Cleared;
};

} // namespace Velmora::Game::Tutorial

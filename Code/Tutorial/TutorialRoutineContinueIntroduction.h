#pragma once
#include "Code/Game/Card/Collections/BoardCardCollection.h"
#include "Code/Game/Card/Collections/ClearedCardCollection.h"
#include "Code/Game/Card/Collections/RackedCardCollection.h"
#include "Code/Tutorial/TutorialIntroduction.h"

namespace Velmora::Game::Tutorial {

// The first out-of-cards moment once continues are unlocked: one continue is given, the screen keeps only
// its continue button (shown as free), and the screen is lifted into a lightbox where only that button
// takes a press. Completed when the screen has closed.
class TutorialRoutineContinueIntroduction : public TutorialIntroduction {
public:
    static constexpr const char* WAITING_LINE = "waiting for rack empty";
    static constexpr const char* SOURCE = "tutorial";

    TutorialRoutineContinueIntroduction();

    // Once continues are unlocked.
    bool Available(const GameModeContents& contents) override;
    bool ResolveComponentDependancies(GameMode& game) override;
    Engine::Coroutine Routine() override;

private:
    Engine::Handle<RackedCardCollection> m_Rack;
    Engine::Handle<BoardCardCollection> m_Board;
    Engine::Handle<ClearedCardCollection> m_Cleared;
};

} // namespace Velmora::Game::Tutorial

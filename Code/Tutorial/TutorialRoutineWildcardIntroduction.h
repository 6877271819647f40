#pragma once
#include "Code/Game/Card/Collections/ClearedCardCollection.h"
#include "Code/Game/Card/Collections/RackedCardCollection.h"
#include "Code/Game/Card/Kinds/WildCard.h"
#include "Code/Tutorial/TutorialIntroduction.h"

namespace Velmora::Game::Tutorial {

// The first wild card on the cleared pile once wild cards can be bought (bought, drawn or cleared): the
// board is shut while it explains, the card is drawn above a lightbox and the hand points at the pile;
// a tap after a short delay completes it.
class TutorialRoutineWildcardIntroduction : public TutorialIntroduction {
public:
    static constexpr const char* BOARD_GATE_REASON = "WildCard introduction deposit await";
    // Above the lightbox: a canvas draws over every sprite of its own layer, so the card takes the layer
    // above the dark layer's, and the hand follows it there to stay on top of it.
    static constexpr const char* CARD_LAYER = "UI_2";

    TutorialRoutineWildcardIntroduction();

    // Once wild cards can be bought.
    bool Available(const GameModeContents& contents) override;
    bool ResolveComponentDependancies(GameMode& game) override;
    Engine::Coroutine Routine() override;
    void OnCancelled() override;

private:
    void PutCardBack();

    Engine::Handle<RackedCardCollection> m_Rack;
    Engine::Handle<ClearedCardCollection> m_Cleared;
    Engine::Handle<WildCard> m_Target;
};

} // namespace Velmora::Game::Tutorial

/*
 * Waits until a wild card on the board is uncovered, then hands it to the explanation of the card
 * kind base. Routine searches the board again after each change, and ends without explaining
 * anything if the board is gone.
 */
#include "Code/Tutorial/TutorialRoutineWildCardOnBoardIntroduction.h"

#include "Code/Game/Card/Kinds/WildCard.h"
#include "Code/Game/GameMode/GameModeContents.h"
#include "Code/Tutorial/TutorialIntroductions.h"
#include "Code/Tutorial/YieldInstructions/WaitForCardCollectionMutate.h"
#include "Engine/Log/Log.h"

namespace Velmora::Game::Tutorial {

TutorialRoutineWildCardOnBoardIntroduction::TutorialRoutineWildCardOnBoardIntroduction()
    : TutorialRoutineCardKindIntroduction(TutorialIntroductions::WILD_CARD_ON_BOARD) {}

bool TutorialRoutineWildCardOnBoardIntroduction::Available(const GameModeContents& contents) {
    // Either source is enough; when the level is played with the booster, the base's own check is
    // not run.
    return Data::HasBooster(contents.Boosters, Data::BoosterType::ThreeWildcards) ||
           TutorialRoutineCardKindIntroduction::Available(contents);
}

Engine::Coroutine TutorialRoutineWildCardOnBoardIntroduction::Routine() {
    while (true) {
        // Fetched again on each pass, because the board may have been destroyed during the wait.
        BoardCardCollection* board = m_Board.Get();
        if (!board) co_return;
        const auto free = board->FetchAllUnobstructedCardsOfType<WildCard>();
        if (!free.empty()) {
            WildCard* card = free.front();
            Engine::Log::Info(CLEARABLE_LINE);
            m_CardTarget = card;
            co_await Explain(*card);
            co_return;
        }
        co_await WaitForCardCollectionMutate(*board);
    }
}

} // namespace Velmora::Game::Tutorial

#include "Code/Tutorial/TutorialRoutineWildCardOnBoardIntroduction.h"

#include "Code/Data/Card/WildCardModel.h"
#include "Code/Tutorial/YieldInstructions/WaitForCardCollectionMutate.h"

namespace Velmora::Game::Tutorial {

bool TutorialRoutineWildCardOnBoardIntroduction::RoutineTrigger::Available(const GameModeContents& contents) {
    return Data::HasBooster(contents.Boosters, Data::BoosterType::ThreeWildcards) ||
           BoardHoldsExactly<Data::Card::WildCardModel>(contents);
}

Engine::Coroutine TutorialRoutineWildCardOnBoardIntroduction::Routine() {
    while (true) {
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

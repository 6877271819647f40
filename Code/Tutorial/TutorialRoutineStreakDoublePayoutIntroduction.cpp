/*
 * Watches the board for the moment when the next clear could finish a run of one colour, then
 * explains the double payout. Routine wakes on board changes, compares the run with its target and
 * asks KeepsDouble whether a clearable card would hold the colour. Only then does it try to take
 * the stage and pass on to the inherited Explanation.
 */
#include "Code/Tutorial/TutorialRoutineStreakDoublePayoutIntroduction.h"

#include "Code/Data/ProgressionData.h"
#include "Code/Game/Card/Collections/ClearedCardCollection.h"
#include "Code/Game/Card/Kinds/IColorCard.h"
#include "Code/Game/Card/Kinds/MegaCard.h"
#include "Code/Game/GameMode/GameMode.h"
#include "Code/Game/Streak/StreakCounter.h"
#include "Code/Tutorial/TutorialIntroductions.h"
#include "Code/Tutorial/YieldInstructions/WaitForCardCollectionMutate.h"

namespace Velmora::Game::Tutorial {

TutorialRoutineStreakDoublePayoutIntroduction::TutorialRoutineStreakDoublePayoutIntroduction()
    : TutorialRoutineStreakMeterIntroduction(TutorialIntroductions::STREAK_DOUBLE_PAYOUT) {}

bool TutorialRoutineStreakDoublePayoutIntroduction::Available(const GameModeContents&) {
    return Data::ProgressionData::FetchFunctionalityConditionStatus<Data::Progression::StreakFunctionalityUnlock>();
}

bool TutorialRoutineStreakDoublePayoutIntroduction::ResolveComponentDependancies(GameMode& game) {
    m_StreakCounter = game.GetStreakCounter();
    m_Board = game.Owner().GetComponentInChildren<BoardCardCollection>(false);
    ResolveStreakMeter();
    return m_Board && m_StreakCounter && m_StreakMeter;
}

bool TutorialRoutineStreakDoublePayoutIntroduction::KeepsDouble() const {
    Streak::StreakCounter* counter = m_StreakCounter.Get();
    BoardCardCollection* board = m_Board.Get();
    if (!counter || !board) return false;
    const auto& lookup = counter->ClearedColorLookup();
    // Steps count from zero: a run of 3 reads entry 2, while a run of 0 gives -1 and so no colour.
    const int step = counter->StreakLocal() - 1;
    // No colour recorded for the latest step (no run, or a level without streak rewards) matches no card.
    const Data::Card::SuitColor colour = lookup && step >= 0 && step < static_cast<int>(lookup->size())
                                 ? (*lookup)[static_cast<std::size_t>(step)]
                                 : Data::Card::SuitColor::None;
    for (CardEntity* card : board->FetchClearableCardsFor(ClearedCardCollection::ClearableTarget())) {
        // A coloured card of another colour is passed over and the search goes on with the next
        // clearable card.
        if (auto* coloured = dynamic_cast<IColorCard*>(card)) {
            if (colour != Data::Card::SuitColor::None && coloured->Color() == colour) return true;
        } else if (dynamic_cast<MegaCard*>(card)) {
            return true;
        }
    }
    return false;
}

Engine::Coroutine TutorialRoutineStreakDoublePayoutIntroduction::Routine() {
    while (!Completed()) {
        // The board is tested before it is dereferenced for the wait; the counter is fetched
        // afresh afterwards, as it may go in the meantime.
        if (!m_Board) co_return;
        co_await WaitForCardCollectionMutate(*m_Board);
        Streak::StreakCounter* counter = m_StreakCounter.Get();
        if (!counter) co_return;
        // With a target of 5 this looks for a run of 4. Taking the stage comes last, so it is not
        // taken for a moment that fails the other tests; if it is refused, the loop waits for the
        // next board change.
        if (counter->StreakLocal() == counter->StreakTarget() - 1 && counter->DoublePayout() && KeepsDouble() &&
            counter->DoublePayout() && TryTakeStage()) {
            co_await Explanation();
            co_return;
        }
    }
}

} // namespace Velmora::Game::Tutorial

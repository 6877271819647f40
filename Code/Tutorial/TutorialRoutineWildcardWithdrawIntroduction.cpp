/*
 * Explains a wild card drawn from the rack while a run is going. Routine watches for a wild card
 * at the front of the rack, follows it until it has left, and keeps the last streak read while it
 * was still there. If that streak is above 0 and the stage can be taken, the streak meter and the
 * card are lifted for the explanation, which a tap ends. A draw that does not qualify sends the
 * routine back to watching.
 */
#include "Code/Tutorial/TutorialRoutineWildcardWithdrawIntroduction.h"

#include <typeinfo>

#include "Code/Data/Card/WildCardModel.h"
#include "Code/Data/Level/WildCardStreakReward.h"
#include "Code/Data/ProgressionData.h"
#include "Code/Game/GameMode/GameMode.h"
#include "Code/Game/GameMode/GameModeContents.h"
#include "Code/Game/Streak/StreakCounter.h"
#include "Code/Tutorial/TutorialIntroductions.h"
#include "Code/Tutorial/TutorialPresentation.h"
#include "Code/Tutorial/YieldInstructions/WaitForCardCollectionDeposit.h"
#include "Code/Tutorial/YieldInstructions/WaitForTapInput.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/GameView.h"
#include "Code/UI/Views/GameView_Components/GameViewStreakCounter.h"
#include "Engine/Log/Log.h"

namespace Velmora::Game::Tutorial {

TutorialRoutineWildcardWithdrawIntroduction::TutorialRoutineWildcardWithdrawIntroduction()
    : TutorialIntroduction(TutorialIntroductions::WILDCARD_WITHDRAW) {}

bool TutorialRoutineWildcardWithdrawIntroduction::Available(const GameModeContents& contents) {
    // Both tests below read the level, so contents without one are turned down first.
    if (!contents.Level) return false;
    for (const auto& record : contents.Level->RackedCards()) {
        const Data::Card::CardModel* model = record.get();
        // Compares the exact type, so a model derived from WildCardModel does not count. The null
        // test has to come first, as typeid on a dereferenced null pointer to a polymorphic type
        // throws.
        if (model && typeid(*model) == typeid(Data::Card::WildCardModel)) return true;
    }
    // Without a wild card in the rack both conditions are needed: the streak unlocked and a wild
    // card among the run's rewards.
    return Data::ProgressionData::FetchFunctionalityConditionStatus<Data::Progression::StreakFunctionalityUnlock>() &&
           contents.Level->StreakCyclerInput().ContainsRewardType<Data::WildCardStreakReward>();
}

bool TutorialRoutineWildcardWithdrawIntroduction::ResolveComponentDependancies(GameMode& game) {
    m_StreakCounter = game.Owner().GetComponentInChildren<Streak::StreakCounter>(false);
    UI::GameView* view = nullptr;
    if (UI::UIViewController::HasViewInStack<UI::GameView>(view))
        m_StreakMeter = view->Owner().GetComponentInChildren<UI::Elements::GameViewStreakCounter>(true);
    m_Rack = game.Owner().GetComponentInChildren<RackedCardCollection>(false);
    m_Cleared = game.Owner().GetComponentInChildren<ClearedCardCollection>(false);
    return m_Rack && m_Cleared && m_StreakMeter && m_StreakCounter;
}

// The meter is raised only when the explanation begins: raised while the introduction waits for a drawn
// wild card (maybe the whole level) it would draw above the pause screen and the rack-up.
void TutorialRoutineWildcardWithdrawIntroduction::OnPrepareRoutine() {}

Engine::Coroutine TutorialRoutineWildcardWithdrawIntroduction::Routine() {
    if (Completed()) co_return;
    while (!Completed()) {
        WildCard* next = nullptr;
        while (m_Rack && !(next = dynamic_cast<WildCard*>(m_Rack->First()))) co_await Engine::NextFrame{};
        if (!m_Rack || !next) co_return;
        m_Target = next;
        int streak = 0;
        // A deposit on the cleared pile may also come from elsewhere than the rack, so the loop
        // goes on until the target has left the rack. The streak is read before each wait and so
        // holds the value from before the draw: with a run of 3 it stays 3, whatever the counter
        // shows afterwards.
        while (m_Rack && m_Cleared && m_StreakCounter && m_Target && m_Rack->Contains(*m_Target)) {
            streak = m_StreakCounter->StreakLocal();
            co_await WaitForCardCollectionDeposit(*m_Cleared);
        }
        if (!m_Cleared || !m_StreakMeter) co_return;
        // A streak of 0 means there was no run to keep, so this draw is passed over and the next
        // wild card is watched for.
        if (streak <= 0 || !m_Target) continue;

        // While another introduction has the screen this draw passes; the next wild card is watched for.
        if (!TryTakeStage()) continue;
        if (!TutorialStreakMeterLift::HasEntries(m_StreakMeter.Get())) {
            // Nothing to point at on a meter without entries: the meter goes back, and the introduction
            // is offered again in a later level.
            Engine::Log::Info("<color=yellow>[Tutorial] the streak meter shows no entries; " + Identifier() +
                              " is left for another level</color>");
            m_MeterLift.Restore();
            co_return;
        }
        m_MeterLift.Lift(m_StreakMeter.Get());
        m_PointerView = TutorialPresentation::OpenPointer(UI::TutorialPointerView::PointType::Pointable);
        const Engine::Vector3 at = TutorialStreakMeterLift::FirstEntryPoint(*m_StreakMeter) + m_PointerOffset;
        m_PointerView->SetPositionTarget({at.x, at.y});
        m_PointerView->SetAngle(0);
        m_DialogueView = TutorialPresentation::OpenDialogue(m_DialogueText, m_DialoguePosition);
        m_Lightbox = TutorialPresentation::OpenLightbox({&m_StreakMeter->Owner(), &m_PointerView->Owner(), &m_DialogueView->Owner()});
        TutorialPresentation::SetCardLayer(*m_Target, CARD_LAYER);
        TutorialPresentation::SetViewLayer(*m_PointerView, CARD_LAYER);
        co_await Engine::WaitSeconds(m_DismissalDelay);
        co_await WaitForTapInput();
        // Pairs with the Lift above. The meter itself goes back only if no other introduction
        // still has it lifted.
        m_MeterLift.Restore();
        // The card may have been destroyed during the delay or the wait for a tap, so its handle
        // is tested again.
        if (WildCard* card = m_Target.Get()) card->SetSortingLayer(CardEntityCollection::SORTING_LAYER_CLEARED());
        // Also ends the outer loop, whose condition tests Completed.
        SetCompleted(true);
        m_Target = {};
    }
}

} // namespace Velmora::Game::Tutorial

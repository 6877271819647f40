/*
 * Explains a wild card that lies last on the cleared pile: it waits for the card, shuts the board,
 * waits for the card to arrive and for the stage, then shows pointer, dialogue and lightbox until
 * a tap. m_Target carries the card through these waits by handle, so a card destroyed on the way
 * is noticed. The normal end and a cancel both put the card back on the pile's layer.
 */
#include "Code/Tutorial/TutorialRoutineWildcardIntroduction.h"

#include "Code/Data/ProgressionData.h"
#include "Code/Game/Card/Collections/BoardCardCollection.h"
#include "Code/Game/GameMode/GameMode.h"
#include "Code/Tutorial/TutorialIntroductions.h"
#include "Code/Tutorial/TutorialPresentation.h"
#include "Code/Tutorial/YieldInstructions/WaitForCardCollectionDeposit.h"
#include "Code/Tutorial/YieldInstructions/WaitForTapInput.h"

namespace Velmora::Game::Tutorial {

TutorialRoutineWildcardIntroduction::TutorialRoutineWildcardIntroduction()
    : TutorialIntroduction(TutorialIntroductions::WILDCARD) {}

bool TutorialRoutineWildcardIntroduction::Available(const GameModeContents&) {
    return Data::ProgressionData::FetchFunctionalityConditionStatus<Data::Progression::WildCardPurchaseFunctionalityUnlock>();
}

bool TutorialRoutineWildcardIntroduction::ResolveComponentDependancies(GameMode& game) {
    m_Rack = game.Owner().GetComponentInChildren<RackedCardCollection>(false);
    m_Cleared = game.Owner().GetComponentInChildren<ClearedCardCollection>(false);
    return m_Rack && m_Cleared;
}

Engine::Coroutine TutorialRoutineWildcardIntroduction::Routine() {
    while (m_Cleared && !dynamic_cast<WildCard*>(m_Cleared->Last())) co_await WaitForCardCollectionDeposit(*m_Cleared);
    co_await Engine::EndOfFrame{};
    if (!m_Cleared) co_return;
    // The pile is read again after the end of the frame, as another card may have become the last
    // one; the routine then ends without being completed.
    auto* card = dynamic_cast<WildCard*>(m_Cleared->Last());
    if (!card) co_return;
    m_Target = card;
    // Shut ahead of the waits for arrival and stage, so that no board card is withdrawn while they
    // run.
    OpenGate<BoardCardCollection::WithdawDisabledScope>(BOARD_GATE_REASON);
    // The card counts as arrived once it lies on the pile's layer.
    while (m_Target && m_Target->SortingLayer() != CardEntityCollection::SORTING_LAYER_CLEARED()) co_await Engine::NextFrame{};
    if (!m_Target || !m_Cleared) co_return;
    co_await TakeStage();
    if (!m_Target || !m_Cleared) co_return;

    TutorialPresentation::SetCardLayer(*m_Target, CARD_LAYER);
    m_PointerView = TutorialPresentation::OpenPointerAt(m_Cleared->GetTransform().Position() + m_PointerOffset,
                                                        UI::TutorialPointerView::PointType::Pointable);
    m_PointerView->SetAngle(0);
    m_DialogueView = TutorialPresentation::OpenDialogue(m_DialogueText, m_DialoguePosition);
    m_Lightbox = TutorialPresentation::OpenLightbox({&m_PointerView->Owner(), &m_DialogueView->Owner()});
    TutorialPresentation::SetViewLayer(*m_PointerView, CARD_LAYER);
    // The wait for a tap begins only after this delay, so the lesson stays up for at least that
    // long.
    co_await Engine::WaitSeconds(m_DismissalDelay);
    co_await WaitForTapInput();
    PutCardBack();
    ReleaseGates();
    SetCompleted(true);
}

// Does nothing when the card is gone or was not found yet, which lets OnCancelled call it at any
// point of the routine.
void TutorialRoutineWildcardIntroduction::PutCardBack() {
    if (WildCard* card = m_Target.Get()) card->SetSortingLayer(CardEntityCollection::SORTING_LAYER_CLEARED());
}

void TutorialRoutineWildcardIntroduction::OnCancelled() {
    // A card left above the table's layers would float over the next screens of this level.
    PutCardBack();
    UnloadViews();
}

} // namespace Velmora::Game::Tutorial

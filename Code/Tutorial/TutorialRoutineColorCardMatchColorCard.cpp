/*
 * Teaches a match between two colour cards by watching deposits on the cleared pile. Routine loops
 * until a deposit leaves a colour card on top while a colour card of the board is unobstructed,
 * then takes the stage, checks again and opens the hand, the dialogue and the press limit.
 * ResolveComponentDependancies must have filled both handles first, since an empty one ends the
 * routine at once.
 */
#include "Code/Tutorial/TutorialRoutineColorCardMatchColorCard.h"

#include <typeinfo>

#include "Code/Data/Card/ColorCardModel.h"
#include "Code/Game/Card/Kinds/ColorCard.h"
#include "Code/Game/GameMode/GameMode.h"
#include "Code/Game/GameMode/GameModeContents.h"
#include "Code/Tutorial/TutorialIntroductions.h"
#include "Code/Tutorial/TutorialPresentation.h"
#include "Code/Tutorial/YieldInstructions/WaitForCardCollectionDeposit.h"
#include "Code/Input/ExtendedInputModule.h"

namespace Velmora::Game::Tutorial {

TutorialRoutineColorCardMatchColorCard::TutorialRoutineColorCardMatchColorCard()
    : TutorialIntroduction(TutorialIntroductions::COLOR_CARD_MATCH) {}

bool TutorialRoutineColorCardMatchColorCard::Available(const GameModeContents& contents) {
    if (!contents.Level) return false;
    int colours = 0;
    for (const auto& record : contents.Level->BoardCards()) {
        const Data::Card::CardModel* model = record.get();
        // The exact type is compared, so a record of a class derived from ColorCardModel is not
        // counted, and a null record is skipped.
        if (model && typeid(*model) == typeid(Data::Card::ColorCardModel)) ++colours;
    }
    // One colour card has to lie on the pile while another is free: a count of 1 fails, 2 passes.
    return colours > 1;
}

bool TutorialRoutineColorCardMatchColorCard::ResolveComponentDependancies(GameMode& game) {
    m_Board = game.Owner().GetComponentInChildren<BoardCardCollection>(false);
    m_Cleared = game.Owner().GetComponentInChildren<ClearedCardCollection>(false);
    return m_Board && m_Cleared;
}

Engine::Coroutine TutorialRoutineColorCardMatchColorCard::Routine() {
    while (!Completed()) {
        if (!m_Cleared || !m_Board) co_return;
        co_await WaitForCardCollectionDeposit(*m_Cleared);
        // The handles can empty during a wait, so they are tested again before the next use.
        if (!m_Cleared || !m_Board) co_return;
        if (!dynamic_cast<ColorCard*>(m_Cleared->Last())) continue;
        if (m_Board->FetchAllUnobstructedCardsOfType<ColorCard>().empty()) continue;
        co_await TakeStage();
        if (!m_Cleared || !m_Board) co_return;
        // The table may have moved on while another introduction had the screen.
        const auto free = m_Board->FetchAllUnobstructedCardsOfType<ColorCard>();
        // Going back to the loop's start needs a further deposit, so the stage is given up
        // meanwhile for other introductions.
        if (free.empty() || !dynamic_cast<ColorCard*>(m_Cleared->Last())) {
            ReleaseStage();
            continue;
        }
        ColorCard* card = free.front();
        m_PointerView = TutorialPresentation::OpenPointerAt(card->GetTransform().Position() + m_PointerOffset,
                                                            UI::TutorialPointerView::PointType::Tappable);
        m_DialogueView = TutorialPresentation::OpenDialogue(m_DialogueText, m_DialoguePosition);
        OpenGate<UI::Input::ExtendedInputModule::PointerDownLimitScope>(&card->Owner(), true);
        // Whatever card lands next ends the lesson; its kind is not tested.
        co_await WaitForCardCollectionDeposit(*m_Cleared);
        ReleaseGates();
        SetCompleted(true);
        co_await Engine::NextFrame{};
    }
}

} // namespace Velmora::Game::Tutorial

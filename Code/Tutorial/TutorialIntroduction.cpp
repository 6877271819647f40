/*
 * Builds an introduction from its table row, then serves conflict checks, view clean-up and the
 * trigger's logged name from that row and the view handles.
 */
#include "Code/Tutorial/TutorialIntroduction.h"

#include "Code/Tutorial/TutorialPresentation.h"
#include "Code/Tutorial/TutorialRoutineConflicts.h"

namespace Velmora::Game::Tutorial {

// The row is held by reference and must outlive the introduction; the copied values are only
// defaults, which ReadAuthoredFields may overwrite.
TutorialIntroduction::TutorialIntroduction(const Row& row) : m_Row(row) {
    m_DialoguePosition = row.Position;
    m_DialogueText = row.DialogueText;
    m_PointerOffset = row.PointerOffset;
    m_DismissalDelay = row.DismissalDelay;
}

bool TutorialIntroduction::ConflictsWith(const TutorialRoutine& routine) const {
    return TutorialRoutineConflicts::Introductions().KeepsOut(routine.Identifier(), Identifier());
}

void TutorialIntroduction::UnloadViews() { TutorialPresentation::UnloadViews(m_Lightbox, m_PointerView, m_DialogueView); }

std::string TutorialIntroduction::RowTrigger::TypeName() const {
    return "Velmora.Game.Tutorial." + std::string(m_Introduction.m_Row.Type) + ".RoutineTrigger";
}

} // namespace Velmora::Game::Tutorial

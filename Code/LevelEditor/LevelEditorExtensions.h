#pragma once
#include "Code/Data/Card/CardBehaviourType.h"
#include "Code/Data/Card/CardModel.h"

namespace Velmora::LevelEditor {

// Edits of a card record's behaviour list. The record is always given a new list, never changed in place,
// so an undo snapshot that holds the old list keeps it.
class LevelEditorExtensions {
public:
    // Appends the behaviour when the list lacks it.
    static void AddBehaviour(Data::Card::CardModel& model, Data::Card::CardBehaviourType behaviour);
    // Removes its first occurrence.
    static void RemoveBehaviour(Data::Card::CardModel& model, Data::Card::CardBehaviourType behaviour);
    static bool ContainsBehaviour(const Data::Card::CardModel& model, Data::Card::CardBehaviourType behaviour);
};

} // namespace Velmora::LevelEditor

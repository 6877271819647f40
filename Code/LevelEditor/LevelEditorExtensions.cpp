/*
 * Edits a card record's behaviour list by copying it, changing the copy and handing that back
 * through SetBehaviours. Adding checks the list first, so a behaviour already present leaves the
 * record untouched.
 */
#include "Code/LevelEditor/LevelEditorExtensions.h"

#include <algorithm>
#include <vector>

namespace Velmora::LevelEditor {

void LevelEditorExtensions::AddBehaviour(Data::Card::CardModel& model, Data::Card::CardBehaviourType behaviour) {
    if (ContainsBehaviour(model, behaviour)) return;
    std::vector<Data::Card::CardBehaviourType> list = model.Behaviours();
    list.push_back(behaviour);
    model.SetBehaviours(list);
}

void LevelEditorExtensions::RemoveBehaviour(Data::Card::CardModel& model, Data::Card::CardBehaviourType behaviour) {
    std::vector<Data::Card::CardBehaviourType> list = model.Behaviours();
    // With no match the copy stays as it was, yet the record is still given it.
    if (auto it = std::find(list.begin(), list.end(), behaviour); it != list.end()) list.erase(it);
    model.SetBehaviours(list);
}

bool LevelEditorExtensions::ContainsBehaviour(const Data::Card::CardModel& model, Data::Card::CardBehaviourType behaviour) {
    const auto& list = model.Behaviours();
    return std::find(list.begin(), list.end(), behaviour) != list.end();
}

} // namespace Velmora::LevelEditor

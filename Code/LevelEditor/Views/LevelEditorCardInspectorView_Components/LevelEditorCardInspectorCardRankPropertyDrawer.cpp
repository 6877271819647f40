/*
 * Edits a card rank through a dropdown. Build fills the list from RankNames and sends each pick to
 * Apply, while ValidateData moves the selection without raising that same event. Both directions
 * rely on the options standing in rank order, one below the rank's number.
 */
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorCardRankPropertyDrawer.h"

#include "Code/LevelEditor/Views/LevelEditorViewKit.h"

namespace Velmora::LevelEditor {

// The order is part of the mapping: inserting or moving a name shifts the rank that each later
// option applies.
const std::vector<std::string>& LevelEditorCardInspectorCardRankPropertyDrawer::RankNames() {
    static const std::vector<std::string> names{"Ace", "Two", "Three", "Four", "Five", "Six", "Seven",
                                                "Eight", "Nine", "Ten", "Jack", "Queen", "King"};
    return names;
}

LevelEditorCardInspectorCardRankPropertyDrawer* LevelEditorCardInspectorCardRankPropertyDrawer::Build(Engine::UI::RectTransform& parent) {
    auto* row = EditorKit::Box("PropertyDrawer<CardRank>", &parent, {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, ROW_HEIGHT});
    auto* drawer = row->Owner().AddComponent<LevelEditorCardInspectorCardRankPropertyDrawer>();
    drawer->BuildRow(*row);
    auto* dropdown = EditorKit::Choice(drawer->ControlArea(), RankNames(), 21);
    dropdown->listStyle.itemHeight = 32;
    drawer->m_RankDropdown.Reset(dropdown);
    Engine::Handle<LevelEditorCardInspectorCardRankPropertyDrawer> self(drawer);
    dropdown->onValueChanged.Add([self](int option) {
        // Options count from 0 and ranks from 1, so "Ace" at option 0 applies rank 1 and "King" at
        // option 12 applies rank 13.
        if (auto* d = self.Get()) d->Apply(static_cast<Data::Card::CardRank>(option + 1));
    });
    return drawer;
}

bool LevelEditorCardInspectorCardRankPropertyDrawer::ValidateData(const CardFieldValue& data) {
    const auto* rank = std::get_if<Data::Card::CardRank>(&data);
    if (!rank) return false;
    // Reverses the + 1 of the listener, and skips notification so that showing a record does not
    // count as an edit.
    if (auto* dropdown = m_RankDropdown.Get()) dropdown->SetValueWithoutNotify(static_cast<int>(*rank) - 1);
    return true;
}

} // namespace Velmora::LevelEditor

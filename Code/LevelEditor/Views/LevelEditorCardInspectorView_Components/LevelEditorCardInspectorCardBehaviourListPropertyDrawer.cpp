/*
 * Shows a card's behaviour list as a row of three toggles and writes each switch back through the
 * base drawer. Build creates the row and connects every toggle to OnToggle; ValidateData later
 * fills the toggles and keeps the whole shown list in m_Behaviours. OnToggle works out the next
 * list from that copy, hands it to Apply and then stores it. Apply throws while no field is bound,
 * so a successful ValidateField has to come before the first switch.
 */
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorCardBehaviourListPropertyDrawer.h"

#include <algorithm>

#include "Code/LevelEditor/Views/LevelEditorViewKit.h"
#include "Engine/Log/Log.h"

namespace Velmora::LevelEditor {

namespace {
// Serves the log lines in OnToggle. A value outside the four cases falls through the switch and
// comes back as its number.
std::string BehaviourName(Data::Card::CardBehaviourType b) {
    switch (b) {
    case Data::Card::CardBehaviourType::Random: return "Random";
    case Data::Card::CardBehaviourType::FaceUp: return "FaceUp";
    case Data::Card::CardBehaviourType::TwoHitpoints: return "TwoHitpoints";
    case Data::Card::CardBehaviourType::None: return "None";
    }
    return std::to_string(static_cast<int>(b));
}
} // namespace

LevelEditorCardInspectorCardBehaviourListPropertyDrawer* LevelEditorCardInspectorCardBehaviourListPropertyDrawer::Build(
    Engine::UI::RectTransform& parent) {
    auto* row = EditorKit::Box("PropertyDrawer<List<CardBehaviourType>>", &parent, {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, ROW_HEIGHT});
    auto* drawer = row->Owner().AddComponent<LevelEditorCardInspectorCardBehaviourListPropertyDrawer>();
    // BuildRow sets up the control area that the toggle boxes hang under, so it has to run before
    // the loop.
    drawer->BuildRow(*row);
    Engine::Handle<LevelEditorCardInspectorCardBehaviourListPropertyDrawer> self(drawer);
    struct Entry {
        const char* Caption;
        Data::Card::CardBehaviourType Behaviour;
        Engine::Handle<Engine::UI::Toggle>* Field;
    };
    // Field points at the drawer's own handle member, which lets one loop fill three separate
    // members. The loop count and the thirds below are fixed at 3 and must change together with
    // this table.
    const Entry entries[] = {{"Random", Data::Card::CardBehaviourType::Random, &drawer->m_BehaviourToggleRandom},
                             {"FaceUp", Data::Card::CardBehaviourType::FaceUp, &drawer->m_BehaviourToggleFaceUp},
                             {"2 HP", Data::Card::CardBehaviourType::TwoHitpoints, &drawer->m_BehaviourToggleTwoHitpoint}};
    for (int i = 0; i < 3; ++i) {
        // Each box takes a third of the width: for i = 1 the anchors run from 1/3 to 2/3.
        auto* box = EditorKit::Box(entries[i].Caption, drawer->ControlArea(), {i / 3.0f, 0}, {(i + 1) / 3.0f, 1}, {0.5f, 0.5f}, {}, {-6, 0});
        Engine::UI::Toggle* toggle = EditorKit::Check(box, entries[i].Caption, 17);
        entries[i].Field->Reset(toggle);
        // Copied out because entries is a local array that no longer exists when the toggle fires.
        const Data::Card::CardBehaviourType behaviour = entries[i].Behaviour;
        toggle->onValueChanged.Add([self, behaviour](bool on) {
            if (auto* d = self.Get()) d->OnToggle(behaviour, on);
        });
    }
    return drawer;
}

// None and unlisted values have no toggle and give null, so callers must test the result.
Engine::UI::Toggle* LevelEditorCardInspectorCardBehaviourListPropertyDrawer::ToggleFor(Data::Card::CardBehaviourType behaviour) const {
    switch (behaviour) {
    case Data::Card::CardBehaviourType::Random: return m_BehaviourToggleRandom.Get();
    case Data::Card::CardBehaviourType::FaceUp: return m_BehaviourToggleFaceUp.Get();
    case Data::Card::CardBehaviourType::TwoHitpoints: return m_BehaviourToggleTwoHitpoint.Get();
    default: return nullptr;
    }
}

// Data holding another type is refused before anything changes.
bool LevelEditorCardInspectorCardBehaviourListPropertyDrawer::ValidateData(const CardFieldValue& data) {
    const auto* list = std::get_if<std::vector<Data::Card::CardBehaviourType>>(&data);
    if (!list) return false;
    m_Behaviours = *list;
    // Without notification: filling the toggles is no edit.
    for (auto b : {Data::Card::CardBehaviourType::Random, Data::Card::CardBehaviourType::FaceUp, Data::Card::CardBehaviourType::TwoHitpoints})
        if (auto* toggle = ToggleFor(b)) toggle->SetIsOnWithoutNotify(std::find(list->begin(), list->end(), b) != list->end());
    return true;
}

void LevelEditorCardInspectorCardBehaviourListPropertyDrawer::OnToggle(Data::Card::CardBehaviourType behaviour, bool on) {
    // Works on a local copy, as Apply notifies others and a refresh from there would overwrite
    // m_Behaviours through ValidateData.
    std::vector<Data::Card::CardBehaviourType> list = m_Behaviours;
    const bool present = std::find(list.begin(), list.end(), behaviour) != list.end();
    // Switching on never adds a second entry, while switching off removes every occurrence. With
    // {FaceUp} shown, turning TwoHitpoints on gives {FaceUp, TwoHitpoints}.
    if (on && !present) list.push_back(behaviour);
    if (!on) list.erase(std::remove(list.begin(), list.end(), behaviour), list.end());
    Apply(list);
    // Stored only after Apply returns; if it throws, m_Behaviours still holds the earlier list.
    m_Behaviours = list;
    if (list.empty()) return;
    Engine::Log::Info("---- behaviours");
    for (auto b : list) Engine::Log::Info("card has behaviour: " + BehaviourName(b));
}

} // namespace Velmora::LevelEditor

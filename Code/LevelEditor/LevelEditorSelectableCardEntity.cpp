#include "Code/LevelEditor/LevelEditorSelectableCardEntity.h"

namespace Velmora::LevelEditor {

std::vector<LevelEditorSelectableCardEntity*> LevelEditorSelectableCardEntity::Selection() {
    std::erase_if(s_Selection, [](const auto& h) { return !h.Get(); });
    std::vector<LevelEditorSelectableCardEntity*> out;
    for (auto& h : s_Selection) out.push_back(h.Get());
    return out;
}

void LevelEditorSelectableCardEntity::ClearSelection() {
    for (auto* s : Selection()) s->SetSelected(false);
    s_Selection.clear();
}

void LevelEditorSelectableCardEntity::SetSelected(bool selected) {
    if (selected == m_Selected) return;
    m_Selected = selected;
    if (selected) {
        s_Selection.emplace_back(this);
        OnSelected(*this);
    } else {
        std::erase_if(s_Selection, [this](const auto& h) { return !h.Get() || h.Get() == this; });
        OnDeselected(*this);
    }
}

void LevelEditorSelectableCardEntity::OnDestroy() {
    std::erase_if(s_Selection, [this](const auto& h) { return !h.Get() || h.Get() == this; });
}

} // namespace Velmora::LevelEditor

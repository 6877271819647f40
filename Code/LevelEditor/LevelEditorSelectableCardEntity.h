#pragma once
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"

namespace Velmora::LevelEditor {

// Marks an editor card as selectable and keeps the editor's one shared selection (board and rack cards
// alike, in the order they were selected). The pointer selection and the outline come with the editor's
// camera and selection tools; this holds the state and its events.
class LevelEditorSelectableCardEntity : public Engine::Component {
public:
    Engine::Event<LevelEditorSelectableCardEntity&> OnSelected;
    Engine::Event<LevelEditorSelectableCardEntity&> OnDeselected;

    // The live selection, oldest first.
    static std::vector<LevelEditorSelectableCardEntity*> Selection();
    static void ClearSelection();

    bool Selected() const { return m_Selected; }
    void SetSelected(bool selected);

protected:
    void OnDestroy() override;

private:
    static inline std::vector<Engine::Handle<LevelEditorSelectableCardEntity>> s_Selection;
    bool m_Selected = false;
};

} // namespace Velmora::LevelEditor

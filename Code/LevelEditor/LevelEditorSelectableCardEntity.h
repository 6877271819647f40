#pragma once
#include <vector>

#include "Code/LevelEditor/Input/KeyCombo.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Color.h"

namespace Velmora::Engine {
class SpriteRenderer;
}

namespace Velmora::LevelEditor {

class LevelEditorCard;

// Marks an editor card as selectable and keeps the editor's one shared selection (board and rack cards
// alike, in the order they were selected). A selected card shows a green outline; Escape deselects it.
class LevelEditorSelectableCardEntity : public Engine::Component, public IKeyDownListener {
public:
    static inline const Engine::Color OUTLINE_COLOR{0, 1, 0, 1};
    static constexpr float OUTLINE_WIDTH = 0.05f;

    Engine::Event<LevelEditorSelectableCardEntity&> OnSelected;
    Engine::Event<LevelEditorSelectableCardEntity&> OnDeselected;

    // The live selection, oldest first.
    static std::vector<LevelEditorSelectableCardEntity*> Selection();
    static void ClearSelection();
    // A click on a card: without Shift the card becomes the only candidate (the others are deselected),
    // then the card's own state toggles. So a plain click on a selected card leaves nothing selected, and
    // Shift + click adds or removes one card.
    static void Select(LevelEditorSelectableCardEntity& target, bool shift);

    LevelEditorCard* EditorCard() const;
    bool Selected() const { return m_Selected; }
    void SetSelected(bool selected);
    bool OutlineShown() const;
    // The outline's bars (drawn at the card's sorting layer and order).
    std::vector<Engine::SpriteRenderer*> OutlineRenderers() const;

    void OnKeyDown(const std::string& key) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void BuildOutline();
    void ShowOutline(bool shown);
    void SyncOutlineSorting();

    static inline std::vector<Engine::Handle<LevelEditorSelectableCardEntity>> s_Selection;
    Engine::Handle<Engine::SceneObject> m_Outline;
    bool m_Selected = false;
};

} // namespace Velmora::LevelEditor

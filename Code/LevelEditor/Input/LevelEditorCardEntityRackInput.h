#pragma once
#include <string>
#include <vector>

#include "Code/LevelEditor/Input/IContextMenuProvider.h"
#include "Code/LevelEditor/Input/LevelEditorCardInput.h"
#include "Engine/Math/Vector.h"
#include "Engine/UI/EventHandlers.h"

namespace Velmora::LevelEditor {

class LevelEditorRack;

// The pointer and key work of a rack card, beside its keyboard editor: dragged sideways it shows where it
// would go, one place per 0.45 units, and moves there on release; Left and Right arrow move a selected card
// one place towards the end or the front; the menu of a selected card moves it to the front or the back, or
// removes it. Rack cards take no key combinations. None of this records undo.
class LevelEditorCardEntityRackInput : public LevelEditorCardInput,
                                       public IContextMenuProvider,
                                       public Engine::UI::IBeginDragHandler,
                                       public Engine::UI::IDragHandler,
                                       public Engine::UI::IEndDragHandler {
public:
    LevelEditorRack* Rack() const { return m_Rack.Get(); }
    int RackIndexTarget() const { return m_RackIndexTarget; }

    // The drag, at world points (the UI's pointer drag events land here).
    void BeginRackDrag();
    void StepRackDrag(Engine::Vector2 world);
    void EndRackDrag();

    void MoveToFront();
    void MoveToBack();
    void RemoveFromRack();

    void OnKeyDown(const std::string& key) override;
    void OnKeyCombo(const KeyCombo& /*combo*/) override {}
    void OnBeginDrag(Engine::UI::PointerEventData& e) override;
    void OnDrag(Engine::UI::PointerEventData& e) override;
    void OnEndDrag(Engine::UI::PointerEventData& e) override;
    void ProvideContextItems(std::vector<ContextItem>& items) override;

protected:
    void OnStart() override;

private:
    // MoveCard, then the selected card shown above its new place; false when the rack refused.
    bool MoveTo(int place, const char* what);
    void ShowRaised(int place);

    Engine::Handle<LevelEditorRack> m_Rack;
    int m_RackIndex = 0;
    Engine::Vector3 m_RackPosition;
    int m_RackIndexTarget = 0;
};

} // namespace Velmora::LevelEditor

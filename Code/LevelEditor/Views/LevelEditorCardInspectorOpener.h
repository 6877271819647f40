#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Velmora::LevelEditor {

class LevelEditorCard;
class LevelEditorCardInspectorView;

// Keeps the card inspector in step with the selection: open for the one selected board card (every
// field) or rack card (without its placement fields, which the rack sets), closed when the selection is
// anything else or the card leaves the board and rack.
class LevelEditorCardInspectorOpener : public Engine::Component {
public:
    LevelEditorCardInspectorView* Inspector() const { return m_Inspector.Get(); }
    // The card the selection asks an inspector for, or none.
    static LevelEditorCard* WantedTarget(bool& onRack);
    void Sync();

protected:
    void OnLateUpdate() override { Sync(); }
    void OnDestroy() override;

private:
    void Close();
    Engine::Handle<LevelEditorCardInspectorView> m_Inspector;
    Engine::Handle<LevelEditorCard> m_Target;
};

} // namespace Velmora::LevelEditor

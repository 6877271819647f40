#pragma once
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Velmora::LevelEditor {

class LevelEditorCard;
class LevelEditorCardEntityCollection;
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
    // Listens to the board's and rack's removals, so a removed card's inspector closes in the same step
    // as the removal (Load, X, an undo), before any later input of the frame reaches its controls.
    void WatchCollections();
    Engine::Handle<LevelEditorCardInspectorView> m_Inspector;
    std::vector<Engine::Handle<LevelEditorCardEntityCollection>> m_Watched;
    Engine::Handle<LevelEditorCard> m_Target;
};

} // namespace Velmora::LevelEditor

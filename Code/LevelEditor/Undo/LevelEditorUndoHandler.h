#pragma once
#include <memory>
#include <vector>

#include "Code/LevelEditor/Input/KeyCombo.h"
#include "Code/LevelEditor/Undo/IUndoable.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Velmora::LevelEditor {

// The level editor's own undo. Targets (the board, the rack and every editor card) register here; an
// editing operation records the targets it is about to change as one step, and Control/Command + Z
// restores the newest step. No redo, no limit. Main thread only.
class LevelEditorUndoHandler : public Engine::Component, public IKeyComboListener {
public:
    // One registered target with its snapshots, oldest first, one per step that recorded it.
    class SnapshotTarget {
    public:
        SnapshotTarget(Engine::Component* owner, IUndoableTarget* target) : m_Owner(owner), m_Target(target) {}
        IUndoableTarget* Target() const { return m_Owner ? m_Target : nullptr; }
        IUndoableTarget* RawTarget() const { return m_Target; }
        const std::vector<std::shared_ptr<LevelEditorUndoSnapshot>>& Snapshots() const { return m_Snapshots; }
        void RecordUndo();
        void PerformUndo();

    private:
        Engine::Handle<Engine::Component> m_Owner;
        IUndoableTarget* m_Target;
        std::vector<std::shared_ptr<LevelEditorUndoSnapshot>> m_Snapshots;
    };
    // The targets recorded together in one step.
    struct UndoSnapshot {
        std::vector<std::shared_ptr<SnapshotTarget>> Targets;
        void RemoveTarget(const SnapshotTarget* target);
    };

    // Each of these does nothing when no handler exists in the scene.
    static void Register(Engine::Component* target);
    static void Remove(Engine::Component* target);
    static void Record(Engine::Component* target);
    static void Record(const std::vector<Engine::Component*>& targets);
    static void Perform();
    static LevelEditorUndoHandler* Instance();

    int HistoryCount() const { return static_cast<int>(m_SnapshotHistory.size()); }
    const std::vector<UndoSnapshot>& History() const { return m_SnapshotHistory; }
    const SnapshotTarget* FetchSnapshotTarget(const IUndoableTarget* target) const;

    // Left or right Control / Command, then Z.
    void OnKeyCombo(const KeyCombo& combo) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::shared_ptr<SnapshotTarget> FindTarget(Engine::Component* target, const char* whenMissing) const;

    static inline Engine::Handle<LevelEditorUndoHandler> m_UndoHandler;
    std::vector<std::shared_ptr<SnapshotTarget>> m_SnapshotTargets;
    std::vector<UndoSnapshot> m_SnapshotHistory;
};

} // namespace Velmora::LevelEditor

/*
 * Keeps the editor's undo history for registered components. Each SnapshotTarget holds its own
 * stack of snapshots, while m_SnapshotHistory holds the steps, each a list of the targets recorded
 * together. Record adds a step and asks its targets for a snapshot; Perform takes the newest step
 * and has each of its targets restore its newest snapshot. Components must be registered before
 * they can be recorded, and Remove takes them out of the history as well.
 */
#include "Code/LevelEditor/Undo/LevelEditorUndoHandler.h"

#include "Code/LevelEditor/Input/LevelEditorInputHandler.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Log/Log.h"

namespace Velmora::LevelEditor {

namespace {
constexpr const char* RECORD_MISSING =
    "can't record snapshot of given target as no SnapshotTarget instance could be found within the m_SnapshotTargets collection";
}

void LevelEditorUndoHandler::SnapshotTarget::RecordUndo() {
    IUndoableTarget* target = Target();
    if (!target) return;
    if (auto snapshot = target->RecordAnySnapshot()) m_Snapshots.push_back(std::move(snapshot));
    else {
        // Bound to a reference so that typeid reports the component's real class, not
        // Engine::Component.
        const Engine::Component& owner = *m_Owner.Get();
        Engine::Log::Error("failed to record undo snapshot from " + Engine::PrettyTypeName(typeid(owner)));
    }
}

void LevelEditorUndoHandler::SnapshotTarget::PerformUndo() {
    IUndoableTarget* target = Target();
    if (!target || m_Snapshots.empty()) return;
    // Taken off the stack before restoring, so the entry is gone even if RestoreAnySnapshot
    // throws.
    std::shared_ptr<LevelEditorUndoSnapshot> snapshot = std::move(m_Snapshots.back());
    m_Snapshots.pop_back();
    target->RestoreAnySnapshot(snapshot);
}

void LevelEditorUndoHandler::UndoSnapshot::RemoveTarget(const SnapshotTarget* target) {
    std::erase_if(Targets, [&](const auto& t) { return t.get() == target; });
}

LevelEditorUndoHandler* LevelEditorUndoHandler::Instance() {
    // Searches the scene when the handle is empty, so callers may come before OnCreate has set it.
    if (!m_UndoHandler.Get()) m_UndoHandler.Reset(Engine::SceneManager::FindComponent<LevelEditorUndoHandler>());
    return m_UndoHandler.Get();
}

void LevelEditorUndoHandler::OnCreate() {
    m_UndoHandler.Reset(this);
    LevelEditorInputHandler::AddComboListener(this, this);
}

void LevelEditorUndoHandler::OnDestroy() {
    LevelEditorInputHandler::RemoveListener(static_cast<IKeyComboListener*>(this));
    // Another handler may have taken the slot since; it must not be cleared by this one's end.
    if (m_UndoHandler.Get() == this) m_UndoHandler.Reset();
}

void LevelEditorUndoHandler::Register(Engine::Component* target) {
    LevelEditorUndoHandler* handler = Instance();
    if (!handler || !target) return;
    auto* undoable = dynamic_cast<IUndoableTarget*>(target);
    if (!undoable) {
        Engine::Log::Error("can't add object of type " + Engine::PrettyTypeName(typeid(*target)) +
                           " to undo handler as it does not implement the expected IUndoable<LevelEditorUndoSnapshot> interface");
        return;
    }
    // Register a component once: a second call adds a second entry, while Remove takes out one.
    handler->m_SnapshotTargets.push_back(std::make_shared<SnapshotTarget>(target, undoable));
}

void LevelEditorUndoHandler::Remove(Engine::Component* target) {
    // Reads the handle directly instead of through Instance, so a component that leaves does not
    // set off a scene search.
    LevelEditorUndoHandler* handler = m_UndoHandler.Get();
    if (!handler || !target) return;
    auto* undoable = dynamic_cast<IUndoableTarget*>(target);
    if (!undoable) {
        Engine::Log::Error("can't remove object from undo handler as it does not implement the expected IUndoable<LevelEditorUndoSnapshot> interface");
        return;
    }
    auto& targets = handler->m_SnapshotTargets;
    // Compared by the stored pointer: the target is usually being destroyed when it leaves.
    for (auto it = targets.begin(); it != targets.end(); ++it) {
        if ((*it)->RawTarget() != undoable) continue;
        SnapshotTarget* found = it->get();
        // The steps share ownership of the entry, so it has to leave them too; this comes before
        // the erase, while found is sure to be alive. After the erase the iterator is invalid,
        // hence the immediate return.
        for (auto& step : handler->m_SnapshotHistory) step.RemoveTarget(found);
        targets.erase(it);
        return;
    }
}

// The context is the full message logged when the target is null or not undoable; an undoable
// target that was not registered gets RECORD_MISSING instead.
std::shared_ptr<LevelEditorUndoHandler::SnapshotTarget> LevelEditorUndoHandler::FindTarget(Engine::Component* target,
                                                                                               const char* context) const {
    auto* undoable = target ? dynamic_cast<IUndoableTarget*>(target) : nullptr;
    if (!undoable) {
        Engine::Log::Error(std::string(context));
        return nullptr;
    }
    for (const auto& t : m_SnapshotTargets)
        if (t->Target() == undoable) return t;
    Engine::Log::Error(RECORD_MISSING);
    return nullptr;
}

const LevelEditorUndoHandler::SnapshotTarget* LevelEditorUndoHandler::FetchSnapshotTarget(const IUndoableTarget* target) const {
    for (const auto& t : m_SnapshotTargets)
        if (t->Target() == target) return t.get();
    return nullptr;
}

void LevelEditorUndoHandler::Record(Engine::Component* target) { Record(std::vector<Engine::Component*>{target}); }

// Call this before changing the targets, since undo returns them to the state captured here. A
// target that can't be found is logged and left out, and the others still form the step.
void LevelEditorUndoHandler::Record(const std::vector<Engine::Component*>& targets) {
    LevelEditorUndoHandler* handler = Instance();
    if (!handler) return;
    UndoSnapshot step;
    for (Engine::Component* target : targets)
        if (auto found = handler->FindTarget(
                target, "can't record object from undo handler as it does not implement the expected IUndoable<LevelEditorUndoSnapshot> interface"))
            step.Targets.push_back(std::move(found));
    if (step.Targets.empty()) return;
    // Pushes a copy, because the loop below still needs the local list.
    handler->m_SnapshotHistory.push_back(step);
    for (auto& t : step.Targets) t->RecordUndo();
}

void LevelEditorUndoHandler::Perform() {
    LevelEditorUndoHandler* handler = Instance();
    if (!handler || handler->m_SnapshotHistory.empty()) return;
    // The local step keeps its targets alive and its list unchanged, even if a restore leads to
    // Remove. For example, after Record({a, b}) and Record(a), the first undo restores a alone and
    // the second restores both.
    UndoSnapshot step = std::move(handler->m_SnapshotHistory.back());
    handler->m_SnapshotHistory.pop_back();
    for (auto& t : step.Targets) t->PerformUndo();
}

void LevelEditorUndoHandler::OnKeyCombo(const KeyCombo& combo) {
    if (combo.Is({KEY_CONTROL, KEY_LEFT_COMMAND, KEY_RIGHT_COMMAND}, "Z")) Perform();
}

} // namespace Velmora::LevelEditor

#pragma once
#include <memory>
#include <vector>

#include "Code/LevelEditor/LevelEditorCardEntityCollection.h"
#include "Code/LevelEditor/Undo/IUndoable.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"

namespace Velmora::LevelEditor {

class LevelEditorRackSnapshot : public LevelEditorUndoSnapshot {
public:
    std::vector<Engine::Handle<Game::CardEntity>> Cards;
};

// The rack cards of the level being edited, in the level's rack order, laid out in a row: the card at
// index i sits at the rack's position + ((i - 1) x -0.45, 0, 0), earlier cards drawn above later ones.
// The selected card is raised by 0.5.
class LevelEditorRack : public LevelEditorCardEntityCollection, public IUndoable<LevelEditorRackSnapshot> {
public:
    using RackSnapshot = LevelEditorRackSnapshot;
    static constexpr float SELECTION_OFFSET = 0.5f;
    static constexpr float RACK_SPACING = 0.45f;
    // How far left of its first slot the rack may reach (what the editor's view shows of the table); a
    // rack longer than that closes its spacing up.
    static constexpr float RACK_MAX_SPAN = 4.5f;
    // The distance between neighbouring slots: RACK_SPACING, less for a rack too long for RACK_MAX_SPAN.
    float Spacing() const;

    Engine::Vector3 RackPosition(int index) const;
    Engine::Vector3 RackPosition(const LevelEditorCard& card) const;
    // Throws "failed to return index of card within the rack" for a card outside the rack.
    int RackIndex(const Game::CardEntity& card) const;
    int RackIndex(const LevelEditorCard& card) const;
    // False (nothing changes) for a target outside the rack or the card's own place.
    bool MoveCard(LevelEditorCard& card, int target);
    void RepositionAll();

    std::shared_ptr<LevelEditorRackSnapshot> RecordSnapshot() override;
    void RestoreSnapshot(const LevelEditorRackSnapshot* snapshot) override;

protected:
    void OnCollectionAwake() override;
    void OnDisable() override;
    void OnDeposited(LevelEditorCard& card) override;
    void OnRemove(Game::CardEntity& card) override;

private:
    void OnRefreshed(LevelEditorCard& card);
    void OnSelectionChanged(LevelEditorCard& card, bool selected);
};

} // namespace Velmora::LevelEditor

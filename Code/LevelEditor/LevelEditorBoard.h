#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Code/LevelEditor/Input/KeyCombo.h"
#include "Code/LevelEditor/LevelEditorCardEntityCollection.h"
#include "Code/LevelEditor/Undo/IUndoable.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::LevelEditor {

class LevelEditorSelectableCardEntity;

class LevelEditorBoardSnapshot : public LevelEditorUndoSnapshot {
public:
    std::vector<Engine::Handle<Game::CardEntity>> Cards;
};

// The board cards of the level being edited, in the level's board order: the card at place i has sorting
// priority i + 1 and lies above the earlier ones. Its key operations (arrow nudge, Ctrl+D duplicate,
// Shift+= / Shift+- drawing order, Ctrl+I / Ctrl+Y mirror, Ctrl+A select all) act on the board cards of
// the shared selection only; rack cards in the selection are left alone. None of them records undo.
class LevelEditorBoard : public LevelEditorCardEntityCollection,
                         public IUndoable<LevelEditorBoardSnapshot>,
                         public IKeyComboListener,
                         public IKeyDownListener {
public:
    using BoardSnapshot = LevelEditorBoardSnapshot;
    static constexpr float DUPLICATE_OFFSET_X = 0.1f, DUPLICATE_OFFSET_Y = -0.1f;
    static constexpr float NUDGE_REPEAT_DELAY = 0.1f, NUDGE_REPEAT_INTERVAL = 0.05f;

    static LevelEditorBoard* Instance();

    void Insert(LevelEditorCard& card, int index);
    void Insert(Game::CardEntity& card, int index);
    // Throw, naming the card, when it is not on this board.
    void MoveToTop(LevelEditorCard& card);
    void MoveToBottom(LevelEditorCard& card);
    void MoveToPreviousSortingIndex(LevelEditorCard& card);
    // Nothing when the card is last or not on this board.
    void MoveToNextSortingIndex(LevelEditorCard& card);
    LevelEditorCard* FetchCardAtIndex(int index) const;
    // The smallest box holding the origin and every board card's corners.
    static Engine::Bounds FetchBounds();

    // The selection's board cards, in ascending sorting order.
    std::vector<LevelEditorCard*> SelectedBoardCards() const;
    std::vector<LevelEditorCard*> Duplicate();
    void MirrorHorizontally();
    void MirrorVertically();
    void SelectAll();
    void MoveSelectionToTop();
    void MoveSelectionToBottom();
    // One step of the arrow nudge for `cards` (scene position and record move together).
    static void Nudge(const std::vector<LevelEditorCard*>& cards, Engine::Vector2 step);

    std::shared_ptr<LevelEditorBoardSnapshot> RecordSnapshot() override;
    void RestoreSnapshot(const LevelEditorBoardSnapshot* snapshot) override;
    void OnKeyCombo(const KeyCombo& combo) override;
    void OnKeyDown(const std::string& key) override;

protected:
    void OnCollectionAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDeposited(LevelEditorCard& card) override;
    void OnRemove(Game::CardEntity& card) override;

private:
    void ApplyOrder(const std::vector<LevelEditorCard*>& order);
    int IndexOf(const LevelEditorCard& card) const;
    void Mirror(bool horizontal);
    Engine::Coroutine NudgeRoutine(std::string key, std::vector<Engine::Handle<LevelEditorCard>> cards, Engine::Vector2 step);
    Engine::Coroutine SelectRoutine(std::vector<Engine::Handle<LevelEditorCard>> cards);

    static inline Engine::Handle<LevelEditorBoard> m_Instance;
};

} // namespace Velmora::LevelEditor

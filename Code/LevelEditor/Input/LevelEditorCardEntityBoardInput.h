#pragma once
#include <optional>
#include <string>
#include <vector>

#include "Code/LevelEditor/Input/IContextMenuProvider.h"
#include "Code/LevelEditor/Input/LevelEditorCardInput.h"
#include "Engine/Math/Vector.h"
#include "Engine/UI/EventHandlers.h"

namespace Velmora::LevelEditor {

class LevelEditorBoard;

// The pointer and key work of a board card, beside its keyboard editor.
//
// Dragging with the left button moves the card (with the selection, rigidly, when the card is selected);
// one undo step records what moves. Control snaps the card's edge mid-points onto the corners and mid-points
// of other cards, Alt puts it on the 0.05 grid (truncated towards zero), and Shift locks it to the axis of
// its first movement until Shift is let go.
//
// Keys, while selected: N replaces the card by a random-face rank card; pressing Alt makes the card listen to
// left-button drags anywhere, which then turn the whole selection around it (undoable) until a key is let go
// with no Alt held. The right-click menu duplicates, removes or converts the card.
class LevelEditorCardEntityBoardInput : public LevelEditorCardInput,
                                        public IMouseDragListener,
                                        public IContextMenuProvider,
                                        public Engine::UI::IBeginDragHandler,
                                        public Engine::UI::IDragHandler,
                                        public Engine::UI::IEndDragHandler {
public:
    static constexpr float MAX_SNAP_CHECK_DISTANCE = 1.35f;
    static constexpr float SNAP_DISTANCE = 0.25f;
    static constexpr float AXIS_CONSTRAIN_DELTA_MIN = 0.1f;
    static constexpr float ROTATION_DEAD_ZONE = 1.45f;
    static constexpr int GRID_PPU = 20;

    static bool SnapToPoint();
    static bool SnapToGrid();
    // The grid position of a value: trunc(v x 20) / 20.
    static float GridValue(float v);
    // The card whose drag began last.
    static LevelEditorCardEntityBoardInput* DragTarget() { return s_DragTarget.Get(); }

    LevelEditorBoard& Board() const;
    bool HoldsSnapTarget() const { return m_SnapPointTarget.has_value(); }
    bool AxisLocked() const { return m_ConstrainAxis.has_value(); }
    bool ListensToDrags() const { return m_ListeningToDrags; }

    // The drag of the card, at world points (the UI's pointer drag events land here).
    void BeginCardDrag(Engine::Vector2 world);
    void StepCardDrag(Engine::Vector2 world, Engine::Vector2 screenDelta);
    void EndCardDrag();

    void OnKeyDown(const std::string& key) override;
    void OnKeyUp(const std::string& key) override;
    void OnKeyCombo(const KeyCombo& combo) override;
    void OnBeginDrag(Engine::UI::PointerEventData& e) override;
    void OnDrag(Engine::UI::PointerEventData& e) override;
    void OnEndDrag(Engine::UI::PointerEventData& e) override;
    void OnMouseDragBegin(Engine::Vector2 position) override;
    void OnMouseDrag(Engine::Vector2 position, Engine::Vector2 delta) override;
    void ProvideContextItems(std::vector<ContextItem>& items) override;

    // The right-click menu's work, by name.
    void Duplicate();
    void RemoveFromBoard();
    // Replaces the card by a new card of the kind named ("RankCard", "SuitCard", ...; the kinds of the menu),
    // keeping its place, turn, drawing order, behaviours and the rank, colour and suit the new kind has.
    // False for a name outside the menu.
    bool ConvertTo(const std::string& typeName);
    // The kinds the menu converts to, in its order.
    static const std::vector<std::string>& ConvertKinds();

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    void ReplaceWith(Game::CardEntity* card, const char* typeName);
    void ReplaceWithRandomRankCard();
    void StopListeningToDrags();
    void ClearAxisLock();

    Engine::Handle<LevelEditorBoard> m_Board;
    Engine::Vector3 m_DragInputOrigin;
    std::vector<Engine::Vector3> m_PositionSnapPoints;
    Engine::Vector3 m_PositionOrigin;
    std::optional<Engine::Vector3> m_ConstrainOrigin;
    std::optional<Engine::Vector2> m_ConstrainAxis;
    std::optional<Engine::Vector3> m_SnapPointTarget;
    Engine::Vector3 m_SnapPointOffset;
    std::vector<float> m_AngleOriginLookup;
    bool m_ListeningToDrags = false;
    static inline Engine::Handle<LevelEditorCardEntityBoardInput> s_DragTarget;
};

} // namespace Velmora::LevelEditor

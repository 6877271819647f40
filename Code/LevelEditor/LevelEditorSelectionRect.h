#pragma once
#include <vector>

#include "Code/LevelEditor/Input/LevelEditorInputHandler.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"

namespace Velmora::LevelEditor {

class LevelEditorSelectableCardEntity;

// Pointer selection on the editor table. A left click on a card selects it by the click rule (a press and
// release on the same card without dragging); a left press on empty table starts a rectangle, drawn while
// the button is held, which on release selects every card it overlaps (without Shift the selection is
// cleared first; a rectangle of 0.5 units or less does nothing). Nothing starts while Alt is held (Alt
// drags rotate) or over the UI.
class LevelEditorSelectionRect : public Engine::Component, public IMouseDownListener, public IMouseUpListener {
public:
    static constexpr float MIN_RECT_SIZE = 0.5f;
    static constexpr float CLICK_SLOP_PIXELS = 10.0f;

    bool Selecting() const { return m_Selecting; }
    // The topmost selectable card under a screen point.
    static LevelEditorSelectableCardEntity* CardUnder(Engine::Vector2 screen);
    // Whether a UI element lies under a screen point.
    static bool PointerOverUI(Engine::Vector2 screen);
    // Ends a rectangle spanning two world points: selects what it overlaps (see above).
    static void SelectInRect(Engine::Vector2 a, Engine::Vector2 b, bool shift);

    void OnMouseDown(int button, Engine::Vector2 position) override;
    void OnMouseUp(int button, Engine::Vector2 position) override;

protected:
    void OnStart() override;
    void OnDestroy() override;
    void OnLateUpdate() override;

private:
    void DrawRect(Engine::Vector2 a, Engine::Vector2 b);
    void HideRect();

    bool m_Selecting = false;
    Engine::Vector2 m_OriginScreen, m_OriginWorld;
    Engine::Handle<LevelEditorSelectableCardEntity> m_Pressed;
    Engine::Vector2 m_PressScreen;
    Engine::Handle<Engine::SceneObject> m_Rect;
};

} // namespace Velmora::LevelEditor

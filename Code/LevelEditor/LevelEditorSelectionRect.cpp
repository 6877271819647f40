/*
 * Turns left presses and releases on the editor table into card selection, by click or by dragged
 * rectangle. A press over a card is remembered in m_Pressed; a press over empty table sets
 * m_Selecting and a world-space origin. The release looks at m_Pressed first and otherwise
 * finishes the rectangle, so one press ends as a click or a rectangle, not both. While m_Selecting
 * is set, each late update redraws the rectangle; the selection itself is kept by
 * LevelEditorSelectableCardEntity.
 */
#include "Code/LevelEditor/LevelEditorSelectionRect.h"

#include <array>
#include <cmath>

#include "Code/LevelEditor/LevelEditorSelectableCardEntity.h"
#include "Engine/Backend/Input.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SortingLayers.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::LevelEditor {

namespace {
constexpr int MAX_OVERLAPS = 512;
const Engine::Color RECT_FILL{0.3f, 1.0f, 0.4f, 0.18f};
const Engine::Color RECT_EDGE{0.3f, 1.0f, 0.4f, 0.9f};
constexpr float RECT_EDGE_WIDTH = 0.03f;

// Climbs from the object through its parents, so a collider on a child of a card still finds the
// card; null when no ancestor is selectable.
LevelEditorSelectableCardEntity* SelectableOf(Engine::SceneObject* object) {
    for (; object; object = object->Parent())
        if (auto* s = object->GetComponent<LevelEditorSelectableCardEntity>()) return s;
    return nullptr;
}
} // namespace

void LevelEditorSelectionRect::OnStart() {
    // Each listener base is registered by its own pointer, and OnDestroy must hand back the same
    // two.
    LevelEditorInputHandler::AddMouseDownListener(this, static_cast<IMouseDownListener*>(this));
    LevelEditorInputHandler::AddMouseUpListener(this, static_cast<IMouseUpListener*>(this));
}

void LevelEditorSelectionRect::OnDestroy() {
    LevelEditorInputHandler::RemoveListener(static_cast<IMouseDownListener*>(this));
    LevelEditorInputHandler::RemoveListener(static_cast<IMouseUpListener*>(this));
}

LevelEditorSelectableCardEntity* LevelEditorSelectionRect::CardUnder(Engine::Vector2 screen) {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return nullptr;
    // Hits are tried in the order the raycast returns them; colliders that belong to no card are
    // passed over and do not block one behind them.
    for (const auto& hit : Engine::Physics::RaycastScreen(screen, *camera))
        if (hit.hit.collider)
            if (auto* s = SelectableOf(&hit.hit.collider->Owner())) return s;
    return nullptr;
}

bool LevelEditorSelectionRect::PointerOverUI(Engine::Vector2 screen) {
    if (!Engine::UI::EventSystem::Current()) return false;
    Engine::UI::RaycastResult top = Engine::UI::EventSystem::RaycastTop(screen);
    // Just the topmost hit counts, and a RectTransform is what marks it as UI.
    return top.IsValid() && top.object->GetComponent<Engine::UI::RectTransform>() != nullptr;
}

void LevelEditorSelectionRect::SelectInRect(Engine::Vector2 a, Engine::Vector2 b, bool shift) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    // The length tested is the diagonal: 0.3 by 0.4 gives 0.5 and is ignored. Testing before
    // ClearSelection lets a stray click on empty table keep the selection.
    if (std::sqrt(dx * dx + dy * dy) <= MIN_RECT_SIZE) return;
    if (!shift) LevelEditorSelectableCardEntity::ClearSelection();
    std::array<Engine::BoxCollider*, MAX_OVERLAPS> found{};
    // The box is given as centre and half extents: corners (1, 2) and (4, 6) give centre (2.5, 4)
    // and half extents (1.5, 2), whichever way the drag went.
    const int n = Engine::Physics::OverlapBox({(a.x + b.x) / 2, (a.y + b.y) / 2}, {std::fabs(dx) / 2, std::fabs(dy) / 2}, 0,
                                              std::span<Engine::BoxCollider*>(found));
    for (int i = 0; i < n; ++i)
        if (auto* s = SelectableOf(&found[static_cast<size_t>(i)]->Owner()))
            if (!s->Selected()) s->SetSelected(true);
}

void LevelEditorSelectionRect::OnMouseDown(int button, Engine::Vector2 position) {
    if (button != LevelEditorInputHandler::MOUSE_BUTTON_LEFT || LevelEditorInputHandler::AltKeyDown()) return;
    const Engine::Vector2 screen = Engine::Input::PointerPosition();
    if (PointerOverUI(screen)) return;
    m_PressScreen = screen;
    if (auto* card = CardUnder(screen)) {
        m_Pressed.Reset(card);
        return;
    }
    // Drops any card left from an earlier press, which the release would otherwise handle before
    // the rectangle.
    m_Pressed.Reset();
    m_Selecting = true;
    m_OriginScreen = screen;
    m_OriginWorld = position;
}

void LevelEditorSelectionRect::OnMouseUp(int button, Engine::Vector2 position) {
    if (button != LevelEditorInputHandler::MOUSE_BUTTON_LEFT) return;
    const Engine::Vector2 screen = Engine::Input::PointerPosition();
    if (auto* pressed = m_Pressed.Get()) {
        m_Pressed.Reset();
        const float dx = screen.x - m_PressScreen.x, dy = screen.y - m_PressScreen.y;
        // The slop is in screen pixels, so zoom does not change it: a move of (6, 8) is exactly 10
        // and still a click, (8, 8) is about 11.3 and selects nothing.
        if (std::sqrt(dx * dx + dy * dy) <= CLICK_SLOP_PIXELS && CardUnder(screen) == pressed)
            LevelEditorSelectableCardEntity::Select(*pressed, LevelEditorInputHandler::ShiftKeyDown());
        return;
    }
    if (!m_Selecting) return;
    // Must be cleared as well as hiding, since the next late update would make the rectangle
    // active again through DrawRect.
    m_Selecting = false;
    HideRect();
    SelectInRect(m_OriginWorld, position, LevelEditorInputHandler::ShiftKeyDown());
}

void LevelEditorSelectionRect::OnLateUpdate() {
    if (!m_Selecting) return;
    const Engine::Vector3 p = LevelEditorInputHandler::PointerPoint();
    DrawRect(m_OriginWorld, {p.x, p.y});
}

void LevelEditorSelectionRect::DrawRect(Engine::Vector2 a, Engine::Vector2 b) {
    static const std::shared_ptr<Engine::Sprite> white = Engine::Sprite::White(4, 4.0f);
    Engine::SceneObject* rect = m_Rect.Get();
    if (!rect) {
        rect = Engine::SceneObject::Create("Selection Rect", &Owner());
        const int layer = Engine::SortingLayers::IdOf("Foreground");
        for (int i = 0; i < 5; ++i) {
            auto* r = Engine::SceneObject::Create(i == 0 ? "fill" : "edge", rect)->AddComponent<Engine::SpriteRenderer>();
            r->SetSprite(white);
            r->SetColor(i == 0 ? RECT_FILL : RECT_EDGE);
            r->SetSortingLayerId(layer);
            r->SetSortingOrder(i == 0 ? 1000 : 1001);
        }
        m_Rect.Reset(rect);
    }
    rect->SetActive(true);
    const float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x), y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, w = x1 - x0, h = y1 - y0, t = RECT_EDGE_WIDTH;
    // In the order the children were created: fill, top, bottom, left, right. Bars are centred on
    // the edges and lengthened by t to close the corners: from (0, 0) to (2, 1) the top bar lies
    // at (1, 1) and measures 2.03 by 0.03.
    const struct {
        float x, y, sx, sy;
    } parts[5] = {{cx, cy, w, h}, {cx, y1, w + t, t}, {cx, y0, w + t, t}, {x0, cy, t, h + t}, {x1, cy, t, h + t}};
    const auto& children = rect->Children();
    for (size_t i = 0; i < 5 && i < children.size(); ++i) {
        Engine::Transform& tr = children[i]->GetTransform();
        tr.SetPosition({parts[i].x, parts[i].y, -1});
        tr.SetLocalScale({parts[i].sx, parts[i].sy, 1});
    }
}

void LevelEditorSelectionRect::HideRect() {
    if (Engine::SceneObject* rect = m_Rect.Get()) rect->SetActive(false);
}

} // namespace Velmora::LevelEditor

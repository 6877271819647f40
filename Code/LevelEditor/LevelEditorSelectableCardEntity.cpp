/*
 * Tracks the selected editor cards in one list shared by all instances and frames each selected
 * card with an outline. Select, ClearSelection and the Escape key all go through SetSelected,
 * which updates the flag, the list and the outline before it raises OnSelected or OnDeselected.
 * The outline is built once on creation and then only shown or hidden. While a card is selected,
 * each update matches the outline's sorting to the card's.
 */
#include "Code/LevelEditor/LevelEditorSelectableCardEntity.h"

#include "Code/LevelEditor/Input/LevelEditorInputHandler.h"
#include "Code/LevelEditor/LevelEditorCard.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Velmora::LevelEditor {

std::vector<LevelEditorSelectableCardEntity*> LevelEditorSelectableCardEntity::Selection() {
    // Drops handles whose object is gone, so the pointers returned are not null.
    std::erase_if(s_Selection, [](const auto& h) { return !h.Get(); });
    std::vector<LevelEditorSelectableCardEntity*> out;
    for (auto& h : s_Selection) out.push_back(h.Get());
    return out;
}

void LevelEditorSelectableCardEntity::ClearSelection() {
    // Walks the separate vector that Selection() returns, because SetSelected erases from
    // s_Selection as it goes.
    for (auto* s : Selection()) s->SetSelected(false);
    s_Selection.clear();
}

void LevelEditorSelectableCardEntity::Select(LevelEditorSelectableCardEntity& target, bool shift) {
    if (!shift) {
        for (auto* s : Selection())
            if (s != &target) s->SetSelected(false);
    }
    // A toggle, so without shift a click on one of three selected cards leaves none selected, and
    // a click on an unselected card leaves just that one. With shift the other cards keep their
    // state.
    target.SetSelected(!target.Selected());
}

LevelEditorCard* LevelEditorSelectableCardEntity::EditorCard() const { return Owner().GetComponent<LevelEditorCard>(); }

void LevelEditorSelectableCardEntity::SetSelected(bool selected) {
    // Keeps a repeated call from adding a second handle or raising the event again.
    if (selected == m_Selected) return;
    m_Selected = selected;
    if (selected) {
        s_Selection.emplace_back(this);
        ShowOutline(true);
        OnSelected(*this);
    } else {
        std::erase_if(s_Selection, [this](const auto& h) { return !h.Get() || h.Get() == this; });
        ShowOutline(false);
        OnDeselected(*this);
    }
}

void LevelEditorSelectableCardEntity::OnCreate() {
    BuildOutline();
    LevelEditorInputHandler::AddKeyDownListener(this, this);
}

void LevelEditorSelectableCardEntity::OnDestroy() {
    LevelEditorInputHandler::RemoveListener(static_cast<IKeyDownListener*>(this));
    // Destruction drops the handle without raising OnDeselected. A listener that needs the event
    // must have the card deselected first, as the rack does when it removes one.
    std::erase_if(s_Selection, [this](const auto& h) { return !h.Get() || h.Get() == this; });
}

void LevelEditorSelectableCardEntity::OnKeyDown(const std::string& key) {
    if (key == "Escape" && m_Selected) SetSelected(false);
}

bool LevelEditorSelectableCardEntity::OutlineShown() const {
    Engine::SceneObject* outline = m_Outline.Get();
    return outline && outline->ActiveSelf();
}

void LevelEditorSelectableCardEntity::BuildOutline() {
    if (m_Outline.Get()) return;
    // Four green bars around the card's face, drawn with the card (its sorting layer and order), so the cards
    // lying above it cover its outline as they cover the card.
    Engine::Vector3 size{1.6f, 2.2f, 0};
    // The collider's size decides the frame; 1.6 by 2.2 serves only a card without one.
    if (auto* collider = Owner().GetComponent<Engine::BoxCollider>()) size = collider->Size();
    // Made on first use and then shared by the bars of every card.
    static const std::shared_ptr<Engine::Sprite> bar = Engine::Sprite::White(4, 4.0f);
    Engine::SceneObject* outline = Engine::SceneObject::Create("outline", &Owner());
    outline->GetTransform().SetLocalPosition({0, 0, 0.000001f});
    const float w = size.x, h = size.y, t = OUTLINE_WIDTH;
    // Centre and scale of the top, bottom, left and right bars. For a height of 2.2 the top bar is
    // centred at 1.1 + t / 2, so its inner edge lies on the card's edge at 1.1. Top and bottom are
    // 2t wider than the card to fill the corners, and the side bars are only as tall as the card,
    // so the bars meet without overlapping.
    const struct {
        float x, y, sx, sy;
    } bars[4] = {{0, (h + t) / 2, w + 2 * t, t}, {0, -(h + t) / 2, w + 2 * t, t}, {-(w + t) / 2, 0, t, h}, {(w + t) / 2, 0, t, h}};
    for (const auto& b : bars) {
        Engine::SceneObject* object = Engine::SceneObject::Create("bar", outline);
        object->GetTransform().SetLocalPosition({b.x, b.y, 0});
        object->GetTransform().SetLocalScale({b.sx, b.sy, 1});
        auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
        renderer->SetSprite(bar);
        renderer->SetColor(OUTLINE_COLOR);
    }
    outline->SetActive(m_Selected);
    m_Outline.Reset(outline);
    SyncOutlineSorting();
}

std::vector<Engine::SpriteRenderer*> LevelEditorSelectableCardEntity::OutlineRenderers() const {
    std::vector<Engine::SpriteRenderer*> out;
    if (Engine::SceneObject* outline = m_Outline.Get())
        for (Engine::SceneObject* bar : outline->Children())
            if (auto* renderer = bar->GetComponent<Engine::SpriteRenderer>()) out.push_back(renderer);
    return out;
}

void LevelEditorSelectableCardEntity::SyncOutlineSorting() {
    LevelEditorCard* card = EditorCard();
    if (!card) return;
    const int layer = card->SortingLayer(), order = card->SortingPriority();
    for (Engine::SpriteRenderer* renderer : OutlineRenderers()) {
        // Written only on a difference, as this runs on every update of a selected card.
        if (renderer->SortingLayerId() != layer) renderer->SetSortingLayerId(layer);
        if (renderer->SortingOrder() != order) renderer->SetSortingOrder(order);
    }
}

// Cards are moved to the front or back while selected: the outline keeps to the card's place.
void LevelEditorSelectableCardEntity::OnUpdate() {
    if (m_Selected) SyncOutlineSorting();
}

void LevelEditorSelectableCardEntity::ShowOutline(bool shown) {
    // An unselected card's outline is not kept in step by OnUpdate, so its sorting may be out of
    // date and is matched before it is shown.
    if (shown) SyncOutlineSorting();
    if (Engine::SceneObject* outline = m_Outline.Get()) outline->SetActive(shown);
}

} // namespace Velmora::LevelEditor

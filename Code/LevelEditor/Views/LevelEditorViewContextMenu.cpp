/*
 * Builds pop-up menus of labelled actions and turns a press on an item into that item's action
 * followed by the menu's end. Adding an item makes its renderer under the menu's root, hooks the
 * menu's choice handler to the renderer's selected event and resizes the root. A pointer press and
 * a choice by index both raise that same event, so they share one path through the handler. Links
 * between the objects are engine handles, checked before use because a menu or item may be
 * destroyed in between. Items go in first; a layout in several columns comes after the last of
 * them.
 */
#include "Code/LevelEditor/Views/LevelEditorViewContextMenu.h"

#include <algorithm>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::LevelEditor {

using Engine::UI::RectTransform;

// The item's slot comes from the number of items already listed, so the caller must list the new
// renderer only after this returns. The third item sees index 2 and sits at 40 * 2 = 80 above the
// root's bottom edge. The root must already exist, as it becomes the parent.
ContextItemRenderer* ContextItemRenderer::Create(LevelEditorViewContextMenu& root, ContextItem item) {
    RectTransform* parent = root.ContextRoot();
    const float index = static_cast<float>(root.Items().size());
    auto* rect = RectTransform::Create("ContextItem<" + item.Title + ">", parent);
    rect->GetTransform().SetLocalScale({1, 1, 1});
    rect->SetPivot({0.5f, 0});
    // Anchored across the parent's whole bottom edge with no extra width, so the row follows when
    // a later, wider item widens the root.
    rect->SetAnchors({0, 0}, {1, 0});
    rect->SetSizeDelta({0, LevelEditorViewContextMenu::ITEM_HEIGHT});
    rect->SetAnchoredPosition({0, LevelEditorViewContextMenu::ITEM_HEIGHT * index});
    auto* renderer = rect->Owner().AddComponent<ContextItemRenderer>();
    auto* backing = rect->Owner().AddComponent<Engine::UI::Image>();
    backing->SetColor(BACKING_COLOR_DEFAULT);
    renderer->m_Backing.Reset(backing);

    auto* labelRect = RectTransform::Create("Label", rect);
    labelRect->SetAnchors({0, 0}, {1, 1});
    labelRect->SetPivot({0.5f, 0.5f});
    // The right inset is negative because the max offset is measured from the parent's right edge:
    // a 150 wide row leaves the label 150 - 10 - 5 = 135.
    labelRect->SetOffsetMin({LABEL_INSET_LEFT, 0});
    labelRect->SetOffsetMax({-LABEL_INSET_RIGHT, 0});
    auto* label = labelRect->Owner().AddComponent<Engine::UI::Label>();
    label->SetText(item.Title);
    label->SetFontSize(FONT_SIZE);
    label->SetColor(Engine::Color::White());
    label->SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
    // Keeps the label from catching the pointer, which is left to the backing behind it.
    label->SetRaycastTarget(false);
    renderer->m_Label.Reset(label);
    // Moved last, since the title is still read above for the object name and the label.
    renderer->m_Item = std::move(item);
    return renderer;
}

RectTransform* ContextItemRenderer::LabelTransform() const {
    Engine::UI::Label* label = m_Label.Get();
    return label ? label->Owner().GetComponent<RectTransform>() : nullptr;
}

Engine::Color ContextItemRenderer::BackingColor() const {
    Engine::UI::Image* backing = m_Backing.Get();
    return backing ? backing->GetColor() : BACKING_COLOR_DEFAULT;
}

void ContextItemRenderer::SetBackingColor(Engine::Color color) {
    if (Engine::UI::Image* backing = m_Backing.Get()) backing->SetColor(color);
}

// The previous item is reset before this one is coloured; in the other order, entering the same
// item twice would leave it in the default colour. The shared handle is not cleared on exit, so it
// keeps naming the last item entered.
void ContextItemRenderer::OnPointerEnter(Engine::UI::PointerEventData&) {
    if (ContextItemRenderer* previous = s_Highlighted.Get()) previous->SetBackingColor(BACKING_COLOR_DEFAULT);
    SetBackingColor(BACKING_COLOR_HIGHLIGHTED);
    s_Highlighted.Reset(this);
    OnHighlighted.Raise(*this);
}

void ContextItemRenderer::OnPointerExit(Engine::UI::PointerEventData&) { SetBackingColor(BACKING_COLOR_DEFAULT); }

// Selection happens on the press itself, without waiting for a release.
void ContextItemRenderer::OnPointerDown(Engine::UI::PointerEventData& e) {
    e.Use();
    OnSelected.Raise(*this);
}

// The first call settles the root: the owner's own rect if it has one, with its pivot left alone,
// otherwise a new one. This has to precede the creation of the item, which parents itself to that
// root.
void LevelEditorViewContextMenu::AddItem(ContextItem item) {
    if (!m_ContextRoot.Get()) {
        RectTransform* rect = Owner().GetComponent<RectTransform>();
        if (!rect) {
            rect = RectTransform::Ensure(Owner());
            rect->SetPivot({0.5f, 0.1f});
        }
        rect->GetTransform().SetLocalScale({1, 1, 1});
        m_ContextRoot.Reset(rect);
    }
    ContextItemRenderer* renderer = ContextItemRenderer::Create(*this, std::move(item));
    Engine::Handle<LevelEditorViewContextMenu> self(this);
    renderer->OnSelected.Add([self](ContextItemRenderer& chosen) {
        LevelEditorViewContextMenu* menu = self.Get();
        // The flag is set before the action runs, so a second selection raised during the action
        // does nothing.
        if (!menu || menu->m_Closed) return; // one choice per menu
        menu->m_Closed = true;
        // The menu closes even when the action fails.
        struct Closer {
            // A handle rather than a pointer, because the action itself may already have destroyed
            // the menu by the time the destructor runs.
            Engine::Handle<LevelEditorViewContextMenu> menu;
            ~Closer() {
                if (auto* m = menu.Get()) Engine::SceneObject::Destroy(&m->Owner());
            }
        } closer{self};
        if (chosen.Item().Action) chosen.Item().Action();
    });
    m_Items.emplace_back(renderer);
    // The width only ever grows: labels of 80, 120 and 60 give 120, and the root becomes 150 wide
    // and 120 high.
    if (Engine::UI::Label* label = renderer->LabelText()) m_TargetWidth = std::max(m_TargetWidth, label->PreferredValues().x);
    m_ContextRoot.Get()->SetSizeDelta({m_TargetWidth + WIDTH_PADDING, ITEM_HEIGHT * static_cast<float>(m_Items.size())});
}

void LevelEditorViewContextMenu::Close() {
    m_Closed = true;
    Engine::SceneObject::Destroy(&Owner());
}

// Call it after the last AddItem, which places and sizes for a single stack. The request is
// clamped to 1..item count, and without items nothing happens. Five items in 2 columns need (5 + 2
// - 1) / 2 = 3 rows, so item 3 goes to column 3 / 3 = 1, row 3 % 3 = 0.
void LevelEditorViewContextMenu::SetColumns(int columns) {
    RectTransform* root = m_ContextRoot.Get();
    if (!root || m_Items.empty()) return;
    const int count = static_cast<int>(m_Items.size());
    m_Columns = std::clamp(columns, 1, count);
    const int rows = (count + m_Columns - 1) / m_Columns;
    const float width = m_TargetWidth + WIDTH_PADDING;
    for (int i = 0; i < count; ++i) {
        RectTransform* rect = m_Items[static_cast<size_t>(i)].Get() ? m_Items[static_cast<size_t>(i)].Get()->Owner().GetComponent<RectTransform>() : nullptr;
        if (!rect) continue;
        const float column = static_cast<float>(i / rows), row = static_cast<float>(i % rows);
        if (m_Columns == 1) {
            rect->SetAnchors({0, 0}, {1, 0});
            rect->SetPivot({0.5f, 0});
            rect->SetSizeDelta({0, ITEM_HEIGHT});
            rect->SetAnchoredPosition({0, ITEM_HEIGHT * row});
        } else {
            // With several columns a row can no longer stretch over the root, so each item gets a
            // fixed width and is placed by its bottom-left corner.
            rect->SetAnchors({0, 0}, {0, 0});
            rect->SetPivot({0, 0});
            rect->SetSizeDelta({width, ITEM_HEIGHT});
            rect->SetAnchoredPosition({width * column, ITEM_HEIGHT * row});
        }
    }
    root->SetSizeDelta({width * static_cast<float>(m_Columns), ITEM_HEIGHT * static_cast<float>(rows)});
}

// True means the selected event was raised, not that an action ran: an item with an empty action
// also returns true. The highlight is left as it was.
bool LevelEditorViewContextMenu::Choose(size_t index) {
    if (index >= m_Items.size()) return false;
    ContextItemRenderer* item = m_Items[index].Get();
    if (!item) return false;
    item->OnSelected.Raise(*item);
    return true;
}

} // namespace Velmora::LevelEditor

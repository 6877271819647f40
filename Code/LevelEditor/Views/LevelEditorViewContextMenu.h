#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Color.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::LevelEditor {

// One labelled action of a context menu. The action may be empty (the item then only closes the menu);
// sub-items are carried for callers that nest menus, the menu itself does not show them.
struct ContextItem {
    std::string Title;
    std::function<void()> Action;
    std::vector<ContextItem> SubItems;
};

class LevelEditorViewContextMenu;

// The renderer of one item: a backing in the default colour, the title on the left. Entering it highlights
// it (and resets the item highlighted before, in any menu); leaving it resets it; a press selects it.
class ContextItemRenderer : public Engine::Component,
                            public Engine::UI::IPointerEnterHandler,
                            public Engine::UI::IPointerExitHandler,
                            public Engine::UI::IPointerDownHandler {
public:
    static constexpr Engine::Color BACKING_COLOR_DEFAULT = Engine::Color::RGBA8(43, 45, 66);
    static constexpr Engine::Color BACKING_COLOR_HIGHLIGHTED = Engine::Color::RGBA8(119, 152, 162);
    static constexpr float FONT_SIZE = 18, LABEL_INSET_LEFT = 10, LABEL_INSET_RIGHT = 5;

    // A child "ContextItem<title>" of the menu's root, stacked above the items already in the menu.
    static ContextItemRenderer* Create(LevelEditorViewContextMenu& root, ContextItem item);

    Engine::Event<ContextItemRenderer&> OnHighlighted;
    Engine::Event<ContextItemRenderer&> OnSelected;

    const ContextItem& Item() const { return m_Item; }
    Engine::UI::RectTransform* LabelTransform() const;
    Engine::UI::Label* LabelText() const { return m_Label.Get(); }
    Engine::Color BackingColor() const;
    void SetBackingColor(Engine::Color color);
    // The item highlighted last, in any menu; none once its object is gone.
    static ContextItemRenderer* Highlighted() { return s_Highlighted.Get(); }

    void OnPointerEnter(Engine::UI::PointerEventData& e) override;
    void OnPointerExit(Engine::UI::PointerEventData& e) override;
    void OnPointerDown(Engine::UI::PointerEventData& e) override;

private:
    ContextItem m_Item;
    Engine::Handle<Engine::UI::Image> m_Backing;
    Engine::Handle<Engine::UI::Label> m_Label;
    static inline Engine::Handle<ContextItemRenderer> s_Highlighted;
};

// A small list of labelled actions on a scene object "ContextMenu", items stacked upwards from the bottom
// in the order added, as wide as the widest label plus 30 and ITEM_HEIGHT per item. Choosing an item runs
// its action and closes the menu. Menus are made by LevelEditorContextMenus, which keeps one open at a time.
class LevelEditorViewContextMenu : public Engine::Component {
public:
    static constexpr float ITEM_HEIGHT = 40;
    static constexpr float WIDTH_PADDING = 30;

    void AddItem(ContextItem item);
    // Destroys the menu's object.
    void Close();

    const std::vector<Engine::Handle<ContextItemRenderer>>& Items() const { return m_Items; }
    Engine::UI::RectTransform* ContextRoot() const { return m_ContextRoot.Get(); }
    float TargetWidth() const { return m_TargetWidth; }
    // Selects item `index` as a press on it would; false when there is no such item.
    bool Choose(size_t index);
    // Lays the items out in `columns` side-by-side columns, filled bottom-up then left to right in the
    // order added (one column is the usual stack); the menu's size follows.
    void SetColumns(int columns);
    int Columns() const { return m_Columns; }

private:
    std::vector<Engine::Handle<ContextItemRenderer>> m_Items;
    Engine::Handle<Engine::UI::RectTransform> m_ContextRoot;
    float m_TargetWidth = 0;
    int m_Columns = 1;
    bool m_Closed = false;
};

} // namespace Velmora::LevelEditor

/*
 * Runs a dropdown whose list is built from scratch on opening and destroyed on closing. Clicks and
 * submits toggle between Show and Hide, an item's button sets the value and then hides the list,
 * and OnUpdate hides it on a press elsewhere. The m_list handle is the only record of being open,
 * and m_items matches the options by index as they stood when the list was built.
 */
#include "Engine/UI/Dropdown.h"

#include <algorithm>

#include "Engine/Backend/Input.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::Engine::UI {

namespace {
// CaptionText returns a reference, so its out-of-range case needs a string that outlives the call.
const std::string NO_TEXT;
// The list draws above the rest of its canvas.
constexpr int LIST_SORTING_OFFSET = 50;
} // namespace

void Dropdown::ClearOptions() {
    m_options.clear();
    // The value is reset directly rather than through Set, so onValueChanged is not raised.
    m_value = 0;
    RefreshCaption();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    m_options.insert(m_options.end(), options.begin(), options.end());
    RefreshCaption();
}

const std::string& Dropdown::CaptionText() const {
    if (m_value < 0 || m_value >= static_cast<int>(m_options.size())) return NO_TEXT;
    return m_options[static_cast<std::size_t>(m_value)];
}

void Dropdown::SetCaption(Label* label) {
    m_caption.Reset(label);
    RefreshCaption();
}

void Dropdown::RefreshCaption() {
    if (Label* label = m_caption.Get()) label->SetText(CaptionText());
}

void Dropdown::Set(int value, bool notify) {
    // With no options the upper bound below would be -1, and std::clamp requires the low bound not
    // to exceed the high one.
    if (m_options.empty()) return;
    value = std::clamp(value, 0, static_cast<int>(m_options.size()) - 1);
    const bool changed = value != m_value;
    m_value = value;
    RefreshCaption();
    // Raised last, so handlers already see the new value and caption. With three options,
    // SetValue(7) stores 2 and raises the event only if the value was not 2 before.
    if (changed && notify) onValueChanged.Raise(m_value);
}

void Dropdown::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left || !IsInteractable()) return;
    if (IsExpanded()) Hide();
    else Show();
}

void Dropdown::OnSubmit(BaseEventData&) {
    if (!IsInteractable()) return;
    if (IsExpanded()) Hide();
    else Show();
}

void Dropdown::Show() {
    // Closing first means that calling Show on an open list replaces it instead of leaving two.
    Hide();
    auto* self = Owner().GetComponent<RectTransform>();
    if (!self || m_options.empty()) return;
    const float height = listStyle.itemHeight * static_cast<float>(m_options.size());
    RectTransform* list = RectTransform::Create("Dropdown List", self);
    list->SetAnchors({0, 0}, {1, 0});
    list->SetPivot({0.5f, 1});
    list->SetAnchoredPosition({0, -4});
    // Three options at the default height give 3 * 44 + 8 = 140; the extra 8 leaves room above the
    // first row and below the last.
    list->SetSizeDelta({0, height + 8});
    auto* canvas = list->Owner().AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    if (Canvas* parent = Owner().GetComponentInParent<Canvas>()) {
        canvas->SetSortingLayerId(parent->SortingLayerId());
        canvas->SetSortingOrder(parent->SortingOrder() + LIST_SORTING_OFFSET);
    }
    auto* background = list->Owner().AddComponent<Image>();
    background->SetColor(listStyle.background);
    if (listStyle.sprite) {
        background->SetSprite(listStyle.sprite);
        background->SetType(Image::Type::Sliced);
    }
    m_list.Reset(&list->Owner());
    m_items.clear();
    // The callbacks hold a handle instead of a raw pointer, so they can check that the dropdown
    // still exists when a click arrives.
    Handle<Dropdown> owner(this);
    for (int i = 0; i < static_cast<int>(m_options.size()); ++i) {
        RectTransform* item = RectTransform::Create("Item " + std::to_string(i) + ": " + m_options[static_cast<std::size_t>(i)], list);
        item->SetAnchors({0, 1}, {1, 1});
        item->SetPivot({0.5f, 1});
        // Rows are stacked downwards from the top edge: at the default height, row 2 starts at -4
        // - 88 = -92. Each is 2 shorter than the row pitch, which leaves a gap between neighbours.
        item->SetAnchoredPosition({0, -4 - listStyle.itemHeight * static_cast<float>(i)});
        item->SetSizeDelta({-8, listStyle.itemHeight - 2});
        auto* image = item->Owner().AddComponent<Image>();
        image->SetColor(i == m_value ? listStyle.itemSelected : listStyle.item);
        auto* button = item->Owner().AddComponent<Button>();
        button->SetTargetGraphic(image);
        button->onClick.Add([owner, i] {
            if (Dropdown* d = owner.Get()) {
                d->SetValue(i);
                d->Hide();
            }
        });
        RectTransform* text = RectTransform::Create("Label", item);
        text->SetAnchors({0, 0}, {1, 1});
        text->SetSizeDelta({-24, 0});
        auto* label = text->Owner().AddComponent<Label>();
        label->SetText(m_options[static_cast<std::size_t>(i)]);
        label->SetFontSize(listStyle.fontSize);
        label->SetColor(listStyle.text);
        label->SetAlignment(TextAnchor::MiddleLeft);
        // The text covers the row, so it must not take the press meant for the row's button.
        label->SetRaycastTarget(false);
        m_items.emplace_back(&item->Owner());
    }
}

void Dropdown::Hide() {
    if (SceneObject* list = m_list.Get()) SceneObject::Destroy(list);
    m_list.Reset();
    m_items.clear();
}

SceneObject* Dropdown::ListItem(int option) const {
    if (option < 0 || option >= static_cast<int>(m_items.size())) return nullptr;
    return m_items[static_cast<std::size_t>(option)].Get();
}

// A press anywhere but on the dropdown and its list closes the list.
void Dropdown::OnUpdate() {
    if (!IsExpanded() || !Input::PrimaryPressedThisFrame()) return;
    auto* self = Owner().GetComponent<RectTransform>();
    // A press on the dropdown itself is left to OnPointerClick. Hiding here as well would make the
    // click that follows find the list closed and open it again.
    if (self && self->ContainsScreenPoint(Input::PointerPosition())) return;
    if (SceneObject* list = m_list.Get())
        if (auto* rect = list->GetComponent<RectTransform>(); rect && rect->ContainsScreenPoint(Input::PointerPosition())) return;
    // Presses inside the list have returned above, since hiding on them would destroy a row before
    // its click is handled.
    Hide();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::OnDestroy() { m_list.Reset(); }

} // namespace Velmora::Engine::UI

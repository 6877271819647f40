/*
 * Builds the block's buttons and keeps the block as tall as its contents. CreateButton needs a
 * RectTransform on the owner: it places the new button from the count so far, wires its click to
 * Invoke, records it and then resizes the block through Height.
 */
#include "Code/DebugUtility/DebugUtilityViewButtonGroup.h"

#include "Code/DebugUtility/DebugUtilityViewButton.h"
#include "Code/Graphics/Palette.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::DebugUtility {

namespace ViewKit = UI::ViewKit;
namespace Palette = Graphics::Palette;

DebugUtilityViewButton* DebugUtilityViewButtonGroup::CreateButton(const std::string& title, std::function<void()> action) {
    auto* parent = Owner().GetComponent<Engine::UI::RectTransform>();
    // The count is read before the new button is recorded: the third button sits at -10 - 2 * (44
    // + 4) = -106.
    const float y = -PADDING - static_cast<float>(m_Buttons.size()) * (BUTTON_HEIGHT + BUTTON_SPACING);
    auto* rt = ViewKit::Box("DebugUtilityViewButton", parent, {0, 1}, {1, 1}, {0.5f, 1}, {0, y}, {-2 * PADDING, BUTTON_HEIGHT});
    // A flat rounded key: dozens of them stand in two columns, so no shadow or sheen.
    Engine::UI::Image* background = ViewKit::Panel(rt, Palette::BUTTON_BLUE, 14, false);
    auto* button = rt->Owner().AddComponent<Engine::UI::Button>();
    button->SetTargetGraphic(background);
    auto* captionBox = ViewKit::Box("Caption", rt, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 1}, {-20, 0});
    Engine::UI::Label* caption = ViewKit::Text(captionBox, title, 24, Palette::TEXT_LIGHT, Engine::UI::TextAnchor::MiddleCenter, true);
    caption->SetWordWrapping(false);
    caption->SetAutoSize(true);
    caption->SetFontSizeRange(16, 24);
    auto* debugButton = rt->Owner().AddComponent<DebugUtilityViewButton>();
    debugButton->m_LabelTitle.Reset(caption);
    debugButton->DebugAction = std::move(action);
    ViewKit::OnClick(button, debugButton, &DebugUtilityViewButton::Invoke);
    m_Buttons.emplace_back(debugButton);
    // Must follow the append, since Height counts the recorded buttons.
    parent->SetSizeDelta({parent->SizeDelta().x, Height()});
    return debugButton;
}

float DebugUtilityViewButtonGroup::Height() const {
    const float n = static_cast<float>(m_Buttons.size());
    // Gaps lie only between buttons: three give 20 + 132 + 8 = 160, none gives the bare padding of
    // 20.
    return 2 * PADDING + n * BUTTON_HEIGHT + (n > 0 ? (n - 1) * BUTTON_SPACING : 0);
}

} // namespace Velmora::DebugUtility

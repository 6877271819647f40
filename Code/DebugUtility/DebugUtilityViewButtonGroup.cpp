#include "Code/DebugUtility/DebugUtilityViewButtonGroup.h"

#include "Code/DebugUtility/DebugUtilityViewButton.h"
#include "Code/Graphics/Palette.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::DebugUtility {

namespace ViewKit = UI::ViewKit;
namespace Palette = Graphics::Palette;

DebugUtilityViewButton* DebugUtilityViewButtonGroup::CreateButton(const std::string& title, std::function<void()> action) {
    auto* parent = Owner().GetComponent<Engine::UI::RectTransform>();
    const float y = -PADDING - static_cast<float>(m_Buttons.size()) * (BUTTON_HEIGHT + BUTTON_SPACING);
    auto* rt = ViewKit::Box("DebugUtilityViewButton", parent, {0, 1}, {1, 1}, {0.5f, 1}, {0, y}, {-2 * PADDING, BUTTON_HEIGHT});
    Engine::UI::Label* caption = nullptr;
    Engine::UI::Button* button = ViewKit::PillButton(rt, title, Palette::BUTTON_BLUE, 22, &caption);
    auto* debugButton = rt->Owner().AddComponent<DebugUtilityViewButton>();
    debugButton->m_LabelTitle.Reset(caption);
    debugButton->DebugAction = std::move(action);
    ViewKit::OnClick(button, debugButton, &DebugUtilityViewButton::Invoke);
    m_Buttons.emplace_back(debugButton);
    parent->SetSizeDelta({parent->SizeDelta().x, Height()});
    return debugButton;
}

float DebugUtilityViewButtonGroup::Height() const {
    const float n = static_cast<float>(m_Buttons.size());
    return 2 * PADDING + n * BUTTON_HEIGHT + (n > 0 ? (n - 1) * BUTTON_SPACING : 0);
}

} // namespace Velmora::DebugUtility

/*
 * Declares a block that creates its buttons, holds them in creation order and derives its height
 * from their number.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Velmora::Engine::UI {
class RectTransform;
}

namespace Velmora::DebugUtility {

class DebugUtilityViewButton;

// One framed block of debug buttons, stacked top to bottom.
class DebugUtilityViewButtonGroup : public Engine::Component {
public:
    static constexpr float BUTTON_HEIGHT = 44, BUTTON_SPACING = 4, PADDING = 10;

    DebugUtilityViewButton* CreateButton(const std::string& title, std::function<void()> action);
    const std::vector<Engine::Handle<DebugUtilityViewButton>>& Buttons() const { return m_Buttons; }
    float Height() const;

private:
    // Appended to by CreateButton; the size sets both the next button's offset and the block's
    // height.
    std::vector<Engine::Handle<DebugUtilityViewButton>> m_Buttons;
};

} // namespace Velmora::DebugUtility

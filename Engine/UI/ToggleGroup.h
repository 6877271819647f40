#pragma once
#include <vector>

#include "Engine/Core/Component.h"

namespace Velmora::Engine::UI {

class Toggle;

// At most one toggle of the group is on; with allowSwitchOff false, clicking the one that is on keeps it on.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;
    const std::vector<Toggle*>& Toggles() const { return m_toggles; }
    // The toggle that is on, or null.
    Toggle* ActiveToggle() const;

private:
    friend class Toggle;
    std::vector<Toggle*> m_toggles;
};

} // namespace Velmora::Engine::UI

#pragma once
#include <functional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Velmora::Engine::UI {
class Label;
}

namespace Velmora::DebugUtility {

// One command button of the debug menu. A click runs its action; an action that throws is logged and
// ends only that action.
class DebugUtilityViewButton : public Engine::Component {
public:
    std::function<void()> DebugAction;
    Engine::Handle<Engine::UI::Label> m_LabelTitle;

    std::string Title() const;
    void SetTitle(const std::string& title);
    void Invoke();
};

} // namespace Velmora::DebugUtility

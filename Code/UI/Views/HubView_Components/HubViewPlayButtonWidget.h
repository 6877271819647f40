#pragma once
#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Core/SceneObject.h"

namespace Velmora::UI {

// A small indicator that a feature attaches to the hub's play button. Widgets exist as hidden templates
// on the button; a feature asks the button for a live copy (HubViewPlayButton::CreateWidget<T>).
//
// The scene has no generic object copy, so a template carries the recipe that built it: `m_CopyBuilder`
// builds an identical, inactive widget tree under the given parent and returns its widget. The builder is
// expected to hand the same recipe on to what it builds, so a copy can be copied again.
class HubViewPlayButtonWidget : public Engine::Component {
public:
    using CopyBuilder = std::function<HubViewPlayButtonWidget*(Engine::SceneObject& parent)>;
    CopyBuilder m_CopyBuilder;
};

} // namespace Velmora::UI

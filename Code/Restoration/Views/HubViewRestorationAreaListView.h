#pragma once
#include "Engine/Core/Component.h"

namespace Velmora::Engine {
class SceneObject;
}

namespace Velmora::UI {

// The hub's way into the area list: a round map button in the hub's bottom-left slot.
class HubViewRestorationAreaListView : public Engine::Component {
public:
    static HubViewRestorationAreaListView* Build(Engine::SceneObject& hubRoot);
    void UIEvent_OnPressed();
};

} // namespace Velmora::UI

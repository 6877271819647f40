#pragma once
#include "Code/UI/UIView.h"

namespace Velmora::UI {

// Shown first, while the start-up loads data and starts services; closed behind the 0.7 s fade.
class LaunchView : public UIView {
public:
    static LaunchView* BuildTemplate(Engine::SceneObject& root);
};

} // namespace Velmora::UI

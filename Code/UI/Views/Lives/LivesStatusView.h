#pragma once
#include <string>

#include "Code/UI/UIView.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Label.h"

namespace Velmora::UI {

// The lives popup with one to four lives: the count and the time to the next life.
class LivesStatusView : public UIView {
public:
    Engine::Handle<Engine::UI::Label> m_LabelCount;
    Engine::Handle<Engine::UI::Label> m_LabelTime;
    std::string labelNextLifeReadyIn = "Next life is ready in";

    void UIEvent_OnClosePress() { Close(); }
    static LivesStatusView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnPrepareView() override;
    void OnViewLoaded() override { Refresh(); }
    void OnViewUnloaded() override;
    void OnUpdate() override { Refresh(); }

private:
    void Refresh();
};

} // namespace Velmora::UI

#pragma once
#include "Code/UI/UIView.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/Label.h"

namespace Velmora::UI {

// The small popup of the star chest before it can be claimed: how many of the 20 stars are in. A tap
// anywhere closes it.
class StarChestProgressView : public UIView, public Engine::UI::IPointerClickHandler {
public:
    Engine::Handle<Engine::UI::Label> m_LabelProgress;

    void OnPointerClick(Engine::UI::PointerEventData&) override { Close(); }
    static StarChestProgressView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnPrepareView() override;
    void OnViewLoaded() override;
};

} // namespace Velmora::UI

#pragma once
#include <string>

#include "Code/Config/CostConfig.h"
#include "Code/UI/Elements/ICostButton.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"

namespace Velmora::UI {

// The price button of the tiles and product renderers: the store's localised price for a store cost, the
// currency icon for any other, and a press report.
class CostButton : public Engine::Component, public Elements::ICostButton {
public:
    Engine::Handle<Engine::UI::Button> m_Button;
    Engine::Handle<Engine::UI::Label> m_LabelCostAmount;
    Engine::Handle<Engine::UI::Image> m_ImageCostIcon;

    void Initialise(const Config::CostConfig& cost, const std::string& productId) override;
    Engine::Event<>& OnButtonClicked() override { return m_OnButtonClicked; }
    void OnPurchaseClicked() { m_OnButtonClicked.Raise(); }

private:
    Engine::Event<> m_OnButtonClicked;
    bool m_Wired = false;
};

} // namespace Velmora::UI

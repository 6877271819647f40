#pragma once
#include <string>

#include "Code/Config/CostConfig.h"
#include "Engine/Core/Event.h"

namespace Velmora::UI::Elements {

// The price button that product renderers and shop tiles carry. The shop's price button implements it:
// Initialise shows the cost (for a store cost, the purchase service's localised price of the product) and
// the button raises OnButtonClicked when pressed.
class ICostButton {
public:
    virtual ~ICostButton() = default;
    virtual void Initialise(const Config::CostConfig& cost, const std::string& productID) = 0;
    virtual Engine::Event<>& OnButtonClicked() = 0;
};

} // namespace Velmora::UI::Elements

#pragma once
#include "Code/UI/Views/HubView_Components/HubViewPlayButtonWidget.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Label.h"

namespace Velmora::UI {

// A widget that shows an amount gained, as "+N".
class HubViewPlayButtonIncrementWidget : public HubViewPlayButtonWidget {
public:
    Engine::Handle<Engine::UI::Label> m_IncrementAmountLabel;

    void SetIncrementAmount(int value);
};

} // namespace Velmora::UI

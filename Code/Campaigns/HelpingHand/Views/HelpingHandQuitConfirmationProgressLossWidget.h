#pragma once
#include <array>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"

namespace Velmora::UI {

// In the quit confirmation: the helping-hand tier a quit would lose, shown as that tier's card alone.
class HelpingHandQuitConfirmationProgressLossWidget : public Engine::Component {
public:
    Engine::UI::Image* TierCard(int tier) const { return m_CardTiers[static_cast<size_t>(tier - 1)].Get(); }

    static HelpingHandQuitConfirmationProgressLossWidget* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnStart() override;

private:
    std::array<Engine::Handle<Engine::UI::Image>, 3> m_CardTiers;
    Engine::Handle<Engine::UI::Label> m_Caption;
};

} // namespace Velmora::UI

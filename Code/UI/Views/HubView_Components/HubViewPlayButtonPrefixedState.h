#pragma once
#include <string>

#include "Code/UI/Views/HubView_Components/HubViewPlayButtonRenderState.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Label.h"

namespace Velmora::UI {

// A look whose label reads "<prefix> <level>", or "Bonus <level>" in bonus mode.
class HubViewPlayButtonPrefixedState : public HubViewPlayButtonRenderState {
public:
    static constexpr const char* BONUS_PREFIX = "Bonus";

    std::string m_LevelPrefix = "Level";
    Engine::Handle<Engine::UI::Label> m_LevelLabel;

    void OnStateBecameActive(int level, bool bonusLevel, Data::LevelDifficulty difficulty) override;
    // The label's text for a level, as OnStateBecameActive writes it.
    std::string TextFor(int level, bool bonusLevel) const;
};

} // namespace Velmora::UI

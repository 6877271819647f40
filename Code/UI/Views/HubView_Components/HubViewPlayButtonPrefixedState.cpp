/*
 * Builds the label from a prefix and the level number: 12 reads "Level 12" with the default
 * prefix, and "Bonus 12" for a bonus level whatever prefix is set.
 */
#include "Code/UI/Views/HubView_Components/HubViewPlayButtonPrefixedState.h"

#include "Engine/Text/TextFormat.h"

namespace Velmora::UI {

std::string HubViewPlayButtonPrefixedState::TextFor(int level, bool bonusLevel) const {
    return Engine::TextFormat::Format("{0} {1}", bonusLevel ? std::string(BONUS_PREFIX) : m_LevelPrefix, level);
}

void HubViewPlayButtonPrefixedState::OnStateBecameActive(int level, bool bonusLevel, Data::LevelDifficulty) {
    if (auto* label = m_LevelLabel.Get()) label->SetText(TextFor(level, bonusLevel));
}

} // namespace Velmora::UI

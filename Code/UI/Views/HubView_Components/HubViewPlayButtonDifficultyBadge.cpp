/*
 * Switches the badge's whole object on or off by difficulty; while it is off the label keeps its
 * old text, which is rewritten before it can show again.
 */
#include "Code/UI/Views/HubView_Components/HubViewPlayButtonDifficultyBadge.h"

#include "Engine/Core/SceneObject.h"

namespace Velmora::UI {

void HubViewPlayButtonDifficultyBadge::SetDifficulty(Data::LevelDifficulty difficulty) {
    const bool hard = difficulty == Data::LevelDifficulty::Hard;
    const bool superHard = difficulty == Data::LevelDifficulty::SuperHard;
    Owner().SetActive(hard || superHard);
    if (auto* label = m_DifficultyLabel.Get(); label && (hard || superHard)) label->SetText(hard ? HARD_TEXT : SUPER_HARD_TEXT);
}

} // namespace Velmora::UI

#pragma once
#include "Code/Data/Level/LevelDifficulty.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Label.h"

namespace Velmora::UI {

// The badge over the play button naming a hard level: shown for Hard ("Hard") and SuperHard ("Super Hard")
// only.
class HubViewPlayButtonDifficultyBadge : public Engine::Component {
public:
    static constexpr const char* HARD_TEXT = "Hard";
    static constexpr const char* SUPER_HARD_TEXT = "Super Hard";

    Engine::Handle<Engine::UI::Label> m_DifficultyLabel;

    void SetDifficulty(Data::LevelDifficulty difficulty);
};

} // namespace Velmora::UI

#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "Code/Game/Boosters/BoosterPayoutRoutine.h"
#include "Engine/Core/Component.h"

namespace Velmora::Game::Boosters {

// Turns the chosen booster flags into one payout routine per kind, each instantiated from its template as a
// root object of its own, in ascending flag order (ClearFaceUps, Windmill, ThreeWildcards). The game mode
// inserts each at index 1 of its settlement list, so they run after the deal in the reverse order.
class BoosterInstancer : public Engine::Component {
public:
    struct BoosterTemplate {
        BoosterType Type;
        std::function<BoosterPayoutRoutine*()> Instantiate;
    };
    // One template per kind; empty slots are skipped.
    std::vector<std::optional<BoosterTemplate>> m_BoosterTemplates = GameTemplates();

    std::vector<BoosterPayoutRoutine*> InstantiateBoosters(BoosterType boosters,
                                                           const BoosterPayoutRoutine::ComponentDependancies& dependancies);
    // Throws when no template of that kind is set.
    const BoosterTemplate& FetchBoosterTemplate(BoosterType type) const;

    // The game's three boosters, from their registered templates.
    static std::vector<std::optional<BoosterTemplate>> GameTemplates();
    // Registers the three boosters' templates (idempotent).
    static void RegisterTemplates();
};

} // namespace Velmora::Game::Boosters

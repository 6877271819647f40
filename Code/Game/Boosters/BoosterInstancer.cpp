/*
 * Turns a set of booster flags into prepared payout routines. InstantiateBoosters tests the flags
 * one kind at a time, gets the kind's template from FetchBoosterTemplate, creates the routine and
 * hands it the card piles. The templates made by GameTemplates go through the engine's template
 * registry, so RegisterTemplates has to run before the first booster is created.
 */
#include "Code/Game/Boosters/BoosterInstancer.h"

#include <stdexcept>
#include <string>

#include "Code/Game/Boosters/ThreeWildCardsBooster.h"
#include "Code/Game/Card/Collections/BoardCardCollection.h"
#include "Code/Game/Card/Collections/ClearedCardCollection.h"
#include "Code/Game/Card/Collections/RackedCardCollection.h"
#include "Code/Game/Boosters/TornadoBoosterPayoutRoutine.h"
#include "Code/Game/Boosters/WindmillBooster.h"
#include "Engine/Core/Templates.h"

namespace Velmora::Game::Boosters {

BoosterPayoutRoutine::ComponentDependancies::ComponentDependancies(BoardCardCollection* board, RackedCardCollection* rack,
                                                                  ClearedCardCollection* cleared)
    : CardCollectionBoard(board), CardCollectionRacked(rack), CardCollectionCleared(cleared) {}

// Names single kinds; a combination of flags yields "Unknown".
const char* BoosterTypeName(BoosterType type) {
    switch (type) {
    case BoosterType::ClearFaceUps: return "ClearFaceUps";
    case BoosterType::Windmill: return "Windmill";
    case BoosterType::ThreeWildcards: return "ThreeWildcards";
    }
    return "Unknown";
}

std::vector<BoosterPayoutRoutine*> BoosterInstancer::InstantiateBoosters(
    BoosterType boosters, const BoosterPayoutRoutine::ComponentDependancies& dependancies) {
    std::vector<BoosterPayoutRoutine*> out;
    const auto bits = static_cast<std::int32_t>(boosters);
    // No flag set, or a negative value, means no boosters.
    if (bits <= 0) return out;
    // This list fixes the order of the result, whatever the order of m_BoosterTemplates.
    for (BoosterType kind : {BoosterType::ClearFaceUps, BoosterType::Windmill, BoosterType::ThreeWildcards}) {
        const auto flag = static_cast<std::int32_t>(kind);
        // Every bit of the kind's flag must be present, not just one.
        if ((bits & flag) != flag) continue;
        BoosterPayoutRoutine* booster = FetchBoosterTemplate(kind).Instantiate();
        if (!booster) throw std::runtime_error(std::string("failed to instantiate GameBooster of BoosterType '") + BoosterTypeName(kind) + "'");
        // Prepared before it is returned, so the piles are known by the time Begin runs.
        booster->OnPrepareBooster(dependancies);
        out.push_back(booster);
    }
    return out;
}

const BoosterInstancer::BoosterTemplate& BoosterInstancer::FetchBoosterTemplate(BoosterType type) const {
    // The first usable slot of the kind wins; one that is empty or has no Instantiate function
    // counts as absent.
    for (const auto& slot : m_BoosterTemplates)
        if (slot && slot->Instantiate && slot->Type == type) return *slot;
    throw std::runtime_error(std::string("failed to return GameBooster template of BoosterType '") + BoosterTypeName(type) +
                             "' bacause none was found within the m_BoosterTemplates collection");
}

void BoosterInstancer::RegisterTemplates() {
    Engine::Templates::Register<ThreeWildCardsBooster>(&ThreeWildCardsBooster::BuildTemplate);
    Engine::Templates::Register<TornadoBoosterPayoutRoutine>(&TornadoBoosterPayoutRoutine::BuildTemplate);
    Engine::Templates::Register<WindmillBooster>(&WindmillBooster::BuildTemplate);
}

std::vector<std::optional<BoosterInstancer::BoosterTemplate>> BoosterInstancer::GameTemplates() {
    // The lambdas reach the registry only when called, so this list can be built before the
    // templates are registered.
    return {
        BoosterTemplate{BoosterType::ThreeWildcards, [] { return Engine::Templates::Instantiate<ThreeWildCardsBooster>(); }},
        BoosterTemplate{BoosterType::Windmill, [] { return Engine::Templates::Instantiate<WindmillBooster>(); }},
        BoosterTemplate{BoosterType::ClearFaceUps, [] { return Engine::Templates::Instantiate<TornadoBoosterPayoutRoutine>(); }},
    };
}

} // namespace Velmora::Game::Boosters

#pragma once
#include <vector>

#include "Code/Game/Boosters/BoosterPayoutRoutine.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::Game {
class CardEntity;
class WildCard;
} // namespace Velmora::Game

namespace Velmora::Game::Boosters {

// Three new wild cards rise at the cleared pile and fly onto the board, each coming to rest between a
// covering card and the face-down card right under it. With fewer than three such pairs it does nothing.
class ThreeWildCardsBooster : public BoosterPayoutRoutine {
public:
    static constexpr int PLACEMENT_COUNT = 3;
    // The search stops once it holds more than this many placements.
    static constexpr int PLACEMENT_SEARCH_LIMIT = 5;

    struct Placement {
        int Index = 0; // of Lower in the board's card order
        Engine::Handle<CardEntity> Upper;
        Engine::Handle<CardEntity> Lower;
    };

    BoosterType Kind() const override { return BoosterType::ThreeWildcards; }
    void OnPrepareBooster(const ComponentDependancies& dependancies) override { m_ComponentDependancies = dependancies; }
    void Begin() override;

    bool ResolvePlacements(std::vector<Placement>& placements);
    // Whether `upper` lies right over a face-down card (returned in `lower`).
    bool Available(CardEntity& upper, CardEntity*& lower);

    static ThreeWildCardsBooster* BuildTemplate(Engine::SceneObject& root);

private:
    BoardCardCollection* Board() const;
    Engine::Coroutine BoosterRoutine(std::vector<Placement> placements);
    Engine::Coroutine FlyToPlacement(Engine::Handle<CardEntity> card, Engine::Vector3 to, Engine::Quaternion rotation);

    ComponentDependancies m_ComponentDependancies;
};

} // namespace Velmora::Game::Boosters

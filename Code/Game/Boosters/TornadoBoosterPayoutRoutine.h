#pragma once
#include "Code/Game/Boosters/BoosterPayoutRoutine.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::Game {
class TornadoCard;
}

namespace Velmora::Game::Boosters {

// The clear-face-ups booster: a tornado card pops up and flies along a curve into the rack at a random
// inner place, the cards behind it sliding one slot along. It clears nothing itself: drawn later, the
// tornado clears the uncovered cards it may take.
class TornadoBoosterPayoutRoutine : public BoosterPayoutRoutine {
public:
    static constexpr float PATHING_DURATION = 1.0f;

    // Where the new card is held while it is revealed (a child of the booster).
    Engine::Handle<Engine::SceneObject> m_CardParent;

    BoosterType Kind() const override { return BoosterType::ClearFaceUps; }
    void OnPrepareBooster(const ComponentDependancies& dependancies) override { m_ComponentDependancies = dependancies; }
    void Begin() override { StartCoroutine(BoosterRoutine()); }

    // 0 for an empty rack; otherwise never the next card to draw (index 0): 1 for a rack of one or two cards,
    // else uniformly 1 .. count − 2.
    static int InsertionIndex(int rackCount);

    static TornadoBoosterPayoutRoutine* BuildTemplate(Engine::SceneObject& root);

private:
    Engine::Coroutine BoosterRoutine();
    Engine::Coroutine PathingRoutine(Engine::Handle<TornadoCard> card, int index);

    ComponentDependancies m_ComponentDependancies;
};

} // namespace Velmora::Game::Boosters

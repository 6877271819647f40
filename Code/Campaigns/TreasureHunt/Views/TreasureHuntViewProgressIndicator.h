#pragma once
#include "Code/Campaigns/TreasureHunt/Views/TreasureHuntViewLevelButton.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::UI {

// The pointer beside the current level's stone on the treasure-hunt map: it stands DISTANCE to the right of
// its target, nudges towards it now and then, and hops along an arc to the next stone after a win.
class TreasureHuntViewProgressIndicator : public Engine::Component {
public:
    // World units to the right of the target; one world unit is the table's 200 canvas units, scaled as the map.
    static constexpr float DISTANCE = 0.5f;
    static constexpr float CANVAS_UNITS_PER_WORLD_UNIT = 200.0f;
    // The hop: the arc's midpoint raised by ARC_RAISE world units, in ARC_DURATION seconds.
    static constexpr float ARC_RAISE = 0.8f;
    static constexpr float ARC_DURATION = 0.5f;

    TreasureHuntViewLevelButton* Target() const { return m_Target.Get(); }
    // Stands beside the button and starts pointing at it (an earlier pointing motion is stopped).
    void SetTarget(TreasureHuntViewLevelButton* target);
    // Stands DISTANCE to the right of a world position.
    void SetPositionTarget(Engine::Vector3 world);
    void BeginPointingRoutine();
    void BeginPositionBounce();
    bool Pointing() const { return m_PointingRoutine.Valid(); }
    // The hop from one stone to the next, then pointing at the new one.
    Engine::Coroutine AnimateToTarget(TreasureHuntViewLevelButton* source, TreasureHuntViewLevelButton* target);

    // One world unit in the canvas space the map is drawn in.
    float WorldUnit() const;
    // The point of the hop's arc from `from` to `to` at time fraction t.
    Engine::Vector3 ArcPoint(Engine::Vector3 from, Engine::Vector3 to, float t) const;

private:
    Engine::Coroutine PointingRoutine(float duration, float delay);

    Engine::Handle<TreasureHuntViewLevelButton> m_Target;
    Engine::CoroutineHandle m_PointingRoutine;
};

} // namespace Velmora::UI

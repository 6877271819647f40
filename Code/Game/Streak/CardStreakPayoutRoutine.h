#pragma once
#include <typeindex>
#include <vector>

#include "Code/Game/Streak/StreakRewardPayoutRoutine.h"
#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"

namespace Velmora::Game {
class CardEntity;
class RackedCardCollection;
}

namespace Velmora::Game::Streak {

// Pays a card reward: new cards of the kind appear under the streak meter, fly along a curve into the rack
// at one random place while the rack spreads to make room, and are inserted there. Each new card is
// recorded for undo with the clear that completed the streak, so one undo takes the cards back. Nothing
// can be drawn from the rack while the cards fly.
class CardStreakPayoutRoutine : public StreakRewardPayoutRoutine {
public:
    static constexpr float PER_CARD_DELAY = 0.1f;
    static constexpr float START_SCALE = 0.2670033f;
    // Where new cards appear: this far (pixels) from the screen's top right corner.
    static constexpr float ICON_OFFSET_X = 214;
    static constexpr float ICON_OFFSET_Y = 78;

    // The level's rack; when not set, the rack of the game mode's table.
    Engine::Handle<RackedCardCollection> m_CardCollectionRacked;
    float m_Duration = 1;
    Engine::AnimationCurve m_PositionalVelocityCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::AnimationCurve m_ScaleMultiplierCurve = Engine::AnimationCurve::Linear(0, 1, 1, 1);

    Engine::Vector3 FetchExpectedStreakIconPositionInWorldSpace() const;
    const std::vector<Engine::Handle<CardEntity>>& Awarding() const { return m_Awarding; }

protected:
    virtual CardEntity* CreateCard(Engine::Vector3 position) = 0;
    Engine::Coroutine PayoutRoutine(int multiplier, const Data::StreakReward& reward) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RackedCardCollection* Rack() const;
    Engine::Coroutine AwardRoutine(int position, int amount);
    Engine::Coroutine FlightRoutine(Engine::Handle<CardEntity> card, int slot);
    Engine::Coroutine RackSpacingRoutine(int position, int count);
    void OnUndoPerformed();

    std::vector<Engine::Handle<CardEntity>> m_Awarding;
    bool m_ListeningForUndo = false;
};

class RankCardStreakPayoutRoutine : public CardStreakPayoutRoutine {
public:
    bool IsHandlerForAwardType(std::type_index awardType) const override;

protected:
    CardEntity* CreateCard(Engine::Vector3 position) override;
};

class TornadoCardStreakPayoutRoutine : public CardStreakPayoutRoutine {
public:
    bool IsHandlerForAwardType(std::type_index awardType) const override;

protected:
    CardEntity* CreateCard(Engine::Vector3 position) override;
};

class WildCardStreakPayoutRoutine : public CardStreakPayoutRoutine {
public:
    bool IsHandlerForAwardType(std::type_index awardType) const override;

protected:
    CardEntity* CreateCard(Engine::Vector3 position) override;
};

} // namespace Velmora::Game::Streak

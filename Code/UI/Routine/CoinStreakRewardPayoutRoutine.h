#pragma once
#include <memory>
#include <typeindex>

#include "Code/Game/Streak/StreakRewardPayoutRoutine.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Math/Vector.h"
#include "Engine/UI/UiSprite.h"

namespace Velmora::UI {

namespace Elements {
class CoinBalanceLabel;
}

// Pays a coin streak reward: the coins are deposited at once (silently, so the labels are not told), then
// fly as particles from the streak meter to the game screen's coin label, which counts up as they land.
// Coins paid stay paid when the clear that earned them is undone. (It pays a reward of the game session
// but draws with the screen's particles, so it lives with the UI.)
class CoinStreakRewardPayoutRoutine : public Game::Streak::StreakRewardPayoutRoutine {
public:
    static constexpr int PARTICLE_COUNT = 15;
    static constexpr const char* SOURCE = "streak_reward";
    static constexpr const char* NO_LABEL_LINE =
        "failed to perform coin reward visuals as no BalanceLabel component was found .. ";

    // Where the coins start; when not set, the streak meter's reward picture (or the screen's top right).
    Engine::Handle<Engine::SceneObject> m_CoinParticleOrigin;
    std::shared_ptr<Engine::UI::UiSprite> m_CoinTrailMaterial;
    Engine::Handle<Elements::CoinBalanceLabel> m_BalanceLabel;
    Engine::Vector2 m_CoinTarget{2, 2};

    bool IsHandlerForAwardType(std::type_index awardType) const override;

protected:
    Engine::Coroutine PayoutRoutine(int multiplier, const Data::StreakReward& reward) override;

private:
    Engine::Vector3 Origin() const;
};

} // namespace Velmora::UI

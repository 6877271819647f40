/*
 * Credits the balance before anything moves on screen, so the flight of the coins may be cut short
 * without losing any. PayoutRoutine looks up the coin label, deposits, asks Origin for a start
 * point, then launches a particle stack and waits on it. Without a usable label it ends after a
 * plain deposit.
 */
#include "Code/UI/Routine/CoinStreakRewardPayoutRoutine.h"

#include "Code/Data/BalanceData.h"
#include "Code/Data/Level/CoinStreakReward.h"
#include "Code/UI/Animation/UIParticleStack.h"
#include "Code/UI/Elements/CoinBalanceLabel.h"
#include "Code/UI/Helpers/RectTransformExtensions.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/GameView.h"
#include "Code/UI/Views/GameView_Components/GameViewStreakCounter.h"
#include "Code/UI/Views/GameView_Components/GameViewStreakCounterPayoutPreview.h"
#include "Engine/Backend/Input.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Transform.h"
#include "Engine/Log/Log.h"
#include "Engine/UI/Canvas.h"

namespace Velmora::UI {

// The match is on the exact type, so a class derived from CoinStreakReward is not accepted.
bool CoinStreakRewardPayoutRoutine::IsHandlerForAwardType(std::type_index awardType) const {
    return awardType == std::type_index(typeid(Data::CoinStreakReward));
}

Engine::Vector3 CoinStreakRewardPayoutRoutine::Origin() const {
    if (const Engine::SceneObject* origin = m_CoinParticleOrigin.Get()) return origin->GetTransform().Position();
    // The anchor is used while the meter is active in the hierarchy; a missing link in this chain
    // falls through to the screen point below.
    if (auto* view = Engine::SceneManager::FindComponent<GameView>())
        if (auto* meter = view->m_StreakCounterRenderer.Get(); meter && meter->Owner().ActiveInHierarchy())
            if (auto* preview = meter->m_PayoutPreview.Get())
                if (auto* anchor = preview->m_CurrentAnchor.Get()) return RectTransformExtensions::WorldPosition(*anchor);
    return {static_cast<float>(Engine::Screen::Width()) * 0.8f, static_cast<float>(Engine::Screen::Height()) * 0.8f, 0};
}

Engine::Coroutine CoinStreakRewardPayoutRoutine::PayoutRoutine(int multiplier, const Data::StreakReward& reward) {
    const int amount = multiplier * reward.Count();
    Engine::Log::Info("CoinStreakRewardPayoutRoutine.AwardStreak(reward: " + std::to_string(reward.Count()) +
                      " coins, total: " +
                      std::to_string(Data::BalanceData::GetBalance(Data::BalanceType::Coins) + reward.Count()) + ")");
    Elements::CoinBalanceLabel* label = nullptr;
    Elements::BalanceLabel::TryFetchLabelInstance<Elements::CoinBalanceLabel>(label);
    m_BalanceLabel.Reset(label);
    // The parent is needed too, because the particle stack is created under it.
    if (!label || !label->Owner().Parent()) {
        Engine::Log::Error(NO_LABEL_LINE);
        Data::BalanceData::DepositCoins(SOURCE, amount);
        co_return;
    }
    const Engine::Vector3 target = label->AsParticleTarget().ParticleDestination();
    m_CoinTarget = {target.x, target.y};
    {
        // The block ends the silence before the first co_await, so deposits made elsewhere while
        // the coins fly are not silenced.
        Data::BalanceData::SilentDepositScope silent;
        Data::BalanceData::DepositCoins(SOURCE, amount);
    }
    const Engine::Vector3 origin = Origin();
    // The arc dips below the straight line first (the coins fall out of the meter, then rise to the label).
    float scale = 1;
    if (auto* canvas = UIViewController::Canvas()) scale = canvas->ScaleFactor();
    const Engine::Vector3 end{m_CoinTarget.x, m_CoinTarget.y, 0};
    // With scale 1, a start of (864, 1536) and an end of (200, 1800) have their middle at (532,
    // 1668), which is lowered to (532, 1418).
    const Engine::Vector3 mid = origin + (end - origin) * 0.5f + Engine::Vector3{0, -250.0f * scale, 0};
    auto* stack = Animation::UIParticleStack::Create(Data::UIParticleType::Coin, *label->Owner().Parent(), origin, PARTICLE_COUNT);
    stack->SetDuration(1.2f)
        ->SetParticleSize(60)
        ->SetImpuseAngle(-90)
        ->SetImpulseAngleRandomRange(-30, 30)
        ->SetImpulseForceRandomRange(0.35f, 0.55f)
        ->SetPositionMidpoint(mid);
    if (m_CoinTrailMaterial) stack->SetTrailMaterial(m_CoinTrailMaterial)->SetTrailScale(0.1f, 0)->SetTrailLifeTime(0.35f);
    Engine::Handle<Animation::UIParticleStack> handle(stack);
    stack->DistributeTotalValueAmongstParticles(amount)->Begin();
    // A stack destroyed before its particles land empties the handle, which ends the wait too.
    Engine::WaitUntil landed{[handle] { return !handle.Get() || handle->Completed(); }};
    co_await landed;
}

} // namespace Velmora::UI

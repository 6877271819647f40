/*
 * Plays a list of rewards as flights of icons, each aimed at the element that takes its kind. Two
 * tables keyed by a reward's exact class drive it: one gives the icon, the other how the icons fly
 * and how many there are. Create puts the component on an object of its own and stores its input,
 * and Begin starts the coroutine that walks the list with a short wait between launches. When the
 * walk ends, the coroutine sets the completion flag, which it shares with anything waiting on it,
 * and then destroys its own object.
 */
#include "Code/UI/Views/HubView_Components/HubViewRewardsPayoutAnimator.h"

#include <stdexcept>

#include "Code/Data/Rewards/ClearFaceUpsBoosterReward.h"
#include "Code/Data/Rewards/CoinReward.h"
#include "Code/Data/Rewards/ContinuesConsumableReward.h"
#include "Code/Data/Rewards/LivesReward.h"
#include "Code/Data/Rewards/LivesUnlimitedReward.h"
#include "Code/Data/Rewards/ThreeWildCardsBoosterReward.h"
#include "Code/Data/Rewards/UndoConsumableReward.h"
#include "Code/Data/Rewards/WildCardConsumableReward.h"
#include "Code/Data/Rewards/WindmillBoosterReward.h"
#include "Code/Extensions/TypeExtensions.h"
#include "Code/UI/Animation/UIParticleStack.h"
#include "Code/UI/UIParticle.h"
#include "Code/UI/Views/HubView.h"
#include "Code/UI/Views/HubView_Components/HubViewPlayButton.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/WeakReference.h"
#include "Engine/Log/Log.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

using namespace Data::Rewards;
using Data::UIParticleType;
using Engine::Vector3;

namespace {

// Gives the class of the object behind the reference, not RewardableItem itself. The tables match
// that class exactly, so a class derived from CoinReward would need its own entries.
std::type_index TypeOf(const RewardableItem& item) { return std::type_index(typeid(item)); }

const std::unordered_map<std::type_index, UIParticleType>& IconTable() {
    static const std::unordered_map<std::type_index, UIParticleType> table = {
        {typeid(CoinReward), UIParticleType::Coin},
        {typeid(LivesReward), UIParticleType::Heart},
        {typeid(LivesUnlimitedReward), UIParticleType::Heart},
        {typeid(ClearFaceUpsBoosterReward), UIParticleType::Booster_ClearFaceUps},
        {typeid(WindmillBoosterReward), UIParticleType::Booster_Windmill},
        {typeid(ThreeWildCardsBoosterReward), UIParticleType::Booster_ThreeWildCards},
        {typeid(ContinuesConsumableReward), UIParticleType::Continue},
        {typeid(UndoConsumableReward), UIParticleType::Undo},
        {typeid(WildCardConsumableReward), UIParticleType::WildCard},
    };
    return table;
}

const std::unordered_map<std::type_index, HubViewRewardsPayoutAnimator::ParticleSettings>& SettingsTable() {
    using Settings = HubViewRewardsPayoutAnimator::ParticleSettings;
    // Built on the first call and not changed afterwards, so the pointers SettingsFor hands out
    // stay valid.
    static const std::unordered_map<std::type_index, Settings> table = [] {
        // Keeps the struct's defaults (impulse on, 1.25 s, angles from -45 to 45) and sets just
        // the icon count.
        auto burst = [](std::function<int(int)> count) {
            Settings s;
            s.ParticleCountProvider = std::move(count);
            return s;
        };
        // One icon per unit, without the sideways kick. The ranges are zeroed as well because
        // PayoutRoutine passes them to the stack whether or not the impulse is enabled.
        auto straight = [](bool midPoint) {
            Settings s;
            s.ImpulseEnabled = false;
            s.ImpulseForce = 0;
            s.ImpulseForceRangeMin = s.ImpulseForceRangeMax = 0;
            s.ImpulseAngleRangeMin = s.ImpulseAngleRangeMax = 0;
            s.ScaleOut = true;
            s.ParticleCountProvider = [](int quantity) { return quantity; };
            if (midPoint) s.MidPointProvider = [](Vector3 origin, Vector3 target) { return Vector3{target.x + 1.5f, origin.y + 0.5f, 0}; };
            return s;
        };
        std::unordered_map<std::type_index, Settings> t;
        // The count ignores the quantity: 200 coins still fly as 15 icons, and the full 200 is
        // then divided among them.
        t.emplace(typeid(CoinReward), burst([](int) { return 15; }));
        t.emplace(typeid(LivesReward), burst([](int quantity) { return quantity; }));
        t.emplace(typeid(LivesUnlimitedReward), burst([](int) { return 15; }));
        t.emplace(typeid(ClearFaceUpsBoosterReward), straight(false));
        t.emplace(typeid(WindmillBoosterReward), straight(true));
        t.emplace(typeid(ThreeWildCardsBoosterReward), straight(true));
        t.emplace(typeid(UndoConsumableReward), straight(true));
        t.emplace(typeid(WildCardConsumableReward), straight(true));
        return t;
    }();
    return table;
}

} // namespace

UIParticleType HubViewRewardsPayoutAnimator::ParticleTypeFromRewardableItem(const RewardableItem& item) {
    const auto& table = IconTable();
    const auto it = table.find(TypeOf(item));
    // A reward without an icon is an error here, while one without settings merely gives null from
    // SettingsFor.
    if (it == table.end())
        throw std::runtime_error("failed to return UIParticle.ParticleType from RewardableItem type: " + TypeExtensions::ToPrettyType(typeid(item)));
    return it->second;
}

// Picks the boosters alone. Undos and wild cards also land on the play button, but they don't
// trigger its reaction.
bool HubViewRewardsPayoutAnimator::IsPlayButtonTarget(UIParticleType type) {
    return type == UIParticleType::Booster_ThreeWildCards || type == UIParticleType::Booster_ClearFaceUps ||
           type == UIParticleType::Booster_Windmill;
}

const HubViewRewardsPayoutAnimator::ParticleSettings* HubViewRewardsPayoutAnimator::SettingsFor(const RewardableItem& item) {
    const auto& table = SettingsTable();
    const auto it = table.find(TypeOf(item));
    return it == table.end() ? nullptr : &it->second;
}

HubViewRewardsPayoutAnimator* HubViewRewardsPayoutAnimator::Create(Contents contents) { return Create(std::move(contents), {}); }

HubViewRewardsPayoutAnimator* HubViewRewardsPayoutAnimator::Create(Contents contents, AnimationSettings settings) {
    auto* rt = Engine::UI::RectTransform::Create("HubViewRewardsPayoutAnimator");
    auto* animator = rt->Owner().AddComponent<HubViewRewardsPayoutAnimator>();
    animator->m_Contents = std::move(contents);
    animator->m_AnimationSettings = settings;
    return animator;
}

void HubViewRewardsPayoutAnimator::Begin() { StartCoroutine(PayoutRoutine()); }

Engine::Coroutine HubViewRewardsPayoutAnimator::PayoutRoutine() {
    HubView* hub = Engine::SceneManager::FindComponent<HubView>();
    if (!hub) {
        // The flag is set on this way out too, or a caller waiting for completion would never
        // resume.
        Engine::Log::Error("can't animate payout as no HubView instance was found");
        *m_Complete = true;
        co_return;
    }
    // The hub can be destroyed during any of the waits below, so it is held by handle and fetched
    // again for each reward.
    Engine::Handle<HubView> hubHandle(hub);
    co_await Engine::EndOfFrame{};
    for (const auto& reward : m_Contents) {
        if (!reward) continue;
        const RewardableItem& item = *reward;
        const std::string name = TypeExtensions::ToPrettyType(typeid(item));
        const UIParticleType type = ParticleTypeFromRewardableItem(item);
        IUIParticleTarget* target = nullptr;
        if (!UIParticle::TryFindTarget(type, target)) {
            Engine::Log::Error("can't locate particle target for " + name);
            continue;
        }
        const ParticleSettings* settings = SettingsFor(item);
        // A reward without settings still takes its 0.15 s turn, whereas a null entry or a missing
        // target is passed over without a wait.
        if (!settings) {
            Engine::Log::Error("<color=red>no ParticleSettings found for reward type: " + name + "</color>");
            co_await Engine::WaitSeconds(PER_ITEM_DELAY);
            continue;
        }
        // Both helpers above set a count; this catches a table entry written without one.
        if (!settings->ParticleCountProvider) throw std::runtime_error("ParticleSettings.ParticleCountProvider func must be provided");
        HubView* liveHub = hubHandle.Get();
        // Leaving the loop, rather than the coroutine, still runs the final delay and sets the
        // flag.
        if (!liveHub) break;
        const int count = settings->ParticleCountProvider(reward->Quantity());
        // The icons fly on after this step, and the target may go away meanwhile. They then head
        // for the destination it had at launch.
        Engine::WeakReference<IUIParticleTarget> aim(target);
        auto* stack = Animation::UIParticleStack::Create(type, liveHub->Owner(), m_AnimationSettings.Origin, count);
        stack->SetDuration(settings->Duration)
            ->SetStartingScale(0)
            ->SetPositionTargetProviderFunction([aim, fallback = target->ParticleDestination()] {
                IUIParticleTarget* t = aim.Get();
                return t ? t->ParticleDestination() : fallback;
            })
            ->SetImpulseAngleRandomRange(settings->ImpulseAngleRangeMin, settings->ImpulseAngleRangeMax)
            ->SetImpulseForceRandomRange(settings->ImpulseForceRangeMin, settings->ImpulseForceRangeMax);
        if (settings->ScaleOut) stack->EnableScaleOut();
        if (!settings->ImpulseEnabled) stack->DisableImpulse();
        if (settings->MidPointProvider) {
            // The settings speak world units; the screen's points are in canvas pixels.
            const float unit = stack->WorldUnit() > 0 ? stack->WorldUnit() : 1.0f;
            stack->SetPositionMidpoint(settings->MidPointProvider(m_AnimationSettings.Origin / unit, target->ParticleDestination() / unit) * unit);
        }
        // Subscribed before the stack begins, so no landing is missed. The button is looked up at
        // each landing, as it may be gone by then.
        if (IsPlayButtonTarget(type))
            stack->OnParticleReachedTarget.Add([](Animation::UIParticleStack&, Animation::UIParticleStack::Particle&) {
                if (auto* button = Engine::SceneManager::FindComponent<HubViewPlayButton>()) button->OnRecieveParticle();
            });
        stack->DistributeTotalValueAmongstParticles(reward->Quantity())->Begin();
        // Shorter than a flight, so the rewards overlap: three of them launch at about 0, 0.15 and
        // 0.3 s.
        co_await Engine::WaitSeconds(PER_ITEM_DELAY);
    }
    // Together with the last 0.15 s this leaves 1.35 s after the final launch, longer than the
    // 1.25 s flight.
    co_await Engine::WaitSeconds(FINAL_DELAY);
    *m_Complete = true;
    // Comes last, since it destroys the object this coroutine belongs to. Waiters hold the flag
    // through a shared pointer and can still read it.
    Engine::SceneObject::Destroy(&Owner());
}

} // namespace Velmora::UI

#pragma once
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Code/Data/Dictionaries/UIParticleType.h"
#include "Code/Data/Rewards/RewardableItem.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::UI {

// Flies rewards that were paid elsewhere into the hub: one burst of icons per reward, from an origin to the
// element that receives its kind (coin balance, lives label, the play button for boosters, ...), with
// settings per reward type. It only animates; the targets count up as the icons land.
class HubViewRewardsPayoutAnimator : public Engine::Component {
public:
    static constexpr float PER_ITEM_DELAY = 0.15f;
    static constexpr float FINAL_DELAY = 1.2f;

    struct AnimationSettings {
        Engine::Vector3 Origin{};
    };
    struct ParticleSettings {
        float Duration = 1.25f;
        bool ImpulseEnabled = true;
        // Carried but not applied: the stack keeps its own base force and angle.
        float ImpulseForce = 0.3f;
        float ImpulseForceRangeMin = 0.3f, ImpulseForceRangeMax = 0.7f;
        float ImpulseAngle = 0;
        float ImpulseAngleRangeMin = -45, ImpulseAngleRangeMax = 45;
        bool ScaleOut = false;
        std::function<int(int quantity)> ParticleCountProvider;
        std::function<Engine::Vector3(Engine::Vector3 origin, Engine::Vector3 target)> MidPointProvider;
    };
    using Contents = std::vector<std::shared_ptr<Data::Rewards::RewardableItem>>;

    // Waits while the animator has not completed (a destroyed animator has).
    class AwaitCompletionInstruction : public Engine::IWaitCondition {
    public:
        explicit AwaitCompletionInstruction(HubViewRewardsPayoutAnimator* animator)
            : m_Animator(animator), m_Complete(animator ? animator->m_Complete : nullptr) {}
        bool KeepWaiting() override { return m_Complete && !*m_Complete; }

    private:
        Engine::Handle<HubViewRewardsPayoutAnimator> m_Animator;
        std::shared_ptr<bool> m_Complete;
    };

    static HubViewRewardsPayoutAnimator* Create(Contents contents);
    static HubViewRewardsPayoutAnimator* Create(Contents contents, AnimationSettings settings);

    void Begin();
    bool Complete() const { return *m_Complete; }
    std::shared_ptr<AwaitCompletionInstruction> WaitForCompletion() { return std::make_shared<AwaitCompletionInstruction>(this); }
    const Contents& GetContents() const { return m_Contents; }

    // The icon of a reward's exact type; throws for a type outside the table.
    static Data::UIParticleType ParticleTypeFromRewardableItem(const Data::Rewards::RewardableItem& item);
    static bool IsPlayButtonTarget(Data::UIParticleType type);
    // The settings of a reward type (none for one without an entry, such as continues).
    static const ParticleSettings* SettingsFor(const Data::Rewards::RewardableItem& item);

private:
    Engine::Coroutine PayoutRoutine();

    AnimationSettings m_AnimationSettings;
    Contents m_Contents;
    std::shared_ptr<bool> m_Complete = std::make_shared<bool>(false);
};

} // namespace Velmora::UI

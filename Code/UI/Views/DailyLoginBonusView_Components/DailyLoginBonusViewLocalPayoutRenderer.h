#pragma once
#include <memory>

#include "Code/Data/Rewards/RewardableItemCollection.h"
#include "Code/UI/Views/DailyLoginBonusView_Components/DailyLoginBonusViewPayoutRenderer.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

// One day of the week's chests. Its animator has the states "Default" (locked look), "Claimed" and
// "Reveal" (today's entry popping forward); an unclaimed day keeps the template's look.
class DailyLoginBonusViewLocalPayoutRenderer : public DailyLoginBonusViewPayoutRenderer {
public:
    enum class RewardSize { Single = 0, Multiple = 1 };
    static constexpr const char* CLAIMED_STATE = "Claimed";
    static constexpr const char* DEFAULT_STATE = "Default";
    static constexpr const char* REVEAL_STATE = "Reveal";

    // The entry that shows the reward; with Multiple, copies of it are made beside it, one per reward.
    Engine::UI::RectTransform* m_ItemEntry = nullptr;
    RewardSize m_RewardSize = RewardSize::Single;

    Engine::Animator* Animator() const { return m_Animator.Get(); }
    void SetReward(const std::shared_ptr<const Data::Rewards::RewardableItemCollection>& chest);
    void SetStatus(PayoutStatus status) override;
    PayoutStatus Status() const { return m_Status; }
    Engine::Vector3 ContentsPosition() const;

protected:
    void OnCreate() override;

private:
    Engine::Handle<Engine::Animator> m_Animator;
    PayoutStatus m_Status = PayoutStatus::Unclaimed;
};

} // namespace Velmora::UI

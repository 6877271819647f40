#pragma once
#include <memory>

#include "Code/UI/Animation/UIBezier.h"
#include "Code/UI/Animation/UIBezierAnimator.h"
#include "Engine/Animation/Animator.h"
#include "Code/Data/Rewards/RewardableItemCollection.h"
#include "Code/UI/UIView.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

namespace Animation {
class LevelClimbCampaignPayoutViewAnimator;
}

struct LevelClimbPayoutViewModel {
    // Where the chest flies from: the climb widget's chest.
    Engine::Handle<Engine::UI::RectTransform> Icon;
    std::shared_ptr<Data::Rewards::RewardableItemCollection> Rewards;
};

// A chest the level climb has just paid (it is in the balances already): its animator flies the chest from
// the widget to the middle of the screen, opens it, and its rewards are shown with the chest's own title. A
// tap closes it, but not before the animator has reported the payout shown (the chest arrived and a second
// passed).
class LevelClimbCampaignPayoutView : public UIViewOf<LevelClimbPayoutViewModel>, public Engine::UI::IPointerClickHandler {
public:
    using PayoutViewModel = LevelClimbPayoutViewModel;
    static constexpr const char* DEFAULT_TITLE = "REWARD";

    void BeginPayoutAnimation();
    bool EligableForClose() const { return m_EligableForClose; }
    void Close() override;
    void OnPointerClick(Engine::UI::PointerEventData& e) override;

    Engine::UI::Label* TitleLabel() const { return m_RewardTitleLabel.Get(); }
    Engine::UI::Label* DescriptionLabel() const { return m_RewardDescriptionLabel.Get(); }
    Engine::UI::RectTransform* EntryLayout() const { return m_EntryLayout.Get(); }
    Engine::UI::RectTransform* ChestTransform() const;
    Animation::UIBezierAnimator* PathMover() const;
    Animation::LevelClimbCampaignPayoutViewAnimator* Animator() const { return m_Animator.Get(); }

    static LevelClimbCampaignPayoutView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnPrepareView() override;
    void OnViewLoaded(const LevelClimbPayoutViewModel& model) override;

private:
    Engine::Handle<Animation::LevelClimbCampaignPayoutViewAnimator> m_Animator;
    Engine::Handle<Engine::UI::Image> m_ChestRenderer;
    Engine::Handle<Engine::UI::Label> m_RewardTitleLabel, m_RewardDescriptionLabel;
    Engine::Handle<Engine::UI::RectTransform> m_EntryLayout;
    bool m_EligableForClose = false;
};

} // namespace Velmora::UI

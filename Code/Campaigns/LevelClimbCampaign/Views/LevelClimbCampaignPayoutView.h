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

struct LevelClimbPayoutViewModel {
    // Where the chest flies from: the climb widget's chest.
    Engine::Handle<Engine::UI::RectTransform> Icon;
    std::shared_ptr<Data::Rewards::RewardableItemCollection> Rewards;
};

// A chest the level climb has just paid (it is in the balances already): the chest flies from the
// widget to the middle of the screen, opens, and its rewards are shown with the chest's own title. A tap
// closes it, but not before the chest has arrived and a second has passed.
class LevelClimbCampaignPayoutView : public UIViewOf<LevelClimbPayoutViewModel>, public Engine::UI::IPointerClickHandler {
public:
    using PayoutViewModel = LevelClimbPayoutViewModel;
    static constexpr const char* DEFAULT_TITLE = "REWARD";
    static constexpr float FLIGHT_DURATION = 0.6f;
    static constexpr float CLOSE_DELAY = 1.0f;
    // The chest's state that flies it along its path into the middle.
    static constexpr const char* PAYOUT_STATE = "Payout";

    void BeginPayoutAnimation();
    bool EligableForClose() const { return m_EligableForClose; }
    void Close() override;
    void OnPointerClick(Engine::UI::PointerEventData& e) override;

    Engine::UI::Label* TitleLabel() const { return m_RewardTitleLabel.Get(); }
    Engine::UI::Label* DescriptionLabel() const { return m_RewardDescriptionLabel.Get(); }
    Engine::UI::RectTransform* EntryLayout() const { return m_EntryLayout.Get(); }
    Engine::UI::RectTransform* ChestTransform() const { return m_IconTransform.Get(); }
    Animation::UIBezierAnimator* PathMover() const { return m_PathMover.Get(); }

    static LevelClimbCampaignPayoutView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnViewLoaded(const LevelClimbPayoutViewModel& model) override;

private:
    Engine::Coroutine PayoutAnimation();

    Engine::Handle<Engine::UI::RectTransform> m_IconTransform;
    // The flight: the chest's animation drives its progress along the path, on which it places the chest.
    Engine::Handle<Animation::UIBezier> m_Path;
    Engine::Handle<Animation::UIBezierAnimator> m_PathMover;
    Engine::Handle<Engine::Animator> m_ChestAnimator;
    Engine::Handle<Engine::UI::Image> m_ChestRenderer;
    Engine::Handle<Engine::UI::Label> m_RewardTitleLabel, m_RewardDescriptionLabel;
    Engine::Handle<Engine::UI::RectTransform> m_EntryLayout;
    Engine::Handle<Engine::SceneObject> m_Content;
    Engine::Vector3 m_IconOrigin;
    bool m_HasIconOrigin = false;
    bool m_EligableForClose = false;
};

} // namespace Velmora::UI

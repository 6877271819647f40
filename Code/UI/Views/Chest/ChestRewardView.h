#pragma once
#include <memory>

#include "Code/Data/Rewards/RewardableItem.h"
#include "Code/UI/UIView.h"
#include "Code/UI/UIViewAnimator.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"

namespace Velmora::UI {

struct ChestRewardViewModel {
    int Remaining = 0;
    std::shared_ptr<Data::Rewards::RewardableItem> RewardItem;
};

// One reward of an opened chest, full screen, with how many follow; a tap anywhere closes it.
class ChestRewardView : public UIViewOf<ChestRewardViewModel>, public Engine::UI::IPointerClickHandler {
public:
    using ChestRewardViewModel = UI::ChestRewardViewModel;
    Engine::Handle<Engine::UI::Label> m_LabelName, m_LabelAmount, m_LabelRemaining;
    Engine::Handle<Engine::UI::Image> m_RewardIconRenderer;

    void OnPointerClick(Engine::UI::PointerEventData& e) override;
    static ChestRewardView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnViewLoaded(const ChestRewardViewModel& model) override;
};

// The reward view's entry: its "reveal" state; the first reward is also faded in from a white flash.
class ChestRewardViewAnimator : public UIViewAnimatorOf<ChestRewardView> {
public:
    static constexpr const char* REVEAL_STATE = "reveal";
    Engine::Handle<Engine::UI::Image> m_Fade;
    void FadeInFromOpenView();

protected:
    void OnAnimateEntry() override;

private:
    Engine::TweenKillHandle m_FadeTween;
};

} // namespace Velmora::UI

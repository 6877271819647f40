#pragma once
#include <memory>
#include <vector>

#include "Code/Data/Rewards/RewardableItem.h"
#include "Code/UI/UIView.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::Engine::UI {
class Image;
class Label;
class RectTransform;
}

namespace Velmora::UI {

class RestorationAreaProgressRenderer;
class RestorationAreaCompletePayoutViewAnimator;

struct RestorationAreaCompletePayoutViewModel {
    RestorationAreaProgressRenderer* ProgressRenderer = nullptr;
    std::vector<std::shared_ptr<Data::Rewards::RewardableItem>> Rewarded;
};

// One reward row of the area payout popup: the reward's icon and its amount.
class RestorationAreaCompletePayoutViewPayoutEntry : public Engine::Component {
public:
    Engine::UI::Image* m_PayoutIconRenderer = nullptr;
    Engine::UI::Label* m_PayoutAmountText = nullptr;
    void SetReward(const Data::Rewards::RewardableItem& reward);
};

// The popup that pays out a finished area: its animator flies the area's reward icon out of the task log's
// progress bar to the middle of the popup, a tap opens it, its rewards are laid out one by one, and a second
// tap ends the popup, which then closes itself. The rewards were paid before it opened; it only shows them.
class RestorationAreaCompletePayoutView : public UIViewOf<RestorationAreaCompletePayoutViewModel> {
public:
    using PayoutViewModel = RestorationAreaCompletePayoutViewModel;

    static RestorationAreaCompletePayoutView* Create(RestorationAreaProgressRenderer* progressRenderer,
                                                     std::vector<std::shared_ptr<Data::Rewards::RewardableItem>> rewarded);
    // Starts the popup's taps and layouts; ends when the popup has finished (it closes itself then).
    std::shared_ptr<Engine::IWaitCondition> AwaitPayoutAnimationCompletion();

    // Where the gift opened (the middle of the popup): the world point the paid rewards fly on from.
    Engine::Vector3 GiftPosition() const;

    bool LayoutComplete() const;
    bool ContentsShown() const;
    const std::vector<RestorationAreaCompletePayoutViewPayoutEntry*>& Entries() const;

    Engine::UI::Image* m_RewardIcon = nullptr;
    Engine::UI::RectTransform* m_RewardIconSlot = nullptr;
    Engine::UI::RectTransform* m_PayoutEntryLayout = nullptr;
    Engine::UI::Label* m_HintLabel = nullptr;

    static RestorationAreaCompletePayoutView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnViewLoaded(const PayoutViewModel& model) override;

private:
    Engine::Coroutine PayoutRoutine();

    Engine::Handle<RestorationAreaCompletePayoutViewAnimator> m_Animator;
    std::shared_ptr<bool> m_PayoutComplete = std::make_shared<bool>(false);
    bool m_Started = false;
    // A finished area without rewards ends the popup at its first tap.
    bool m_NothingToShow = false;
    Engine::Vector3 m_IconFrom{};
};

} // namespace Velmora::UI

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

// The popup that pays out a finished area: the area's reward icon flies out of the task log's progress bar
// to the middle of the popup, a tap opens it, its rewards are laid out one by one, and a second tap ends
// the popup, which then closes itself. The rewards were paid before it opened; it only shows them.
class RestorationAreaCompletePayoutView : public UIViewOf<RestorationAreaCompletePayoutViewModel> {
public:
    using PayoutViewModel = RestorationAreaCompletePayoutViewModel;
    static constexpr float ICON_FLIGHT = 0.8f;
    static constexpr float CONTENTS_REVEAL = 0.15f;
    static constexpr float ENTRY_SPACING = 0.05f;

    static RestorationAreaCompletePayoutView* Create(RestorationAreaProgressRenderer* progressRenderer,
                                                     std::vector<std::shared_ptr<Data::Rewards::RewardableItem>> rewarded);
    // Starts the popup's taps and layouts; ends when the popup has finished (it closes itself then).
    std::shared_ptr<Engine::IWaitCondition> AwaitPayoutAnimationCompletion();

    // Where the gift opened (the middle of the popup): the world point the paid rewards fly on from.
    Engine::Vector3 GiftPosition() const;

    bool LayoutComplete() const { return m_LayoutComplete; }
    bool ContentsShown() const { return m_ContentsShown; }
    const std::vector<RestorationAreaCompletePayoutViewPayoutEntry*>& Entries() const { return m_Entries; }

    Engine::UI::Image* m_RewardIcon = nullptr;
    Engine::UI::RectTransform* m_RewardIconSlot = nullptr;
    Engine::UI::RectTransform* m_PayoutEntryLayout = nullptr;
    Engine::UI::Label* m_HintLabel = nullptr;

    static RestorationAreaCompletePayoutView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnViewLoaded(const PayoutViewModel& model) override;

private:
    Engine::Coroutine PayoutRoutine();
    Engine::Coroutine RewardIconLayoutAnimation();
    Engine::Coroutine ContentsPayoutAnimation();

    std::shared_ptr<bool> m_PayoutComplete = std::make_shared<bool>(false);
    bool m_Started = false;
    bool m_LayoutComplete = false;
    bool m_ContentsShown = false;
    Engine::Vector3 m_IconFrom{};
    std::vector<RestorationAreaCompletePayoutViewPayoutEntry*> m_Entries;
};

} // namespace Velmora::UI

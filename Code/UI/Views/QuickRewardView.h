#pragma once
#include <memory>
#include <string>

#include "Code/Data/Rewards/RewardableItemCollection.h"
#include "Code/UI/Elements/RevealableLabel.h"
#include "Code/UI/UIView.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

struct QuickRewardViewModel {
    std::shared_ptr<const Data::Rewards::RewardableItemCollection> Reward;
    std::string DescriptionText;
    std::string TitleText;
    QuickRewardViewModel() = default;
    QuickRewardViewModel(std::shared_ptr<const Data::Rewards::RewardableItemCollection> reward, std::string description,
                         std::string title)
        : Reward(std::move(reward)), DescriptionText(std::move(description)), TitleText(std::move(title)) {}
};

// Announces a reward the caller has already paid: a title revealed letter by letter, a description, and
// one entry per reward of the chest popping in one after another. A tap anywhere closes it.
class QuickRewardView : public UIViewOf<QuickRewardViewModel> {
public:
    using QuickRewardViewModel = UI::QuickRewardViewModel;
    static constexpr const char* DEFAULT_TITLE = "Reward";

    Engine::UI::Label* m_DescriptionText = nullptr;
    Elements::RevealableLabel* m_TitleRenderer = nullptr;
    // The entry template; its parent lays the entries out.
    Engine::UI::RectTransform* m_ContentsEntryTemplate = nullptr;

    Elements::RevealableLabel* TitleRenderer() const { return m_TitleRenderer; }
    // The entries made for the rewards, in reward order.
    const std::vector<Engine::UI::RectTransform*>& Entries() const { return m_Entries; }

    // With the chest's own title ("Reward" when it has none) and description.
    static QuickRewardView* Create(std::shared_ptr<const Data::Rewards::RewardableItemCollection> reward);
    static QuickRewardView* Create(std::shared_ptr<const Data::Rewards::RewardableItemCollection> reward,
                                   const std::string& title, const std::string& description);
    void UIEvent_OnPressed();

    static QuickRewardView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnPrepareView() override;
    void OnViewLoaded(const QuickRewardViewModel& model) override;

private:
    std::vector<Engine::UI::RectTransform*> m_Entries;
};

} // namespace Velmora::UI

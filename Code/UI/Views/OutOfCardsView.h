#pragma once
#include <functional>

#include "Code/Core/VLVariables.h"
#include "Code/UI/UIView.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::Game {
class GameContinuationCostProvider;
}

namespace Velmora::UI {

namespace Animation {
class OutOfCardsViewAnimator;
}
namespace Elements {
class ContinueConsumableRenderer;
class RewardedAdButton;
class UIConsumableRenderer;
} // namespace Elements

struct OutOfCardsViewModel {
    OutOfCardsViewModel() = default;
    OutOfCardsViewModel(Game::GameContinuationCostProvider* costProvider, int rewardedContinuesCount)
        : CostProvider(costProvider), RewardedContinuesCount(rewardedContinuesCount) {}
    Game::GameContinuationCostProvider* CostProvider = nullptr;
    // Continues by video already taken in this level.
    int RewardedContinuesCount = 0;
};

// The popup that offers more rack cards when the rack is empty: 5 cards for a continue from the bank or
// bought with coins (the price rises with each bought), 3 cards for a rewarded video (from main level 5,
// at most 10 a level), or quitting. It only takes the payment and reports the choice; the game mode deals
// the cards. The continue button sits by the rack, where the player was tapping; giving up is far from it.
class OutOfCardsView : public UIViewOf<OutOfCardsViewModel> {
public:
    using OutOfCardsViewModel = UI::OutOfCardsViewModel;
    using OutOfCardsViewEvent = std::function<void(OutOfCardsView&)>;

    static constexpr int CARD_PAYOUT_VIA_PURCHASE = VLVariables::GAME_CONTINUE_CARD_PAYOUT_VIA_PURCHASE;
    static constexpr int CARD_PAYOUT_VIA_CONSUMABLE = VLVariables::GAME_CONTINUE_CARD_PAYOUT_VIA_CONSUMABLE;
    static constexpr int CARD_PAYOUT_VIA_ADVERTISEMENT = VLVariables::GAME_CONTINUE_CARD_PAYOUT_VIA_ADVERTISEMENT;
    static constexpr float BUTTON_OFFSET_X = 0.32f;
    static constexpr float BUTTON_OFFSET_Y = 0.75f;
    static constexpr const char* CONTINUE_SOURCE = "continue";
    // The entry: the panel fades in, the buttons grow in from BUTTONS_ARRIVE_SECONDS, and no button takes
    // a press (nor the release of a press begun) before ENTRY_SECONDS.
    static constexpr float BUTTONS_ARRIVE_SECONDS = 0.6f;
    static constexpr float ENTRY_SECONDS = 1.0f;

    OutOfCardsViewEvent OnWantsQuit;
    // (cards paid, 0 coins / 1 consumable / 2 rewarded video)
    std::function<void(int payout, int type)> OnPayoutMoreCards;

    static OutOfCardsView* Create(const OutOfCardsViewModel& model);

    Elements::ContinueConsumableRenderer* ContinueConsumableRenderer() const { return m_ContinueConsumableRenderer.Get(); }
    Elements::RewardedAdButton* RewardedContinueButton() const { return m_RewardedContinueButton.Get(); }
    void DisableRewardedContinue();
    void DisableQuit();
    // The shop opened over the popup: the popup steps aside until the shop closes.
    void Override(UIView* shop);
    void UIEvent_OnQuitButtonPress();

    Engine::Handle<Engine::SceneObject> m_LivesLabel;
    Engine::Handle<Engine::UI::Label> m_LivesCount;
    Engine::Handle<Engine::UI::RectTransform> m_ButtonLayout;
    Engine::Handle<Engine::SceneObject> m_QuitButton;
    Engine::Handle<Elements::ContinueConsumableRenderer> m_ContinueConsumableRenderer;
    Engine::Handle<Elements::RewardedAdButton> m_RewardedContinueButton;

    static OutOfCardsView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnPrepareView() override;
    void OnViewLoaded(const OutOfCardsViewModel& model) override;
    void OnViewUnloaded() override;

private:
    void Continue(int payout, int type);
    void OnConsumeViaBank();
    void OnConsumeViaPurchase();
    void OnUnableToPurchase();

    Engine::Handle<Engine::UI::CanvasGroup> m_CanvasGroup;
    Engine::Handle<Animation::OutOfCardsViewAnimator> m_ViewAnimator;
};

} // namespace Velmora::UI

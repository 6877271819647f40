#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Code/Data/Level/BoosterType.h"
#include "Code/Data/Level/LevelDifficulty.h"
#include "Code/Service/Analytics/GameSessionContext.h"
#include "Code/UI/UIView.h"
#include "Code/UI/Views/LevelSetupView_Components/LevelSetupViewBoosterSelectRenderer.h"
#include "Code/UI/Views/LevelSetupView_Components/LevelSetupViewRewardPreviewPopup.h"
#include "Code/UI/Views/LevelSetupView_Components/LevelSetupViewWidget.h"
#include "Code/UI/Views/LevelSetupView_Components/LevelSetupViewWidgetArea.h"
#include "Engine/Math/Color.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"

namespace Velmora::UI {

class UIViewAnimator;

struct LevelSetupViewModel {
    LevelSetupViewModel() = default;
    LevelSetupViewModel(int number, Services::GameSessionContext context, Data::LevelDifficulty difficulty,
                        Data::BoosterType boosterAvailability, int rewardMultiplier)
        : LevelNumber(number), LevelContext(context), Difficulty(difficulty), RewardMultiplier(rewardMultiplier),
          BoosterAvailability(boosterAvailability) {}
    int LevelNumber = 1;
    Services::GameSessionContext LevelContext = Services::GameSessionContext::main;
    Data::LevelDifficulty Difficulty = Data::LevelDifficulty::Normal;
    int RewardMultiplier = 1;
    Data::BoosterType BoosterAvailability = Data::ALL_BOOSTERS;
};

// What Play hands to the opener: the boosters chosen (and already spent).
struct LevelSetupModel {
    Data::BoosterType Boosters = static_cast<Data::BoosterType>(0);
};

// The popup before a level: its name, the look of its difficulty, the coin reward and its multiplier, and
// the three booster selectors. Play spends one of each selected booster and hands the set to OnReady (the
// view does not close itself: the opener's transition removes it); closing without playing reports
// OnCancel. The first time it opens from the hub after boosters unlock, two of each are given and the
// booster introduction is shown over it.
class LevelSetupView : public UIViewOf<LevelSetupViewModel>, public UIView::IUIViewWidgetReciever<LevelSetupViewWidget> {
public:
    using LevelSetupViewModel = UI::LevelSetupViewModel;
    using LevelSetupModel = UI::LevelSetupModel;
    using Selector = LevelSetupViewBoosterSelectRenderer;

    static constexpr int INTRODUCTION_GIFT = 2;

    // A difficulty's look, drawn by code: panel and header colours, an optional badge, the description and
    // the text colours.
    struct DifficultyRenderState {
        Engine::Color PanelColor, HeaderColor, PlayButtonFrameColor;
        bool PlayButtonFrame = false;
        std::string BadgeText; // empty: no badge
        std::string DescriptionText;
        Engine::Color FontPrimary, FontSecondary, FontBackground;
    };

    std::function<void(LevelSetupModel)> OnReady;
    std::function<void()> OnCancel;

    Engine::Handle<Selector> m_BoosterSelectTornado, m_BoosterSelectThreeWildcards, m_BoosterSelectWindmill;
    Engine::Handle<Engine::UI::Label> m_HeaderLabel, m_DescriptionLabel, m_BadgeLabel;
    Engine::Handle<Engine::UI::Image> m_ImagePanel, m_ImageTitleBackground, m_ImageHeader, m_ImagePlayButtonFrame;
    Engine::Handle<Engine::SceneObject> m_BadgeLayout, m_BoosterInfoPanel;
    std::vector<Engine::Handle<Engine::UI::Label>> m_PrimaryLabels, m_SecondaryLabels;
    DifficultyRenderState m_RenderStateNormal, m_RenderStateHard, m_RenderStateSuperHard;
    Engine::Handle<Engine::UI::Label> m_CoinPayoutLabel, m_RewardsMultiplierLabel;
    Engine::Handle<LevelSetupViewRewardPreviewPopup> m_RewardsPreview;

    Engine::Handle<LevelSetupViewWidgetArea> m_WidgetArea;
    // Puts a feature's widget (a campaign's progress) in the widget area, shown after a moment.
    void AddWidget(Engine::UI::RectTransform& widget);
    // A campaign's widget created on this view (UIViewController::CreateWidget) goes to the widget area.
    void OnRecievedWidget(LevelSetupViewWidget* widget) override;

    // Adds a reward a campaign pays with this level to the rewards bubble.
    void AddPayoutIcon(std::shared_ptr<Engine::UI::UiSprite> icon);
    void UIEvent_ToggleRewardsPreview();

    Services::GameSessionContext LevelSetupContext() const { return ViewModel().LevelContext; }
    bool Transitioning() const { return m_Transitioning; }
    const DifficultyRenderState& RenderStateForDifficulty(Data::LevelDifficulty difficulty) const;
    // The selectors in the order Play walks them: clear-face-ups, three wild cards, windmill.
    std::array<Selector*, 3> Selectors() const;

    virtual void UIEvent_OnPlay();
    void UIEvent_OpenBoosterInfo() { OpenBoosterInfo(); }
    void UIEvent_CloseBoosterInfo();
    void Close() override;

    template <class T>
    void CreateBoosterPurchaseView(Selector* selector);

    static std::string HeaderText(const LevelSetupViewModel& model);
    static Services::GameSessionContext PricingContext(const LevelSetupViewModel& model);
    static std::string MultiplierText(int multiplier);

    static LevelSetupView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnPrepareView() override;
    void OnViewLoaded(const LevelSetupViewModel& model) override;
    virtual void OpenBoosterInfo();
    virtual void CloseBoosterInfo();

    std::vector<Engine::Component*> ViewSpaceOverrideCandidates() override;
    // Opens or closes the booster information panel through `animator` (shown or hidden at once without).
    bool PlayBoosterInfo(UIViewAnimator* animator, bool open);

    // The shared template of the set-up and the retry set-up (each adds its own animator).
    static void Build(Engine::SceneObject& root, LevelSetupView* view);
    static constexpr float SETUP_HIDE_SECONDS = 0.2f;
    static constexpr float BOOSTER_INFO_SECONDS = 0.2f;
    // The states of the set-ups' templates besides the dialogs' entry and exit.
    static void AddSetupStates(Engine::SceneObject& root);

private:
    bool m_Transitioning = false;
};

} // namespace Velmora::UI

#include "Code/Data/ProgressionData.h"
#include "Code/Game/GameMode/Costs/BoosterCostProvider.h"
#include "Code/UI/Views/BoosterPurchaseView.h"

namespace Velmora::UI {

template <class T>
void LevelSetupView::CreateBoosterPurchaseView(Selector* selector) {
    if (!selector) return;
    // Priced by the player's main level, not the level shown.
    Game::BoosterCostProvider price(selector->BoosterType(), Data::ProgressionData::MainLevelNumber());
    T* view = BoosterPurchaseView::Create<T>(price.Cost(), selector->BoosterBank());
    if (!view) return;
    Engine::Handle<Selector> handle(selector);
    view->OnClose().Assign([handle](UIView*) {
        Selector* s = handle.Get();
        if (s && s->BoosterBank() && s->BoosterBank()->Count() >= 1) s->SelectManually();
    });
}

} // namespace Velmora::UI

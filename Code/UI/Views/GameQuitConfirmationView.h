#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Code/Game/GameMode/IQuitConfirmationProgressLossWidgetProvider.h"
#include "Code/UI/UIView.h"
#include "Code/UI/Views/IConfirmationView.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

namespace Animation {
class GameQuitConfirmationViewAnimator;
}

struct QuitConfirmationViewModel {
    // The level's coin payout the player would have won.
    int CoinLoss = 0;
    // The applicable progress-loss widget providers, in order.
    std::vector<Game::IQuitConfirmationProgressLossWidgetProvider*> LossWidgetProviders;
};

// Asks the player to confirm leaving a level: the coins not won and, unless lives are unlimited, the life
// it costs. When features report progress that would be lost too, the first confirm opens a second stage
// with their widgets and only the second confirm answers; dismiss answers at once at either stage.
class GameQuitConfirmationView : public UIViewOf<QuitConfirmationViewModel>, public IConfirmationView {
public:
    using QuitConfirmationViewModel = UI::QuitConfirmationViewModel;
    static constexpr const char* NO_ANIMATOR_ERROR =
        "failed to resolve expected GameQuitConfirmationViewAnimator component reference";

    static GameQuitConfirmationView* Create(QuitConfirmationViewModel model);

    std::function<void()>& OnConfirm() override { return m_OnConfirm; }
    std::function<void()>& OnDismiss() override { return m_OnDismiss; }
    void UIEvent_OnConfirmButtonPress();
    void UIEvent_OnDismissButtonPress();
    // Whether the next confirm opens the second stage rather than answering.
    bool PopupApplicable() const { return m_PopupApplicable; }

    Engine::Handle<Engine::UI::Label> m_LabelDescription;
    std::string m_DescriptionTextFull = "Leave the level now and you lose a life.";
    std::string m_DescriptionTextWithoutLives = "Leave the level now? Your unlimited lives keep you playing.";
    Engine::Handle<Engine::SceneObject> m_LifeWidget;
    Engine::Handle<Engine::UI::Label> m_CoinLabel;
    Engine::Handle<Engine::UI::RectTransform> m_PopupWidgetsParent;

    static GameQuitConfirmationView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnPrepareView() override;
    void OnViewLoaded(const QuitConfirmationViewModel& model) override;

private:
    Engine::Handle<Animation::GameQuitConfirmationViewAnimator> m_ViewAnimator;
    std::function<void()> m_OnConfirm;
    std::function<void()> m_OnDismiss;
    bool m_PopupApplicable = false;
};

} // namespace Velmora::UI

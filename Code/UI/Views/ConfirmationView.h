#pragma once
#include <functional>
#include <string>

#include "Code/UI/UIView.h"
#include "Code/UI/Views/IConfirmationView.h"
#include "Engine/UI/Label.h"

namespace Velmora::UI {

struct ConfirmationViewModel {
    std::string DescriptionText;
    std::string ConfirmButtonLabel = "Confirm";
    std::string DismissButtonLabel = "Dismiss";
};

// A question with a confirm and a dismiss button. Exactly one callback runs per view, once, before the
// close begins; a press while the view is closing is ignored.
class ConfirmationView : public UIViewOf<ConfirmationViewModel>, public IConfirmationView {
public:
    using ConfirmationViewModel = UI::ConfirmationViewModel;

    std::function<void()>& OnConfirm() override { return m_OnConfirm; }
    std::function<void()>& OnDismiss() override { return m_OnDismiss; }

    void UIEvent_OnConfirmButtonPress();
    void UIEvent_OnDismissButtonPress();

    Engine::UI::Label* m_DescriptionLabel = nullptr;
    Engine::UI::Label* m_ConfirmButtonLabel = nullptr;
    Engine::UI::Label* m_DismissButtonLabel = nullptr;

    static ConfirmationView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnViewLoaded(const ConfirmationViewModel& model) override;

private:
    std::function<void()> m_OnConfirm;
    std::function<void()> m_OnDismiss;
};

} // namespace Velmora::UI

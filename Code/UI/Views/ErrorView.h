#pragma once
#include <string>

#include "Code/UI/UIView.h"
#include "Engine/UI/Label.h"

namespace Velmora::UI {

struct ErrorViewModel {
    std::string TitleText;
    std::string DetailText;
};

// A title and a detail text with one dismiss button (which calls Close): store and ad failures and, in
// development builds, services that did not start.
class ErrorView : public UIViewOf<ErrorViewModel> {
public:
    using ErrorViewModel = UI::ErrorViewModel;
    static ErrorView* Create(const std::string& title, const std::string& detail);

    Engine::UI::Label* m_LabelTitle = nullptr;
    Engine::UI::Label* m_LabelDetail = nullptr;

    static ErrorView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnViewLoaded(const ErrorViewModel& model) override;
};

} // namespace Velmora::UI

#pragma once
#include <string>

#include "Code/UI/UIView.h"
#include "Engine/UI/Label.h"

namespace Velmora::UI {

namespace Animation {
class FadeableTextPopupViewAnimator;
}

struct FadeableTextPopupViewModel {
    std::string Text;
    // Seconds of game time the notice stays after its entry animation.
    float FadeOutDelay = 0;
};

// A one-line notice that fades in, stays FadeOutDelay seconds after its entry and fades away by itself.
class FadeableTextPopupView : public UIViewOf<FadeableTextPopupViewModel> {
public:
    using FadeableTextPopupViewModel = UI::FadeableTextPopupViewModel;
    static FadeableTextPopupView* Create(const std::string& text, float fadeOut);

    Engine::UI::Label* m_Label = nullptr;

    static FadeableTextPopupView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnPrepareView() override;
    void OnViewLoaded(const FadeableTextPopupViewModel& model) override;

private:
    Engine::Coroutine CloseAfterDelay(float delay);
    Engine::Handle<Animation::FadeableTextPopupViewAnimator> m_ViewAnimator;
};

} // namespace Velmora::UI

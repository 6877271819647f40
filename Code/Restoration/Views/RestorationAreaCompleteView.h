#pragma once
#include <memory>

#include "Code/UI/UIView.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::Engine::UI {
class CanvasGroup;
class Label;
}

namespace Velmora::UI {

class RestorationAreaCompleteViewAnimator;

// The full-screen celebration of a finished area. Its animator brings it in; once it takes taps, a tap hides
// it so that the whole area can be replayed on the hub's scene; it comes back (Restore) and the next tap
// closes it.
class RestorationAreaCompleteView : public UIViewOf<int> {
public:
    static constexpr const char* MISSING_ANIMATOR_ERROR = "failed to resolve expected RestorationAreaCompleteViewAnimator component reference";

    static RestorationAreaCompleteView* Create();
    // Ends when the view has hidden itself after a tap.
    std::shared_ptr<Engine::IWaitCondition> AwaitViewHidden();
    // Brings the view back after the replay; the next tap closes it.
    void Restore();
    void UIEvent_OnClicked();

    bool ContinueReady() const { return m_ViewContinueReady; }
    bool Hidden() const;
    bool DismissalReady() const { return m_ViewDismissalReady; }

    Engine::UI::CanvasGroup* m_Group = nullptr;
    Engine::UI::Label* m_AreaLabel = nullptr;
    Engine::UI::Label* m_HintLabel = nullptr;
    Engine::UI::RectTransform* m_Rays = nullptr;

    static RestorationAreaCompleteView* BuildTemplate(Engine::SceneObject& root);

    // Events of the animator's clips: the entry has come far enough for a tap to continue; the screen has
    // faded away and the hub's scene goes back to its bare state for the replay.
    void AnimationEvent_OnContinueReady() { m_ViewContinueReady = true; }
    void AnimationEvent_OnPrepareRestorationScene();

protected:
    void OnPrepareView() override;
    void OnViewLoaded(const int&) override;
    void OnUpdate() override;

private:
    Engine::Handle<RestorationAreaCompleteViewAnimator> m_ViewAnimator;
    bool m_ViewContinueReady = false;
    bool m_ViewDismissalReady = false;
    bool m_Hiding = false;
};

} // namespace Velmora::UI

#pragma once
#include <memory>

#include "Code/UI/UIView.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::Engine::UI {
class CanvasGroup;
class Label;
}

namespace Velmora::UI {

// The full-screen celebration of a finished area. It enters, and after a moment a tap hides it so that the
// whole area can be replayed on the hub's scene; it comes back (Restore) and the next tap closes it.
class RestorationAreaCompleteView : public UIViewOf<int> {
public:
    static constexpr float ENTRY_DURATION = 0.6f;
    static constexpr float ENTRY_WAIT_PERIOD = 2.0f;
    static constexpr float CONTINUE_READY_AFTER = 1.0f;
    static constexpr float HIDE_DURATION = 0.4f;

    enum class Stage { Entering, Shown, Hidden, Restored };

    static RestorationAreaCompleteView* Create();
    // Ends when the view has hidden itself after a tap.
    std::shared_ptr<Engine::IWaitCondition> AwaitViewHidden();
    // Brings the view back after the replay; the next tap closes it.
    void Restore();
    void UIEvent_OnClicked();

    bool ContinueReady() const { return m_ViewContinueReady; }
    bool Hidden() const { return *m_Hidden; }
    bool DismissalReady() const { return m_ViewDismissalReady; }

    Engine::UI::CanvasGroup* m_Group = nullptr;
    Engine::UI::Label* m_AreaLabel = nullptr;
    Engine::UI::Label* m_HintLabel = nullptr;
    Engine::UI::RectTransform* m_Rays = nullptr;

    static RestorationAreaCompleteView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnPrepareView() override;
    void OnViewLoaded(const int&) override;
    void OnUpdate() override;

private:
    Engine::Coroutine Entry();
    Engine::Coroutine Hide();
    Engine::Coroutine Show();

    bool m_ViewContinueReady = false;
    bool m_ViewDismissalReady = false;
    bool m_Hiding = false;
    std::shared_ptr<bool> m_Hidden = std::make_shared<bool>(false);
};

} // namespace Velmora::UI

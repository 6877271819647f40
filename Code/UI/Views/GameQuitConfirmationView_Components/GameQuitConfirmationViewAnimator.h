#pragma once
#include "Code/UI/UIViewAnimator.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI::Animation {

// The quit confirmation's entry and exit (the dialogs' pop) and its second stage ("Popup Open"): the panel
// grows and the progress-loss widgets come into view.
class GameQuitConfirmationViewAnimator : public UIViewAnimator {
public:
    static constexpr float POPUP_OPEN_DURATION = 0.25f;
    static constexpr float POPUP_EXTRA_HEIGHT = 360.0f;

    Engine::Handle<Engine::UI::RectTransform> m_Panel;
    Engine::Handle<Engine::UI::RectTransform> m_PopupContent;

    void AnimatePopupOpen();
    bool PopupOpen() const { return m_PopupOpen; }

private:
    Engine::Coroutine PopupOpenRoutine();
    bool m_PopupOpen = false;
};

} // namespace Velmora::UI::Animation

/*
 * Opens the dialog's second stage by showing its content and growing the panel's height over a few
 * frames.
 */
#include "Code/UI/Views/GameQuitConfirmationView_Components/GameQuitConfirmationViewAnimator.h"

#include <algorithm>

#include "Engine/Animation/Ease.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Time/Time.h"

namespace Velmora::UI::Animation {

void GameQuitConfirmationViewAnimator::AnimatePopupOpen() {
    // The flag is never cleared here, so a repeated call can't grow the panel a second time.
    if (m_PopupOpen) return;
    m_PopupOpen = true;
    StartCoroutine(PopupOpenRoutine());
}

Engine::Coroutine GameQuitConfirmationViewAnimator::PopupOpenRoutine() {
    if (m_PopupContent) m_PopupContent->Owner().SetActive(true);
    if (!m_Panel) co_return;
    const Engine::Vector2 from = m_Panel->SizeDelta();
    const Engine::Vector2 to = from + Engine::Vector2{0, POPUP_EXTRA_HEIGHT};
    for (float elapsed = 0; elapsed < POPUP_OPEN_DURATION;) {
        // The panel may go away between frames, so it is checked again after each wait.
        if (!m_Panel) co_return;
        m_Panel->SetSizeDelta(from + (to - from) * Engine::Easing::Evaluate(Engine::Ease::OutBack, elapsed / POPUP_OPEN_DURATION));
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::DeltaTime();
    }
    // The last step rarely lands exactly on the duration, and OutBack overshoots on its way, so
    // the final size is set outright.
    if (m_Panel) m_Panel->SetSizeDelta(to);
}

} // namespace Velmora::UI::Animation

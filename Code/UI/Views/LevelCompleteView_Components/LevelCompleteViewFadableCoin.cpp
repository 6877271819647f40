/*
 * Keeps a coin's fill and fade amounts and passes them to the fadable image on the same object.
 * Both setters clamp to 0..1, store the value and then push the pair together, so the image
 * receives the stored partner value as well. Without an image the values are still kept.
 */
#include "Code/UI/Views/LevelCompleteView_Components/LevelCompleteViewFadableCoin.h"

#include <algorithm>

#include "Engine/Core/SceneObject.h"

namespace Velmora::UI::Elements {

Engine::UI::Image* LevelCompleteViewFadableCoin::ImageComponent() {
    if (!m_ImageComponent) m_ImageComponent = Owner().GetComponent<Engine::UI::Image>();
    return m_ImageComponent.Get();
}

// Looked up on first use and again for as long as the handle is empty, so the image may be added
// after this component.
UIFadableImage* LevelCompleteViewFadableCoin::FadableImage() {
    if (!m_FadableImage) m_FadableImage = Owner().GetComponent<UIFadableImage>();
    return m_FadableImage.Get();
}

void LevelCompleteViewFadableCoin::SetFillAmount(float amount) {
    m_FillAmount = std::clamp(amount, 0.0f, 1.0f);
    if (UIFadableImage* image = FadableImage()) {
        image->SetFillAmount(m_FillAmount);
        image->SetFadeAmount(m_FadeAmount);
    }
}

void LevelCompleteViewFadableCoin::SetFadeAmount(float amount) {
    m_FadeAmount = std::clamp(amount, 0.0f, 1.0f);
    if (UIFadableImage* image = FadableImage()) {
        image->SetFillAmount(m_FillAmount);
        image->SetFadeAmount(m_FadeAmount);
    }
}

void LevelCompleteViewFadableCoin::MoveTo(Engine::Vector3 target, float duration, float delay) {
    // The flag is set before the base move starts and is not cleared in this class.
    if (m_MovementTriggered) return;
    m_MovementTriggered = true;
    UICoinElement::MoveTo(target, duration, delay, nullptr);
}

} // namespace Velmora::UI::Elements

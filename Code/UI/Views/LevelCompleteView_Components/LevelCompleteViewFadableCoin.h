#pragma once
#include "Code/Graphics/Effects/UIFadableImage.h"
#include "Code/UI/Elements/UICoinElement.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Image.h"

namespace Velmora::UI::Elements {

// One coin of the level-complete screen's reveal row: a coin element whose image fills and fades in
// through its fadable image. Its first move is the one that counts; later ones are ignored.
class LevelCompleteViewFadableCoin : public UICoinElement {
public:
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);
    float FadeAmount() const { return m_FadeAmount; }
    void SetFadeAmount(float amount);
    Engine::UI::Image* ImageComponent();
    UIFadableImage* FadableImage();
    bool MovementTriggered() const { return m_MovementTriggered; }

    using UICoinElement::MoveTo;
    void MoveTo(Engine::Vector3 target, float duration, float delay) override;

private:
    Engine::Handle<Engine::UI::Image> m_ImageComponent;
    Engine::Handle<UIFadableImage> m_FadableImage;
    float m_FillAmount = 0;
    float m_FadeAmount = 0.1f;
    bool m_MovementTriggered = false;
};

} // namespace Velmora::UI::Elements

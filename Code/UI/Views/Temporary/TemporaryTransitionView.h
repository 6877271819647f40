#pragma once
#include <memory>

#include "Code/Game/GameMode/ISessionViews.h"
#include "Engine/Core/Component.h"
#include "Engine/UI/Image.h"

namespace Velmora::UI::Temporary {

// The least transition curtain: a full-screen felt-dark cover that fades in over 0.25 s, calls OnObscured,
// waits for the awaited routine (when given), holds 2 s, calls OnBeforeFadeOut, fades out over 0.25 s,
// calls OnClose and destroys itself. Stands in for the transition view.
class TemporaryTransitionView : public Engine::Component, public Game::ITransitionCurtain {
public:
    static constexpr float FADE_DURATION = 0.25f;
    static constexpr float HOLD_DURATION = 2.0f;

    static TemporaryTransitionView* Create(std::shared_ptr<const bool> awaitedCompletion);
    bool Transitioning() const override { return m_Transitioning; }

private:
    Engine::Coroutine Run(std::shared_ptr<const bool> awaited);
    Engine::Handle<Engine::UI::Image> m_Cover;
    bool m_Transitioning = true;
};

} // namespace Velmora::UI::Temporary

#pragma once
#include "Code/Game/GameMode/ISessionViews.h"
#include "Code/Routine/Routine.h"
#include "Engine/Core/Component.h"

namespace Velmora::UI {

// The session's curtain over the UI framework's transition view: opens a TransitionView for the routine
// and forwards its covered, before-fade-out and closed moments to the callbacks the session assigns.
class TransitionCurtainAdapter : public Engine::Component, public Game::ITransitionCurtain {
public:
    static TransitionCurtainAdapter* Open(Routine* awaited);
    bool Transitioning() const override { return !m_Closed; }

private:
    bool m_Closed = false;
};

} // namespace Velmora::UI

#pragma once
#include "Code/Routine/Routine.h"
#include "Engine/Core/Object.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora {

namespace UI {
class HubView;
}

// The first launch: the current restoration area's scene, unrestored, behind the opening conversation;
// then, behind the curtain, the scene goes and main level 1 starts; when the first hub opens after it, the
// restoration introduction is scheduled on it and the routine ends.
class UserOboardingRoutine : public Routine {
public:
    static constexpr const char* DIALOGUE_SCRIPT_PATH = "Dialogue/DialogueScript (onboarding)";

    void Begin() override;
    UI::HubView* HubView() const { return m_HubView.Get(); }

protected:
    void OnDestroy() override;

private:
    void OnHubViewCreated(UI::HubView* hub);
    void Unsubscribe();
    Engine::Coroutine OnboardingRoutine();

    Engine::Handle<UI::HubView> m_HubView;
    bool m_Subscribed = false;
};

} // namespace Velmora

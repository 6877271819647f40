#pragma once
#include "Code/UI/UIView.h"
#include "Engine/UI/Label.h"

namespace Velmora::UI {

// How the tournament works, opened by the info button of the other tournament popups.
class StreakTournamentInformationView : public UIView {
public:
    static StreakTournamentInformationView* BuildTemplate(Engine::SceneObject& root);
    void UIEvent_OnClosePressed() { Close(); }

protected:
    void OnPrepareView() override;

private:
    Engine::Handle<Engine::UI::Label> m_QualificationLabel;
};

} // namespace Velmora::UI

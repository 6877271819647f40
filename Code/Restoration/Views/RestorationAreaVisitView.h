#pragma once
#include "Code/Restoration/RestorationArea.h"
#include "Code/UI/UIView.h"
#include "Engine/Core/Object.h"

namespace Velmora::Restoration::Playback {
class RestorationScene;
}

namespace Velmora::UI {

struct RestorationAreaVisitViewModel {
    Restoration::RestorationAreaPtr Target;
};

// A look back at a finished area: a fresh copy of its scene with every task finished, in place of the hub's
// scene and the screens in front of it. Closing fades through black, removes the copy and brings them back.
class RestorationAreaVisitView : public UIViewOf<RestorationAreaVisitViewModel> {
public:
    static constexpr float FADE_DURATION = 0.7f;

    Engine::Handle<Engine::SceneObject> m_CurrentScene;
    Engine::Handle<Restoration::Playback::RestorationScene> m_VisitedScene;
    Engine::UI::RectTransform* m_SceneParent = nullptr;

    static RestorationAreaVisitView* Create(Restoration::RestorationAreaPtr area);
    void Close() override;
    bool Fading() const { return m_Fading; }

    static RestorationAreaVisitView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnPrepareView() override;
    void OnViewLoaded(const RestorationAreaVisitViewModel& model) override;

private:
    template <class T>
    void OverrideView();
    bool m_Fading = false;
};

} // namespace Velmora::UI

#pragma once
#include <string>

#include "Code/UI/Helpers/ViewKit.h"
#include "Engine/Core/Component.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

// The frame every tournament popup shares: dim, a panel with the tournament's coral header band and its
// title, the pop-in/out animation on the root; the view adds its own animator.
struct TournamentDialog {
    Engine::UI::RectTransform* root = nullptr;
    Engine::UI::RectTransform* panel = nullptr;
    Engine::UI::RectTransform* body = nullptr;  // below the header
    Engine::UI::CanvasGroup* group = nullptr;

    static TournamentDialog Make(Engine::SceneObject& root, Engine::Vector2 panelSize, const std::string& title);
};

// The qualification bar: a track, its fill and the "{0}/{1}" count.
class TournamentProgressBar : public Engine::Component {
public:
    static TournamentProgressBar* Build(Engine::UI::RectTransform& parent, Engine::Vector2 position, float width);
    // Fill = value / requirement (clamped to the track); the count shows the label's value and requirement.
    void Show(float value, int label, int requirement);
    float Fill() const { return m_Fill; }
    const std::string& Text() const;

private:
    Engine::Handle<Engine::UI::RectTransform> m_FillRect;
    Engine::Handle<Engine::UI::Label> m_Label;
    float m_Width = 0, m_Fill = 0;
};

} // namespace Velmora::UI

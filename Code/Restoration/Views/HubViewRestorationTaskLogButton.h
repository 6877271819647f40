#pragma once
#include "Code/UI/Elements/RoundedProgressFill.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"

namespace Velmora::Engine::UI {
class Image;
class Label;
class RectTransform;
class UiSprite;
}
namespace Velmora::UI::Animation {
class UIPulse;
}

namespace Velmora::UI {

// The hub's way into the restoration: the current area's progress and a badge with the number of tasks the
// player can afford now (a red "!" once the area is complete). It pulses while something can be done.
class HubViewRestorationTaskLogButton : public Engine::Component {
public:
    Engine::SceneObject* m_ProgressParent = nullptr;
    Engine::UI::Label* m_ProgressLabel = nullptr;
    Elements::RoundedProgressFill* m_ProgressFill = nullptr;
    Engine::SceneObject* m_BadgeParent = nullptr;
    Engine::UI::Image* m_BadgeRenderer = nullptr;
    std::shared_ptr<Engine::UI::UiSprite> m_BadgeSpriteGreen, m_BadgeSpriteRed;
    Engine::UI::Label* m_BadgeLabel = nullptr;
    Engine::UI::Image* m_AreaIcon = nullptr;
    Animation::UIPulse* m_ButtonAnimator = nullptr;

    bool Available() const { return m_Available; }
    void UIEvent_OnPressed();
    void UpdateProgressAndBadge();

    // Builds the button on a hub, under the play button.
    static HubViewRestorationTaskLogButton* Build(Engine::SceneObject& hubRoot);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void UpdateProgress();
    void UpdateBadge();
    void OnAreaChanged();
    bool m_Available = false;
    Engine::Event<>::Id m_Balance = 0, m_Area = 0, m_Task = 0;
};

} // namespace Velmora::UI

#pragma once
#include <functional>

#include "Code/Restoration/Data/RestorationTask.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"

namespace Velmora::Engine {
class Animator;
}
namespace Velmora::Engine::UI {
class Button;
class Image;
class Label;
class RectTransform;
}

namespace Velmora::UI {

// One row of the task log: the task's icon, title and token cost, pressed to buy it. Its animations:
// "Completed" (a tick and a flash), "Close" (folds away) and "Unlocked" (fades in from nothing).
class RestorationTaskLogViewTaskEntry : public Engine::Component {
public:
    static constexpr const char* COMPLETED_STATE = "Completed";
    static constexpr const char* CLOSE_STATE = "Close";
    static constexpr const char* UNLOCKED_STATE = "Unlocked";

    Restoration::Data::RestorationTaskPtr m_Task;
    Engine::UI::Label* m_TitleLabel = nullptr;
    Engine::UI::Label* m_CostLabel = nullptr;
    Engine::UI::Image* m_IconRenderer = nullptr;
    Engine::UI::Image* m_TokenIconRenderer = nullptr;
    Engine::UI::RectTransform* m_TokenCostParent = nullptr;
    Engine::UI::Button* m_Button = nullptr;
    Engine::Handle<Engine::Animator> m_Animator;
    std::function<void(RestorationTaskLogViewTaskEntry*, Restoration::Data::RestorationTaskPtr)> OnPressed;

    const Restoration::Data::RestorationTaskPtr& Task() const { return m_Task; }
    void SetTask(Restoration::Data::RestorationTaskPtr task);
    Engine::Vector3 TokenPositionTarget() const;
    Engine::UI::RectTransform* TokenCostParent() const { return m_TokenCostParent; }
    Engine::SceneObject* InputRoot() const;
    void SetEnableAnimation(bool enabled);
    Engine::Animator* Animator() const { return m_Animator.Get(); }

    void UIEvent_OnPressed();

    // A row as the template builds it, under `parent`, inactive.
    static RestorationTaskLogViewTaskEntry* Build(Engine::UI::RectTransform* parent);

protected:
    void OnCreate() override;
};

} // namespace Velmora::UI

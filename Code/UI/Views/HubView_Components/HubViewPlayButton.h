#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Code/Data/Level/LevelDataObject.h"
#include "Code/Data/Level/LevelDifficulty.h"
#include "Code/Extensions/TypeExtensions.h"
#include "Code/UI/Views/HubView_Components/HubViewPlayButtonIncrementWidget.h"
#include "Code/UI/Views/HubView_Components/HubViewPlayButtonDifficultyBadge.h"
#include "Code/UI/Views/HubView_Components/HubViewPlayButtonRenderState.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Routines/Coroutine.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

// The hub's play button: shows the level the next press starts, in the look of that level's difficulty,
// with the difficulty badge and (in bonus mode) the bonus marker; animates the change to the next level
// after a win. The press itself is bound to the hub. One live button at a time is reachable as Instance().
class HubViewPlayButton : public Engine::Component {
public:
    static constexpr const char* LEVEL_CHANGE_STATE = "LevelChange";
    static constexpr const char* BUTTON_CHANGE_READY_EVENT = "AnimationEvent_OnButtonChangeReady";

    Engine::Handle<HubViewPlayButtonDifficultyBadge> m_DifficultyBadge;
    Engine::Handle<HubViewPlayButtonRenderState> m_RenderStateDefault;
    Engine::Handle<HubViewPlayButtonRenderState> m_RenderStateHard;
    Engine::Handle<HubViewPlayButtonRenderState> m_RenderStateSuperHard;
    Engine::Handle<Engine::SceneObject> m_RenderStateBonus;
    Engine::Handle<Engine::UI::RectTransform> m_WidgetsParent;
    // Hidden templates, one per widget kind; copies are made beside them (CreateWidget<T>).
    std::vector<Engine::Handle<HubViewPlayButtonIncrementWidget>> m_WidgetTemplates;
    // The squash's x and y scale over its normalised time; only times 0 to 1 are sampled.
    Engine::AnimationCurve m_ScaleXInterpolation{{{0, 1}, {0.5f, 0.965f}, {1, 1.02f}, {1.3f, 1}}};
    Engine::AnimationCurve m_ScaleYInterpolation{{{0, 1}, {0.5f, 0.95f}, {1, 1.04f}, {1.3f, 1}}};

    static constexpr float SQUASH_SECONDS = 0.1f;
    static constexpr const char* NO_BUTTON_ERROR = "failed to create HubViewPlayButtonWidget as no HubViewPlayButton instance was found";
    static constexpr const char* NO_TEMPLATES_ERROR = "failed to create HubViewPlayButtonWidget as no widget templates were provided";

    static HubViewPlayButton* Instance() { return m_Instance.Get(); }

    int Level() const { return m_Level; }
    void SetLevel(int level) {
        m_Level = level;
        UpdateRenderState(level);
    }
    // Shows level number `level`: bonus marker, difficulty look, badge, label.
    void UpdateRenderState(int level);
    HubViewPlayButtonRenderState* RenderStateForDifficulty(Data::LevelDifficulty difficulty) const;
    HubViewPlayButtonRenderState* CurrentRenderState() const { return m_RenderStateCurrent.Get(); }

    // Shows `target - 1` until the "LevelChange" animation's event, then `target`; ends with the animation.
    Engine::Coroutine LevelChangeAnimationRoutine(int target);
    void AnimationEvent_OnButtonChangeReady() { UpdateRenderState(m_Level); }

    // A short squash of the button, from the end of this frame for SQUASH_SECONDS. The rewards payout
    // animator calls it for each booster icon that reaches the button; the squash reads nothing of the
    // icon, so it takes no argument. Icons landing during a squash start squashes of their own; the
    // animator stays off until the last one has ended, which puts the scale back to (1, 1, 1).
    void OnRecieveParticle();
    bool Squashing() const { return m_ActiveSquashes > 0; }

    // A live copy of the first template carrying a T, made under that template's own parent and active.
    // Throws without a live button, without templates, or when no template carries a T.
    template <class T>
    static T* CreateWidget() {
        HubViewPlayButton& button = RequireTemplates();
        for (const auto& handle : button.m_WidgetTemplates) {
            HubViewPlayButtonIncrementWidget* widgetTemplate = handle.Get();
            if (!widgetTemplate || !widgetTemplate->Owner().GetComponent<T>()) continue;
            HubViewPlayButtonWidget* copy = CopyOf(*widgetTemplate);
            if (T* widget = copy ? copy->Owner().GetComponent<T>() : nullptr) {
                widget->Owner().SetActive(true);
                return widget;
            }
            if (copy) Engine::SceneObject::Destroy(&copy->Owner());
            throw std::runtime_error("failed to create " + TypeExtensions::ToPrettyType<T>() +
                                     " as its widget template could not be copied");
        }
        throw std::runtime_error("failed to create " + TypeExtensions::ToPrettyType<T>() +
                                 " as no widget template of that type was provided");
    }
    // Hides the first template carrying a T (copies already made stay as they are). Throws without a live
    // button or without templates; logs an error when no template carries a T.
    template <class T>
    static void DisableWidget() {
        HubViewPlayButton& button = RequireTemplates();
        for (const auto& handle : button.m_WidgetTemplates) {
            HubViewPlayButtonIncrementWidget* widgetTemplate = handle.Get();
            if (!widgetTemplate || !widgetTemplate->Owner().GetComponent<T>()) continue;
            widgetTemplate->Owner().SetActive(false);
            return;
        }
        LogNoWidgetReference(TypeExtensions::ToPrettyType<T>());
    }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Render(int level, bool bonus, const std::shared_ptr<const Data::LevelDataObject>& record);
    static HubViewPlayButton& RequireTemplates();
    static HubViewPlayButtonWidget* CopyOf(HubViewPlayButtonWidget& widgetTemplate);
    static void LogNoWidgetReference(const std::string& prettyName);
    Engine::Coroutine SquashRoutine();

    static inline Engine::Handle<HubViewPlayButton> m_Instance;
    int m_Level = 1;
    Engine::Handle<Engine::Animator> m_Animator;
    Engine::Handle<HubViewPlayButtonRenderState> m_RenderStateCurrent;
    int m_ActiveSquashes = 0;
    bool m_AnimatorEnabledBeforeSquash = true;
};

} // namespace Velmora::UI

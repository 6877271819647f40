#pragma once
#include "Code/Data/Level/LevelDifficulty.h"
#include "Code/UI/Views/HubView_Components/HubViewPlayButtonDifficultyBadge.h"
#include "Code/UI/Views/HubView_Components/HubViewPlayButtonRenderState.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"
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

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static inline Engine::Handle<HubViewPlayButton> m_Instance;
    int m_Level = 1;
    Engine::Handle<Engine::Animator> m_Animator;
    Engine::Handle<HubViewPlayButtonRenderState> m_RenderStateCurrent;
};

} // namespace Velmora::UI

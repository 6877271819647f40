#pragma once
#include "Code/UI/UIView.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Math/Vector.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::Engine {
class Animator;
}

namespace Velmora::UI {

// The tutorials' animated hand over a point of the game world (a card, a pile, a button). The view covers
// the screen and shows only the hand: it fades in when first placed, loops a tap or a point animation, can
// be mirrored, turned and moved after a delay, and fades out on dismissal. Its opener closes it.
class TutorialPointerView : public UIView {
public:
    enum class PointType : int { Tappable = 0, Pointable = 1 };

    static constexpr const char* TAP_STATE = "Tap Target";
    static constexpr const char* POINT_STATE = "Point Target";
    static constexpr const char* IDLE_STATE = "Idle";
    static constexpr float FADE_IN_DURATION = 0.25f;
    static constexpr int SORTING_ORDER = 220;

    // `target` is a point of the table camera's world, or of the screen where no table camera stands.
    static TutorialPointerView* Create(Engine::Vector3 target, PointType type);
    static TutorialPointerView* BuildTemplate(Engine::SceneObject& root);

    PointType PointerType() const { return m_PointerType; }
    // Takes effect at the next position assignment.
    void SetPointerType(PointType type) { m_PointerType = type; }
    Engine::Vector2 PositionTarget() const { return {m_PositionTarget.x, m_PositionTarget.y}; }
    void SetPositionTarget(Engine::Vector2 target) { AssignPosition({target.x, target.y, 0}); }
    Engine::UI::Image* PointerImage();
    bool PointerEnabled() const;
    Engine::UI::RectTransform* PointerTransform() const { return m_PointerTransform; }
    Engine::Animator* PointerAnimator() const { return m_PointerAnimator; }
    bool DelayedPositioningPending() const { return m_DelayedPositioningRoutine.Running(); }

    void SetFlipX(bool flip);
    void SetFlipY(bool flip);
    void SetAngle(float degrees);
    void EnablePointer();
    void DisablePointer();
    // A routine for the caller to run or wait on: the hand fades out over `duration` and is hidden.
    Engine::Coroutine Dismiss(float duration);
    void DelayedPositioning(Engine::Vector2 target) { DelayedPositioning(m_PointerPositionDefaultDelay, target); }
    void DelayedPositioning(float delay, Engine::Vector2 target);
    void BeginPointingRoutine();
    void StopPointingRoutine();

    PointType m_PointerType = PointType::Pointable;
    Engine::UI::RectTransform* m_PointerTransform = nullptr;
    Engine::Animator* m_PointerAnimator = nullptr;
    float m_PointerPositionDefaultDelay = 2;

protected:
    void OnCreate() override;
    void OnPrepareView() override;

private:
    void AssignPosition(Engine::Vector3 position);
    static Engine::Coroutine DismissRoutine(Engine::Handle<TutorialPointerView> view, float duration);
    Engine::Coroutine DelayedPositioningRoutine(float delay, Engine::Vector2 target);

    Engine::UI::Image* m_PointerImage = nullptr;
    Engine::Vector3 m_PositionTarget;
    Engine::Handle<Engine::UI::RectTransform> m_RectTransform;
    Engine::CoroutineHandle m_DelayedPositioningRoutine;
    Engine::TweenKillHandle m_Fade;
};

} // namespace Velmora::UI

/*
 * Shows a hand over a target and keeps it tapping or pointing until it is dismissed. A placement
 * turns the target into coordinates of the full-screen view, shows the hand if it was hidden and
 * restarts the looping clip for the current type. Two nested objects split the work: the outer
 * "Pointer" carries position, mirroring and rotation, while the inner "Hand" carries the image and
 * is what the clips move, so neither overwrites the other. Fade-in and fade-out share one tween
 * handle, and at most one delayed move is pending at a time.
 */
#include "Code/UI/Views/TutorialPointerView.h"

#include <memory>

#include "Code/Graphics/TutorialHandArt.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/UIViewController.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/WeakReference.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"

namespace Velmora::UI {

using namespace Engine::UI;
using Engine::AnimationClip;
using Engine::AnimationCurve;

namespace {

// A looping clip of keyed values on the hand's own object: (time, value) pairs per property.
std::shared_ptr<AnimationClip> LoopClip(const char* name, float length,
                                        const std::vector<std::pair<const char*, std::vector<Engine::Keyframe>>>& curves) {
    auto clip = std::make_shared<AnimationClip>(name, length, true);
    for (const auto& [property, keys] : curves) clip->Curve("", property, AnimationCurve(keys));
    return clip;
}

std::shared_ptr<Engine::AnimatorController> HandController() {
    auto ctl = std::make_shared<Engine::AnimatorController>();
    Engine::AnimatorLayerDef& layer = ctl->AddLayer("Base Layer");
    layer.defaultState = TutorialPointerView::IDLE_STATE;
    // A press: the glove dips toward the target and squeezes about the fingertip, then lets go.
    auto tap = LoopClip(TutorialPointerView::TAP_STATE, 1.1f,
                        {{"scale.x", {{0, 1}, {0.3f, 1}, {0.45f, 0.86f}, {0.6f, 0.86f}, {0.8f, 1}, {1.1f, 1}}},
                         {"scale.y", {{0, 1}, {0.3f, 1}, {0.45f, 0.86f}, {0.6f, 0.86f}, {0.8f, 1}, {1.1f, 1}}},
                         {"position.y", {{0, 18}, {0.3f, 18}, {0.45f, 0}, {0.6f, 0}, {0.8f, 18}, {1.1f, 18}}}});
    // A point: the glove bobs gently along its finger.
    auto point = LoopClip(TutorialPointerView::POINT_STATE, 1.2f,
                          {{"position.y", {{0, 0}, {0.6f, -26}, {1.2f, 0}}}});
    // Idle has no clip and so keys nothing: whatever pose the last clip left must be reset by
    // hand, as StopPointingRoutine does for the scale.
    layer.states.push_back({TutorialPointerView::IDLE_STATE, nullptr, 1.0f});
    layer.states.push_back({TutorialPointerView::TAP_STATE, tap, 1.0f});
    layer.states.push_back({TutorialPointerView::POINT_STATE, point, 1.0f});
    return ctl;
}

std::shared_ptr<UiSprite> HandSprite() {
    using Graphics::TutorialHandArt;
    // Painted on the first call and then shared by every hand for the life of the program.
    static std::shared_ptr<UiSprite> sprite =
        ViewKit::PaintedSprite(TutorialHandArt::WIDTH, TutorialHandArt::HEIGHT, [] { return TutorialHandArt::Paint(); });
    return sprite;
}

} // namespace

TutorialPointerView* TutorialPointerView::BuildTemplate(Engine::SceneObject& root) {
    RectTransform* rt = ViewKit::FullScreenRoot(root);
    // The central pivot puts the view's local origin in the middle of the screen, the same point
    // the Pointer is anchored to. AssignPosition relies on this when it uses a local point
    // directly as an anchored position.
    rt->SetPivot({0.5f, 0.5f});
    // Above the game screen, the text box and the lightbox; never in the way of a tap.
    auto* canvas = root.AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName("UI_1");
    canvas->SetSortingOrder(SORTING_ORDER);
    root.AddComponent<CanvasGroup>()->blocksRaycasts = false;
    auto* view = root.AddComponent<TutorialPointerView>();
    RectTransform* pointer = ViewKit::Box("Pointer", rt, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    const float w = static_cast<float>(Graphics::TutorialHandArt::WIDTH) * 0.8f;
    const float h = static_cast<float>(Graphics::TutorialHandArt::HEIGHT) * 0.8f;
    // The pivot sits on the fingertip and the offset is zero, so the fingertip rests on the
    // Pointer's origin. Squeezing, mirroring and turning then all happen about the target point.
    RectTransform* hand = ViewKit::Box("Hand", pointer, {0.5f, 0.5f}, {0.5f, 0.5f},
                                       Graphics::TutorialHandArt::FingertipPivot(), {0, 0}, {w, h});
    auto* image = hand->Owner().AddComponent<Image>();
    image->SetSprite(HandSprite());
    image->SetRaycastTarget(false);
    auto* animator = hand->Owner().AddComponent<Engine::Animator>();
    animator->SetController(HandController());
    view->m_PointerTransform = pointer;
    view->m_PointerAnimator = animator;
    return view;
}

// The type is set before the position, because placing the hand also starts the animation and
// picks the clip by type.
TutorialPointerView* TutorialPointerView::Create(Engine::Vector3 target, PointType type) {
    auto* view = UIViewController::CreateView<TutorialPointerView>();
    view->SetPointerType(type);
    view->AssignPosition({target.x, target.y, 0});
    return view;
}

void TutorialPointerView::OnCreate() { m_RectTransform = Owner().GetComponent<RectTransform>(); }

// Starting hidden makes the next placement go through EnablePointer and its fade-in.
void TutorialPointerView::OnPrepareView() { DisablePointer(); }

// Looked up on the animator's object at first use and cached; null while there is no animator or
// no image beside it.
Image* TutorialPointerView::PointerImage() {
    if (!m_PointerImage && m_PointerAnimator) m_PointerImage = m_PointerAnimator->Owner().GetComponent<Image>();
    return m_PointerImage;
}

bool TutorialPointerView::PointerEnabled() const { return m_PointerTransform && m_PointerTransform->Owner().ActiveSelf(); }

// Each call restarts the animation, even for an unchanged target. Without a rect transform the
// local point stays zero and the hand lands in the middle of the view.
void TutorialPointerView::AssignPosition(Engine::Vector3 position) {
    m_PositionTarget = position;
    Engine::Vector2 local{};
    RectTransform* rect = m_RectTransform.Get();
    if (Engine::Camera* camera = Engine::Camera::Main(); camera && rect) {
        const Engine::Vector3 screen = camera->WorldToScreenPoint(position);
        local = rect->ScreenToLocal({screen.x, screen.y});
    } else if (rect) {
        // No table camera (the hub has none): the target is a point of the screen.
        local = rect->ScreenToLocal({position.x, position.y});
    }
    // A hand that is already visible is not faded again; it jumps to the new point.
    if (!PointerEnabled()) EnablePointer();
    if (m_PointerTransform) m_PointerTransform->SetAnchoredPosition(local);
    BeginPointingRoutine();
}

void TutorialPointerView::EnablePointer() {
    // Returning for a visible hand keeps a running fade from starting over.
    if (PointerEnabled() || !m_PointerTransform) return;
    if (Image* image = PointerImage()) {
        // Made transparent before the object is activated, so the hand does not flash at full
        // strength. This also replaces the alpha that an earlier dismissal left behind.
        image->SetColor(Engine::Color::White().WithAlpha(0));
        // The tween may outlast the image: the getter falls back to white through this handle, and
        // the setter runs only while the image lives.
        Engine::Handle<Image> target(image);
        m_Fade = Engine::Tweens::ColorTo(
            *image, [target] { return target ? target->GetColor() : Engine::Color::White(); },
            Engine::WhileAlive(image, [image](Engine::Color c) { image->SetColor(c); }), Engine::Color::White(),
            FADE_IN_DURATION);
    }
    m_PointerTransform->Owner().SetActive(true);
}

void TutorialPointerView::DisablePointer() {
    if (!PointerEnabled()) return;
    m_PointerTransform->Owner().SetActive(false);
    if (m_DelayedPositioningRoutine.Running()) m_DelayedPositioningRoutine.Stop();
}

void TutorialPointerView::BeginPointingRoutine() {
    StopPointingRoutine();
    if (m_PointerAnimator) m_PointerAnimator->Play(m_PointerType == PointType::Pointable ? POINT_STATE : TAP_STATE);
}

void TutorialPointerView::StopPointingRoutine() {
    if (!m_PointerAnimator) return;
    m_PointerAnimator->Play(IDLE_STATE);
    // The point clip keys no scale, so switching to it in the middle of a tap would otherwise
    // leave the hand squeezed at 0.86.
    m_PointerAnimator->Owner().GetTransform().SetLocalScale({1, 1, 1});
}

void TutorialPointerView::SetFlipX(bool flip) {
    if (!m_PointerTransform) return;
    Engine::Transform& t = m_PointerTransform->GetTransform();
    if (!flip) {
        t.SetLocalScale({1, 1, 1});
        return;
    }
    // The other axes keep their scale, so both mirrors can be combined: x at -1 followed by
    // SetFlipY(true) gives (-1, -1).
    Engine::Vector3 s = t.LocalScale();
    t.SetLocalScale({-1, s.y, s.z});
}

void TutorialPointerView::SetFlipY(bool flip) {
    if (!m_PointerTransform) return;
    Engine::Transform& t = m_PointerTransform->GetTransform();
    if (!flip) {
        t.SetLocalScale({1, 1, 1});
        return;
    }
    Engine::Vector3 s = t.LocalScale();
    t.SetLocalScale({s.x, -1, s.z});
}

// An angle of 90 leaves the artwork unrotated; 0 turns it by -90 degrees and 180 by +90.
void TutorialPointerView::SetAngle(float degrees) {
    if (m_PointerTransform) m_PointerTransform->GetTransform().SetLocalRotation(Engine::Quaternion::EulerZ(degrees - 90));
}

// The routine is static and takes a handle, so a caller may still hold or run it after the view
// has been destroyed.
Engine::Coroutine TutorialPointerView::Dismiss(float duration) { return DismissRoutine(Engine::Handle<TutorialPointerView>(this), duration); }

Engine::Coroutine TutorialPointerView::DismissRoutine(Engine::Handle<TutorialPointerView> view, float duration) {
    TutorialPointerView* self = view.Get();
    if (!self) co_return;
    // Stopped before the visibility check, so a waiting move is cancelled even when the hand is
    // already hidden and cannot bring it back.
    if (self->m_DelayedPositioningRoutine.Running()) self->m_DelayedPositioningRoutine.Stop();
    if (!self->PointerEnabled()) co_return;
    Image* image = self->PointerImage();
    if (image) {
        // The fade starts from the current alpha, so a dismissal during the fade-in, at 0.4 say,
        // goes smoothly from 0.4 to 0.
        self->m_Fade = Engine::Tweens::FloatFromTo(*image, image->GetColor().a, 0, duration,
                                                   Engine::WhileAlive(image, [image](float a) { image->SetAlpha(a); }));
        co_await self->m_Fade.Get().WaitForCompletion();
    }
    // The view may have been destroyed during the wait, so the handle is resolved again and the
    // earlier pointer is not reused.
    if (TutorialPointerView* after = view.Get()) after->DisablePointer();
}

// A new request replaces the waiting one and its delay counts from now.
void TutorialPointerView::DelayedPositioning(float delay, Engine::Vector2 target) {
    if (m_DelayedPositioningRoutine.Running()) m_DelayedPositioningRoutine.Stop();
    m_DelayedPositioningRoutine = StartCoroutine(DelayedPositioningRoutine(delay, target));
}

Engine::Coroutine TutorialPointerView::DelayedPositioningRoutine(float delay, Engine::Vector2 target) {
    co_await Engine::WaitSeconds(delay);
    AssignPosition({target.x, target.y, 0});
    m_DelayedPositioningRoutine = {};
}

} // namespace Velmora::UI

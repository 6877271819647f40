#include "Code/Restoration/Views/RestorationAreaUnlockedViewAnimator.h"

#include <memory>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/SceneObject.h"

namespace Velmora::UI {

using namespace Engine;

namespace {
// One layout clip as the default state of its object's own state machine, so it plays as the view opens:
// the object pops from `from` to full size after `delay`, and the clip's last moment raises `event`.
void AddLayout(SceneObject& object, const char* state, float delay, float duration, float from, const char* event) {
    auto ctl = std::make_shared<AnimatorController>();
    AnimatorLayerDef& layer = ctl->AddLayer("Base Layer");
    layer.defaultState = state;
    auto clip = std::make_shared<AnimationClip>(state, delay + duration, false);
    for (const char* axis : {"scale.x", "scale.y"})
        clip->Curve("", axis, AnimationCurve({Keyframe{0, from}, Keyframe{delay, from}, Keyframe{delay + duration * 0.7f, 1.08f},
                                              Keyframe{delay + duration, 1}}));
    clip->Event(delay + duration, event);
    layer.states.push_back({state, clip, 1.0f});
    object.AddComponent<Animator>()->SetController(ctl);
}
} // namespace

void RestorationAreaUnlockedViewAnimator::BindLayouts(SceneObject& title, SceneObject& chapter) {
    AddLayout(title, TITLE_LAYOUT, 0, TITLE_LAYOUT_DURATION, 0.6f, "AnimationEvent_OnTitleLayoutAnimationComplete");
    AddLayout(chapter, CHAPTER_LAYOUT, CHAPTER_LAYOUT_DELAY, CHAPTER_LAYOUT_DURATION, 0.0f, "AnimationEvent_OnChapterLayoutAnimationComplete");
    Handle<RestorationAreaUnlockedViewAnimator> self(this);
    title.GetComponent<Animator>()->RegisterEvent("AnimationEvent_OnTitleLayoutAnimationComplete", [self](const AnimationEvent&) {
        if (auto* a = self.Get()) a->AnimationEvent_OnTitleLayoutAnimationComplete();
    });
    chapter.GetComponent<Animator>()->RegisterEvent("AnimationEvent_OnChapterLayoutAnimationComplete", [self](const AnimationEvent&) {
        if (auto* a = self.Get()) a->AnimationEvent_OnChapterLayoutAnimationComplete();
    });
}

} // namespace Velmora::UI

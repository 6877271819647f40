#pragma once
#include "Code/UI/UIViewAnimator.h"
#include "Code/Restoration/Views/RestorationAreaUnlockedView.h"

namespace Velmora::Engine {
class SceneObject;
}

namespace Velmora::UI {

// The entry of the area-unlocked view: the dialog's own "View Entry", while the title and then the area's
// icon lay themselves out with their clips ("Title Layout", "Chapter Layout"), each of which reports its end.
class RestorationAreaUnlockedViewAnimator : public UIViewAnimatorOf<RestorationAreaUnlockedView> {
public:
    static constexpr const char* TITLE_LAYOUT = "Title Layout";
    static constexpr const char* CHAPTER_LAYOUT = "Chapter Layout";
    static constexpr float TITLE_LAYOUT_DURATION = 0.35f;
    static constexpr float CHAPTER_LAYOUT_DELAY = 0.2f;
    static constexpr float CHAPTER_LAYOUT_DURATION = 0.45f;

    // Puts the two layout clips on the title and icon objects, with their completion events bound to this.
    void BindLayouts(Engine::SceneObject& title, Engine::SceneObject& chapter);

    void AnimationEvent_OnTitleLayoutAnimationComplete() {}
    void AnimationEvent_OnChapterLayoutAnimationComplete() {}

protected:
    void OnPrepareAnimation(RestorationAreaUnlockedView*) override {}
};

} // namespace Velmora::UI

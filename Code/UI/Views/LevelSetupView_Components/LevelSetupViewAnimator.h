#pragma once
#include "Code/UI/UIView.h"
#include "Code/UI/UIViewAnimator.h"

namespace Velmora::UI {
class LevelSetupView;
class LevelRetrySetupView;
class LivesEmptyView;
} // namespace Velmora::UI

namespace Velmora::UI::Animation {

// The template's states the set-up animators play besides "View Entry".
inline constexpr const char* VIEW_HIDE_ANIMATION = "View Hide";
inline constexpr const char* BOOSTER_INFO_OPEN_ANIMATION = "Booster Info Open";
inline constexpr const char* BOOSTER_INFO_CLOSE_ANIMATION = "Booster Info Close";

// The level set-up's animator: its entry plays "View Entry" and holds ENTRY_HOLD seconds from its start
// before the set-up takes a press (a tap that closed the popup below, or the hub's Play, must not land on
// Play or a booster). While the out-of-lives popup is up, the set-up steps aside ("View Hide") and enters
// again when that popup closes.
class LevelSetupViewAnimator : public UIViewAnimatorOf<LevelSetupView>, public UIView::IViewSpaceOverrideOf<LivesEmptyView> {
public:
    static constexpr float ENTRY_HOLD = 0.45f;
    void Override(LivesEmptyView* view) override;

protected:
    void OnPrepareAnimation(LevelSetupView* view) override;
    void OnAnimateEntry() override;

private:
    Engine::Coroutine EntryRoutine();
};

// The retry set-up's animator: a shorter hold, a warning when the template has no entry state, and the
// same stepping aside for the out-of-lives popup.
class LevelRetrySetupViewAnimator : public UIViewAnimatorOf<LevelRetrySetupView>,
                                    public UIView::IViewSpaceOverrideOf<LivesEmptyView> {
public:
    static constexpr float ENTRY_HOLD = 0.25f;
    void Override(LivesEmptyView* view) override;

protected:
    void OnAnimateEntry() override;

private:
    Engine::Coroutine EntryRoutine();
};

} // namespace Velmora::UI::Animation

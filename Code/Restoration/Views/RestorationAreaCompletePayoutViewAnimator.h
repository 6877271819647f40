#pragma once
#include <memory>
#include <vector>

#include "Code/Data/Rewards/RewardableItem.h"
#include "Code/UI/Animation/UIBezier.h"
#include "Code/UI/UIViewAnimator.h"
#include "Code/Restoration/Views/RestorationAreaCompletePayoutView.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Routines/Coroutine.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

// The area payout popup's animator. The popup has no entry of its own (it shows at once, the entry completes
// inside the call). Its state machine (the dialog frame's, with these states added) flies the reward icon from the task log's bar into the popup along m_RewardIconPath
// ("Reward Layout" drives the progress on the path and the icon's growth), then, once tapped, reveals the
// contents ("Contents Reveal" puts the icon away) and lays each reward row out in turn with the row's own
// "Layout" state.
class RestorationAreaCompletePayoutViewAnimator : public UIViewAnimatorOf<RestorationAreaCompletePayoutView> {
public:
    static constexpr const char* REWARD_LAYOUT_STATE = "Reward Layout";
    static constexpr const char* CONTENTS_REVEAL_STATE = "Contents Reveal";
    static constexpr const char* ENTRY_LAYOUT_STATE = "Layout";
    static constexpr float ICON_FLIGHT = 0.8f;
    static constexpr float CONTENTS_REVEAL = 0.15f;
    static constexpr float ENTRY_SPACING = 0.05f;
    static constexpr float ENTRY_LAYOUT = 0.2f;
    static constexpr float ICON_START_SCALE = 0.4f;
    static constexpr float PATH_RISE = 260;
    static constexpr float ROW_HEIGHT = 120;
    static constexpr const char* NO_CONTENTS_ERROR = "failed to provide valid RewardableItem collection";

    Engine::Handle<Engine::UI::RectTransform> m_RewardIconTransform;
    Engine::Handle<Animation::UIBezier> m_RewardIconPath;
    Engine::Handle<Engine::UI::RectTransform> m_PayoutEntryLayout;

    // Adds the popup's states to its state machine's first layer; the state machine each reward row carries.
    static void AddStates(Engine::AnimatorController& controller);
    static std::shared_ptr<Engine::AnimatorController> EntryController();

    // The icon's flight; the wait ends when it has landed.
    std::shared_ptr<Engine::IWaitCondition> RewardIconLayoutAnimation();
    // One row per reward, in order, laid out one after another; the wait ends at the tap after them.
    // Throws NO_CONTENTS_ERROR for an empty list.
    std::shared_ptr<Engine::IWaitCondition> ContentsPayoutAnimation(const std::vector<std::shared_ptr<Data::Rewards::RewardableItem>>& contents);

    // A completed tap anywhere (the primary pointer released in a frame), read past the UI's routing.
    static Engine::WaitUntil WaitForTap();

    bool LayoutComplete() const { return *m_LayoutComplete; }
    bool ContentsLaidOut() const { return m_ContentsLaidOut; }
    const std::vector<RestorationAreaCompletePayoutViewPayoutEntry*>& Entries() const { return m_Entries; }

protected:
    void OnPrepareAnimation(RestorationAreaCompletePayoutView* view) override;
    void OnAnimateEntry() override;

private:
    Engine::Coroutine LayoutRoutine();
    Engine::Coroutine ContentsRoutine();
    void PlaceIcon();

    float m_PathProgress = 0;
    std::shared_ptr<bool> m_LayoutComplete = std::make_shared<bool>(false);
    std::shared_ptr<bool> m_ContentsPayoutComplete = std::make_shared<bool>(false);
    bool m_ContentsLaidOut = false;
    std::vector<RestorationAreaCompletePayoutViewPayoutEntry*> m_Entries;
};

} // namespace Velmora::UI

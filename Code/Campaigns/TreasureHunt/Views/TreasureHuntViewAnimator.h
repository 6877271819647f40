#pragma once
#include "Code/UI/UIViewAnimator.h"

namespace Velmora::UI {

class TreasureHuntView;

// The map's entry and exit: "layout_entry" and "layout_exit" on the map's state machine. Back from a won
// level the map is simply there (the entry completes at the end of the frame), so its progression starts
// at once.
class TreasureHuntViewAnimator : public UIViewAnimatorOf<TreasureHuntView> {
public:
    static constexpr const char* ENTRY_STATE = "layout_entry";
    static constexpr const char* EXIT_STATE = "layout_exit";

protected:
    void OnPrepareAnimation(TreasureHuntView* view) override { m_TreasureHuntView = view; }
    void OnAnimateEntry() override;
    void OnAnimateExit() override;

private:
    Engine::Coroutine EntryRoutine();
    Engine::Coroutine ExitRoutine();

    TreasureHuntView* m_TreasureHuntView = nullptr;
};

} // namespace Velmora::UI

#pragma once
#include "Code/Game/Tutorial/TutorialRoutine.h"
#include "Code/Game/Tutorial/TutorialRoutineNames.h"
#include "Code/Game/Tutorial/TutorialStreakMeterLift.h"
#include "Code/UI/Views/TutorialDialogueView.h"
#include "Code/UI/Views/TutorialPointerView.h"
#include "Code/UI/Views/UILightboxView.h"

namespace Velmora::UI::Elements {
class GameViewStreakCounter;
}

namespace Velmora::Game::Tutorial {

// The shared half of the introductions that single out the streak meter: the meter is raised when the
// routine is prepared, and the explanation lightboxes it with a hand at its first entry and a box, then
// completes after the delay and a tap. A meter without entries (a level without streak rewards) has
// nothing to explain: the meter is put back and the introduction ends without completing.
class TutorialRoutineStreakMeterIntroduction : public TutorialRoutine {
public:
    static constexpr const char* NO_ENTRIES_LINE = " is left for another level: the streak meter shows no entries";

    TutorialRoutineStreakMeterIntroduction();

    void OnPrepareRoutine() override;
    void OnComplete() override { UnloadViews(); }
    void OnCancelled() override { UnloadViews(); }

    UI::Elements::GameViewStreakCounter* StreakMeter() const { return m_StreakMeter.Get(); }
    const TutorialStreakMeterLift& MeterLift() const { return m_MeterLift; }
    UI::UILightboxView* Lightbox() const { return m_Lightbox.Get(); }
    UI::TutorialPointerView* PointerView() const { return m_PointerView.Get(); }
    UI::TutorialDialogueView* DialogueView() const { return m_DialogueView.Get(); }

protected:
    // The meter of the open game view (inactive children included); false without one.
    bool ResolveStreakMeter();
    Engine::Coroutine Explanation();
    void UnloadViews();

    Engine::Handle<UI::Elements::GameViewStreakCounter> m_StreakMeter;
    TutorialStreakMeterLift m_MeterLift;
    Engine::Handle<UI::UILightboxView> m_Lightbox;
    Engine::Handle<UI::TutorialDialogueView> m_DialogueView;
    Engine::Handle<UI::TutorialPointerView> m_PointerView;
};

} // namespace Velmora::Game::Tutorial

#pragma once
#include "Code/Tutorial/TutorialRoutine.h"
#include "Code/Tutorial/TutorialRoutineNames.h"
#include "Code/Tutorial/TutorialStreakMeterLift.h"
#include "Code/UI/Views/TutorialDialogueView.h"
#include "Code/UI/Views/TutorialPointerView.h"
#include "Code/UI/Views/UILightboxView.h"

namespace Velmora::UI::Elements {
class GameViewStreakCounter;
}

namespace Velmora::Game::Tutorial {

// The shared half of the introductions that single out the streak meter: the explanation lightboxes the
// raised meter with a hand at its first entry and a box, then completes after the delay and a tap. An
// introduction that explains as soon as the level is ready raises the meter when it is prepared; one that
// waits for its moment raises it only when the explanation begins, as a meter raised while it waits
// would draw above the pause screen and the rack-up. A meter without entries (a level without streak rewards) has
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
    // Whether the meter is raised when the routine is prepared rather than when the explanation begins.
    virtual bool LiftsMeterWhenPrepared() const { return false; }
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

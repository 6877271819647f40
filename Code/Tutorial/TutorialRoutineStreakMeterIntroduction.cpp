/*
 * Supplies the meter lookup and the explanation that the streak introductions share. A derived
 * class calls ResolveStreakMeter while resolving, and its Routine awaits Explanation when its
 * moment comes. The lift is the shared state: it is raised at preparation or in Explanation, and
 * put back on both ways out of Explanation.
 */
#include "Code/Tutorial/TutorialRoutineStreakMeterIntroduction.h"

#include "Code/Tutorial/TutorialPresentation.h"
#include "Code/Tutorial/YieldInstructions/WaitForTapInput.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/GameView.h"
#include "Code/UI/Views/GameView_Components/GameViewStreakCounter.h"
#include "Engine/Log/Log.h"

namespace Velmora::Game::Tutorial {

bool TutorialRoutineStreakMeterIntroduction::ResolveStreakMeter() {
    UI::GameView* view = nullptr;
    if (UI::UIViewController::HasViewInStack<UI::GameView>(view))
        m_StreakMeter = view->Owner().GetComponentInChildren<UI::Elements::GameViewStreakCounter>(true);
    return static_cast<bool>(m_StreakMeter);
}

void TutorialRoutineStreakMeterIntroduction::OnPrepareRoutine() {
    if (LiftsMeterWhenPrepared()) m_MeterLift.Lift(m_StreakMeter.Get());
}

Engine::Coroutine TutorialRoutineStreakMeterIntroduction::Explanation() {
    co_await TakeStage();
    UI::Elements::GameViewStreakCounter* meter = m_StreakMeter.Get();
    if (!TutorialStreakMeterLift::HasEntries(meter)) {
        Engine::Log::Info("<color=yellow>[Tutorial] " + Identifier() + NO_ENTRIES_LINE + "</color>");
        // The meter may already have been raised at preparation, so it is put back on this path
        // too.
        m_MeterLift.Restore();
        co_return;
    }
    if (!LiftsMeterWhenPrepared()) m_MeterLift.Lift(meter);
    m_PointerView = TutorialPresentation::OpenPointer(UI::TutorialPointerView::PointType::Pointable);
    // The entry test above must come first, as this needs a meter with a first entry. An entry at
    // (2, 4) with an offset of (0.5, -0.5) gives (2.5, 3.5).
    const Engine::Vector3 at = TutorialStreakMeterLift::FirstEntryPoint(*meter) + m_PointerOffset;
    m_PointerView->SetPositionTarget({at.x, at.y});
    m_PointerView->SetAngle(0);
    m_DialogueView = TutorialPresentation::OpenDialogue(m_DialogueText, m_DialoguePosition);
    // The lightbox is opened last because it takes the objects of the pointer and the dialogue.
    m_Lightbox = TutorialPresentation::OpenLightbox({&meter->Owner(), &m_PointerView->Owner(), &m_DialogueView->Owner()});
    co_await Engine::WaitSeconds(m_DismissalDelay);
    co_await WaitForTapInput();
    m_MeterLift.Restore();
    SetCompleted(true);
}

} // namespace Velmora::Game::Tutorial

/*
 * Moves the streak meter's canvas to another sorting layer and later puts it back, and finds the
 * spot on the meter to point at. Lift stores the canvas's layer id and order before overwriting
 * them, so Restore has something to write back. Restore acts once per successful Lift, and only
 * while the canvas handle still resolves.
 */
#include "Code/Game/Tutorial/TutorialStreakMeterLift.h"

#include "Code/Game/Tutorial/TutorialPresentation.h"
#include "Code/UI/Views/GameView_Components/GameViewStreakCounter.h"
#include "Code/UI/Views/GameView_Components/GameViewStreakCounterEntry.h"

namespace Velmora::Game::Tutorial {

void TutorialStreakMeterLift::Lift(UI::Elements::GameViewStreakCounter* meter) {
    m_Lifted = false;
    m_Canvas = {};
    Engine::UI::Canvas* canvas = meter ? meter->m_Canvas.Get() : nullptr;
    if (!canvas && meter) canvas = meter->Owner().GetComponent<Engine::UI::Canvas>();
    if (!canvas) return;
    m_Canvas = canvas;
    m_LayerOrigin = canvas->SortingLayerId();
    m_OrderOrigin = canvas->SortingOrder();
    canvas->SetSortingLayerName(LIFT_LAYER);
    canvas->SetSortingOrder(0);
    m_Lifted = true;
}

void TutorialStreakMeterLift::Restore() {
    if (!m_Lifted) return;
    // Dropped before the handle is read, so a second call does nothing even if the canvas has
    // died.
    m_Lifted = false;
    if (Engine::UI::Canvas* canvas = m_Canvas.Get()) {
        canvas->SetSortingLayerId(m_LayerOrigin);
        canvas->SetSortingOrder(m_OrderOrigin);
    }
}

bool TutorialStreakMeterLift::HasEntries(const UI::Elements::GameViewStreakCounter* meter) {
    if (!meter || meter->Entries().empty()) return false;
    // Tests the same entry that FirstEntryPoint asks for, index 0.
    return meter->Entries().front().Get() != nullptr;
}

Engine::Vector3 TutorialStreakMeterLift::FirstEntryPoint(const UI::Elements::GameViewStreakCounter& meter) {
    return TutorialPresentation::ScreenToWorld(meter.FetchEntryPosition(0));
}

} // namespace Velmora::Game::Tutorial

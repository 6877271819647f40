/*
 * Raises the streak meter's canvas for an introduction and puts it back when the last lift is
 * restored. Separate lift objects meet in one static list, which holds the original layer and
 * order of a raised canvas and the number of lifts on it. Each object itself remembers just its
 * canvas and whether it has lifted it.
 */
#include "Code/Tutorial/TutorialStreakMeterLift.h"

#include <algorithm>

#include "Code/Tutorial/TutorialPresentation.h"
#include "Code/UI/Views/GameView_Components/GameViewStreakCounter.h"
#include "Code/UI/Views/GameView_Components/GameViewStreakCounterEntry.h"

namespace Velmora::Game::Tutorial {

std::vector<TutorialStreakMeterLift::Raised>& TutorialStreakMeterLift::RaisedCanvases() {
    static std::vector<Raised> raised;
    return raised;
}

void TutorialStreakMeterLift::Lift(UI::Elements::GameViewStreakCounter* meter) {
    m_Lifted = false;
    m_Canvas = {};
    Engine::UI::Canvas* canvas = meter ? meter->m_Canvas.Get() : nullptr;
    if (!canvas && meter) canvas = meter->Owner().GetComponent<Engine::UI::Canvas>();
    if (!canvas) return;
    auto& raised = RaisedCanvases();
    // A lift that is never restored leaves its entry behind; it is dropped here once its canvas is
    // gone.
    std::erase_if(raised, [](const Raised& r) { return !r.Canvas; });
    auto found = std::find_if(raised.begin(), raised.end(), [canvas](const Raised& r) { return r.Canvas.Get() == canvas; });
    if (found == raised.end()) {
        // The origin is read before the layer is changed below. A second lift finds this entry and
        // leaves the origin alone.
        raised.push_back({Engine::Handle<Engine::UI::Canvas>(canvas), canvas->SortingLayerId(), canvas->SortingOrder(), 0});
        found = raised.end() - 1;
    }
    ++found->Lifts;
    m_Canvas = canvas;
    canvas->SetSortingLayerName(LIFT_LAYER);
    canvas->SetSortingOrder(0);
    m_Lifted = true;
}

void TutorialStreakMeterLift::Restore() {
    if (!m_Lifted) return;
    // Cleared at once, so a repeated Restore cannot take another introduction's lift off the
    // count.
    m_Lifted = false;
    Engine::UI::Canvas* canvas = m_Canvas.Get();
    if (!canvas) return;
    auto& raised = RaisedCanvases();
    auto found = std::find_if(raised.begin(), raised.end(), [canvas](const Raised& r) { return r.Canvas.Get() == canvas; });
    if (found == raised.end()) return;
    // With two lifts the first Restore brings the count from 2 to 1 and stops here; the second
    // brings it to 0 and puts the canvas back.
    if (--found->Lifts > 0) return;
    canvas->SetSortingLayerId(found->LayerOrigin);
    canvas->SetSortingOrder(found->OrderOrigin);
    raised.erase(found);
}

bool TutorialStreakMeterLift::HasEntries(const UI::Elements::GameViewStreakCounter* meter) {
    if (!meter || meter->Entries().empty()) return false;
    return meter->Entries().front().Get() != nullptr;
}

Engine::Vector3 TutorialStreakMeterLift::FirstEntryPoint(const UI::Elements::GameViewStreakCounter& meter) {
    return TutorialPresentation::ScreenToWorld(meter.FetchEntryPosition(0));
}

} // namespace Velmora::Game::Tutorial

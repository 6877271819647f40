#pragma once
#include "Code/UI/Views/LevelCompleteRackupView.h"

namespace Velmora::UI {

// After the rack-up of a win that raised the helping hand's streak: the progression popup, and the
// rack-up goes on once it has closed.
class HelpingHandProgressionRoutine : public LevelCompleteRackupView::PostRackupRoutine {
public:
    void Begin(LevelCompleteRackupView& view) override;

private:
    Engine::Coroutine Run();
};

} // namespace Velmora::UI

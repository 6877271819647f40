#pragma once
#include "Code/Game/Card/Collections/BoardCardCollection.h"
#include "Code/Game/Card/Collections/ClearedCardCollection.h"
#include "Code/Game/Card/Collections/RackedCardCollection.h"
#include "Code/Tutorial/TutorialRoutine.h"
#include "Code/Tutorial/TutorialRoutineNames.h"
#include "Code/UI/Views/TutorialDialogueView.h"
#include "Code/UI/Views/TutorialPointerView.h"
#include "Code/UI/Views/UILightboxView.h"

namespace Velmora::UI::Elements {
class WildcardConsumableRenderer;
}
namespace Velmora::Game::Streak {
class StreakCounter;
}

namespace Velmora::Game::Tutorial {

// A run one clear short of its target with nothing on the board to clear: a draw would break it, so one
// wild card is given and the wild-card button is lifted into a lightbox where only it takes a press. The
// run survives on the wild card. Only on a level with streak rewards (a target above 0).
class TutorialRoutineStreakSaveIntroduction : public TutorialRoutine,
                                              public TutorialRoutine::IRoutineConflict<TutorialRoutineWildcardIntroduction> {
public:
    static constexpr const char* GATE_REASON = "streak save";
    static constexpr const char* SOURCE = "tutorial";

    class RoutineTrigger : public TutorialRoutineTrigger {
    public:
        bool Available(const GameModeContents& contents) override;
    };

    TutorialRoutineStreakSaveIntroduction();

    TutorialRoutineTrigger& Trigger() override { return m_Trigger; }
    bool ConflictsWith(const TutorialRoutine& routine) const override {
        return DeclaresConflict<TutorialRoutineStreakSaveIntroduction>(routine);
    }
    std::string Identifier() const override { return "Streak Save Introduction"; }
    bool ResolveComponentDependancies(GameMode& game) override;
    Engine::Coroutine Routine() override;
    void OnComplete() override { UnloadViews(); }
    void OnCancelled() override;

    // A run that one more clear completes: the level has a target (above 0) and the run is one short.
    static bool OneShortOfTarget(int target, int local) { return target > 0 && target - local == 1; }

    UI::UILightboxView* Lightbox() const { return m_Lightbox.Get(); }
    UI::TutorialPointerView* PointerView() const { return m_PointerView.Get(); }

private:
    void UnloadViews();
    void LogUnobstructed(const std::string& prefix) const;

    RoutineTrigger m_Trigger;
    Engine::Handle<BoardCardCollection> m_Board;
    Engine::Handle<ClearedCardCollection> m_Cleared;
    Engine::Handle<RackedCardCollection> m_Rack;
    Engine::Handle<UI::Elements::WildcardConsumableRenderer> m_WildcardConsumableRenderer;
    Engine::Handle<Streak::StreakCounter> m_StreakCounter;
    Engine::Handle<UI::UILightboxView> m_Lightbox;
    Engine::Handle<UI::TutorialDialogueView> m_DialogueView;
    Engine::Handle<UI::TutorialPointerView> m_PointerView;
};

} // namespace Velmora::Game::Tutorial

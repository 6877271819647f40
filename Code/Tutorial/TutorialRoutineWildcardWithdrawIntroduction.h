#pragma once
#include "Code/Game/Card/Collections/ClearedCardCollection.h"
#include "Code/Game/Card/Collections/RackedCardCollection.h"
#include "Code/Game/Card/Kinds/WildCard.h"
#include "Code/Tutorial/TutorialRoutine.h"
#include "Code/Tutorial/TutorialRoutineNames.h"
#include "Code/Tutorial/TutorialStreakMeterLift.h"
#include "Code/UI/Views/TutorialDialogueView.h"
#include "Code/UI/Views/TutorialPointerView.h"
#include "Code/UI/Views/UILightboxView.h"

namespace Velmora::UI::Elements {
class GameViewStreakCounter;
}
namespace Velmora::Game::Streak {
class StreakCounter;
}

namespace Velmora::Game::Tutorial {

// A wild card drawn from the rack while a run is going does not break the run: the first time that
// happens, the streak meter and the drawn card are lifted above a lightbox and a box explains it.
class TutorialRoutineWildcardWithdrawIntroduction : public TutorialRoutine {
public:
    static constexpr const char* CARD_LAYER = "UI_2";

    class RoutineTrigger : public TutorialRoutineTrigger {
    public:
        bool Available(const GameModeContents& contents) override;
    };

    TutorialRoutineWildcardWithdrawIntroduction();

    TutorialRoutineTrigger& Trigger() override { return m_Trigger; }
    bool ConflictsWith(const TutorialRoutine& routine) const override {
        return DeclaresConflict<TutorialRoutineWildcardWithdrawIntroduction>(routine);
    }
    std::string Identifier() const override { return "WildCard Withdraw Introduction"; }
    bool ResolveComponentDependancies(GameMode& game) override;
    void OnPrepareRoutine() override;
    Engine::Coroutine Routine() override;
    void OnComplete() override { OnRoutineEnd(); }
    void OnCancelled() override { OnRoutineEnd(); }

    const TutorialStreakMeterLift& MeterLift() const { return m_MeterLift; }
    UI::UILightboxView* Lightbox() const { return m_Lightbox.Get(); }

private:
    void OnRoutineEnd();

    RoutineTrigger m_Trigger;
    Engine::Handle<ClearedCardCollection> m_Cleared;
    Engine::Handle<RackedCardCollection> m_Rack;
    Engine::Handle<Streak::StreakCounter> m_StreakCounter;
    Engine::Handle<UI::Elements::GameViewStreakCounter> m_StreakMeter;
    TutorialStreakMeterLift m_MeterLift;
    Engine::Handle<WildCard> m_Target;
    Engine::Handle<UI::UILightboxView> m_Lightbox;
    Engine::Handle<UI::TutorialDialogueView> m_DialogueView;
    Engine::Handle<UI::TutorialPointerView> m_PointerView;
};

} // namespace Velmora::Game::Tutorial

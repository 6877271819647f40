#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Code/Tutorial/TutorialRoutineTrigger.h"
#include "Code/UI/Views/TutorialDialogueView.h"
#include "Engine/Core/Event.h"
#include "Engine/Math/Vector.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::Game {
class GameMode;
}

namespace Velmora::Game::Tutorial {

// One scripted introduction, as authored in the tutorial collection: its identifier (which names its
// completion record), its trigger, the introductions it keeps out of the same level, and the routine that
// points, explains, restricts input and finally records itself completed. The asset is shared: the piles,
// counters and views it resolves for a level live on it and are replaced by the next level that runs it.
class TutorialRoutine {
public:
    using RoutineEvent = Engine::Event<>;
    using DialoguePosition = UI::TutorialDialoguePosition;

    static constexpr const char* COMPLETED_SUFFIX = ".Completed";
    static constexpr const char* INVOKED_SUFFIX = ".Invoked";

    virtual ~TutorialRoutine() { ReleaseStage(); }

    virtual std::string ToString() const { return Identifier(); }
    virtual TutorialRoutineTrigger& Trigger() = 0;
    // Whether this introduction is kept out of a level for which `routine` has been chosen before it.
    virtual bool ConflictsWith(const TutorialRoutine& routine) const = 0;
    virtual std::string Identifier() const = 0;
    virtual bool ResolveComponentDependancies(GameMode& game) = 0;
    virtual void OnPrepareRoutine() {}
    virtual Engine::Coroutine Routine() = 0;
    virtual void OnComplete() {}
    virtual void OnCancelled() = 0;

    // Opens a gate (a pile's withdraw-disabled scope, an input limit: any scope that closes when destroyed)
    // that the routine holds until ReleaseGates; the host releases them when the routine ends, is cancelled
    // or goes away with its level, so no gate outlives the step that needed it.
    template <class Gate, class... Args>
    Gate& OpenGate(Args&&... args) {
        auto gate = std::make_shared<Gate>(std::forward<Args>(args)...);
        Gate& opened = *gate;
        m_Gates.push_back(std::move(gate));
        return opened;
    }
    void ReleaseGates() {
        auto gates = std::move(m_Gates);
        m_Gates.clear();
    }
    bool HoldsGates() const { return !m_Gates.empty(); }

    bool Enabled() const { return m_RoutineEnabled; }
    void SetEnabled(bool enabled) { m_RoutineEnabled = enabled; }
    // Completed: the completion record or the invoked record is above 0.
    bool Completed() const;
    // Writes 1 or 0 to the completion record; true then raises OnRoutineCompleted and calls OnComplete.
    void SetCompleted(bool completed);
    void Cancel() { OnCancelled(); }

    // The introductions of a level take turns: before a routine puts its hand, box or lightbox on screen
    // it waits here until no other routine holds the screen, and then holds it itself until its host
    // releases it (when the routine ends, is cancelled or goes with its level). Routines that are still
    // watching the table for their moment hold nothing.
    Engine::Coroutine TakeStage();
    // Takes the screen only when it is free: a routine whose moment would be gone after waiting lets it
    // pass and watches for the next one.
    bool TryTakeStage() {
        if (StageHolder() && StageHolder() != this) return false;
        StageHolder() = this;
        return true;
    }
    bool HoldsStage() const { return StageHolder() == this; }
    void ReleaseStage() {
        if (HoldsStage()) StageHolder() = nullptr;
    }
    static bool StageTaken() { return StageHolder() != nullptr; }

    RoutineEvent OnRoutineCompleted;

    // The authored values of the asset (absent members keep the class's defaults). A member of the wrong
    // kind is a ConfigException naming the file and the member.
    virtual void ReadAuthoredFields(const nlohmann::json& entry, std::string_view file, std::string_view where);

    DialoguePosition m_DialoguePosition = DialoguePosition::MidRight;
    std::string m_DialogueText = "Placeholder text";
    Engine::Vector3 m_PointerOffset;
    float m_DismissalDelay = 0;

protected:
    static Engine::Vector3 ReadVector(const nlohmann::json& entry, std::string_view key, Engine::Vector3 fallback,
                                      std::string_view file, std::string_view where);

private:
    // Compared, never dereferenced: the routine that holds the screen, or none.
    static const TutorialRoutine*& StageHolder();

    bool m_RoutineEnabled = true;
    std::vector<std::shared_ptr<void>> m_Gates;
};

} // namespace Velmora::Game::Tutorial

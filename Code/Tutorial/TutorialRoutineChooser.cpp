/*
 * Turns the collection into the hosts of one level. Choose filters the routines over several
 * frames, keeping those that are uncompleted, triggered, free of conflict and resolved, then
 * creates all hosts in one go and stores them in the contents. The game mode is held by handle and
 * fetched again after each wait, because it may be destroyed between frames.
 */
#include "Code/Tutorial/TutorialRoutineChooser.h"

#include "Code/Game/GameMode/GameMode.h"
#include "Code/Game/GameMode/GameModeContents.h"
#include "Code/Tutorial/TutorialRoutineBehaviour.h"
#include "Engine/Log/Log.h"

namespace Velmora::Game::Tutorial {

Engine::Coroutine TutorialRoutineChooser::ChooseTutorials(GameMode& game, std::shared_ptr<GameModeContents> contents) {
    return Choose(Engine::Handle<GameMode>(&game), std::move(contents), TutorialRoutineCollection::Load());
}

Engine::Coroutine TutorialRoutineChooser::Choose(Engine::Handle<GameMode> game, std::shared_ptr<GameModeContents> contents,
                                                 std::shared_ptr<TutorialRoutineCollection> collection) {
    if (!contents) co_return;
    // Emptied first, so an early exit below leaves no hosts from an earlier choice.
    contents->TutorialRoutines = std::vector<Engine::Handle<ITutorialHost>>{};
    if (!collection) {
        Engine::Log::Error(MISSING_COLLECTION_MESSAGE);
        co_return;
    }
    std::vector<std::shared_ptr<TutorialRoutine>> chosen;
    for (const std::shared_ptr<TutorialRoutine>& routine : collection->Routines()) {
        GameMode* mode = game.Get();
        if (!mode) co_return;
        if (!routine->Completed() && routine->Trigger().TutorialAvailableForInvokation(*contents)) {
            bool conflict = false;
            // Only the later routine is asked, so a conflict declared by the earlier one alone
            // does not count.
            for (const auto& earlier : chosen)
                if (routine->ConflictsWith(*earlier)) conflict = true;
            if (conflict) continue; // costs no frame
            if (routine->ResolveComponentDependancies(*mode)) chosen.push_back(routine);
            else
                Engine::Log::Error("failed to resolve '" + routine->Trigger().TypeName() +
                                   "' component dependancies");
        }
        co_await Engine::EndOfFrame{};
    }
    // No wait follows, so this pointer serves for every host created below.
    GameMode* mode = game.Get();
    if (!mode) co_return;
    std::vector<Engine::Handle<ITutorialHost>> hosts;
    std::string names;
    for (const auto& routine : chosen) {
        hosts.emplace_back(TutorialRoutineBehaviour::Create(*mode, routine));
        names += (names.empty() ? "" : ", ") + routine->Identifier();
    }
    Engine::Log::Info("[Tutorial] introductions of this level: " + (names.empty() ? std::string("none") : names));
    contents->TutorialRoutines = std::move(hosts);
}

} // namespace Velmora::Game::Tutorial

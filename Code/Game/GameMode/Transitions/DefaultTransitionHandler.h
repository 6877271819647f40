#pragma once
#include <functional>
#include <memory>

#include "Code/Data/DataSource.h"
#include "Code/Data/Level/LevelProvider.h"
#include "Code/Data/LivesData.h"
#include "Code/Game/GameMode/GameSessionHandler.h"
#include "Code/Game/GameMode/GameSessionInitialisationRoutine.h"
#include "Code/Game/GameMode/GameTransitionHandler.h"
#include "Code/Game/GameMode/ISessionViews.h"
#include "Code/Service/Analytics/AnalyticsManager.h"
#include "Engine/Log/Log.h"

namespace Velmora::Game {

// The handler of main and bonus levels: a level starts behind a curtain (the hub and level set-up views
// unloaded, the game mode created, one life taken) and ends in the level-complete sequence and the hub
// (win), the fail animation and the retry offer (loss), or the fail animation and the hub (quit).
class DefaultTransitionHandler : public GameTransitionHandler {
public:
    // The source of the win's coin deposit.
    static constexpr const char* COIN_SOURCE = "level_complete";

    template <class T>
    void TransitionToGame(std::shared_ptr<GameModeContents> contents);
    void TransitionToGame(std::shared_ptr<GameModeContents> contents) override;
    const ExitTransitionMap& ExitTransitionLookup() const override { return m_ExitTransitionLookup; }

    void QuickRetry(std::shared_ptr<GameResults> results, std::shared_ptr<GameModeContents> contents,
                    std::function<void()> onCancelled);
    void TransitionFromWin(GameMode& game, std::shared_ptr<GameResults> results);
    // One restoration token for a win in the main or end-of-content context while the token balance is
    // below the restoration cap; returns the tokens paid (0 or 1). Part of the win's one save.
    static int PayRestorationToken(Services::GameSessionContext context);
    void TransitionFromLoss(GameMode& game, std::shared_ptr<GameResults> results);
    void TransitionToHubFromQuit(GameMode& game);
    void Retry(GameMode& game, std::shared_ptr<GameResults> results);

protected:
    void OnCreate() override;
    virtual void OnAwake();
    void OpenHubBehindCurtain(std::shared_ptr<GameResults> results);
    static void FadeOutHubMusic();
    // Deals a level of type T behind the curtain, taking its life. `whenCovered` runs first once the curtain
    // covers the screen (before the hub and set-up unload); `whenOpening` runs once the curtain is opening.
    template <class T>
    void StartBehindCurtain(std::shared_ptr<GameModeContents> contents, std::function<void()> whenCovered,
                            std::function<void()> whenOpening);

    ExitTransitionMap m_ExitTransitionLookup;
};

template <class T>
void DefaultTransitionHandler::TransitionToGame(std::shared_ptr<GameModeContents> contents) {
    StartBehindCurtain<T>(contents, nullptr, [] {
        FadeOutHubMusic();
        Services::AnalyticsManager::SetContext(Data::LevelProvider::IsBonus() ? Services::GameSessionContext::end_of_content
                                                                              : Services::GameSessionContext::main);
    });
}

template <class T>
void DefaultTransitionHandler::StartBehindCurtain(std::shared_ptr<GameModeContents> contents, std::function<void()> whenCovered,
                                                  std::function<void()> whenOpening) {
    if (GameSessionHandler::SessionBusy()) {
        Engine::Log::Warning("a level is already starting or being played: this start is ignored");
        return;
    }
    ISessionViews* views = ISessionViews::Current();
    if (!views) throw std::runtime_error("no session views installed");
    auto* routine = Routine::Create<GameSessionInitialisationRoutine>();
    Engine::Handle<ITransitionCurtain> curtain = views->OpenCurtain(routine);
    if (!curtain) {
        Engine::Log::Error("no transition curtain could be opened: the level does not start");
        Engine::SceneObject::Destroy(&routine->Owner());
        return;
    }
    GameSessionHandler::TrackStart(routine);
    Engine::Handle<GameSessionInitialisationRoutine> routineHandle(routine);
    auto game = std::make_shared<Engine::Handle<GameMode>>();
    curtain->OnObscured = [routineHandle, contents, game, whenCovered] {
        if (whenCovered) whenCovered();
        ISessionViews* v = ISessionViews::Current();
        if (v) {
            v->UnloadHub();
            v->UnloadLevelSetup();
        }
        T* created = nullptr;
        if (GameSessionInitialisationRoutine* r = routineHandle.Get()) r->Initialise<T>(contents, created);
        game->Reset(created);
        auto& lives = Data::DataSource::OfType<Data::LivesData>();
        const int before = lives.Lives();
        lives.ConsumeLife();
        // A level that cannot be dealt (no rack card) is not an attempt: the life it took comes back.
        if (created && lives.Lives() < before)
            created->OnSessionCannotBegin = [](GameMode&) {
                Engine::Log::Info("[GameMode] the level cannot begin; its life is given back");
                Data::DataSource::OfType<Data::LivesData>().RestoreLife();
            };
    };
    if (whenOpening) whenOpening();
    Engine::Handle<GameTransitionHandler> self(this);
    curtain->OnClose = [self, game] {
        if (self && *game) self->OnGameSessionLoaded(*game->Get());
    };
}

} // namespace Velmora::Game

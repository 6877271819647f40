#pragma once
#include <memory>

#include "Code/Game/GameMode/Transitions/DefaultTransitionHandler.h"
#include "Code/Game/GameMode/Transitions/ITreasureHuntProgression.h"
#include "Code/Rendering/Card/CardRenderingModelVariant.h"

namespace Velmora::Game {

// The handler of treasure-hunt levels: a level starts as a main level does (curtain, one life) but in the
// treasure-hunt context, with the map unloaded and the hub music left playing; it ends back on the
// treasure-hunt map instead of the hub, and a win moves the hunt on (the main progression is not touched).
// While the treasure-hunt context is active, the cards wear their treasure-hunt look.
class TreasureHuntTransitionHandler : public DefaultTransitionHandler, public IRenderingModelVariantValidator {
public:
    static constexpr const char* NO_CAMPAIGN_ERROR =
        "a TreasureHuntCampaign instance is required to render TreasureHuntCampaign progress .. ";

    template <class T>
    void TransitionToGame(std::shared_ptr<GameModeContents> contents);
    void TransitionToGame(std::shared_ptr<GameModeContents> contents) override;

    void TransitionFromWin(GameMode& game, std::shared_ptr<GameResults> results);
    void TransitionFromLoss(GameMode& game, std::shared_ptr<GameResults> results);
    void TransitionFromQuit(GameMode& game);
    void Retry(GameMode& game, std::shared_ptr<GameResults> results);

    VariantCondition Condition() const override { return VariantCondition::GameMode_TreasureHunt; }
    bool Valid() const override;

protected:
    void OnAwake() override;

private:
    // A plain curtain; the map opens behind it just before it uncovers.
    void OpenMapBehindCurtain(std::shared_ptr<GameResults> results, bool startLevelAfterEntry);
    // A win with no hunt to report to: the life back, the coins and the level-complete screens, then the hub;
    // the main progression and the hunt stay as they were.
    void TransitionFromOrphanedWin(GameMode& game, std::shared_ptr<GameResults> results);
};

template <class T>
void TreasureHuntTransitionHandler::TransitionToGame(std::shared_ptr<GameModeContents> contents) {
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
    curtain->OnObscured = [routineHandle, contents, game] {
        if (ITreasureHuntProgression* hunt = ITreasureHuntProgression::Current()) hunt->UnloadMap();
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
    Services::AnalyticsManager::SetContext(Services::GameSessionContext::treasure_hunt);
    Engine::Handle<GameTransitionHandler> self(this);
    curtain->OnClose = [self, game] {
        if (self && *game) self->OnGameSessionLoaded(*game->Get());
    };
}

} // namespace Velmora::Game

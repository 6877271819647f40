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
class TreasureHuntTransitionHandler : public DefaultTransitionHandler, public Rendering::IRenderingModelVariantValidator {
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

    Rendering::VariantCondition Condition() const override { return Rendering::VariantCondition::GameMode_TreasureHunt; }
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
    StartBehindCurtain<T>(
        contents, [] { if (ITreasureHuntProgression* hunt = ITreasureHuntProgression::Current()) hunt->UnloadMap(); },
        [] { Services::AnalyticsManager::SetContext(Services::GameSessionContext::treasure_hunt); });
}

} // namespace Velmora::Game

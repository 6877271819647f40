#pragma once
#include "Code/Game/GameMode/ISessionViews.h"

namespace Velmora::UI {

// The level road's screens as the session opens them: the curtain, the hub view, the level set-up, the game
// screen, the out-of-cards offer, the pause panel, the quit confirmation, the level-complete sequence and the
// retry set-up.
class SessionViews : public Game::ISessionViews {
public:
    Engine::Handle<Game::ITransitionCurtain> OpenCurtain(Routine* awaited) override;
    void UnloadHub() override;
    void UnloadLevelSetup() override;
    // The hub view, with the results and, after a win, its level transition.
    void OpenHub(std::shared_ptr<Game::GameResults> results, Data::Promotions::IActivePromotionsHandler* promotions) override;
    void OpenGameView(Game::GameMode& game) override;
    void UnloadGameView() override;
    void FadeOutGameView(float duration) override;
    bool OutOfCardsOpen() const override;
    void OpenOutOfCards(Game::GameMode& game, Game::OutOfCardsCallbacks callbacks) override;
    void CloseOutOfCards() override;
    void OpenPause(Game::GameMode& game, Game::PauseCallbacks callbacks) override;
    void ClosePause() override;
    bool RackupOpen() const override;
    void OpenQuitConfirmation(int coinLoss, const std::vector<Game::IQuitConfirmationProgressLossWidgetProvider*>& widgets,
                              std::function<void()> onConfirm, std::function<void()> onDismiss) override;
    void OpenLevelComplete(Game::GameMode& game, std::shared_ptr<Game::GameResults> results, int restorationTokens,
                           std::function<void(int)> onSequenceComplete) override;
    void OpenRetrySetup(std::shared_ptr<Game::GameModeContents> contents, std::function<void(Data::BoosterType)> onReady,
                        std::function<void()> onClose) override;
};

} // namespace Velmora::UI

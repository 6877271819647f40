#pragma once
#include "Code/Game/GameMode/ISessionViews.h"

namespace Velmora::UI::Temporary {

// The level road's screens until their real views land: the curtain, a hub with a Play button, the level
// set-up, the game screen, the out-of-cards offer, the pause panel, the quit confirmation, the win banner and
// the retry offer, all built with the UI toolkit in the game's palette.
class TemporarySessionViews : public Game::ISessionViews {
public:
    // False: the hub stand-in even when the hub view is registered (tests of the road without the hub).
    explicit TemporarySessionViews(bool useHubView = true) : m_UseHubView(useHubView) {}

    Engine::Handle<Game::ITransitionCurtain> OpenCurtain(Routine* awaited) override;
    void UnloadHub() override;
    void UnloadLevelSetup() override;
    // The hub view when its template is registered (with the results and, after a win, its level
    // transition); otherwise the hub stand-in.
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

    // The level set-up of the player's current level; Play starts it through the session handler.
    static Engine::Handle<Engine::SceneObject> OpenLevelSetup();

private:
    bool m_UseHubView;
};

} // namespace Velmora::UI::Temporary

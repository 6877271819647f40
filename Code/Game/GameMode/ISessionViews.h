#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "Code/Game/GameMode/GameModeContents.h"
#include "Code/Game/GameMode/IQuitConfirmationProgressLossWidgetProvider.h"
#include "Code/Promotions/IActivePromotionsHandler.h"
#include "Code/Routine/Routine.h"
#include "Engine/Core/Object.h"

namespace Velmora::Game {

class GameMode;
class GameContinuationCostProvider;

// The transition curtain: covers the screen (0.25 s), calls OnObscured, waits for the awaited routine when
// one was given, holds (2 s), calls OnBeforeFadeOut, uncovers (0.25 s), calls OnClose and goes away.
// Callbacks are assigned, replacing earlier ones.
class ITransitionCurtain {
public:
    virtual ~ITransitionCurtain() = default;
    std::function<void()> OnObscured;
    std::function<void()> OnBeforeFadeOut;
    std::function<void()> OnClose;
    virtual bool Transitioning() const = 0;
};

struct OutOfCardsCallbacks {
    // (cards paid, 0 coins / 1 consumable / 2 rewarded video)
    std::function<void(int payout, int type)> OnPayoutMoreCards;
    std::function<void()> OnWantsQuit;
};

struct PauseCallbacks {
    std::function<void()> OnWantsWin;
    std::function<void()> OnWantsLose;
    std::function<void()> OnWantsQuit;
};

// The screens the level's road opens, as the session code calls them. Implemented by `UI::SessionViews`
// (the tests of the road without the hub put a stand-in hub over it). One current instance.
class ISessionViews {
public:
    virtual ~ISessionViews() = default;

    virtual Engine::Handle<ITransitionCurtain> OpenCurtain(Routine* awaited) = 0;
    virtual void UnloadHub() = 0;
    virtual void UnloadLevelSetup() = 0;
    // The hub, with the results of a won level when there are some (it then offers the next level).
    virtual void OpenHub(std::shared_ptr<GameResults> results, Data::Promotions::IActivePromotionsHandler* promotions) = 0;

    virtual void OpenGameView(GameMode& game) = 0;
    virtual void UnloadGameView() = 0;
    virtual void FadeOutGameView(float duration) = 0;

    virtual bool OutOfCardsOpen() const = 0;
    virtual void OpenOutOfCards(GameMode& game, OutOfCardsCallbacks callbacks) = 0;
    virtual void CloseOutOfCards() = 0;
    virtual void OpenPause(GameMode& game, PauseCallbacks callbacks) = 0;
    // Closes an open pause and a quit confirmation asked from it (the answer counts as a dismissal).
    virtual void ClosePause() = 0;
    // The quit confirmation with the coins the player gives up and, in order, the progress-loss widgets
    // of the game mode's applicable providers (each built under the confirmation's panel).
    virtual void OpenQuitConfirmation(int coinLoss, const std::vector<IQuitConfirmationProgressLossWidgetProvider*>& widgets,
                                      std::function<void()> onConfirm, std::function<void()> onDismiss) = 0;

    // Whether the rack-up screen of the level-complete sequence is open.
    virtual bool RackupOpen() const = 0;
    // The level-complete sequence of a won level whose rewards are paid and saved already (coins and
    // `restorationTokens`, 0 or 1): the level-complete screen, the leftover rack cards turned into coins and
    // stars, the rack-up screen, then the game screen unloaded and `onSequenceComplete(exit context)`
    // (0 default: back to the hub). The first screen is open when this returns.
    virtual void OpenLevelComplete(GameMode& game, std::shared_ptr<GameResults> results, int restorationTokens,
                                   std::function<void(int exitContext)> onSequenceComplete) = 0;
    // The retry offer after a loss: onReady with the chosen boosters, onClose always (after onReady when chosen).
    virtual void OpenRetrySetup(std::shared_ptr<GameModeContents> contents, std::function<void(Data::BoosterType)> onReady,
                                std::function<void()> onClose) = 0;

    static ISessionViews* Current() { return s_Current.get(); }
    static void SetCurrent(std::unique_ptr<ISessionViews> views) { s_Current = std::move(views); }

private:
    static inline std::unique_ptr<ISessionViews> s_Current;
};

} // namespace Velmora::Game

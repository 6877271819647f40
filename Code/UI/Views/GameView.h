#pragma once
#include <functional>

#include "Code/Game/GameMode/IGameScreen.h"
#include "Code/UI/UIView.h"
#include "Code/UI/Views/GameView_Components/GameViewWidget.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::Game {
class GameMode;
class ScoreCounter;
namespace Streak {
class StreakCounter;
class StreakCycler;
}
}

namespace Velmora::UI {

namespace Elements {
class GameViewStreakCounter;
class UndoConsumableRenderer;
class WildcardConsumableRenderer;
class UIConsumableRenderer;
}
class GameViewScoreRenderer;
class GameViewAnimator;

// What the game screen shows: the level's game mode and its counters, and whether a wild card may be
// played now (the game mode's answer: not while a wild card already lies on top of the pile).
struct GameViewModel {
    Engine::Handle<Game::GameMode> Game;
    Engine::Handle<Game::Streak::StreakCounter> StreakCounter;
    Engine::Handle<Game::Streak::StreakCycler> StreakCycler;
    Engine::Handle<Game::ScoreCounter> ScoreCounter;
    std::function<bool()> WildCardValidationFunction;
};

// The screen over the card table while a level is played: the score bar with its stars, the streak meter,
// the coin label, the pause button and the undo and wild-card buttons. It owns no game logic: it passes
// the player's requests to its game mode (which subscribes once the level is ready) and follows the
// counters, the undo history and the balances.
class GameView : public UIViewOf<GameViewModel>, public Game::IGameScreen, public UIView::IUIViewWidgetReciever<GameViewWidget> {
public:
    using GameViewModel = UI::GameViewModel;

    Engine::Handle<GameViewScoreRenderer> m_ScoreRenderer;
    Engine::Handle<Elements::GameViewStreakCounter> m_StreakCounterRenderer;
    Engine::Handle<Engine::SceneObject> m_BalanceLabel;
    Engine::Handle<Elements::WildcardConsumableRenderer> m_WildCardConsumableRenderer;
    Engine::Handle<Elements::UndoConsumableRenderer> m_UndoConsumableRenderer;
    Engine::Handle<Engine::UI::RectTransform> m_ProgressAnchorMin;
    Engine::Handle<Engine::UI::RectTransform> m_ProgressAnchorMax;
    Engine::Handle<Engine::SceneObject> m_PauseButton;

    // Opens the game screen of a level's game mode (its model built from the mode).
    static GameView* Create(Game::GameMode& game);
    static GameView* BuildTemplate(Engine::SceneObject& root);

    Elements::UndoConsumableRenderer* UndoConsumableRenderer() const;
    Elements::WildcardConsumableRenderer* WildCardConsumableRenderer() const;
    Engine::UI::RectTransform* WildCardButtonTransform() const;
    GameViewAnimator* Animator() const;

    void UIevent_OnPauseButtonPress();
    // The screen point (pixels) at `progress` (clamped to 0..1) along the score bar; without an argument,
    // at the fill shown now.
    Engine::Vector2 GetScoreProgressPosition(float progress) const;
    Engine::Vector2 GetScoreProgressPosition() const;

    // IGameScreen
    bool WildcardButtonActive() const override;
    Engine::Vector2 WildcardButtonScreenPoint() const override;
    void DipWildcardButton() override;
    void BeginWildcardAttention() override;
    void CancelWildcardAttention() override;
    void FadeOutScreen(float duration) override;
    void OpenShop() override;
    void OnViewUnloaded() override;

protected:
    void OnPrepareView() override;
    void OnViewLoaded(const GameViewModel& model) override;
    // A layer over the game screen stays where the view manager put it, under the view.
    void OnRecievedWidget(GameViewWidget*) override {}
    void OnUpdate() override;
    void OnDisable() override;
    std::vector<Engine::Component*> ViewSpaceOverrideCandidates() override;

private:
    void Unsubscribe();
    void RefreshUndo();
    void RefreshWildcard();
    void WireButton(Elements::UIConsumableRenderer* renderer, Engine::Event<ConsumeWay, int>& pressed);
    Engine::Coroutine DipRoutine();

    bool m_Subscribed = false;
    bool m_WildcardDipped = false;
};

} // namespace Velmora::UI

/*
 * Passes requests from the end-of-level screens to the game screen. Each call looks the game
 * screen up in the view stack again and keeps no pointer, so the calls work in any order and after
 * that screen has been unloaded.
 */
#include "Code/UI/SessionScreenOverrides.h"

#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/GameView.h"
#include "Code/UI/Views/GameView_Components/GameViewAnimator.h"
#include "Code/UI/Views/GameView_Components/GameViewScoreRenderer.h"
#include "Code/UI/Views/LevelCompleteRackupView.h"
#include "Code/UI/Views/LevelCompleteView.h"
#include "Engine/Backend/Input.h"

namespace Velmora::UI {

namespace {
// The pointer starts as null, and callers take null to mean that no game screen is open.
GameView* OpenGameView() {
    GameView* view = nullptr;
    UIViewController::HasViewInStack<GameView>(view);
    return view;
}
} // namespace

void SessionScreenOverrides::MakeRoomOnGameScreen(LevelCompleteView* source) {
    if (GameView* game = OpenGameView()) game->AttemptViewSpaceOverride<LevelCompleteView>(source);
}

void SessionScreenOverrides::MakeRoomOnGameScreen(LevelCompleteRackupView* source) {
    if (GameView* game = OpenGameView())
        if (GameViewAnimator* animator = game->Animator()) animator->FullOverride(source);
}

Engine::Vector3 SessionScreenOverrides::ScoreProgressScreenPosition() {
    if (GameView* game = OpenGameView()) {
        const Engine::Vector2 p = game->GetScoreProgressPosition();
        return {p.x, p.y, 0};
    }
    // In a portrait area 1080 wide and 1920 high at the origin, this is about (540, 1786).
    const Engine::Rect area = Engine::Screen::PortraitArea();
    return {area.x + area.width * 0.5f, area.y + area.height * 0.93f, 0};
}

void SessionScreenOverrides::OnStarParticleReceived() {
    if (GameView* game = OpenGameView())
        if (auto* score = game->m_ScoreRenderer.Get()) score->OnStarParticleRecieved();
}

} // namespace Velmora::UI

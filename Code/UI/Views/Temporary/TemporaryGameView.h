#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::Game {
class MainGameMode;
} // namespace Velmora::Game

namespace Velmora::UI::Temporary {

// The least game screen: a HUD with score, stars, streak, an undo button (available while an undo is) and
// a pause button, over the card table (whose cards draw themselves and take their own taps). Follows the
// game mode every frame.
class TemporaryGameView : public Engine::Component {
public:
    static TemporaryGameView* Create(Game::MainGameMode& game);
    void FadeOut(float duration);

protected:
    void OnUpdate() override;

private:
    void Build();
    Engine::Coroutine Fade(float duration);

    Engine::Handle<Game::MainGameMode> m_Game;
    Engine::Handle<Engine::UI::RectTransform> m_Root;
    Engine::Handle<Engine::UI::Label> m_Score, m_Stars, m_Streak;
    Engine::Handle<Engine::UI::Button> m_Undo;
    int m_ShownScore = -1, m_ShownStars = -1, m_ShownStreak = -1;
    bool m_ShownUndo = true;
};

} // namespace Velmora::UI::Temporary

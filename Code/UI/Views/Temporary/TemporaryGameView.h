#pragma once
#include <map>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::Game {
class MainGameMode;
class ModelTableDriver;
} // namespace Velmora::Game

namespace Velmora::UI::Temporary {

// The least game screen: a HUD with score, stars, streak, an undo button (available while an undo is) and
// a pause button, over the model table drawn as cards (tap an uncovered card to clear it, tap the rack to
// draw). Follows the game mode every frame.
class TemporaryGameView : public Engine::Component {
public:
    static constexpr float PIXELS_PER_UNIT = 200;
    static TemporaryGameView* Create(Game::MainGameMode& game);
    void FadeOut(float duration);

protected:
    void OnUpdate() override;

private:
    struct CardView {
        Engine::UI::RectTransform* Rect = nullptr;
        Engine::UI::Image* Face = nullptr;
        Engine::UI::Label* Caption = nullptr;
    };
    void Build();
    void SyncCards();
    CardView MakeCard(int id);
    Engine::Coroutine Fade(float duration);

    Engine::Handle<Game::MainGameMode> m_Game;
    Engine::Handle<Engine::UI::RectTransform> m_Root;
    Engine::Handle<Engine::UI::RectTransform> m_TableArea;
    Engine::Handle<Engine::UI::Label> m_Score, m_Stars, m_Streak, m_Rack, m_Pile;
    Engine::Handle<Engine::UI::Image> m_PileFace;
    Engine::Handle<Engine::UI::Button> m_Undo;
    std::map<int, CardView> m_Cards;
    int m_SyncedVersion = -1;
    int m_ShownScore = -1, m_ShownStars = -1, m_ShownStreak = -1;
    bool m_ShownUndo = true;
};

} // namespace Velmora::UI::Temporary

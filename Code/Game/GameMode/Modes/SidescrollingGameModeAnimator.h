#pragma once
#include <functional>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Rect.h"
#include "Engine/Routines/Coroutine.h"

namespace Velmora::Game {
class BoardCardCollection;
class CardEntity;
class SidescrollingGameMode;
} // namespace Velmora::Game

namespace Velmora::Game::Animation {

// Moves a side-scrolling level's board: each scroll dims the cards it takes beyond the blend point (the play
// area's right edge) to half opacity and turns them face down, lights the ones it brings in, and slides the
// board with undo held off.
class SidescrollingGameModeAnimator : public Engine::Component {
public:
    // A card's opacity fade (0.2 s), removed when done.
    class AlphaFader : public Engine::Component {
    public:
        static constexpr float FADE_DURATION = 0.2f;
        void DoFade(float target);

    private:
        Engine::Coroutine FadeRoutine(float target);
    };

    float m_BoardScrollDuration = 0.35f;
    Engine::AnimationCurve m_BoardScrollInterpolation = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float m_CardUnavailableAlpha = 0.5f;

    BoardCardCollection* Board() const { return m_Board.Get(); }
    void SetBoard(BoardCardCollection* board);
    const Engine::Bounds& BoundsTarget() const { return m_BoundsTarget; }
    void SetBoundsTarget(const Engine::Bounds& bounds) { m_BoundsTarget = bounds; }
    bool Scrolling() const { return m_Scrolling; }
    float BlendPoint() const { return m_BoundsTarget.center.x + m_BoundsTarget.extents.x; }

    void OnPrepare(SidescrollingGameMode& game);
    void ScrollBoard(float distance, std::function<void()> onComplete);

private:
    Engine::Coroutine BoardScrollRoutine(float distance, std::function<void()> onComplete);

    Engine::Handle<BoardCardCollection> m_Board;
    Engine::Bounds m_BoundsTarget{};
    bool m_Scrolling = false;
};

} // namespace Velmora::Game::Animation

#pragma once
#include "Code/Game/Card/Collections/BoardCardCollection.h"
#include "Code/Game/GameMode/Modes/MainGameMode.h"
#include "Engine/Core/Object.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Velmora::Game {

namespace Animation {
class SidescrollingGameModeAnimator;
}

// The mode of side-scrolling levels: a board wider than the play area, of which only the cards inside the
// area are in play (those beyond its right edge, the blend point, are dimmed, face down and out of reach).
// Clearing cards scrolls the board left to bring more in, until its right end meets the area's right edge;
// a card put back by undo that would lie left of the area scrolls it back. A bounds line, shrubbery and a
// finish line frame the level; the bounds line fades once the board's end is reached, and after a win the
// finish line, bounds line and shadow fade when the rack-up screen opens.
class SidescrollingGameMode : public MainGameMode {
public:
    static constexpr float SCROLL_DECOR_FADE = 0.35f;

    // Only fully lit cards take part in reveals, taps and boosters.
    class BoardWithdrawValidator : public BoardCardCollection::CardWithdrawValidator {
    public:
        bool Available(BoardCardCollection& board, CardEntity& card) override;
    };

    float m_DecorCardDistance = 0.15f;
    float m_DecorShrubberyOffset = 0.75f;
    Engine::Handle<Engine::SpriteRenderer> m_DecorFinishLine, m_DecorBoundsLine, m_DecorBoundsLineShadow, m_DecorShrubbery;

    Animation::SidescrollingGameModeAnimator& Animator();
    bool ScrollEnabled() const { return m_ScrollEnabled; }
    // The smallest and largest x of the corners of every board card (max float / lowest when empty).
    void FetchBoardMinMax(float& min, float& max) const;
    void OnScrollComplete();

    void OnPrepareGame() override;

    // The mode's template: the main mode's parts, the animator and the decor.
    static SidescrollingGameMode* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnBoardWithdrawn(CardEntity* withdrawn) override;
    void OnBoardDeposited(CardEntity* deposited) override;
    void OnGameWin() override;

private:
    BoardCardCollection* Board() const;
    Engine::Coroutine StageConcealRoutine();
    Engine::Coroutine FadeDecor(std::vector<Engine::Handle<Engine::SpriteRenderer>> decor, float duration);

    Engine::Handle<Animation::SidescrollingGameModeAnimator> m_Animator;
    bool m_ScrollEnabled = true;
};

} // namespace Velmora::Game

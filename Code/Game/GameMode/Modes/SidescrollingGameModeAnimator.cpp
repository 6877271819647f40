/*
 * Moves the board sideways and keeps each card's brightness in step with its place relative to the
 * blend point. OnPrepare must run first: it supplies the board and the target bounds and sets the
 * starting alphas without a fade. ScrollBoard then judges cards by where they will end up, starts
 * their fades, slides the board and finally calls back. Undo is held off from the start of the
 * slide until the callback has returned.
 */
#include "Code/Game/GameMode/Modes/SidescrollingGameModeAnimator.h"

#include <algorithm>

#include "Code/Game/Card/Behaviour/RevealableBehaviour.h"
#include "Code/Game/Card/Behaviour/RevealableFlip.h"
#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/Collections/BoardCardCollection.h"
#include "Code/Game/Card/Collections/CardCollectionLayoutHandler.h"
#include "Code/Game/Card/Collections/CardLayoutCache.h"
#include "Code/Game/Events/Undo/UndoHandler.h"
#include "Code/Game/GameMode/Modes/SidescrollingGameMode.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Engine/Core/Transform.h"
#include "Engine/Log/Log.h"
#include "Engine/Time/Time.h"

namespace Velmora::Game::Animation {

using Engine::Vector3;

void SidescrollingGameModeAnimator::AlphaFader::DoFade(float target) { StartCoroutine(FadeRoutine(target)); }

// The fader lives only as long as its fade and then destroys itself, so finding one on a card
// means a fade is running. Card and renderer are looked up again after each frame because either
// may have gone during the wait.
Engine::Coroutine SidescrollingGameModeAnimator::AlphaFader::FadeRoutine(float target) {
    auto* card = Owner().GetComponent<CardEntity>();
    Rendering::CardEntityRenderer* renderer = card ? card->CardRenderer() : nullptr;
    const float start = renderer ? renderer->Alpha() : target;
    float elapsed = 0;
    while (elapsed < FADE_DURATION) {
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::DeltaTime();
        if ((card = Owner().GetComponent<CardEntity>()) && (renderer = card->CardRenderer()))
            renderer->SetAlpha(start + std::clamp(elapsed / FADE_DURATION, 0.0f, 1.0f) * (target - start));
    }
    Engine::SceneObject::Destroy(this);
}

void SidescrollingGameModeAnimator::SetBoard(BoardCardCollection* board) { m_Board = Engine::Handle<BoardCardCollection>(board); }

void SidescrollingGameModeAnimator::OnPrepare(SidescrollingGameMode& game) {
    SetBoard(game.Owner().GetComponentInChildren<BoardCardCollection>(true));
    SetBoundsTarget(CardCollectionLayoutHandler::BoardBoundsTarget());
    BoardCardCollection* board = Board();
    if (!board) return;
    auto* layout = board->Owner().GetComponent<CardCollectionLayoutHandler>();
    if (!layout) layout = game.Owner().GetComponentInChildren<CardCollectionLayoutHandler>(true);
    if (!layout) return;
    const float boardX = board->GetTransform().Position().x;
    for (const auto& handle : layout->BoardCards()) {
        CardEntity* card = handle.Get();
        if (!card || !card->Model() || !card->CardRenderer()) continue;
        // Judged by the card's centre in world space: a board at -2 and a model x of 5 give 3,
        // which is lit if the blend point is 3 or more.
        card->CardRenderer()->SetAlpha(boardX + card->Model()->Position().x <= BlendPoint() ? 1.0f : m_CardUnavailableAlpha);
    }
}

void SidescrollingGameModeAnimator::ScrollBoard(float distance, std::function<void()> onComplete) {
    if (m_Scrolling) Engine::Log::Info("[board] <color=red>board already scrolling</color>");
    StartCoroutine(BoardScrollRoutine(distance, std::move(onComplete)));
}

Engine::Coroutine SidescrollingGameModeAnimator::BoardScrollRoutine(float distance, std::function<void()> onComplete) {
    // Cards must have settled before they are measured. The board is fetched anew afterwards,
    // since it may have been destroyed while this waited, and then the callback is not called.
    if (BoardCardCollection* board = Board()) co_await board->AwaitResolve();
    BoardCardCollection* board = Board();
    if (!board) co_return;
    m_Scrolling = true;
    Undo::UndoHandler::UndoUnavailabilityScope noUndo;
    const float boardX = board->GetTransform().Position().x;
    for (CardEntity* card : board->Cards()) {
        Rendering::CardEntityRenderer* renderer = card->CardRenderer();
        if (!renderer) continue;
        const auto* cache = card->Owner().GetComponent<CardLayoutCache>();
        // The cached layout position is relative to the board, so the board's x is added; the
        // transform is already in world space. A cached 7 on a board at -2 scrolled by -1.5 ends
        // at 3.5.
        const float x = (cache ? cache->Position().x + boardX : card->GetTransform().Position().x) + distance;
        if (x <= BlendPoint()) {
            if (renderer->Alpha() < 1 && !card->Owner().GetComponent<AlphaFader>()) card->Owner().AddComponent<AlphaFader>()->DoFade(1);
        } else if (renderer->Alpha() > m_CardUnavailableAlpha) {
            // Reached by lit cards that a scroll to the right pushes out of the area. They are
            // dimmed and, if revealable, turned face down again.
            card->Owner().AddComponent<AlphaFader>()->DoFade(m_CardUnavailableAlpha);
            Card::RevealableBehaviour* revealable = nullptr;
            if (card->Revealable(revealable)) Card::RevealableFlip::Conceal(*revealable);
        }
    }
    const Vector3 from = board->GetTransform().Position();
    const Vector3 to{from.x + distance, from.y, from.z};
    float elapsed = 0;
    while (elapsed < m_BoardScrollDuration) {
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::DeltaTime();
        // The second clamp keeps a curve that overshoots from carrying the board past its goal.
        const float t = std::clamp(m_BoardScrollInterpolation.Evaluate(std::clamp(elapsed / m_BoardScrollDuration, 0.0f, 1.0f)), 0.0f, 1.0f);
        if ((board = Board())) board->GetTransform().SetPosition(from + (to - from) * t);
    }
    m_Scrolling = false;
    co_await Engine::WaitSeconds{0.2f};
    // Runs while undo is still blocked, so the callback can resolve the board before another undo
    // changes it. The last wait then covers any resolve it started.
    if (onComplete) onComplete();
    noUndo.Dispose();
    if ((board = Board())) co_await board->AwaitResolve();
}

} // namespace Velmora::Game::Animation

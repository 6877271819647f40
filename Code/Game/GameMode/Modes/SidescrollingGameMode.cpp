/*
 * Runs a board wider than the play area by sliding it under a fixed target rectangle. Preparation
 * aligns the board, lets the animator dim what lies out of reach and places the decor; after that,
 * withdrawals and deposits compare card positions with the target and ask the animator to scroll
 * by a signed distance, negative for left. When a scroll completes the board is resolved again so
 * that newly lit cards come into play. m_ScrollEnabled links these steps: it turns false when the
 * board's right end is reached and true again when an undo scrolls the board back.
 */
#include "Code/Game/GameMode/Modes/SidescrollingGameMode.h"

#include <algorithm>
#include <limits>

#include "Code/Game/Card/CardEntityExtensions.h"
#include "Code/Game/Card/Collections/CardCollectionLayoutHandler.h"
#include "Code/Game/Card/Collections/CardEntityCollection.h"
#include "Code/Game/GameMode/Modes/SidescrollingGameModeAnimator.h"
#include "Code/Game/GameMode/Modes/SidescrollingGameModeBoundsLineRenderer.h"
#include "Code/Game/GameMode/ISessionViews.h"
#include "Code/Game/GameMode/Table/PileTableDriver.h"
#include "Code/Graphics/Palette.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Code/Routine/WaitForDurationWithCallback.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Paint/Painter.h"
#include "Engine/Render/Sprite.h"

namespace Velmora::Game {

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;
namespace Palette = Graphics::Palette;

namespace {

// Pixels per world unit for the painted decor: the 28 by 1000 bounds line comes out 0.14 units
// wide and 5 units tall.
constexpr float DECOR_PPU = 200.0f;

std::shared_ptr<Engine::Sprite> Paint(int w, int h, const std::function<void(Engine::Painter&)>& draw) {
    Engine::Image image(w, h);
    Engine::Painter painter(image);
    draw(painter);
    return Engine::Sprite::FromPixels(w, h, image.Bytes(), {0.5f, 0.5f}, DECOR_PPU);
}

// A dashed chalk line down the felt, where the play area begins.
std::shared_ptr<Engine::Sprite> BoundsLineSprite(Color color) {
    return Paint(28, 1000, [color](Engine::Painter& p) {
        // Dashes are 46 pixels tall and start every 70, which leaves gaps of 24.
        for (int y = 10; y < 1000; y += 70) p.FillRoundedRect(6, static_cast<float>(y), 16, 46, 8, color);
    });
}

// Low hedges in the felt's greens, where the dimmed part of the board begins.
std::shared_ptr<Engine::Sprite> ShrubberySprite() {
    return Paint(160, 1000, [](Engine::Painter& p) {
        for (int i = 0; i < 9; ++i) {
            // Odd and even bushes lean to opposite sides of the centre, so the hedge does not read
            // as a straight column.
            const float y = 60.0f + i * 110.0f, x = 80.0f + ((i % 2) ? 18.0f : -14.0f);
            p.FillCircle({x, y}, 62, Color::Lerp(Palette::EXTRA_GREEN_DARK, Palette::TABLE_DEEP, 0.35f));
            p.FillCircle({x - 20, y - 14}, 40, Color::Lerp(Palette::EXTRA_GREEN, Palette::EXTRA_GREEN_DARK, 0.5f));
            p.FillCircle({x + 24, y + 8}, 30, Palette::EXTRA_GREEN_DARK);
        }
    });
}

// A checkered flag strip after the board's last card.
std::shared_ptr<Engine::Sprite> FinishLineSprite() {
    return Paint(60, 920, [](Engine::Painter& p) {
        for (int y = 0; y < 920 / 20; ++y)
            for (int x = 0; x < 3; ++x)
                p.FillRect(x * 20.0f, y * 20.0f, 20, 20, ((x + y) % 2) ? Palette::CARD_CREAM : Palette::PANEL_DARK);
    });
}

Engine::SpriteRenderer* Decor(Engine::SceneObject& root, const char* name, std::shared_ptr<Engine::Sprite> sprite, int order,
                              Vector3 position) {
    auto* o = Engine::SceneObject::Create(name, &root);
    o->GetTransform().SetLocalPosition(position);
    auto* r = o->AddComponent<Engine::SpriteRenderer>();
    r->SetSprite(std::move(sprite));
    r->SetSortingLayerId(CardEntityCollection::SORTING_LAYER_BOARD());
    r->SetSortingOrder(order);
    return r;
}

// Width in world units from pixels, density and local scale: the 60 pixel finish line at scale 1
// is 0.3 wide. Scale on parents is not included, and a missing renderer or sprite counts as 0.
float SpriteWidth(const Engine::SpriteRenderer* r) {
    const auto& s = r ? r->GetSprite() : nullptr;
    return s ? s->TextureRect().width / s->PixelsPerUnit() * r->GetTransform().LocalScale().x : 0;
}

} // namespace

bool SidescrollingGameMode::BoardWithdrawValidator::Available(BoardCardCollection&, CardEntity& card) {
    Rendering::CardEntityRenderer* renderer = card.CardRenderer();
    // Alpha doubles as the mark of being in play, so a card that is still fading in is refused
    // until its fade ends. A card without a renderer is refused too.
    return renderer && renderer->Alpha() >= 1;
}

Animation::SidescrollingGameModeAnimator& SidescrollingGameMode::Animator() {
    // Looked up on first use and again if the handle has gone empty. A missing component throws,
    // so callers can use the reference without a check.
    if (!m_Animator) m_Animator.Reset(Owner().GetComponent<Animation::SidescrollingGameModeAnimator>());
    if (!m_Animator) throw std::runtime_error("failed to resolve expected SidescrollingGameModeAnimator component reference");
    return *m_Animator.Get();
}

BoardCardCollection* SidescrollingGameMode::Board() const {
    auto* piles = dynamic_cast<PileTableDriver*>(m_Table);
    return piles ? piles->Board() : nullptr;
}

void SidescrollingGameMode::FetchBoardMinMax(float& min, float& max) const {
    // Starting from inverted extremes lets the first corner replace both. If no card contributes,
    // max stays at the lowest float, so the test in OnBoardWithdrawn fails and nothing scrolls.
    min = std::numeric_limits<float>::max();
    max = std::numeric_limits<float>::lowest();
    BoardCardCollection* board = Board();
    if (!board) return;
    for (CardEntity* card : board->Cards()) {
        Vector2 p[4];
        try {
            CardEntityExtensions::FetchBounds(*card, p[0], p[1], p[2], p[3]);
        } catch (const std::exception&) {
            // A card whose bounds cannot be fetched is left out rather than stopping the
            // measurement.
            continue;
        }
        for (const Vector2& c : p) {
            min = std::min(min, c.x);
            max = std::max(max, c.x);
        }
    }
}

void SidescrollingGameMode::OnPrepareGame() {
    MainGameMode::OnPrepareGame();
    BoardCardCollection* board = Board();
    if (!board) return;
    board->SetWithdrawValidator(std::make_unique<BoardWithdrawValidator>());
    const Engine::Bounds target = CardCollectionLayoutHandler::BoardBoundsTarget();
    auto* layout = board->Owner().GetComponent<CardCollectionLayoutHandler>();
    if (!layout) layout = Owner().GetComponentInChildren<CardCollectionLayoutHandler>(true);
    const Engine::Bounds laid = layout ? layout->BoardBounds() : Engine::Bounds{};
    const float shift = target.Min().x - laid.Min().x;
    // The board is only ever moved left here. With the target starting at -4 and the laid-out
    // cards at -2, the shift is -2 and the first card lands on the area's left edge.
    if (shift < 0) {
        const Vector3 p = board->GetTransform().Position();
        board->GetTransform().SetPosition({p.x + shift, p.y, 0});
    }
    // Has to follow the move above, since the animator decides which cards to dim from the board's
    // world position. It also sets the bounds target that the shrubbery below relies on.
    Animator().OnPrepare(*this);

    if (auto* line = m_DecorBoundsLine.Get()) {
        Vector3 p = line->GetTransform().Position();
        // Sits left of the area by the line's width plus the gap: an area starting at -4 with a
        // 0.14 wide line and a 0.15 gap puts it at -4.29. The shadow follows the same sum, 0.03
        // further right.
        line->GetTransform().SetPosition({target.Min().x - SpriteWidth(line) - m_DecorCardDistance, p.y, p.z});
        if (auto* shadow = m_DecorBoundsLineShadow.Get()) {
            Vector3 s = shadow->GetTransform().Position();
            shadow->GetTransform().SetPosition({target.Min().x - SpriteWidth(line) - m_DecorCardDistance + 0.03f, s.y, s.z});
        }
    }
    if (auto* shrubbery = m_DecorShrubbery.Get()) {
        Vector3 p = shrubbery->GetTransform().Position();
        shrubbery->GetTransform().SetPosition({Animator().BoundsTarget().Max().x + m_DecorShrubberyOffset, p.y, p.z});
    }
    if (auto* finish = m_DecorFinishLine.Get()) {
        // Parented to the board so that it travels with the cards when the board scrolls; the
        // other decor stays still. Half its width is added below because the sprite's pivot is at
        // its centre.
        finish->Owner().SetParent(&board->Owner(), true);
        Vector3 p = finish->GetTransform().Position();
        finish->GetTransform().SetPosition({laid.Max().x + shift + m_DecorCardDistance + 0.5f * SpriteWidth(finish), p.y, p.z});
    }
}

void SidescrollingGameMode::OnBoardWithdrawn(CardEntity*) {
    if (!m_ScrollEnabled) return;
    const Engine::Bounds target = Animator().BoundsTarget();
    const float left = target.Min().x, right = target.Max().x;
    float min = 0, max = 0;
    FetchBoardMinMax(min, max);
    // Scrolling needs both a gap at the left edge and cards still beyond the right one.
    if (!(min > left && max > right)) return;
    // With an area from -4 to 4 and cards from -2.5 to 9, the board moves -1.5 and still reaches
    // 7.5. If the cards ended at 5, that move would leave them at 3.5, short of the edge, so the
    // distance becomes 4 - 5 = -1 and scrolling ends.
    float distance = left - min;
    if (max + distance < right) {
        m_ScrollEnabled = false;
        distance = right - max;
    }
    Animator().ScrollBoard(distance, [this] { OnScrollComplete(); });
}

void SidescrollingGameMode::OnBoardDeposited(CardEntity* deposited) {
    BoardCardCollection* board = Board();
    if (!deposited || !board || !deposited->Model()) return;
    Vector2 p0, p1, p2, p3;
    try {
        CardEntityExtensions::FetchBounds(*deposited, p0, p1, p2, p3);
    } catch (const std::exception&) {
        return;
    }
    // The card's transform serves only to measure its half width. Where it will rest is worked out
    // from its model position and the board, as the card itself may not be there yet.
    const float halfWidth = std::max(p0.x, p2.x) - deposited->GetTransform().Position().x;
    const float leftEnd = board->GetTransform().Position().x + deposited->Model()->Position().x - halfWidth;
    const float left = Animator().BoundsTarget().Min().x;
    // A board at -6, a model x of 1.2 and a half width of 0.5 put the left end at -5.3; with the
    // area starting at -4 the board scrolls right by 1.3.
    if (leftEnd < left) {
        Animator().ScrollBoard(left - leftEnd, [this] { OnScrollComplete(); });
        // Set in time for OnScrollComplete, which the animator calls only after its waits, so this
        // scroll does not fade the bounds line.
        m_ScrollEnabled = true;
    }
}

void SidescrollingGameMode::OnScrollComplete() {
    // The withdraw validator turns down dimmed cards, so those the scroll has lit need another
    // resolve before they can be revealed or played.
    if (BoardCardCollection* board = Board()) board->ResolveUnobstructedCards(false);
    if (!m_ScrollEnabled) StartCoroutine(FadeDecor({m_DecorBoundsLine, m_DecorBoundsLineShadow}, SCROLL_DECOR_FADE));
}

void SidescrollingGameMode::OnGameWin() {
    MainGameMode::OnGameWin();
    StartCoroutine(StageConcealRoutine());
}

Engine::Coroutine SidescrollingGameMode::StageConcealRoutine() {
    // The table stays framed under the level-complete screen; the frame (finish line, bounds line and its
    // shadow) fades once the rack-up screen has come up over it.
    for (;;) {
        // The rack-up view is polled once a frame, and the wait has no time limit.
        co_await Engine::EndOfFrame{};
        ISessionViews* views = ISessionViews::Current();
        if (views && views->RackupOpen()) break;
    }
    co_await FadeDecor({m_DecorFinishLine, m_DecorBoundsLine, m_DecorBoundsLineShadow}, SCROLL_DECOR_FADE);
}

// The handles are taken by value because the coroutine outlives the caller's temporary list. Each
// sprite fades from its own starting alpha, so one at 0.85 is at 0.425 halfway and one already at
// 0 stays there.
Engine::Coroutine SidescrollingGameMode::FadeDecor(std::vector<Engine::Handle<Engine::SpriteRenderer>> decor, float duration) {
    std::vector<float> from;
    for (auto& d : decor) from.push_back(d ? d->GetColor().a : 0);
    co_await std::make_shared<WaitForDurationWithCallback>(duration, [decor, from](float elapsed, float total) {
        // A zero duration counts as finished, which avoids dividing by zero.
        const float k = std::clamp(total > 0 ? elapsed / total : 1.0f, 0.0f, 1.0f);
        for (size_t i = 0; i < decor.size(); ++i)
            if (auto* r = decor[i].Get()) r->SetAlpha(from[i] * (1 - k));
    });
}

SidescrollingGameMode* SidescrollingGameMode::BuildTemplate(Engine::SceneObject& root) {
    auto* game = root.AddComponent<SidescrollingGameMode>();
    root.AddComponent<Animation::SidescrollingGameModeAnimator>();
    const float y = CardCollectionLayoutHandler::BoardBoundsTarget().center.y;
    auto* decor = Engine::SceneObject::Create("Decor", &root);
    // The decor is created at x 0 and gets its real place in OnPrepareGame, once the board's
    // extent is known. The shadow's order of -201 keeps it beneath the line at -200.
    game->m_DecorBoundsLineShadow = Decor(*decor, "BoundsLineShadow", BoundsLineSprite(Color::RGBA8(0, 0, 0, 70)), -201, {0, y - 0.03f, 0});
    game->m_DecorBoundsLine = Decor(*decor, "BoundsLine", BoundsLineSprite(Palette::ACCENT_CREAM.WithAlpha(0.85f)), -200, {0, y, 0});
    // The chalk line stands still and whole on the felt (no scroll, nothing faded by its material).
    auto* lineRenderer = game->m_DecorBoundsLine->Owner().AddComponent<SidescrollingGameModeBoundsLineRenderer>();
    lineRenderer->m_Direction = {0, 1};
    lineRenderer->m_Speed = 0;
    lineRenderer->m_FadeAmount = 0;
    game->m_DecorShrubbery = Decor(*decor, "Shrubbery", ShrubberySprite(), -200, {0, y, 0});
    game->m_DecorFinishLine = Decor(*decor, "FinishLine", FinishLineSprite(), -200, {0, y, 0});
    return game;
}

} // namespace Velmora::Game

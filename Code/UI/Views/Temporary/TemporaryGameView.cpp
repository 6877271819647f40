/*
 * Builds the in-game HUD on its own canvas and keeps it in step with the game mode by polling.
 * OnUpdate compares the score, stars, streak and undo state with the values last shown and touches
 * a widget when they differ. The buttons reach the game through a weak handle, and FadeOut lowers
 * the alpha of the canvas group that Create adds.
 */
#include "Code/UI/Views/Temporary/TemporaryGameView.h"

#include "Code/Data/BalanceData.h"
#include "Code/Data/Progression/FunctionalityConditions.h"
#include "Code/Data/ProgressionData.h"
#include "Code/Game/Events/Undo/UndoHandler.h"
#include "Code/Game/GameMode/Modes/MainGameMode.h"
#include "Code/UI/Views/Temporary/TemporaryViewKit.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/CanvasGroup.h"

namespace Velmora::UI::Temporary {

using namespace Kit;
TemporaryGameView* TemporaryGameView::Create(Game::MainGameMode& game) {
    Canvas* canvas = RootCanvas("TemporaryGameView", 100);
    auto* view = canvas->Owner().AddComponent<TemporaryGameView>();
    // Build copies m_Game into the button callbacks and parents the HUD to m_Root, so both must be
    // set before it runs.
    view->m_Game.Reset(&game);
    view->m_Root.Reset(canvas->Owner().GetComponent<RectTransform>());
    // Fade looks this group up on the owner; without it the fade ends at once and changes nothing.
    canvas->Owner().AddComponent<CanvasGroup>();
    view->Build();
    return view;
}

void TemporaryGameView::Build() {
    RectTransform* root = m_Root.Get();
    // The cards draw themselves below this canvas and take taps through their colliders: the view keeps
    // only the HUD, and nothing outside it is a raycast target.
    auto* hud = Box("Hud", root, {0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {-60, 200});
    Panel(hud, P::TABLE_DEEP, 36);
    m_Score.Reset(Text(Box("Score", hud, {0, 0}, {0.4f, 1}, {0, 0.5f}, {40, 30}, {-40, -60}), "0", 64, P::ACCENT_CREAM,
                       TextAnchor::MiddleLeft, true));
    m_Stars.Reset(Text(Box("Stars", hud, {0, 0}, {0.4f, 0}, {0, 0}, {40, 20}, {-40, 60}), "", 40, P::ACCENT_GOLD,
                       TextAnchor::MiddleLeft));
    m_Streak.Reset(Text(Box("Streak", hud, {0.4f, 0}, {0.65f, 1}, {0.5f, 0.5f}, {}, {}), "", 44, P::ACCENT_CREAM));
    Engine::Handle<Game::MainGameMode> game = m_Game;
    m_Undo.Reset(PillButton(Box("Undo", hud, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-220, 0}, {170, 110}), "Undo",
                            P::ACCENT_CORAL,
                            [game] {
                                Game::MainGameMode* g = game.Get();
                                // The tap is checked against the live state again, because the
                                // button's own state is refreshed only in OnUpdate.
                                if (!g || !g->SessionReady() || !Game::Undo::UndoHandler::Available()) return;
                                // Without a cost provider the undo costs 0 coins.
                                const int cost = g->UndoCostProvider() ? g->UndoCostProvider()->Cost() : 0;
                                if (Data::BalanceData::CanWithdraw(Data::BalanceType::Coins, cost))
                                    g->OnWantsUndoPayoutViaPurchase(cost);
                            },
                            36));
    PillButton(Box("Pause", hud, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-30, 0}, {170, 110}), "II", P::ACCENT_GOLD_DARK,
               [game] {
                   if (Game::MainGameMode* g = game.Get()) g->OnGameViewWantsPause();
               });
}

void TemporaryGameView::OnUpdate() {
    Game::MainGameMode* game = m_Game.Get();
    if (!game) return;
    // The shown numbers start at -1, so the first update writes even a score of 0.
    if (auto* score = game->GetScoreCounter(); score && score->Score() != m_ShownScore) {
        m_ShownScore = score->Score();
        m_Score->SetText(std::to_string(m_ShownScore));
    }
    if (auto* score = game->GetScoreCounter(); score && score->Stars() != m_ShownStars) {
        m_ShownStars = score->Stars();
        std::string stars;
        // Three glyphs are always written: with 2 stars, i = 0 and 1 add the first glyph and i = 2
        // adds the second.
        for (int i = 0; i < 3; ++i) stars += i < m_ShownStars ? "\xE2\x98\x85" : "\xE2\x98\x86";
        m_Stars->SetText(stars);
    }
    if (auto* streak = game->GetStreakCounter(); streak && streak->StreakTotal() != m_ShownStreak) {
        m_ShownStreak = streak->StreakTotal();
        m_Streak->SetText(m_ShownStreak > 0 ? "Streak " + std::to_string(m_ShownStreak) : "");
    }
    // The button needs both an undo to take back and the unlocked feature. m_ShownUndo starts
    // true, so the first update without either one disables the button.
    const bool undoable = Game::Undo::UndoHandler::Available() &&
                          Data::ProgressionData::FetchFunctionalityConditionStatus<Data::Progression::UndoFunctionalityUnlock>();
    if (Button* undo = m_Undo.Get(); undo && undoable != m_ShownUndo) {
        m_ShownUndo = undoable;
        undo->SetInteractable(m_ShownUndo);
    }
}

void TemporaryGameView::FadeOut(float duration) { StartCoroutine(Fade(duration)); }

Engine::Coroutine TemporaryGameView::Fade(float duration) {
    auto* group = Owner().GetComponent<CanvasGroup>();
    for (float t = 0; t < duration && group;) {
        co_await Engine::NextFrame{};
        t += Engine::Time::DeltaTime();
        // The last frame can carry t past the duration, and the clamp then holds alpha at 0: t =
        // 0.52 of 0.5 would give -0.04.
        group->SetAlpha(std::max(0.0f, 1.0f - t / duration));
    }
}

} // namespace Velmora::UI::Temporary

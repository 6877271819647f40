#include "Code/UI/Views/Temporary/TemporaryGameView.h"

#include <set>

#include "Code/Data/BalanceData.h"
#include "Code/Data/Progression/FunctionalityConditions.h"
#include "Code/Data/ProgressionData.h"
#include "Code/Game/Card/Model/CardSuitExtensions.h"
#include "Code/Game/Events/Undo/UndoHandler.h"
#include "Code/Game/GameMode/Modes/MainGameMode.h"
#include "Code/Game/GameMode/Table/ModelTableDriver.h"
#include "Code/UI/Views/Temporary/TemporaryViewKit.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/CanvasGroup.h"

namespace Velmora::UI::Temporary {

using namespace Kit;
using Game::ModelTableDriver;

namespace {
Color FaceInk(const ModelTableDriver::TableCard& card) {
    if (card.Wild()) return Color::White();
    if (card.Subject.Kind == Game::CardKind::RankCard || card.Subject.Kind == Game::CardKind::RankShiftRankCard)
        return card.Subject.FaceA.Color() == Game::SuitColor::Red ? P::GLYPH_RED : P::GLYPH_BLACK;
    return P::GLYPH_BLACK;
}
Color FaceFill(const ModelTableDriver::TableCard& card) { return card.Wild() ? P::WILD_VIOLET : P::CARD_CREAM; }
} // namespace

TemporaryGameView* TemporaryGameView::Create(Game::MainGameMode& game) {
    Canvas* canvas = RootCanvas("TemporaryGameView", 100);
    auto* view = canvas->Owner().AddComponent<TemporaryGameView>();
    view->m_Game.Reset(&game);
    view->m_Root.Reset(canvas->Owner().GetComponent<RectTransform>());
    canvas->Owner().AddComponent<CanvasGroup>();
    view->Build();
    return view;
}

void TemporaryGameView::Build() {
    RectTransform* root = m_Root.Get();
    // On the card table's own piles the cards draw themselves below this canvas and take taps through
    // their colliders: the view then keeps only the HUD, and nothing outside it is a raycast target.
    Game::MainGameMode* mode = m_Game.Get();
    const bool modelTable = mode && dynamic_cast<ModelTableDriver*>(mode->Table());
    if (modelTable) Flat(Fill("Felt", root), P::TABLE_MID);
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
                                if (!g || !g->SessionReady() || !Game::Undo::UndoHandler::Available()) return;
                                const int cost = g->UndoCostProvider() ? g->UndoCostProvider()->Cost() : 0;
                                if (Data::BalanceData::CanWithdraw(Data::BalanceType::Coins, cost))
                                    g->OnWantsUndoPayoutViaPurchase(cost);
                            },
                            36));
    PillButton(Box("Pause", hud, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-30, 0}, {170, 110}), "II", P::ACCENT_GOLD_DARK,
               [game] {
                   if (Game::MainGameMode* g = game.Get()) g->OnGameViewWantsPause();
               });

    if (!modelTable) return;
    m_TableArea.Reset(Centered("Table", root, {0, 100}, {1080, 1200}));
    // Rack (tap to draw) and the cleared pile.
    auto* rack = Box("Rack", root, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {-260, 140}, {200, 310});
    Panel(rack, P::BACK_BASE, 24, true);
    auto* rackButton = rack->Owner().AddComponent<Button>();
    rackButton->onClick.Add([game] {
        if (Game::MainGameMode* g = game.Get())
            if (auto* table = dynamic_cast<ModelTableDriver*>(g->Table())) table->TapRack();
    });
    m_Rack.Reset(Text(Fill("Count", rack), "", 60, P::ACCENT_CREAM, TextAnchor::MiddleCenter, true));
    auto* pile = Box("Pile", root, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {60, 140}, {200, 310});
    m_PileFace.Reset(Panel(pile, P::CARD_CREAM, 24, true));
    m_Pile.Reset(Text(Fill("Face", pile), "", 64, P::GLYPH_BLACK, TextAnchor::MiddleCenter, true));
}

TemporaryGameView::CardView TemporaryGameView::MakeCard(int id) {
    CardView view;
    view.Rect = Centered("Card", m_TableArea.Get(), {}, {200, 310});
    view.Face = Panel(view.Rect, P::CARD_CREAM, 24, true);
    auto* button = view.Rect->Owner().AddComponent<Button>();
    button->SetTargetGraphic(view.Face);
    Engine::Handle<Game::MainGameMode> game = m_Game;
    button->onClick.Add([game, id] {
        if (Game::MainGameMode* g = game.Get())
            if (auto* table = dynamic_cast<ModelTableDriver*>(g->Table())) table->TapBoardCard(id);
    });
    view.Caption = Text(Fill("Caption", view.Rect), "", 60, P::GLYPH_BLACK, TextAnchor::MiddleCenter, true);
    return view;
}

void TemporaryGameView::SyncCards() {
    Game::MainGameMode* game = m_Game.Get();
    auto* table = game ? dynamic_cast<ModelTableDriver*>(game->Table()) : nullptr;
    if (!table || table->Version() == m_SyncedVersion) return;
    m_SyncedVersion = table->Version();
    std::set<int> present;
    int order = 0;
    for (const auto& card : table->Board()) {
        present.insert(card.Id);
        auto it = m_Cards.find(card.Id);
        if (it == m_Cards.end()) it = m_Cards.emplace(card.Id, MakeCard(card.Id)).first;
        CardView& view = it->second;
        view.Rect->Owner().SetActive(card.Active && table->Dealt());
        view.Rect->SetAnchoredPosition({card.Position.x * PIXELS_PER_UNIT, card.Position.y * PIXELS_PER_UNIT});
        view.Rect->GetTransform().SetLocalRotation(Engine::Quaternion::Euler(0, 0, card.Angle));
        view.Rect->Owner().SetSiblingIndex(order++);
        const bool up = table->Uncovered(card);
        view.Face->SetColor(up ? FaceFill(card) : P::BACK_BASE);
        // Face-down cards carry no caption; an inactive label costs the layout nothing.
        view.Caption->Owner().SetActive(up);
        if (up) {
            view.Caption->SetText(card.Text());
            view.Caption->SetColor(FaceInk(card));
        }
    }
    for (auto it = m_Cards.begin(); it != m_Cards.end();) {
        if (!present.count(it->first)) {
            Engine::SceneObject::Destroy(&it->second.Rect->Owner());
            it = m_Cards.erase(it);
        } else {
            ++it;
        }
    }
    if (Label* rack = m_Rack.Get()) rack->SetText(std::to_string(table->RackCount()));
    if (const auto* top = table->Top()) {
        m_Pile->SetText(top->Text());
        m_Pile->SetColor(FaceInk(*top));
        m_PileFace->SetColor(FaceFill(*top));
    }
}

void TemporaryGameView::OnUpdate() {
    Game::MainGameMode* game = m_Game.Get();
    if (!game) return;
    if (auto* score = game->GetScoreCounter(); score && score->Score() != m_ShownScore) {
        m_ShownScore = score->Score();
        m_Score->SetText(std::to_string(m_ShownScore));
    }
    if (auto* score = game->GetScoreCounter(); score && score->Stars() != m_ShownStars) {
        m_ShownStars = score->Stars();
        std::string stars;
        for (int i = 0; i < 3; ++i) stars += i < m_ShownStars ? "\xE2\x98\x85" : "\xE2\x98\x86";
        m_Stars->SetText(stars);
    }
    if (auto* streak = game->GetStreakCounter(); streak && streak->StreakTotal() != m_ShownStreak) {
        m_ShownStreak = streak->StreakTotal();
        m_Streak->SetText(m_ShownStreak > 0 ? "Streak " + std::to_string(m_ShownStreak) : "");
    }
    const bool undoable = Game::Undo::UndoHandler::Available() &&
                          Data::ProgressionData::FetchFunctionalityConditionStatus<Data::Progression::UndoFunctionalityUnlock>();
    if (Button* undo = m_Undo.Get(); undo && undoable != m_ShownUndo) {
        m_ShownUndo = undoable;
        undo->SetInteractable(m_ShownUndo);
    }
    SyncCards();
}

void TemporaryGameView::FadeOut(float duration) { StartCoroutine(Fade(duration)); }

Engine::Coroutine TemporaryGameView::Fade(float duration) {
    auto* group = Owner().GetComponent<CanvasGroup>();
    for (float t = 0; t < duration && group;) {
        co_await Engine::NextFrame{};
        t += Engine::Time::DeltaTime();
        group->SetAlpha(std::max(0.0f, 1.0f - t / duration));
    }
}

} // namespace Velmora::UI::Temporary

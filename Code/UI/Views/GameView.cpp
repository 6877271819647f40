/*
 * Connects a level's game mode to the buttons, meters and score bar on screen. Create builds the
 * model from the mode, OnPrepareView hides what the player has not unlocked, and OnViewLoaded
 * hands the renderers their counters and prices, subscribes to events and lastly registers the
 * view with the mode. Presses go out through OnUndoPressed and OnWildcardPressed with a way to pay
 * and a cost, while undo, balance and card events come in and refresh the buttons. Unloading and
 * disabling both drop the subscriptions to the static events.
 */
#include "Code/UI/Views/GameView.h"

#include <algorithm>

#include "Code/Data/BalanceData.h"
#include "Code/Data/DataSource.h"
#include "Code/Data/Progression/FunctionalityConditions.h"
#include "Code/Data/ProgressionData.h"
#include "Code/Game/Card/Collections/ClearedCardCollection.h"
#include "Code/Game/Events/Undo/UndoHandler.h"
#include "Code/Game/GameMode/GameMode.h"
#include "Code/Routine/WaitForDurationWithCallback.h"
#include "Code/UI/Elements/ConsumableRenderers/UndoConsumableRenderer.h"
#include "Code/UI/Elements/ConsumableRenderers/WildcardConsumableRenderer.h"
#include "Code/UI/Helpers/CommonViewBuilder.h"
#include "Code/UI/Helpers/RectTransformExtensions.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/GameView_Components/GameViewAnimator.h"
#include "Code/UI/Views/GameView_Components/GameViewScoreRenderer.h"
#include "Code/UI/Views/GameView_Components/GameViewStreakCounter.h"
#include "Engine/Core/Transform.h"

namespace Velmora::UI {

using Data::ProgressionData;
using Elements::UIConsumableRenderer;

GameView* GameView::Create(Game::GameMode& game) {
    GameViewModel model;
    model.Game.Reset(&game);
    model.StreakCounter.Reset(game.GetStreakCounter());
    model.StreakCycler.Reset(game.GetStreakCycler());
    model.ScoreCounter.Reset(game.GetScoreCounter());
    Engine::Handle<Game::GameMode> mode(&game);
    // The lambda holds a handle instead of the reference, and answers false when the handle no
    // longer yields a mode.
    model.WildCardValidationFunction = [mode] {
        Game::GameMode* g = mode.Get();
        return g && g->WildCardValidation();
    };
    return UIViewController::CreateView<GameView, GameViewModel>(std::move(model));
}

Elements::UndoConsumableRenderer* GameView::UndoConsumableRenderer() const { return m_UndoConsumableRenderer.Get(); }
Elements::WildcardConsumableRenderer* GameView::WildCardConsumableRenderer() const { return m_WildCardConsumableRenderer.Get(); }
// Null when there is no wild-card renderer or its object has no RectTransform, so callers test the
// result before use.
Engine::UI::RectTransform* GameView::WildCardButtonTransform() const {
    auto* wild = m_WildCardConsumableRenderer.Get();
    return wild ? wild->Owner().GetComponent<Engine::UI::RectTransform>() : nullptr;
}
GameViewAnimator* GameView::Animator() const { return Owner().GetComponent<GameViewAnimator>(); }

// The animator implements the methods that make room for other views, so it is offered here;
// without one the list is empty.
std::vector<Engine::Component*> GameView::ViewSpaceOverrideCandidates() {
    if (auto* animator = Animator()) return {animator};
    return {};
}

// Both buttons start unavailable and are turned on later by RefreshUndo and RefreshWildcard. A
// feature that is still locked has its whole object switched off, not just greyed, and a missing
// renderer is skipped.
void GameView::OnPrepareView() {
    auto* undo = m_UndoConsumableRenderer.Get();
    auto* wild = m_WildCardConsumableRenderer.Get();
    if (undo) undo->SetAvailable(false);
    if (wild) wild->SetAvailable(false);
    if (wild && !ProgressionData::FetchFunctionalityConditionStatus<Data::Progression::WildCardPurchaseFunctionalityUnlock>())
        wild->ConsumableRendererRoot().SetActive(false);
    if (undo && !ProgressionData::FetchFunctionalityConditionStatus<Data::Progression::UndoFunctionalityUnlock>())
        undo->ConsumableRendererRoot().SetActive(false);
    if (auto* meter = m_StreakCounterRenderer.Get();
        meter && !ProgressionData::FetchFunctionalityConditionStatus<Data::Progression::StreakFunctionalityUnlock>())
        meter->Owner().SetActive(false);
    // The very first level shows no coins: the player has not met them yet.
    if (auto* label = m_BalanceLabel.Get(); label && Data::DataSource::OfType<ProgressionData>().MainLevelIndex() == 0)
        label->SetActive(false);
}

void GameView::OnViewLoaded(const GameViewModel& model) {
    Game::GameMode* game = model.Game.Get();
    if (auto* score = m_ScoreRenderer.Get()) score->Initialize(model.ScoreCounter.Get());
    // The same unlock test as in OnPrepareView, so a meter switched off there is not bound to the
    // streak counters either.
    if (auto* meter = m_StreakCounterRenderer.Get();
        meter && ProgressionData::FetchFunctionalityConditionStatus<Data::Progression::StreakFunctionalityUnlock>())
        meter->Initialize(model.StreakCycler.Get(), model.StreakCounter.Get());
    if (game) {
        if (auto* undo = m_UndoConsumableRenderer.Get()) undo->SetCostProvider(game->UndoCostProvider());
        if (auto* wild = m_WildCardConsumableRenderer.Get()) wild->SetCostProvider(game->WildcardCostProvider());
    }
    WireButton(m_UndoConsumableRenderer.Get(), OnUndoPressed);
    WireButton(m_WildCardConsumableRenderer.Get(), OnWildcardPressed);
    // The flag keeps a second load from registering the handlers twice; Unsubscribe clears it.
    if (!m_Subscribed) {
        m_Subscribed = true;
        Game::Undo::UndoHandler::OnUndoRecorded.AddKeyed(this, [this] { RefreshUndo(); });
        Game::Undo::UndoHandler::OnUndoStackEmptied.AddKeyed(this, [this] { RefreshUndo(); });
        // Only coin changes redraw the two buttons. Availability is left alone here, since
        // RefreshUndo and RefreshWildcard decide it.
        Data::BalanceData::OnBalanceChanged.AddKeyed(this, [this](Data::BalanceType type) {
            if (type != Data::BalanceType::Coins) return;
            if (auto* undo = m_UndoConsumableRenderer.Get()) undo->UpdateRenderState();
            if (auto* wild = m_WildCardConsumableRenderer.Get()) wild->UpdateRenderState();
        });
        Game::ClearedCardCollection::OnCardBecameClearable.AddKeyed(
            this, [this](Game::ClearedCardCollection&, Game::CardEntity::IClearableCard&) { RefreshWildcard(); });
    }
    // Handed over last, so the mode receives a screen whose buttons are already priced and wired.
    if (game) game->SetGameScreen(this);
}

// Folds the renderer's three outcomes into one event whose first argument tells them apart. The
// handlers keep a reference to `pressed` after this call returns, so it must outlive their
// registration on the renderer.
void GameView::WireButton(UIConsumableRenderer* renderer, Engine::Event<ConsumeWay, int>& pressed) {
    if (!renderer) return;
    auto raise = [&pressed](ConsumeWay way) {
        return [&pressed, way](UIConsumableRenderer& r) {
            // Only a purchase asks the renderer for its price. A press paid from the consumable
            // bank, or one the player cannot afford, is raised with cost 0.
            int cost = 0;
            if (way == ConsumeWay::Purchase) r.GetPurchasableCost(cost);
            pressed.Raise(way, cost);
        };
    };
    renderer->OnWantsConsumeViaConsumableBank.AddKeyed(this, raise(ConsumeWay::ConsumableBank));
    renderer->OnWantsConsumeViaPurchase.AddKeyed(this, raise(ConsumeWay::Purchase));
    renderer->OnUnableToPurchase.AddKeyed(this, raise(ConsumeWay::UnableToPurchase));
}

// SetAvailable is called only on a change, because OnUpdate runs this over and over and would
// otherwise set the same state each time.
void GameView::RefreshUndo() {
    auto* undo = m_UndoConsumableRenderer.Get();
    if (!undo) return;
    const bool available = Game::Undo::UndoHandler::Available();
    if (available != undo->Available()) undo->SetAvailable(available);
}

// A model without a validation function counts as allowed. Create supplies one, so there the game
// mode's answer decides.
void GameView::RefreshWildcard() {
    auto* wild = m_WildCardConsumableRenderer.Get();
    if (!wild) return;
    const auto& validate = ViewModel().WildCardValidationFunction;
    wild->SetAvailable(validate ? validate() : true);
}

// Polling also catches a change in availability that comes with neither of the two undo events.
void GameView::OnUpdate() { RefreshUndo(); }

// Called from both OnDisable and OnViewUnloaded; the flag turns the second call into a no-op. The
// handlers capture `this` and sit on static events, so one left behind could be called after the
// view is gone.
void GameView::Unsubscribe() {
    if (!m_Subscribed) return;
    m_Subscribed = false;
    Game::Undo::UndoHandler::OnUndoRecorded.RemoveAll(this);
    Game::Undo::UndoHandler::OnUndoStackEmptied.RemoveAll(this);
    Data::BalanceData::OnBalanceChanged.RemoveAll(this);
    Game::ClearedCardCollection::OnCardBecameClearable.RemoveAll(this);
}

void GameView::OnViewUnloaded() {
    Unsubscribe();
    // The price tables belong to the game mode, which goes with this screen.
    if (auto* undo = m_UndoConsumableRenderer.Get()) undo->SetCostProvider(nullptr);
    if (auto* wild = m_WildCardConsumableRenderer.Get()) wild->SetCostProvider(nullptr);
}

void GameView::OnDisable() { Unsubscribe(); }

void GameView::UIevent_OnPauseButtonPress() {
    if (!OnWantsPause.Empty()) OnWantsPause.Raise();
}

// Interpolates between the world positions of the two anchors. With x at 100 and 500, progress
// 0.25 gives 200, and 1.3 is clamped to the far end at 500. If either anchor is missing the result
// is (0, 0), which looks the same as a real point there.
Engine::Vector2 GameView::GetScoreProgressPosition(float progress) const {
    auto* min = m_ProgressAnchorMin.Get();
    auto* max = m_ProgressAnchorMax.Get();
    if (!min || !max) return {};
    const float p = std::clamp(progress, 0.0f, 1.0f);
    const Engine::Vector3 a = RectTransformExtensions::WorldPosition(*min);
    const Engine::Vector3 b = RectTransformExtensions::WorldPosition(*max);
    return {a.x + (b.x - a.x) * p, a.y + (b.y - a.y) * p};
}

// Progress() is the value the fill has reached, not the score it is still moving toward, so the
// point follows the animation. Without a score renderer it is the start of the bar.
Engine::Vector2 GameView::GetScoreProgressPosition() const {
    auto* score = m_ScoreRenderer.Get();
    return GetScoreProgressPosition(score ? score->Progress() : 0);
}

// Asks for the state in the hierarchy, so the answer is also false when a parent is switched off
// or OnPrepareView has hidden a locked button.
bool GameView::WildcardButtonActive() const {
    auto* wild = m_WildCardConsumableRenderer.Get();
    return wild && wild->ConsumableRendererRoot().ActiveInHierarchy();
}

Engine::Vector2 GameView::WildcardButtonScreenPoint() const {
    Engine::UI::RectTransform* rt = WildCardButtonTransform();
    if (!rt) return {};
    const Engine::Vector3 p = RectTransformExtensions::WorldPosition(*rt);
    return {p.x, p.y};
}

// An inactive view is turned away before the coroutine is started, and so is one without a button
// to move.
void GameView::DipWildcardButton() {
    if (!WildCardButtonTransform() || !Owner().ActiveInHierarchy()) return;
    StartCoroutine(DipRoutine());
}

// The button sinks as the card leaves it and rises back once the card has landed.
Engine::Coroutine GameView::DipRoutine() {
    // Kept as a handle because the button may be destroyed during the waits below; the callback
    // looks it up again at each step. The raw `wild` pointer is used only before the first wait.
    Engine::Handle<Engine::UI::RectTransform> rt(WildCardButtonTransform());
    auto* wild = m_WildCardConsumableRenderer.Get();
    // A dip requested while one is running is dropped, so two routines do not fight over the
    // button's position.
    if (!rt || !wild || m_WildcardDipped) co_return;
    m_WildcardDipped = true;
    // The resting place comes from the renderer, not from where the button happens to be, so every
    // dip returns to the same spot.
    const Engine::Vector2 rest = wild->PositionOrigin();
    constexpr float DIP = 60;
    rt->SetAnchoredPosition(rest + Engine::Vector2{0, -DIP});
    co_await Engine::WaitSeconds(0.4f);
    // After 0.4 s held 60 units down, the offset shrinks linearly to 0: at 0.125 s of the 0.25 s
    // rise, t is 0.5 and the button is 30 units below rest. A zero duration counts as finished and
    // avoids a division by zero.
    co_await WaitForDurationWithCallback(0.25f, [rt, rest](float elapsed, float duration) {
        const float t = duration > 0 ? elapsed / duration : 1.0f;
        if (auto* r = rt.Get()) r->SetAnchoredPosition(rest + Engine::Vector2{0, -DIP * (1 - t)});
    });
    m_WildcardDipped = false;
}

void GameView::BeginWildcardAttention() {
    if (auto* wild = m_WildCardConsumableRenderer.Get()) wild->BeginUserAttractionRoutine();
}

void GameView::CancelWildcardAttention() {
    if (auto* wild = m_WildCardConsumableRenderer.Get()) wild->CancelUserAttractionRoutine();
}

void GameView::OpenShop() { CommonViewBuilder::CreateShop(); }

void GameView::FadeOutScreen(float duration) {
    if (auto* animator = Animator()) animator->FadeOut(duration, {});
}

} // namespace Velmora::UI

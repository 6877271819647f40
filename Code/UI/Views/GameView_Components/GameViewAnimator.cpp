/*
 * Slides the game screen's parts in at level start and out when another view needs the space.
 * OnPrepareAnimation hides them and blocks input, then EntryRoutine shows them on staggered delays
 * and lets input through again. Override looks a source type up in a list shared by all animators
 * and makes either partial or full room. Full room puts the view on a stack, and
 * ControlViewAwaitRoutine shows the parts again once that stack is empty.
 */
#include "Code/UI/Views/GameView_Components/GameViewAnimator.h"

#include "Code/UI/Elements/ConsumableRenderers/WildcardConsumableRenderer.h"
#include "Code/UI/Elements/UIHideableElement.h"
#include "Code/UI/Views/GameView.h"
#include "Engine/UI/Canvas.h"

namespace Velmora::UI {

UIView* GameViewAnimator::AsView(GameView* view) { return view; }

namespace {
// A function-local static is built on first use, so types can be listed even during static
// initialisation, whatever order the translation units run in.
std::vector<std::pair<std::type_index, GameViewAnimator::Room>>& Sources() {
    static std::vector<std::pair<std::type_index, GameViewAnimator::Room>> sources;
    return sources;
}
} // namespace

// Listing a type again replaces its room, which keeps one entry per type for the lookup in
// Override.
void GameViewAnimator::ListOverrideSource(std::type_index type, Room room) {
    for (auto& [t, r] : Sources())
        if (t == type) {
            r = room;
            return;
        }
    Sources().emplace_back(type, room);
}

// The type must match exactly: a class derived from a listed one is not found. False means nothing
// was moved.
bool GameViewAnimator::Override(std::type_index sourceType, IViewSpaceOverrideSource* source) {
    for (const auto& [type, room] : Sources()) {
        if (type != sourceType) continue;
        if (room == Room::LevelComplete) MakeRoomForLevelComplete();
        else FullOverride(dynamic_cast<UIView*>(source));
        return true;
    }
    return false;
}

std::vector<Elements::UIHideableElement*> GameViewAnimator::Elements() const {
    std::vector<Elements::UIHideableElement*> out;
    for (const auto* h : {&m_HideableElementStarMeter, &m_HideableElementStreakMeter, &m_HideableElementBalanceLabel,
                          &m_HideableElementPauseButton, &m_HideableElementUndoButton, &m_HideableElementWildcardButton})
        if (auto* e = h->Get()) out.push_back(e);
    return out;
}

void GameViewAnimator::HideAll() {
    for (auto* e : Elements()) e->Hide();
}

void GameViewAnimator::ShowAll() {
    for (auto* e : Elements()) e->Show();
}

void GameViewAnimator::OnPrepareAnimation(GameView* view) {
    auto* group = view->Owner().GetComponent<Engine::UI::CanvasGroup>();
    if (!group) group = view->Owner().AddComponent<Engine::UI::CanvasGroup>();
    m_ViewCanvasGroup.Reset(group);
    // Presses stay blocked while the parts slide in; EntryRoutine turns both flags back on.
    group->interactable = false;
    group->blocksRaycasts = false;
    // HIDE_DISTANCE is in reference units, so a canvas scale of 1.5 turns 520 into 780. Without a
    // canvas it is used as it stands.
    float scale = 1;
    if (auto* canvas = Owner().GetComponentInParent<Engine::UI::Canvas>(true)) scale = canvas->ScaleFactor();
    for (auto* e : Elements()) {
        e->m_HideDistance = HIDE_DISTANCE * scale;
        e->SetHidden(true);
    }
}

void GameViewAnimator::OnAnimateEntry() { StartCoroutine(EntryRoutine()); }

Engine::Coroutine GameViewAnimator::EntryRoutine() {
    // The delays set the order on screen, not the rows: coin label at 1.0 s, star meter at 1.5,
    // pause button at 1.75, and the other three at 2.0.
    const std::pair<const Engine::Handle<Elements::UIHideableElement>*, float> shows[] = {
        {&m_HideableElementStarMeter, DELAY_STAR_METER},     {&m_HideableElementStreakMeter, DELAY_STREAK_METER},
        {&m_HideableElementBalanceLabel, DELAY_BALANCE_LABEL}, {&m_HideableElementPauseButton, DELAY_PAUSE_BUTTON},
        {&m_HideableElementUndoButton, DELAY_UNDO_BUTTON},   {&m_HideableElementWildcardButton, DELAY_WILDCARD_BUTTON}};
    for (const auto& [element, delay] : shows)
        if (auto* e = element->Get()) e->Show(delay);
    // Counted from the same moment as the delays, so the last parts get 0.5 s before input opens.
    // A delay raised past ENTRY_DURATION would let input in before its part appears.
    co_await Engine::WaitSeconds(ENTRY_DURATION);
    if (auto* group = m_ViewCanvasGroup.Get()) {
        group->interactable = true;
        group->blocksRaycasts = true;
    }
    InvokeEntryAnimationCompletion();
}

void GameViewAnimator::MakeRoomForLevelComplete() {
    GameView* view = View();
    // The button's attention effect is ended first, so it does not carry on while the button is
    // hidden.
    if (view)
        if (auto* wild = view->WildCardConsumableRenderer(); wild && wild->Owner().ActiveInHierarchy())
            wild->CancelUserAttractionRoutine();
    for (const auto* h : {&m_HideableElementBalanceLabel, &m_HideableElementPauseButton, &m_HideableElementUndoButton,
                          &m_HideableElementWildcardButton})
        if (auto* e = h->Get()) e->Hide();
}

void GameViewAnimator::FullOverride(UIView* view) {
    // The running routine waits on the view that was on top until now. It is replaced by one that
    // starts from the new top and works down.
    if (!m_ControlViewStack.empty()) m_ControlViewAwaitRoutine.Stop();
    m_ControlViewStack.emplace_back(view);
    if (Owner().ActiveInHierarchy()) m_ControlViewAwaitRoutine = StartCoroutine(ControlViewAwaitRoutine());
    HideAll();
}

Engine::Coroutine GameViewAnimator::ControlViewAwaitRoutine() {
    co_await Engine::EndOfFrame{};
    for (;;) {
        // With A below B, this waits for B, then for A, and only then shows the parts. If A closes
        // first they stay out until B has closed too.
        if (m_ControlViewStack.empty()) {
            ShowAll();
            co_return;
        }
        co_await UIView::WaitForViewClosed(m_ControlViewStack.back().Get());
        // Still the view just waited for, because FullOverride stops this routine before it pushes
        // another.
        m_ControlViewStack.pop_back();
    }
}

} // namespace Velmora::UI

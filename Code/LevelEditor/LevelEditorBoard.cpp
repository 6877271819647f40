/*
 * Manages the cards laid out on the editor's board as an ordered list in which a later place means
 * a higher sorting priority. The reordering methods change a copy of that list and pass it to
 * ApplyOrder, which renumbers the cards and stores the new order. Keyboard commands work on
 * SelectedBoardCards, which returns the selection from lowest to highest; the group moves and
 * Duplicate depend on that order. Work that runs across frames holds handles instead of pointers,
 * because a card can be destroyed in between.
 */
#include "Code/LevelEditor/LevelEditorBoard.h"

#include <algorithm>
#include <stdexcept>

#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/CardEntityExtensions.h"
#include "Code/Game/Card/Kinds/IPairedCard.h"
#include "Code/LevelEditor/Input/LevelEditorInputHandler.h"
#include "Code/LevelEditor/LevelEditorApplication.h"
#include "Code/LevelEditor/LevelEditorCard.h"
#include "Code/LevelEditor/Input/LevelEditorCardEntityBoardInput.h"
#include "Code/LevelEditor/LevelEditorSelectableCardEntity.h"
#include "Code/LevelEditor/Undo/LevelEditorUndoHandler.h"
#include "Engine/Backend/Input.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Log/Log.h"
#include "Engine/Math/Quaternion.h"

namespace Velmora::LevelEditor {

namespace {
bool IsCommand(const KeyCombo& combo, const char* key) { return combo.Is({KEY_CONTROL, KEY_LEFT_COMMAND}, key); }
} // namespace

LevelEditorBoard* LevelEditorBoard::Instance() {
    if (!m_Instance.Get()) m_Instance.Reset(Engine::SceneManager::FindComponent<LevelEditorBoard>());
    return m_Instance.Get();
}

void LevelEditorBoard::OnCollectionAwake() {
    m_Instance.Reset(this);
    LevelEditorUndoHandler::Register(this);
}

void LevelEditorBoard::OnEnable() {
    LevelEditorInputHandler::AddComboListener(this, static_cast<IKeyComboListener*>(this));
    LevelEditorInputHandler::AddKeyDownListener(this, static_cast<IKeyDownListener*>(this));
}

void LevelEditorBoard::OnDisable() {
    LevelEditorInputHandler::RemoveListener(static_cast<IKeyComboListener*>(this));
    LevelEditorInputHandler::RemoveListener(static_cast<IKeyDownListener*>(this));
    LevelEditorUndoHandler::Remove(this);
}

void LevelEditorBoard::OnDeposited(LevelEditorCard& card) {
    // The base class does its part first, so the board's layer and priority are set last and
    // stand.
    LevelEditorCardEntityCollection::OnDeposited(card);
    card.SetSortingLayer(SORTING_LAYER_BOARD());
    // A card that brings the count to 3 gets priority 3, the same number ApplyOrder gives to index
    // 2.
    card.SetSortingPriority(CardCount());
    if (!card.Selectable()) card.Owner().AddComponent<LevelEditorSelectableCardEntity>();
    // Tests for the general input type, so a card that already has some other card input does not
    // get the board's one as well.
    if (!card.Owner().GetComponent<LevelEditorCardInput>()) card.Owner().AddComponent<LevelEditorCardEntityBoardInput>();
}

void LevelEditorBoard::OnRemove(Game::CardEntity& card) {
    // The selection is kept outside the board and read by SelectedBoardCards, so the card must
    // leave it before its object is destroyed.
    if (auto* selectable = card.Owner().GetComponent<LevelEditorSelectableCardEntity>()) selectable->SetSelected(false);
    Engine::SceneObject::Destroy(&card.Owner());
}

// Compares addresses, not card contents, and returns -1 for a card that is not on the board.
// MoveToNextSortingIndex takes -1 as nothing to do, while MoveToPreviousSortingIndex throws.
int LevelEditorBoard::IndexOf(const LevelEditorCard& card) const {
    const auto cards = EditorCards();
    for (size_t i = 0; i < cards.size(); ++i)
        if (cards[i] == &card) return static_cast<int>(i);
    return -1;
}

// Makes the given order the board's order, with priorities counted from 1. The list replaces the
// collection's contents, so it must hold the board's full set of cards, once each; the callers
// pass a rearranged EditorCards().
void LevelEditorBoard::ApplyOrder(const std::vector<LevelEditorCard*>& order) {
    std::vector<Game::CardEntity*> entities;
    for (size_t i = 0; i < order.size(); ++i) {
        order[i]->SetSortingPriority(static_cast<int>(i) + 1);
        entities.push_back(&order[i]->RuntimeCard());
    }
    ReplaceCards(entities);
}

void LevelEditorBoard::Insert(LevelEditorCard& card, int index) {
    DepositAtIndex(card.RuntimeCard(), index);
    // Set after the deposit so that it stands over a priority assigned during it. Index 0 gives
    // priority 1, as in ApplyOrder.
    card.SetSortingPriority(index + 1);
}

void LevelEditorBoard::Insert(Game::CardEntity& card, int index) {
    DepositAtIndex(card, index);
    if (auto* editor = card.Owner().GetComponent<LevelEditorCard>()) editor->SetSortingPriority(index + 1);
    else card.SetSortingPriority(index + 1);
}

void LevelEditorBoard::MoveToTop(LevelEditorCard& card) {
    auto cards = EditorCards();
    auto it = std::find(cards.begin(), cards.end(), &card);
    if (it == cards.end()) throw std::runtime_error("card " + card.Owner().Name() + " is not in this collection");
    // A rotation moves one card to the end and keeps the rest in order: with A B C D, moving B
    // gives A C D B. Swapping B with D would also change D's place among the others.
    std::rotate(it, it + 1, cards.end());
    ApplyOrder(cards);
}

void LevelEditorBoard::MoveToBottom(LevelEditorCard& card) {
    auto cards = EditorCards();
    auto it = std::find(cards.begin(), cards.end(), &card);
    if (it == cards.end()) throw std::runtime_error("card " + card.Owner().Name() + " is not in this collection");
    // The same idea towards the front: with A B C D, moving C gives C A B D.
    std::rotate(cards.begin(), it, it + 1);
    ApplyOrder(cards);
}

void LevelEditorBoard::MoveToNextSortingIndex(LevelEditorCard& card) {
    auto cards = EditorCards();
    const int i = IndexOf(card);
    if (i < 0 || i + 1 >= static_cast<int>(cards.size())) return;
    std::swap(cards[i], cards[i + 1]);
    ApplyOrder(cards);
}

void LevelEditorBoard::MoveToPreviousSortingIndex(LevelEditorCard& card) {
    auto cards = EditorCards();
    const int i = IndexOf(card);
    if (i < 0) throw std::runtime_error("card " + card.Owner().Name() + " is not in this collection");
    if (i == 0) return;
    std::swap(cards[i], cards[i - 1]);
    ApplyOrder(cards);
}

LevelEditorCard* LevelEditorBoard::FetchCardAtIndex(int index) const {
    const auto cards = EditorCards();
    if (index < 0 || index >= static_cast<int>(cards.size())) return nullptr;
    return cards[index];
}

Engine::Bounds LevelEditorBoard::FetchBounds() {
    Engine::Bounds bounds{};
    LevelEditorBoard* board = Instance();
    if (!board) return bounds;
    for (Game::CardEntity* card : board->Cards()) {
        if (!card) continue;
        Engine::Vector2 p[4];
        try {
            // All four corners are taken because on a turned card any of them can be the
            // outermost. A card whose corners can't be found is logged and left out, and the rest
            // still count.
            Game::CardEntityExtensions::FetchBounds(*card, p[0], p[1], p[2], p[3]);
        } catch (const std::exception& e) {
            Engine::Log::Warning(std::string("[LevelEditorBoard] ") + e.what());
            continue;
        }
        for (auto& corner : p) bounds.Encapsulate(Engine::Vector3{corner.x, corner.y, 0});
    }
    return bounds;
}

// The selection is shared across the editor, so cards that are not on this board are filtered out.
// The stable sort runs from lowest to highest priority, and equal priorities keep their selection
// order.
std::vector<LevelEditorCard*> LevelEditorBoard::SelectedBoardCards() const {
    std::vector<LevelEditorCard*> out;
    for (auto* selectable : LevelEditorSelectableCardEntity::Selection())
        if (auto* card = selectable->Owner().GetComponent<LevelEditorCard>())
            if (Contains(*card)) out.push_back(card);
    std::stable_sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->SortingPriority() < b->SortingPriority(); });
    return out;
}

// Copies the selected cards with a small offset and deposits them lowest first, so the copies keep
// their order among themselves. Paired cards are passed over. The returned list holds the copies
// made, which can be fewer than the cards selected.
std::vector<LevelEditorCard*> LevelEditorBoard::Duplicate() {
    std::vector<LevelEditorCard*> duplicates;
    std::vector<Engine::Handle<LevelEditorCard>> handles;
    for (LevelEditorCard* source : SelectedBoardCards()) {
        if (dynamic_cast<Game::IPairedCard*>(&source->RuntimeCard())) continue;
        Game::CardEntity* copy = Instantiate(source->Model());
        if (!copy) continue;
        const Engine::Vector2 p = source->Model().Position();
        copy->SharedModel()->SetPosition({p.x + DUPLICATE_OFFSET_X, p.y + DUPLICATE_OFFSET_Y});
        Deposit(*copy);
        auto* editor = copy->Owner().GetComponent<LevelEditorCard>();
        editor->Refresh();
        duplicates.push_back(editor);
        handles.emplace_back(editor);
    }
    StartCoroutine(SelectRoutine(std::move(handles)));
    return duplicates;
}

// Drops the old selection, waits a frame, then selects the given cards. One destroyed during that
// frame yields null from its handle and is skipped.
Engine::Coroutine LevelEditorBoard::SelectRoutine(std::vector<Engine::Handle<LevelEditorCard>> cards) {
    LevelEditorSelectableCardEntity::ClearSelection();
    co_await Engine::EndOfFrame{};
    for (auto& h : cards)
        if (auto* card = h.Get()) card->SetSelected(true);
}

void LevelEditorBoard::MoveSelectionToTop() {
    // Going from lowest to highest keeps the group's order. With A B C D and A and C selected,
    // moving A gives B C D A, then moving C gives B D A C.
    for (LevelEditorCard* card : SelectedBoardCards()) MoveToTop(*card);
}

void LevelEditorBoard::MoveSelectionToBottom() {
    auto cards = SelectedBoardCards();
    // Here the highest must go first. With A B C D and B and D selected, moving D gives D A B C,
    // then moving B gives B D A C; the other direction would leave D below B.
    for (auto it = cards.rbegin(); it != cards.rend(); ++it) MoveToBottom(**it);
}

void LevelEditorBoard::Mirror(bool horizontal) {
    const auto cards = SelectedBoardCards();
    if (cards.empty()) return;
    // Starts as a zero-size box on the first card, so the box spans the selected positions and
    // nothing else. Card sizes don't count.
    Engine::Bounds box{cards[0]->Owner().GetTransform().Position(), {0, 0, 0}};
    for (auto* card : cards) box.Encapsulate(card->Owner().GetTransform().Position());
    for (auto* card : cards) {
        Engine::Transform& t = card->Owner().GetTransform();
        Engine::Vector3 p = t.Position();
        // Reflects about the centre of the box: for cards at x 1 and 4 the centre is 2.5, so 1
        // becomes 4 and 4 becomes 1. A single card is its own centre and stays in place, with its
        // angle alone changing.
        if (horizontal) p.x = 2 * box.center.x - p.x;
        else p.y = 2 * box.center.y - p.y;
        t.SetPosition(p);
        // The angle changes sign for either axis: a card at 30 degrees turns to -30.
        t.SetRotation(Engine::Quaternion::EulerZ(-card->Model().Angle()));
        card->Model().SetPosition({p.x, p.y});
        card->Model().SetAngle(t.EulerAngles().z);
        card->Refresh();
    }
}

void LevelEditorBoard::MirrorHorizontally() { Mirror(true); }
void LevelEditorBoard::MirrorVertically() { Mirror(false); }

void LevelEditorBoard::SelectAll() {
    for (LevelEditorCard* card : EditorCards())
        if (card->Selectable() && !card->Selected()) card->SetSelected(true);
}

// Moves the transform and the model together so that they agree on the position. Refresh is left
// to NudgeRoutine, which calls it once when the movement ends.
void LevelEditorBoard::Nudge(const std::vector<LevelEditorCard*>& cards, Engine::Vector2 step) {
    for (LevelEditorCard* card : cards) {
        Engine::Transform& t = card->Owner().GetTransform();
        Engine::Vector3 p = t.Position();
        p.x += step.x;
        p.y += step.y;
        t.SetPosition(p);
        card->Model().SetPosition({p.x, p.y});
    }
}

// Steps once at once, waits out the delay, then repeats while the key is held. A tap released
// within the delay gives a single step, because the loop is never entered.
Engine::Coroutine LevelEditorBoard::NudgeRoutine(std::string key, std::vector<Engine::Handle<LevelEditorCard>> cards,
                                                 Engine::Vector2 step) {
    // Resolves the handles anew on each call, since cards may disappear during the waits.
    // Capturing by reference works because cards is a by-value parameter, which the coroutine
    // frame keeps until the routine ends.
    auto live = [&cards] {
        std::vector<LevelEditorCard*> out;
        for (auto& h : cards)
            if (auto* c = h.Get()) out.push_back(c);
        return out;
    };
    Nudge(live(), step);
    co_await Engine::WaitSeconds{NUDGE_REPEAT_DELAY};
    while (Engine::Input::KeyHeld(key)) {
        Nudge(live(), step);
        co_await Engine::WaitSeconds{NUDGE_REPEAT_INTERVAL};
    }
    for (auto* card : live()) card->Refresh();
}

void LevelEditorBoard::OnKeyDown(const std::string& key) {
    const auto selected = SelectedBoardCards();
    if (selected.empty()) return;
    const float g = LevelEditorApplication::GRID_SIZE;
    Engine::Vector2 step;
    if (key == "Up") step = {0, g};
    else if (key == "Down") step = {0, -g};
    else if (key == "Right") step = {g, 0};
    else if (key == "Left") step = {-g, 0};
    else return;
    std::vector<Engine::Handle<LevelEditorCard>> handles(selected.begin(), selected.end());
    // Each press starts its own routine bound to its key, so holding Up and Right together adds
    // both steps and moves the cards diagonally.
    StartCoroutine(NudgeRoutine(key, std::move(handles), step));
}

void LevelEditorBoard::OnKeyCombo(const KeyCombo& combo) {
    // Handled before the check for an empty selection, because selecting all must also work when
    // nothing is selected.
    if (IsCommand(combo, "A")) {
        SelectAll();
        return;
    }
    if (SelectedBoardCards().empty()) return;
    if (IsCommand(combo, "D")) Duplicate();
    else if (combo.Is({KEY_SHIFT}, "=") || combo.Is({KEY_SHIFT}, "+")) MoveSelectionToTop();
    else if (combo.Is({KEY_SHIFT}, "-")) MoveSelectionToBottom();
    else if (IsCommand(combo, "I")) MirrorHorizontally();
    else if (IsCommand(combo, "Y")) MirrorVertically();
}

// The snapshot holds handles to the cards present now, without their positions or order.
// RestoreSnapshot uses it to take away the cards that are not among them, such as one created
// after the recording.
std::shared_ptr<LevelEditorBoardSnapshot> LevelEditorBoard::RecordSnapshot() {
    auto snapshot = std::make_shared<BoardSnapshot>();
    snapshot->Cards = CardHandles();
    return snapshot;
}

void LevelEditorBoard::RestoreSnapshot(const LevelEditorBoardSnapshot* snapshot) {
    if (!snapshot) throw std::runtime_error("can't restore snapshot as no valid instance was provided");
    RemoveCardsNotIn(snapshot->Cards);
}

} // namespace Velmora::LevelEditor

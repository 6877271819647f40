/*
 * Turns key presses into edits of the selected card's record. On creation the component picks one
 * handler to suit the kind of record and binds it to itself; key events then go to that handler
 * first, and afterwards to the board actions for stacking order and rotation. The typed handlers
 * edit a copy of the record and commit it only when something changed, recording undo just before.
 * The toggle of the random behaviour, the removal and the rotation bypass that copy and act on the
 * card directly.
 */
#include "Code/LevelEditor/Input/LevelEditorCardInput.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <typeinfo>

#include "Code/Data/Card/CardFace.h"
#include "Code/Data/Card/ColorCardModel.h"
#include "Code/Data/Card/ExtraCardModel.h"
#include "Code/Data/Card/MegaCardModel.h"
#include "Code/Data/Card/RankCardModel.h"
#include "Code/Data/Card/RankShiftRankCardModel.h"
#include "Code/Data/Card/SuitCardModel.h"
#include "Code/Game/Card/CardEntity.h"
#include "Code/LevelEditor/LevelEditorBoard.h"
#include "Code/LevelEditor/LevelEditorCard.h"
#include "Code/LevelEditor/LevelEditorCardDataUtility.h"
#include "Code/LevelEditor/LevelEditorCardEntityCollection.h"
#include "Code/LevelEditor/LevelEditorExtensions.h"
#include "Code/LevelEditor/LevelEditorSelectableCardEntity.h"
#include "Code/LevelEditor/Undo/LevelEditorUndoHandler.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Log/Log.h"

namespace Velmora::LevelEditor {

namespace {
using Data::Card::CardRank;
using Data::Card::CardSuit;

// Digits map by value, so "7" gives the rank with value 7, while "0" stands for ten. Names longer
// than one character, such as "Left", give no rank.
std::optional<CardRank> RankKey(const std::string& key) {
    if (key.size() != 1) return std::nullopt;
    const char c = key[0];
    if (c >= '1' && c <= '9') return static_cast<CardRank>(c - '0');
    if (c == '0') return CardRank::Ten;
    if (c == 'J' || c == 'j') return CardRank::Jack;
    if (c == 'Q' || c == 'q') return CardRank::Queen;
    if (c == 'K' || c == 'k') return CardRank::King;
    return std::nullopt;
}

// Only upper-case letters match here, whereas the face ranks accept both cases.
std::optional<CardSuit> SuitKey(const std::string& key) {
    if (key == "C") return CardSuit::Clubs;
    if (key == "D") return CardSuit::Diamonds;
    if (key == "H") return CardSuit::Hearts;
    if (key == "S") return CardSuit::Spades;
    return std::nullopt;
}

// Finds the nearest collection above the object, which may be a board or another kind; callers
// that need a board must cast.
LevelEditorCardEntityCollection* CollectionAbove(Engine::SceneObject& object) {
    for (Engine::SceneObject* o = object.Parent(); o; o = o->Parent())
        if (auto* c = o->GetComponent<LevelEditorCardEntityCollection>()) return c;
    return nullptr;
}

// The editor of the records of type T.
template <class T>
class CardModelInputHandlerOf : public CardModelInputHandler {
public:
    // Binds the target only when its record is a T. Until this has succeeded m_Target stays unset,
    // Selected() is false and the handler ignores its keys.
    bool ValidateTarget(LevelEditorCardInput& target) override {
        if (!dynamic_cast<T*>(&target.EditorCardTarget().Model())) return false;
        m_Target = &target;
        return true;
    }

protected:
    bool Selected() const { return m_Target && m_Target->Selected(); }
    // Cast anew on each call rather than cached, so it follows whatever record the card holds at
    // that moment.
    T* Model() const { return m_Target ? dynamic_cast<T*>(&m_Target->EditorCardTarget().Model()) : nullptr; }
    // Edits go into a copy so that the card still holds its old values when undo records it. Null
    // when there is no target or the record is not a T.
    std::unique_ptr<T> Clone() const {
        T* model = Model();
        if (!model) return nullptr;
        auto copy = LevelEditorCardDataUtility::CloneModel(*model);
        return std::unique_ptr<T>(dynamic_cast<T*>(copy.release()));
    }
    // Records the card, then applies the edited copy; nothing when `changed` is false.
    void Commit(const T& clone, bool changed) {
        if (!changed) return;
        LevelEditorCard& card = m_Target->EditorCardTarget();
        // Recording must come before ApplyModel, or the undo step would hold the edited state.
        LevelEditorUndoHandler::Record(&card);
        card.ApplyModel(clone);
    }
    // Compares the edited copy with the live record, for handlers where one key may touch several
    // fields.
    void CommitChanged(const T& clone) { Commit(clone, LevelEditorCardDataUtility::ValidateChange(&clone, Model())); }
};

// With the base record type as T the cast in ValidateTarget cannot fail, so this handler accepts
// every card. It adds no keys of its own.
class DefaultCardKeyboardInputProvider : public CardModelInputHandlerOf<Data::Card::CardModel> {};

// Shared by record kinds that have one rank and one suit; T must offer SetRank and SetSuit. The
// this-> is required because the base class depends on T and its members are not found by plain
// name.
template <class T>
class RankKeys : public CardModelInputHandlerOf<T> {
public:
    void OnKeyDown(const std::string& key) override {
        // The common keys run before the copy is taken, so a behaviour they toggle is already in
        // the copy and is not undone by the commit.
        CardModelInputHandler::OnKeyDown(key);
        if (!this->Selected()) return;
        auto clone = this->Clone();
        if (!clone) return;
        if (auto rank = RankKey(key)) clone->SetRank(*rank);
        else if (auto suit = SuitKey(key)) clone->SetSuit(*suit);
        else return;
        this->CommitChanged(*clone);
    }
};

class RankCardKeyboardInputProvider : public RankKeys<Data::Card::RankCardModel> {};

class RankShiftCardKeyboardInputProvider : public RankKeys<Data::Card::RankShiftRankCardModel> {
public:
    // Shift with Up sets the direction to 1, with Down to -1. Repeating the current direction
    // commits nothing, so no empty undo step appears.
    void OnKeyCombo(const KeyCombo& combo) override {
        if (!Selected()) return;
        int direction = 0;
        if (combo.Is({KEY_SHIFT, "Left Shift", "Right Shift"}, "Up")) direction = 1;
        else if (combo.Is({KEY_SHIFT, "Left Shift", "Right Shift"}, "Down")) direction = -1;
        else return;
        auto clone = Clone();
        if (!clone) return;
        // Read before the setter runs, since afterwards the copy would always match.
        const bool changed = clone->ShiftDirection() != direction;
        clone->SetShiftDirection(direction);
        Commit(*clone, changed);
    }
};

class MegaCardKeyboardInputProvider : public CardModelInputHandlerOf<Data::Card::MegaCardModel> {
public:
    void OnKeyDown(const std::string& key) override {
        CardModelInputHandler::OnKeyDown(key);
        if (!Selected()) return;
        // The copy is taken for any key, because face B is derived again each time; a key that
        // leaves the record equal is dropped by CommitChanged.
        auto clone = Clone();
        if (!clone) return;
        if (auto rank = RankKey(key)) clone->SetRankA(*rank);
        // Face B always follows face A, whatever the key.
        clone->SetRankB(Data::Card::CardFace::Next(clone->RankA()));
        if (auto suit = SuitKey(key)) {
            // Both faces share one suit, so a suit key sets the two together.
            clone->SetSuitA(*suit);
            clone->SetSuitB(*suit);
        }
        CommitChanged(*clone);
    }
};

class SuitCardKeyboardInputProvider : public CardModelInputHandlerOf<Data::Card::SuitCardModel> {
public:
    void OnKeyDown(const std::string& key) override {
        CardModelInputHandler::OnKeyDown(key);
        if (!Selected()) return;
        auto suit = SuitKey(key);
        // A key that names no suit makes no copy and ends at the null test below.
        auto clone = suit ? Clone() : nullptr;
        if (!clone) return;
        const bool changed = clone->Suit() != *suit;
        clone->SetSuit(*suit);
        Commit(*clone, changed);
    }
};

class ColorCardKeyboardInputProvider : public CardModelInputHandlerOf<Data::Card::ColorCardModel> {
public:
    void OnKeyDown(const std::string& key) override {
        CardModelInputHandler::OnKeyDown(key);
        if (!Selected()) return;
        std::optional<Data::Card::SuitColor> color;
        if (key == "R") color = Data::Card::SuitColor::Red;
        else if (key == "B") color = Data::Card::SuitColor::Black;
        // As with suits, the copy is made only for a key that names a colour.
        auto clone = color ? Clone() : nullptr;
        if (!clone) return;
        const bool changed = clone->Color() != *color;
        clone->SetColor(*color);
        Commit(*clone, changed);
    }
};

class ExtraCardKeyboardInputProvider : public CardModelInputHandlerOf<Data::Card::ExtraCardModel> {
public:
    void OnKeyDown(const std::string& key) override {
        CardModelInputHandler::OnKeyDown(key);
        if (!Selected() || key.size() != 1 || key[0] < '0' || key[0] > '9') return;
        auto clone = Clone();
        if (!clone) return;
        // The count runs from 1 to 10: "7" gives 7 and "0" gives 10, so zero cannot be entered.
        const int count = key[0] == '0' ? 10 : key[0] - '0';
        const bool changed = clone->CardCount() != count;
        clone->SetCardCount(count);
        Commit(*clone, changed);
    }
};

// The editor for a record, by its kind; the most derived kinds first.
std::unique_ptr<CardModelInputHandler> EditorFor(const Data::Card::CardModel& model) {
    using namespace Data::Card;
    // Must stay ahead of the plain rank test: a record that is also a RankCardModel would match
    // there and lose its Shift combinations.
    if (dynamic_cast<const RankShiftRankCardModel*>(&model)) return std::make_unique<RankShiftCardKeyboardInputProvider>();
    if (dynamic_cast<const RankCardModel*>(&model)) return std::make_unique<RankCardKeyboardInputProvider>();
    if (dynamic_cast<const MegaCardModel*>(&model)) return std::make_unique<MegaCardKeyboardInputProvider>();
    if (dynamic_cast<const ExtraCardModel*>(&model)) return std::make_unique<ExtraCardKeyboardInputProvider>();
    if (dynamic_cast<const SuitCardModel*>(&model)) return std::make_unique<SuitCardKeyboardInputProvider>();
    if (dynamic_cast<const ColorCardModel*>(&model)) return std::make_unique<ColorCardKeyboardInputProvider>();
    // Kinds without an editor of their own still get the common keys.
    return std::make_unique<DefaultCardKeyboardInputProvider>();
}
} // namespace

// The keys common to all kinds. R toggles the random behaviour on the live record and then
// refreshes the card; X takes the card out of the nearest collection above it, and does nothing if
// there is none.
void CardModelInputHandler::OnKeyDown(const std::string& key) {
    if (!m_Target || !m_Target->Selected()) return;
    LevelEditorCard& card = m_Target->EditorCardTarget();
    if (key == "R") {
        Data::Card::CardModel& model = card.Model();
        if (LevelEditorExtensions::ContainsBehaviour(model, Data::Card::CardBehaviourType::Random))
            LevelEditorExtensions::RemoveBehaviour(model, Data::Card::CardBehaviourType::Random);
        else
            LevelEditorExtensions::AddBehaviour(model, Data::Card::CardBehaviourType::Random);
        card.Refresh();
    } else if (key == "X") {
        if (LevelEditorCardEntityCollection* collection = CollectionAbove(card.Owner())) collection->Remove(card.RuntimeCard());
    }
}

// Throws instead of returning null, so callers can use the reference unchecked; code that must
// tolerate a lost card reads m_CardTarget itself.
LevelEditorCard& LevelEditorCardInput::EditorCardTarget() const {
    LevelEditorCard* card = m_CardTarget.Get();
    if (!card) throw std::runtime_error("failed to resolve required LevelEditorCard component reference");
    return *card;
}

Game::CardEntity& LevelEditorCardInput::RuntimeCardTarget() const { return EditorCardTarget().RuntimeCard(); }

// A card without the selectable component counts as not selected.
bool LevelEditorCardInput::Selected() const {
    auto* s = Owner().GetComponent<LevelEditorSelectableCardEntity>();
    return s && s->Selected();
}

bool LevelEditorCardInput::OnBoard() const {
    LevelEditorCardEntityCollection* collection = CollectionAbove(Owner());
    return collection && dynamic_cast<LevelEditorBoard*>(collection);
}

// The handler is chosen once, from the kind of record the card has at this point. A missing card
// component throws, since nothing here can work without it.
void LevelEditorCardInput::OnCreate() {
    LevelEditorCard* card = Owner().GetComponent<LevelEditorCard>();
    if (!card) throw std::runtime_error("failed to resolve required LevelEditorCard component reference");
    m_CardTarget.Reset(card);
    const Data::Card::CardModel& model = card->Model();
    m_CardModelInput = EditorFor(model);
    if (!m_CardModelInput->ValidateTarget(*this)) {
        Engine::Log::Warning("<color=yellow>failed to return CardModelInputHandler implementation for CardModel type: " +
                             std::string(typeid(model).name()) + ". Assigning default CardModelInputHandler instance instead</color>");
        m_CardModelInput = std::make_unique<DefaultCardKeyboardInputProvider>();
        // The replacement must be bound as well, otherwise it would have no target and ignore
        // every key.
        m_CardModelInput->ValidateTarget(*this);
    }
}

// Each listener interface is a separate base with its own pointer, so each is registered by
// itself, and OnDisable has to pass the same three pointers to take them off.
void LevelEditorCardInput::OnEnable() {
    LevelEditorInputHandler::AddKeyDownListener(this, static_cast<IKeyDownListener*>(this));
    LevelEditorInputHandler::AddKeyUpListener(this, static_cast<IKeyUpListener*>(this));
    LevelEditorInputHandler::AddComboListener(this, static_cast<IKeyComboListener*>(this));
}

void LevelEditorCardInput::OnDisable() {
    LevelEditorInputHandler::RemoveListener(static_cast<IKeyDownListener*>(this));
    LevelEditorInputHandler::RemoveListener(static_cast<IKeyUpListener*>(this));
    LevelEditorInputHandler::RemoveListener(static_cast<IKeyComboListener*>(this));
}

void LevelEditorCardInput::OnKeyDown(const std::string& key) {
    LevelEditorCard* card = m_CardTarget.Get();
    // The handler is null until OnCreate has run, and the card handle may be empty.
    if (!m_CardModelInput || !card) return;
    m_CardModelInput->OnKeyDown(key);
    // A selected board card steps through the board's stacking order.
    if (!Selected() || !OnBoard()) return;
    // The collection above can be something other than a board, and only a board has a stacking
    // order.
    LevelEditorBoard* board = dynamic_cast<LevelEditorBoard*>(CollectionAbove(Owner()));
    if (!board) return;
    if (key == "+" || key == "=" || key == "Keypad +") board->MoveToNextSortingIndex(*card);
    else if (key == "-" || key == "Keypad -") board->MoveToPreviousSortingIndex(*card);
}

void LevelEditorCardInput::OnKeyCombo(const KeyCombo& combo) {
    LevelEditorCard* card = m_CardTarget.Get();
    // Only board cards take combinations (the rank-shift direction, the rotation).
    if (!m_CardModelInput || !card || !OnBoard()) return;
    // Runs before the angle is read, because a commit in the handler may change the record; the
    // rotation then builds on the result.
    m_CardModelInput->OnKeyCombo(combo);
    if (!Selected()) return;
    float angle = card->Model().Angle();
    if (combo.Is({KEY_SHIFT, "Left Shift", "Right Shift"}, "Left")) angle += ROTATION_STEP;
    else if (combo.Is({KEY_SHIFT, "Left Shift", "Right Shift"}, "Right")) angle -= ROTATION_STEP;
    // The record keeps the angle as 0 up to 360 degrees.
    angle = std::fmod(angle, 360.0f);
    // fmod keeps the sign of its input: 365 becomes 5, but -5 stays -5 and needs the added turn to
    // become 355.
    if (angle < 0) angle += 360.0f;
    card->Model().SetAngle(angle);
    card->Refresh();
}

} // namespace Velmora::LevelEditor

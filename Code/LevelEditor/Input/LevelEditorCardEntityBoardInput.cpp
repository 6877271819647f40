/*
 * Edits the cards that lie on the level editor's board: dragging with snapping and an axis lock,
 * turning with Alt, and replacing, duplicating, converting or removing through keys and the menu.
 * A card drag runs through BeginCardDrag, StepCardDrag and EndCardDrag; the begin step stores the
 * origins from which each later step computes positions, so it has to come first. Alt turning
 * works the same way with the angle offsets taken in OnMouseDragBegin. Moves write both the card's
 * record and its transform, while turns write the record and then refresh the card. Group moves
 * reach the other selected cards through their own input components.
 */
#include "Code/LevelEditor/Input/LevelEditorCardEntityBoardInput.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Code/Data/Card/ColorCardModel.h"
#include "Code/Data/Card/ExtraCardModel.h"
#include "Code/Data/Card/MegaCardModel.h"
#include "Code/Data/Card/RankCardModel.h"
#include "Code/Data/Card/RankShiftRankCardModel.h"
#include "Code/Data/Card/SuitCardModel.h"
#include "Code/Data/Card/WildCardModel.h"
#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/CardKinds.h"
#include "Code/Game/Card/Factory/CardEntityFactory.h"
#include "Code/Game/Card/Special/SpecialCards.h"
#include "Code/Game/Card/Kinds/IColorCard.h"
#include "Code/Game/Card/Kinds/IRankCard.h"
#include "Code/Game/Card/Kinds/ISuitCard.h"
#include "Code/LevelEditor/LevelEditorApplication.h"
#include "Code/LevelEditor/LevelEditorBoard.h"
#include "Code/LevelEditor/LevelEditorCard.h"
#include "Code/LevelEditor/LevelEditorSelectableCardEntity.h"
#include "Code/LevelEditor/Undo/LevelEditorUndoHandler.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Engine/Backend/Input.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Log/Log.h"
#include "Engine/Random/Random.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/EventSystem.h"

namespace Velmora::LevelEditor {

namespace {
constexpr float DEGREES_PER_RADIAN = 57.29578f;

Data::Card::CardFace RandomFace() {
    return Data::Card::CardFace::Random([](int a, int b) { return Engine::Random::Range(a, b); });
}

float Distance2D(Engine::Vector3 a, Engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The pointer on the camera's plane (its x and y are the table's).
Engine::Vector2 WorldPoint(Engine::Vector2 screen) {
    // Without a main camera the screen point comes back unconverted.
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return screen;
    const Engine::Vector3 w = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {w.x, w.y};
}

// The search starts at the parent, so a board on the object itself does not count; the nearest one
// above wins.
LevelEditorBoard* BoardAbove(Engine::SceneObject& object) {
    for (Engine::SceneObject* o = object.Parent(); o; o = o->Parent())
        if (auto* board = o->GetComponent<LevelEditorBoard>()) return board;
    return nullptr;
}

// Keeps the order of the selection and leaves out entries without a LevelEditorCard. The Alt turn
// pairs its stored offsets with this list by index.
std::vector<LevelEditorCard*> SelectedCards() {
    std::vector<LevelEditorCard*> cards;
    for (auto* s : LevelEditorSelectableCardEntity::Selection())
        if (auto* card = s->Owner().GetComponent<LevelEditorCard>()) cards.push_back(card);
    return cards;
}

void RecordCards(const std::vector<LevelEditorCard*>& cards) {
    std::vector<Engine::Component*> targets(cards.begin(), cards.end());
    LevelEditorUndoHandler::Record(targets);
}

// In degrees from -180 to 180, counted anticlockwise from the x axis: from (0, 0) to (0, 1) is 90.
float AngleTo(Engine::Vector3 from, Engine::Vector3 to) { return std::atan2(to.y - from.y, to.x - from.x) * DEGREES_PER_RADIAN; }

// Asks the model to write itself out and looks for the name, so the caller can test a card of
// unknown kind without casting its model.
bool HasField(const Data::Card::CardModel& model, const char* field) {
    nlohmann::ordered_json fields;
    model.WriteFields(fields);
    return fields.contains(field);
}

// Goes through the model's own reader with a record that holds just this one field, the
// counterpart of HasField.
void SetField(Data::Card::CardModel& model, const char* field, int value) {
    nlohmann::json fields = nlohmann::json::object();
    fields[field] = value;
    model.ReadFields(fields);
}

// Builds a card of kind T from its record, through the card factory, face up like every editor card.
template <class T>
Game::CardEntity* Build(std::shared_ptr<Data::Card::CardModel> model) {
    // The guard lives until the function returns, so it covers the creation of the card and the
    // turn to its front side.
    Game::Card::SpecialCards::WithoutPlayBehaviours editing;
    Game::CardEntity* card = Game::Card::CardEntityFactory::Create<T>(std::move(model));
    if (card)
        if (auto* renderer = card->CardRenderer()) renderer->SetSide(Velmora::Rendering::CardSide::Front);
    return card;
}
} // namespace

bool LevelEditorCardEntityBoardInput::SnapToPoint() {
    return Engine::Input::KeyHeld(KEY_CONTROL) || Engine::Input::KeyHeld("Left Ctrl") || Engine::Input::KeyHeld("Right Ctrl");
}

bool LevelEditorCardEntityBoardInput::SnapToGrid() { return LevelEditorInputHandler::AltKeyDown(); }

// Cuts toward zero instead of rounding: with a GRID_PPU of 10, 1.27 becomes 1.2 and -1.27 becomes
// -1.2. Values just below and just above zero therefore both land on 0.
float LevelEditorCardEntityBoardInput::GridValue(float v) {
    return std::trunc(v * static_cast<float>(GRID_PPU)) / static_cast<float>(GRID_PPU);
}

// Needs OnStart to have found the board, and throws instead of handing out a null reference.
LevelEditorBoard& LevelEditorCardEntityBoardInput::Board() const {
    LevelEditorBoard* board = m_Board.Get();
    if (!board) throw std::runtime_error("failed to resolve LevelEditorBoard component reference dependancy");
    return *board;
}

void LevelEditorCardEntityBoardInput::OnStart() {
    LevelEditorBoard* board = BoardAbove(Owner());
    if (!board) throw std::runtime_error("failed to resolve LevelEditorBoard component reference dependancy");
    m_Board.Reset(board);
}

// The drag listener is taken off first, so the input handler does not go on calling a disabled
// component.
void LevelEditorCardEntityBoardInput::OnDisable() {
    StopListeningToDrags();
    LevelEditorCardInput::OnDisable();
}

// The flag mirrors the registration, so calling this again when nothing is registered does
// nothing. It is called from both the key release and the disabling.
void LevelEditorCardEntityBoardInput::StopListeningToDrags() {
    if (!m_ListeningToDrags) return;
    m_ListeningToDrags = false;
    LevelEditorInputHandler::RemoveListener(static_cast<IMouseDragListener*>(this));
}

// Axis and origin are set together and cleared together; the next drag step with Shift held can
// then choose a new axis.
void LevelEditorCardEntityBoardInput::ClearAxisLock() {
    m_ConstrainOrigin.reset();
    m_ConstrainAxis.reset();
}

// ---- keys

void LevelEditorCardEntityBoardInput::OnKeyDown(const std::string& key) {
    LevelEditorCardInput::OnKeyDown(key); // the keyboard editor, then the drawing-order steps
    if (!Selected()) return;
    // Accepts the Alt key itself or any key pressed while Alt is held. The flag keeps a second key
    // press from registering the listener twice.
    const bool alt = key == "Left Alt" || key == "Right Alt" || LevelEditorInputHandler::AltKeyDown();
    if (alt && !m_ListeningToDrags) {
        m_ListeningToDrags = true;
        LevelEditorInputHandler::AddMouseDragListener(this, static_cast<IMouseDragListener*>(this));
    }
    // Returns before the refresh below, because the card this component edits has just been taken
    // off the board.
    if (key == "N") {
        ReplaceWithRandomRankCard();
        return;
    }
    EditorCardTarget().Refresh();
}

void LevelEditorCardEntityBoardInput::OnKeyUp(const std::string& key) {
    LevelEditorCardInput::OnKeyUp(key);
    // The modifiers are asked for again on any key release, so letting go of an unrelated key
    // keeps the lock and the turning while Shift or Alt is still down.
    if (!LevelEditorInputHandler::ShiftKeyDown()) ClearAxisLock();
    if (!LevelEditorInputHandler::AltKeyDown()) StopListeningToDrags();
}

void LevelEditorCardEntityBoardInput::OnKeyCombo(const KeyCombo& combo) {
    LevelEditorCardInput::OnKeyCombo(combo); // the editor's combinations, the 5 degree turns, the angle write-back
    if (!Selected()) return;
    // Shift with a plus or minus key drops the axis lock although Shift is still held; a later
    // drag step far enough from the press chooses an axis again.
    for (const char* key : {"=", "Keypad =", "+", "Keypad +", "-", "Keypad -"})
        if (combo.Is({KEY_SHIFT, "Left Shift", "Right Shift"}, key)) ClearAxisLock();
}

// Position and angle are copied to the new record before the old card is removed. Unlike
// ReplaceWith, this passes Random as the only behaviour and carries none of the old card's
// behaviours over.
void LevelEditorCardEntityBoardInput::ReplaceWithRandomRankCard() {
    LevelEditorCard& card = EditorCardTarget();
    LevelEditorBoard& board = Board();
    auto model = std::make_shared<Data::Card::RankCardModel>(RandomFace());
    model->SetPosition(card.Model().Position());
    model->SetAngle(card.Model().Angle());
    model->SetBehaviours({Data::Card::CardBehaviourType::Random});
    const Engine::Vector3 at{model->Position().x, model->Position().y, 0};
    board.Remove(card.RuntimeCard());
    // The creation is the undo step: undo takes the new card away, the replaced one stays removed.
    if (auto* created = LevelEditorApplication::CreateCard<Game::RankCard>(at, model, &board))
        if (auto* editor = created->Owner().GetComponent<LevelEditorCard>()) editor->SetSelected(true);
}

// ---- card drag

void LevelEditorCardEntityBoardInput::OnBeginDrag(Engine::UI::PointerEventData& e) {
    if (e.button != Engine::UI::PointerButton::Left) return;
    // From where the press landed, so that the card keeps its grip on the pointer past the drag threshold.
    BeginCardDrag(WorldPoint(e.pressPosition));
}

void LevelEditorCardEntityBoardInput::OnDrag(Engine::UI::PointerEventData& e) {
    if (e.button != Engine::UI::PointerButton::Left) return;
    StepCardDrag(WorldPoint(e.position), e.delta);
}

void LevelEditorCardEntityBoardInput::OnEndDrag(Engine::UI::PointerEventData&) { EndCardDrag(); }

// Collects what the later steps measure from: the pointer's start, the start position of the
// dragged card and of each selected board card, and the points to snap to. Nothing has moved yet
// when the cards are recorded for undo, so the record holds their starting state.
void LevelEditorCardEntityBoardInput::BeginCardDrag(Engine::Vector2 world) {
    LevelEditorCard& card = EditorCardTarget();
    // Static, so it is shared by the input components of the cards: the group move reads the
    // dragged card's travel from here.
    s_DragTarget.Reset(this);
    m_DragInputOrigin = {world.x, world.y, 0};
    m_PositionOrigin = card.Owner().GetTransform().Position();
    const auto selected = SelectedCards();
    for (LevelEditorCard* other : selected)
        if (auto* input = other->Owner().GetComponent<LevelEditorCardEntityBoardInput>())
            input->m_PositionOrigin = other->Owner().GetTransform().Position();
    // Gathered once per drag from the cards other than the dragged one, so the points stay where
    // those cards were at the start.
    m_PositionSnapPoints.clear();
    for (LevelEditorCard* other : Engine::SceneManager::FindComponents<LevelEditorCard>())
        if (other != &card)
            for (const Engine::Vector3& p : other->Points()) m_PositionSnapPoints.push_back(p);
    // An unselected card moves alone and is recorded alone; a selected one takes the whole
    // selection with it.
    if (!Selected()) LevelEditorUndoHandler::Record(&card);
    else RecordCards(selected);
}

// Works out the free position, applies axis lock, grid and point snap in that order, then moves
// the rest of the selection by the same distance. Positions are computed from the stored origins
// and not summed from the steps, so no error builds up over a long drag.
void LevelEditorCardEntityBoardInput::StepCardDrag(Engine::Vector2 world, Engine::Vector2 screenDelta) {
    LevelEditorCard& card = EditorCardTarget();
    Engine::Vector3 w{world.x, world.y, 0};
    if (LevelEditorInputHandler::ShiftKeyDown()) {
        // The axis is chosen once, after the pointer has left the start by the minimum distance,
        // from the larger part of this step's movement; a tie gives the vertical axis. The locked
        // coordinate is the pointer's at this moment, not the one at the press.
        if (!m_ConstrainAxis && Distance2D(m_DragInputOrigin, w) >= AXIS_CONSTRAIN_DELTA_MIN) {
            m_ConstrainAxis = std::fabs(screenDelta.x) > std::fabs(screenDelta.y) ? Engine::Vector2{1, 0} : Engine::Vector2{0, 1};
            m_ConstrainOrigin = w;
        }
        if (m_ConstrainAxis && m_ConstrainOrigin) {
            if (m_ConstrainAxis->x != 0) w.y = m_ConstrainOrigin->y;
            else w.x = m_ConstrainOrigin->x;
        }
    }
    const Engine::Vector3 current = card.Owner().GetTransform().Position();
    // Keeps the distance between pointer and card from the press: with the press at (2, 1), the
    // card at (5, 5) and the pointer now at (3, 4), the card goes to (6, 8).
    Engine::Vector3 p{w.x + (m_PositionOrigin.x - m_DragInputOrigin.x), w.y + (m_PositionOrigin.y - m_DragInputOrigin.y), 0};
    if (SnapToPoint()) {
        static constexpr float MIDPOINTS[4][2] = {{0.5f, 1}, {1, 0.5f}, {0.5f, 0}, {0, 0.5f}};
        // Compares the middles of the dragged card's four edges, as it lies before this step, with
        // the snap points nearby. The break leaves only the inner loop, so when several points are
        // in reach the last one in the list is taken.
        for (const Engine::Vector3& s : m_PositionSnapPoints) {
            if (Distance2D(s, current) > MAX_SNAP_CHECK_DISTANCE) continue;
            for (const auto& f : MIDPOINTS) {
                const Engine::Vector2 m = card.SamplePointOnFace(f[0], f[1]);
                if (std::hypot(m.x - s.x, m.y - s.y) <= SNAP_DISTANCE) {
                    m_SnapPointTarget = s;
                    // The way from the card's position to the matching edge middle, needed below
                    // to place the card so that this middle lies on the point.
                    m_SnapPointOffset = {m.x - current.x, m.y - current.y, 0};
                    break;
                }
            }
        }
        // Held until the free position has pulled away.
        if (m_SnapPointTarget && Distance2D(current, p) >= SNAP_DISTANCE) m_SnapPointTarget.reset();
    } else {
        // Letting go of the snap key forgets the point, so pressing it again starts a new search.
        m_SnapPointTarget.reset();
    }
    // The grid applies to the card's position, not to its edges, and a point snap below overrides
    // it.
    if (SnapToGrid()) {
        p.x = GridValue(p.x);
        p.y = GridValue(p.y);
    }
    // With the point at (4, 2) and an offset of (0.5, 0), the card goes to (3.5, 2), which puts
    // the edge middle exactly on the point.
    if (SnapToPoint() && m_SnapPointTarget) {
        p.x = m_SnapPointTarget->x - m_SnapPointOffset.x;
        p.y = m_SnapPointTarget->y - m_SnapPointOffset.y;
    }
    card.Model().SetPosition({p.x, p.y});
    card.Owner().GetTransform().SetPosition({p.x, p.y, 0});
    if (!Selected()) return;
    LevelEditorCardEntityBoardInput* target = s_DragTarget.Get();
    if (!target) return;
    const Engine::Vector3 moved = target->Owner().GetTransform().Position();
    // Measured after lock and snapping, so the other cards take the same final shift and the group
    // keeps its shape.
    const Engine::Vector2 delta{moved.x - target->m_PositionOrigin.x, moved.y - target->m_PositionOrigin.y};
    for (LevelEditorCard* other : SelectedCards()) {
        if (other == &card) continue;
        auto* input = other->Owner().GetComponent<LevelEditorCardEntityBoardInput>();
        if (!input) continue; // rack cards of the selection stay in the rack
        const Engine::Vector2 q{input->m_PositionOrigin.x + delta.x, input->m_PositionOrigin.y + delta.y};
        // A higher sorting priority gives a lower z: priority 3 lies at -0.3.
        other->Owner().GetTransform().SetPosition({q.x, q.y, -0.1f * static_cast<float>(other->SortingPriority())});
        other->Model().SetPosition(q);
    }
}

void LevelEditorCardEntityBoardInput::EndCardDrag() {
    if (LevelEditorCard* card = &EditorCardTarget()) card->Refresh();
    ClearAxisLock();
}

// ---- Alt rotation

void LevelEditorCardEntityBoardInput::OnMouseDragBegin(Engine::Vector2 position) {
    // Stores for each selected card how far its own angle is from the pointer's, as seen from this
    // card. The list is cleared before the early return, so with an empty selection OnMouseDrag
    // finds nothing to turn.
    const auto selected = SelectedCards();
    m_AngleOriginLookup.clear();
    if (selected.empty()) return;
    RecordCards(selected);
    const Engine::Vector3 centre = Owner().GetTransform().Position();
    const float pointer = AngleTo(centre, {position.x, position.y, 0});
    for (LevelEditorCard* card : selected) {
        const Engine::Vector3 right = card->Owner().GetTransform().Right();
        m_AngleOriginLookup.push_back(std::atan2(right.y, right.x) * DEGREES_PER_RADIAN - pointer);
    }
}

// Adds the pointer's present angle to each stored offset. A card at 30 degrees grabbed with the
// pointer at 50 has the offset -20; with the pointer at 10 the sum is -10, which is stored as 350.
// Each card turns about itself, as only angles are written here.
void LevelEditorCardEntityBoardInput::OnMouseDrag(Engine::Vector2 position, Engine::Vector2 delta) {
    if ((delta.x == 0 && delta.y == 0) || m_AngleOriginLookup.empty()) return;
    const Engine::Vector3 centre = Owner().GetTransform().Position();
    const Engine::Vector3 pointer{position.x, position.y, 0};
    const float dz = centre.z;
    // Close to the centre a tiny pointer movement would swing the angle widely, so nothing turns
    // there. The centre's z counts in the distance because the pointer is taken to lie at z = 0.
    if (std::sqrt(std::pow(pointer.x - centre.x, 2.0f) + std::pow(pointer.y - centre.y, 2.0f) + dz * dz) <= ROTATION_DEAD_ZONE) return;
    const float a = AngleTo(centre, pointer);
    const auto selected = SelectedCards();
    // Offsets and cards are paired by index, and the loop ends with the shorter list in case the
    // selection has changed since the drag began.
    for (size_t i = 0; i < selected.size() && i < m_AngleOriginLookup.size(); ++i) {
        // Kept from 0 up to 360 degrees, as the records keep their turns.
        float angle = std::fmod(a + m_AngleOriginLookup[i], 360.0f);
        // fmod keeps the sign of its first argument, so a negative sum has to be lifted by one
        // full turn.
        if (angle < 0) angle += 360.0f;
        selected[i]->Model().SetAngle(angle);
        selected[i]->Refresh();
    }
}

// ---- menu

const std::vector<std::string>& LevelEditorCardEntityBoardInput::ConvertKinds() {
    // The order here is the order in the menu, and each name has to match a branch in ConvertTo,
    // which returns false for a name it does not know.
    static const std::vector<std::string> kinds = {"RankCard", "RankShiftRankCard", "MegaCard", "SuitCard",
                                                   "WildCard", "ExtraCard", "ColorCard"};
    return kinds;
}

void LevelEditorCardEntityBoardInput::ProvideContextItems(std::vector<ContextItem>& items) {
    // The menu actions run later, so they hold a handle and look the component up when chosen; if
    // the handle then yields null, the action does nothing.
    Engine::Handle<LevelEditorCardEntityBoardInput> self(this);
    items.push_back({"Duplicate", [self] { if (auto* s = self.Get()) s->Duplicate(); }, {}});
    items.push_back({"Remove From Board", [self] { if (auto* s = self.Get()) s->RemoveFromBoard(); }, {}});
    for (const std::string& kind : ConvertKinds())
        items.push_back({"Convert to " + kind, [self, kind] { if (auto* s = self.Get()) s->ConvertTo(kind); }, {}});
}

void LevelEditorCardEntityBoardInput::Duplicate() {
    LevelEditorCard& card = EditorCardTarget();
    LevelEditorCardEntityCollection* board = BoardAbove(Owner());
    if (!board) {
        Engine::Log::Error("[LevelEditor] failed to duplicate card as no LevelEditorCardEntityCollection could be found in parent component hierarchy");
        return;
    }
    // The copy is made from the record of this card, and then only its position is changed.
    Game::CardEntity* copy = LevelEditorCardEntityCollection::Instantiate(card.Model());
    if (!copy) return;
    board->Deposit(*copy);
    // A random shift of at most one unit keeps the copy from hiding the original exactly. It is
    // written to the record after the deposit, and the refresh follows it.
    const Engine::Vector2 jitter = Engine::Random::InsideUnitCircle();
    if (copy->SharedModel()) copy->SharedModel()->SetPosition({card.Model().Position().x + jitter.x, card.Model().Position().y + jitter.y});
    if (auto* editor = copy->Owner().GetComponent<LevelEditorCard>()) editor->Refresh();
    if (auto* events = Engine::UI::EventSystem::Current()) events->SetSelectedGameObject(nullptr);
}

// Looks the board up through the parents instead of calling Board(), so a missing board is logged
// and does not throw.
void LevelEditorCardEntityBoardInput::RemoveFromBoard() {
    LevelEditorBoard* board = BoardAbove(Owner());
    if (!board) {
        Engine::Log::Error("[LevelEditor] failed to remove card from board as no LevelEditorBoard could be found in parent component hierarchy");
        return;
    }
    board->Remove(RuntimeCardTarget());
}

// Builds a new card of the named kind and lets ReplaceWith put it in this card's place. The rank
// kinds start with a random face, whose values ReplaceWith overwrites where the old card has its
// own. Returns false for an unknown name or when the factory makes no card.
bool LevelEditorCardEntityBoardInput::ConvertTo(const std::string& typeName) {
    using namespace Data::Card;
    Game::CardEntity* card = nullptr;
    if (typeName == "RankCard") card = Build<Game::RankCard>(std::make_shared<RankCardModel>(RandomFace()));
    else if (typeName == "RankShiftRankCard") card = Build<Game::RankShiftRankCard>(std::make_shared<RankShiftRankCardModel>(RandomFace()));
    else if (typeName == "MegaCard") card = Build<Game::MegaCard>(std::make_shared<MegaCardModel>());
    else if (typeName == "SuitCard") card = Build<Game::SuitCard>(std::make_shared<SuitCardModel>());
    else if (typeName == "WildCard") card = Build<Game::WildCard>(std::make_shared<WildCardModel>());
    else if (typeName == "ExtraCard") card = Build<Game::ExtraCard>(std::make_shared<ExtraCardModel>());
    else if (typeName == "ColorCard") card = Build<Game::ColorCard>(std::make_shared<ColorCardModel>());
    else return false;
    ReplaceWith(card, typeName.c_str());
    return card != nullptr;
}

// Copies onto the new card what the old one had: position, angle, sorting, behaviours and, where
// both kinds know them, rank, colour and suit. The old card is read throughout, so it has to stay
// on the board until the copying is done. A null card, or one without a record, leaves the board
// unchanged.
void LevelEditorCardEntityBoardInput::ReplaceWith(Game::CardEntity* card, const char* typeName) {
    if (!card || !card->SharedModel()) return;
    LevelEditorCard& old = EditorCardTarget();
    LevelEditorBoard& board = Board();
    Data::Card::CardModel& record = *card->SharedModel();
    const Data::Card::CardModel& oldRecord = old.Model();
    record.SetPosition(oldRecord.Position());
    record.SetAngle(oldRecord.Angle());
    card->SetSortingLayer(old.SortingLayer());
    card->SetSortingPriority(old.SortingPriority());
    // The new kind's own behaviours come first and the old card's are added behind them.
    // Duplicates are not filtered: A followed by B and A gives A, B, A.
    std::vector<Data::Card::CardBehaviourType> behaviours = record.Behaviours();
    for (Data::Card::CardBehaviourType b : oldRecord.Behaviours()) behaviours.push_back(b);
    record.SetBehaviours(behaviours);
    const auto cards = board.Cards();
    // Taken before the removal, as the old card cannot be found afterwards. If it is not in the
    // list, the index equals the number of cards.
    const int index = static_cast<int>(std::find(cards.begin(), cards.end(), &old.RuntimeCard()) - cards.begin());

    Game::CardEntity& oldCard = old.RuntimeCard();
    // An empty value means the old kind has no such property, and nothing happens. If the new kind
    // does not write the field, that is logged and the value is dropped: a suit is lost when the
    // target's record has no suit field.
    auto carry = [&](const char* field, std::optional<int> value) {
        if (!value) return;
        if (!HasField(record, field)) {
            Engine::Log::Info(std::string("[LevelEditor] ") + typeName + " model doesn't have expected '" + field + "' field");
            return;
        }
        SetField(record, field, *value);
        // The field was written to the record only, so the same record is handed to the card again
        // to make it take the change up.
        card->SetModel(card->SharedModel());
    };
    // A kind may offer none, one or several of these interfaces, so each is tested by itself.
    auto* rank = dynamic_cast<Game::IRankCard*>(&oldCard);
    auto* color = dynamic_cast<Game::IColorCard*>(&oldCard);
    auto* suit = dynamic_cast<Game::ISuitCard*>(&oldCard);
    carry("m_Rank", rank ? std::optional<int>(static_cast<int>(rank->Rank())) : std::nullopt);
    carry("m_Color", color ? std::optional<int>(static_cast<int>(color->Color())) : std::nullopt);
    carry("m_Suit", suit ? std::optional<int>(static_cast<int>(suit->Suit())) : std::nullopt);

    // Removing first and then inserting at the saved index keeps the place in the list: the third
    // of five cards has index 2, and its successor is third again.
    board.Remove(oldCard);
    board.Insert(*card, index);
    if (auto* editor = card->Owner().GetComponent<LevelEditorCard>()) editor->Refresh();
}

} // namespace Velmora::LevelEditor

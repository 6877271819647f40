/*
 * Keeps a card's scene object in step with its CardModel record and moves record fields in and out
 * as JSON. Edits arrive through SetModel, ApplyModel or RestoreSnapshot, and each of them ends in
 * Refresh, which pushes the record onto the transform, the CardEntity and the random-card marks
 * and then raises OnRefreshed. SplitFields sorts the fields into common and kind-specific ones for
 * both ApplyModel and the undo snapshots. The corner methods work out the face's outline in world
 * space, from which the snap points and sample points are derived.
 */
#include "Code/LevelEditor/LevelEditorCard.h"

#include <cmath>
#include <stdexcept>

#include "Code/Data/Card/CardModelSerializer.h"
#include "Code/Game/Card/CardEntity.h"
#include "Code/Game/Card/Special/TwoHitpointBehaviour.h"
#include "Code/LevelEditor/LevelEditorRandomCardRenderer.h"
#include "Code/LevelEditor/LevelEditorSelectableCardEntity.h"
#include "Code/LevelEditor/Undo/LevelEditorUndoHandler.h"
#include "Code/Rendering/Card/CardEntityRenderer.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Log/Log.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Velmora::LevelEditor {

using Data::Card::CardModel;

namespace {
// Turns a point about the pivot, counterclockwise for positive degrees: (1, 0) about the origin by
// 90 gives (0, 1).
Engine::Vector2 Rotate(Engine::Vector2 point, Engine::Vector2 pivot, float degrees) {
    const float r = degrees * 3.14159265358979f / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    const float dx = point.x - pivot.x, dy = point.y - pivot.y;
    return {pivot.x + dx * c - dy * s, pivot.y + dy * c + dx * s};
}

// The record's saved fields, split into those of every record and those of its kind.
void SplitFields(const CardModel& model, nlohmann::json& base, nlohmann::json& own) {
    nlohmann::ordered_json all;
    model.WriteFields(all);
    base = nlohmann::json::object();
    own = nlohmann::json::object();
    const auto& names = LevelEditorCard::BaseFieldNames();
    for (auto it = all.begin(); it != all.end(); ++it) {
        const bool isBase = std::find(names.begin(), names.end(), it.key()) != names.end();
        (isBase ? base : own)[it.key()] = it.value();
    }
    // The written form leaves the index out, so it is added by hand; without it an undo snapshot
    // could not bring the index back.
    base["m_Index"] = model.OBSOLETE_INDEX();
}
} // namespace

const std::vector<std::string>& LevelEditorCard::BaseFieldNames() {
    static const std::vector<std::string> names{"m_Position", "m_Angle", "m_Index", "m_Health", "m_Behaviours"};
    return names;
}

void LevelEditorCard::OnCreate() {
    // The handle is resolved once here and a missing CardEntity throws before the undo
    // registration, so a card that failed to set up is not registered. OnDestroy undoes the
    // registration.
    m_Card.Reset(Owner().GetComponent<Game::CardEntity>());
    if (!m_Card) throw std::runtime_error("failed to resolve required CardEntity component reference");
    LevelEditorUndoHandler::Register(this);
}

void LevelEditorCard::OnDestroy() { LevelEditorUndoHandler::Remove(this); }

Game::CardEntity& LevelEditorCard::RuntimeCard() const {
    Game::CardEntity* card = m_Card.Get();
    if (!card) throw std::runtime_error("failed to resolve required CardEntity component reference");
    return *card;
}

const std::shared_ptr<CardModel>& LevelEditorCard::SharedModel() const { return RuntimeCard().SharedModel(); }

CardModel& LevelEditorCard::Model() const {
    const auto& model = SharedModel();
    if (!model) throw std::runtime_error("LevelEditorCard " + Owner().Name() + " holds no CardModel");
    return *model;
}

void LevelEditorCard::SetModel(std::shared_ptr<CardModel> model) {
    const bool any = model != nullptr;
    RuntimeCard().SetModel(std::move(model));
    // A null record is passed on to the CardEntity but not refreshed, since Refresh reads the
    // record through Model, which throws when there is none.
    if (any) Refresh();
}

LevelEditorSelectableCardEntity* LevelEditorCard::Selectable() const {
    return Owner().GetComponent<LevelEditorSelectableCardEntity>();
}

bool LevelEditorCard::Selected() const {
    auto* s = Selectable();
    return s && s->Selected();
}

void LevelEditorCard::SetSelected(bool selected) {
    if (auto* s = Selectable()) s->SetSelected(selected);
    else Engine::Log::Warning("<color=yellow>failed to change LevelEditorCard selection state as no LevelEditorSelectableCardEntity was found</color>");
}

int LevelEditorCard::SortingLayer() const { return RuntimeCard().SortingLayer(); }
void LevelEditorCard::SetSortingLayer(int layer) { RuntimeCard().SetSortingLayer(layer); }
int LevelEditorCard::SortingPriority() const { return RuntimeCard().SortingPriority(); }
void LevelEditorCard::SetSortingPriority(int priority) { RuntimeCard().SetSortingPriority(priority); }

// Brings everything visible in line with the record and can be called repeatedly: behaviours and
// marks are added or removed only where they differ from what the record asks for. It needs a
// record and throws without one. Nothing here writes position or angle back, so a transform moved
// without its record snaps back to the record's place.
void LevelEditorCard::Refresh() {
    Game::CardEntity& card = RuntimeCard();
    CardModel& model = Model();
    Engine::Transform& t = Owner().GetTransform();
    // Depth follows the sorting priority, a tenth of a unit per step: priority 3 gives z = -0.3. A
    // changed priority reaches z only at the next refresh.
    t.SetPosition({model.Position().x, model.Position().y, -0.1f * static_cast<float>(card.SortingPriority())});
    t.SetRotation(Engine::Quaternion::EulerZ(model.Angle()));
    // The kind redraws from the very record it holds.
    card.SetModel(card.SharedModel());

    // Compares what the card has with what the record wants, so a second refresh does not add the
    // behaviour twice.
    Game::Card::TwoHitpointBehaviour* twoHits = card.Behaviours().OfType<Game::Card::TwoHitpointBehaviour>();
    const bool wantsTwoHits = model.HasBehaviour(Data::Card::CardBehaviourType::TwoHitpoints);
    if (twoHits && !wantsTwoHits) card.RemoveBehaviour(*twoHits);
    else if (!twoHits && wantsTwoHits) card.AddBehaviour(Data::Card::CardBehaviourType::TwoHitpoints);

    auto* random = Owner().GetComponent<LevelEditorRandomCardRenderer>();
    if (model.HasBehaviour(Data::Card::CardBehaviourType::Random)) {
        if (!random) random = LevelEditorRandomCardRenderer::Create(*this);
        else random->Render();
    } else if (random) {
        random->Remove();
    }
    // Raised last, so that listeners see the card with its transform, behaviours and marks already
    // updated.
    OnRefreshed(*this);
}

void LevelEditorCard::ApplyModel(const CardModel& model) {
    CardModel& own = Model();
    // The exact dynamic types must match, a derived kind included, because the kind's fields are
    // read into this record by name. The check stands before the first write, so a mismatch leaves
    // the record untouched.
    if (typeid(model) != typeid(own))
        throw std::runtime_error("failed to CardModel data as the input doesnt match the source CardModel type (input: " +
                                 Engine::PrettyTypeName(typeid(model)) + ", source: " + Engine::PrettyTypeName(typeid(own)) + ")");
    nlohmann::json base, kind;
    SplitFields(model, base, kind);
    // Only the kind's fields go through ReadFields. The common part in base is dropped, and
    // position, angle and behaviours are set one by one, which is how index and health keep their
    // values.
    own.ReadFields(kind);
    own.SetPosition(model.Position());
    own.SetAngle(model.Angle());
    own.SetBehaviours(model.Behaviours());
    Refresh();
}

void LevelEditorCard::FetchCorners(Engine::Vector2& tl, Engine::Vector2& tr, Engine::Vector2& bl, Engine::Vector2& br) const {
    Game::CardEntity& card = RuntimeCard();
    // Half sizes used when there is no renderer, face or sprite to measure: a card 1 wide and 1.55
    // high.
    float halfW = 0.5f, halfH = 0.775f;
    if (auto* renderer = card.CardRenderer())
        if (auto* face = renderer->FaceRenderer())
            if (auto sprite = face->GetSprite()) {
                const Engine::Vector3 scale = Owner().GetTransform().LocalScale();
                // Pixels divided by pixels per unit, times the scale: a 200 pixel wide texture at
                // 100 pixels per unit and scale 0.5 is 1 unit wide, so halfW is 0.5.
                halfW = sprite->TextureRect().width / (sprite->PixelsPerUnit() / scale.x) * 0.5f;
                halfH = sprite->TextureRect().height / (sprite->PixelsPerUnit() / scale.y) * 0.5f;
            }
    const Engine::Vector3 p = Owner().GetTransform().Position();
    const Engine::Vector2 c{p.x, p.y};
    // The centre comes from the transform but the turn from the record, so the two must agree for
    // the corners to match what is on screen.
    const float angle = Model().Angle();
    tl = Rotate({c.x - halfW, c.y + halfH}, c, angle);
    tr = Rotate({c.x + halfW, c.y + halfH}, c, angle);
    bl = Rotate({c.x - halfW, c.y - halfH}, c, angle);
    br = Rotate({c.x + halfW, c.y - halfH}, c, angle);
}

// Maps face coordinates to the world: (0, 0) is the card's bottom left corner, (1, 1) its top
// right and (0.5, 0.5) its centre, whatever the angle. Values outside 0 to 1 are not clamped and
// land off the face.
Engine::Vector2 LevelEditorCard::SamplePointOnFace(float x, float y) const {
    Engine::Vector2 tl, tr, bl, br;
    FetchCorners(tl, tr, bl, br);
    // Distances between turned corners equal the unturned width and height, so the point can be
    // placed on an upright card and then rotated once.
    const float width = std::hypot(tr.x - tl.x, tr.y - tl.y);
    const float height = std::hypot(br.x - tr.x, br.y - tr.y);
    const Engine::Vector3 p = Owner().GetTransform().Position();
    return Rotate({p.x + width * x - width / 2, p.y + height * y - height / 2}, {p.x, p.y}, Model().Angle());
}

std::vector<Engine::Vector3> LevelEditorCard::Points() const {
    Engine::Vector2 tl, tr, bl, br;
    FetchCorners(tl, tr, bl, br);
    auto mid = [](Engine::Vector2 a, Engine::Vector2 b) { return Engine::Vector3{(a.x + b.x) / 2, (a.y + b.y) / 2, 0}; };
    // Four corners, then the middles of the top, bottom, left and right edges, all at z = 0 so
    // that drawing depth plays no part.
    return {{tl.x, tl.y, 0}, {tr.x, tr.y, 0}, {bl.x, bl.y, 0}, {br.x, br.y, 0}, mid(tl, tr), mid(bl, br), mid(tl, bl), mid(tr, br)};
}

std::shared_ptr<LevelEditorCardUndoSnapshot> LevelEditorCard::RecordSnapshot() {
    auto snapshot = std::make_shared<CardUndoSnapshot>();
    // The snapshot holds JSON values of its own, so later edits to the record do not change it.
    SplitFields(Model(), snapshot->BaseFieldLookup, snapshot->ImplementationFieldLookup);
    return snapshot;
}

// Writes the saved fields back, index and health included, unlike ApplyModel. Fields the record
// does not have now are logged and skipped, and the rest are still restored. A null snapshot
// throws before anything changes.
void LevelEditorCard::RestoreSnapshot(const CardUndoSnapshot* snapshot) {
    if (!snapshot) throw std::runtime_error("can't restore snapshot as no valid instance was provided");
    CardModel& model = Model();
    nlohmann::json current, currentOwn;
    SplitFields(model, current, currentOwn);
    nlohmann::json fields = nlohmann::json::object();
    for (auto it = snapshot->BaseFieldLookup.begin(); it != snapshot->BaseFieldLookup.end(); ++it) {
        if (!current.contains(it.key())) {
            Engine::Log::Error("failed to return CardModel field with name " + it.key());
            continue;
        }
        fields[it.key()] = it.value();
    }
    for (auto it = snapshot->ImplementationFieldLookup.begin(); it != snapshot->ImplementationFieldLookup.end(); ++it) {
        if (!currentOwn.contains(it.key())) {
            Engine::Log::Error("failed to return field with name " + it.key() + " for CardModel type: " + model.TypeName());
            continue;
        }
        fields[it.key()] = it.value();
    }
    // Everything is gathered first and read in one call, so the card is refreshed once, from the
    // complete set.
    model.ReadFields(fields);
    Refresh();
}

} // namespace Velmora::LevelEditor

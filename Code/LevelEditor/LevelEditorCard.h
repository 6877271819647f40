#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Code/Data/Card/CardModel.h"
#include "Code/LevelEditor/Undo/IUndoable.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Vector.h"

namespace Velmora::Game {
class CardEntity;
}

namespace Velmora::LevelEditor {

class LevelEditorSelectableCardEntity;

// Something other cards snap to while dragged.
class ISnapPointProvider {
public:
    virtual ~ISnapPointProvider() = default;
    virtual std::vector<Engine::Vector3> Points() const = 0;
};

// The editor's side of one card: keeps the card on screen in step with its record (place, turn, the two
// behaviours the editor shows, the marks of a random card), applies edited records and gives the undo
// snapshots of the record's fields. Sits beside the card's CardEntity.
// The record's fields by saved name: those every record has, and those its kind declares.
class LevelEditorCardUndoSnapshot : public LevelEditorUndoSnapshot {
public:
    nlohmann::json BaseFieldLookup = nlohmann::json::object();
    nlohmann::json ImplementationFieldLookup = nlohmann::json::object();
};

class LevelEditorCard : public Engine::Component, public ISnapPointProvider, public IUndoable<LevelEditorCardUndoSnapshot> {
public:
    using CardUndoSnapshot = LevelEditorCardUndoSnapshot;
    // The field names every record has.
    static const std::vector<std::string>& BaseFieldNames();

    Engine::Event<LevelEditorCard&> OnRefreshed;

    Game::CardEntity& RuntimeCard() const;
    Data::Card::CardModel& Model() const;
    const std::shared_ptr<Data::Card::CardModel>& SharedModel() const;
    void SetModel(std::shared_ptr<Data::Card::CardModel> model);

    LevelEditorSelectableCardEntity* Selectable() const;
    bool Selected() const;
    void SetSelected(bool selected);
    int SortingLayer() const;
    void SetSortingLayer(int layer);
    int SortingPriority() const;
    void SetSortingPriority(int priority);

    void Refresh();
    // Copies an edited record of the card's own kind into the card's record (kind fields, position, angle,
    // behaviours; index and health stay) and refreshes. A record of another kind throws and changes nothing.
    void ApplyModel(const Data::Card::CardModel& model);

    void FetchCorners(Engine::Vector2& tl, Engine::Vector2& tr, Engine::Vector2& bl, Engine::Vector2& br) const;
    Engine::Vector2 SamplePointOnFace(float x, float y) const;
    std::vector<Engine::Vector3> Points() const override;

    std::shared_ptr<CardUndoSnapshot> RecordSnapshot() override;
    void RestoreSnapshot(const CardUndoSnapshot* snapshot) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Engine::Handle<Game::CardEntity> m_Card;
};

} // namespace Velmora::LevelEditor

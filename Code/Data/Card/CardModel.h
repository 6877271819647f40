#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Code/Data/Card/CardBehaviourType.h"
#include "Code/Data/Card/CardKind.h"
#include "Code/Data/Card/ClearSubject.h"
#include "Engine/Math/Vector.h"

namespace Velmora::Data::Card {

// The saved description of one card of a level. Saved records are only read during play: a card is
// made from Clone(), so nothing a card does reaches the level asset.
//
// Saved fields, in order: m_Position, m_Angle, m_Index (obsolete, read but never written or copied),
// m_Health (kept, never copied), m_Behaviours; then the kind's own fields.
class CardModel {
public:
    virtual ~CardModel() = default;

    Engine::Vector2 Position() const { return m_Position; }
    void SetPosition(Engine::Vector2 position) { m_Position = position; }
    float Angle() const { return m_Angle; }
    void SetAngle(float angle) { m_Angle = angle; }
    int OBSOLETE_INDEX() const { return m_Index; }
    int Health() const { return m_Health; }
    const std::vector<CardBehaviourType>& Behaviours() const { return m_Behaviours; }
    void SetBehaviours(const std::vector<CardBehaviourType>& behaviours) { m_Behaviours = behaviours; }
    bool HasBehaviour(CardBehaviourType type) const;

    virtual CardKind Kind() const = 0;
    // Saved class tag of the record ("RankCardModel", "TornadoCardCardModel", ...).
    virtual const char* TypeName() const = 0;
    // The record a card is made from: a fresh record of the same class with position and angle
    // copied; value kinds also copy behaviours and their own fields. Index and health are not copied.
    virtual std::unique_ptr<CardModel> Clone() const = 0;
    // The record's values as the clear rules read them.
    virtual ClearSubject ToClearSubject() const;
    // One line for dumps and logs: "<TypeName>(<own fields>) at (x, y) angle a [behaviours]".
    std::string ToString() const;

    // Saved form of the base and own fields (the class tag is written by CardModelSerializer).
    void WriteFields(nlohmann::ordered_json& out) const;
    // Reads the base and own fields present in `in`, keeping defaults for absent ones. Throws
    // CardModelFormatError when a present field has the wrong type or a value out of range.
    void ReadFields(const nlohmann::json& in);

protected:
    virtual void WriteOwnFields(nlohmann::ordered_json& out) const;
    virtual void ReadOwnFields(const nlohmann::json& in);
    virtual std::string OwnFieldsText() const;
    // Position and angle only.
    void CopyPlacementTo(CardModel& copy) const;
    // Position, angle and behaviour list.
    void CopyPlacementAndBehavioursTo(CardModel& copy) const;

private:
    Engine::Vector2 m_Position{0, 0};
    float m_Angle = 0;
    int m_Index = 0;
    int m_Health = 1;
    std::vector<CardBehaviourType> m_Behaviours;
};

} // namespace Velmora::Data::Card

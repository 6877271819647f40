#pragma once
#include <string>
#include <variant>
#include <vector>

#include "Code/Data/Card/CardBehaviourType.h"
#include "Code/Data/Card/CardRank.h"
#include "Code/Data/Card/CardSuit.h"
#include "Code/Data/Card/SuitColor.h"
#include "Engine/Math/Vector.h"

namespace Velmora::Data::Card {
class CardModel;
}

namespace Velmora::LevelEditor {

// The types a card record's field can have, as the inspector tells them apart.
enum class CardFieldType { Vector2, Vector3, Float, Int, CardRank, CardSuit, SuitColor, BehaviourList };

using CardFieldValue = std::variant<Engine::Vector2, Engine::Vector3, float, int, Data::Card::CardRank, Data::Card::CardSuit,
                                    Data::Card::SuitColor, std::vector<Data::Card::CardBehaviourType>>;

// One field of a card record: its declared name and type, read and written through the record's saved
// form, so every kind's fields are reached the same way.
struct CardFieldInfo {
    std::string Name;
    CardFieldType Type = CardFieldType::Int;

    CardFieldValue GetValue(const Data::Card::CardModel& model) const;
    // Throws when the value is not of the field's type or the record refuses it (a rank out of range).
    void SetValue(Data::Card::CardModel& model, const CardFieldValue& value) const;
};

class CardModelFieldInfo {
public:
    // The record's fields in declared order: those every record has (position, angle, index, health,
    // behaviours), then its kind's, the kind's own before those it inherits.
    static std::vector<CardFieldInfo> Fields(const Data::Card::CardModel& model);
    static std::string TypeName(CardFieldType type);
    static CardFieldType TypeOf(const CardFieldValue& value);
};

} // namespace Velmora::LevelEditor

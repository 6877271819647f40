#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "Code/Data/Card/CardRank.h"
#include "Code/Data/Card/CardSuit.h"
#include "Code/Data/Card/SuitColor.h"
#include "Engine/Math/Vector.h"

namespace Velmora::Data::Card {

// Readers of single saved fields. Each leaves `value` unchanged when the field is absent and throws
// CardModelFormatError naming the field when it is present with the wrong type or out of range.
class CardModelFields {
public:
    static void ReadInt(const nlohmann::json& in, const char* field, int& value);
    // Finite 32-bit float.
    static void ReadFloat(const nlohmann::json& in, const char* field, float& value);
    // {"x": .., "y": ..}, both finite.
    static void ReadVector2(const nlohmann::json& in, const char* field, Engine::Vector2& value);
    // 1..13.
    static void ReadRank(const nlohmann::json& in, const char* field, CardRank& value);
    // 1..4.
    static void ReadSuit(const nlohmann::json& in, const char* field, CardSuit& value);
    // 1..2.
    static void ReadColor(const nlohmann::json& in, const char* field, SuitColor& value);
};

} // namespace Velmora::Data::Card

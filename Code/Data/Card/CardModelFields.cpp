/*
 * Reads single JSON fields into typed values, checking type and range before the caller's variable
 * is assigned. An absent field returns early, which is how a record keeps its default. Rank, suit
 * and colour go through IntIn, which builds on ReadInt; floats and vectors share FiniteFloat.
 * Failures end in Fail, so the error text starts with the field name.
 */
#include "Code/Data/Card/CardModelFields.h"

#include <cmath>
#include <limits>

#include "Code/Data/Card/CardModelFormatError.h"

namespace Velmora::Data::Card {

namespace {

[[noreturn]] void Fail(const char* field, const std::string& why) {
    throw CardModelFormatError(std::string(field) + " " + why);
}

// Expects the field to be present. An absent one would leave value at 0 and be reported as out of
// range for the minimum of 1 that the callers pass, so they test contains() first.
int IntIn(const nlohmann::json& in, const char* field, int min, int max) {
    int value = 0;
    CardModelFields::ReadInt(in, field, value);
    if (value < min || value > max)
        Fail(field, "out of range " + std::to_string(min) + ".." + std::to_string(max) + ": " + std::to_string(value));
    return value;
}

float FiniteFloat(const nlohmann::json& value, const char* field) {
    if (!value.is_number()) Fail(field, "is not a number");
    const double d = value.get<double>();
    const float f = static_cast<float>(d);
    // Both widths are tested because a number can be finite as a double and still too large for a
    // float: 1e39 passes the first test and fails the second.
    if (!std::isfinite(d) || !std::isfinite(f)) Fail(field, "is not finite");
    return f;
}

} // namespace

void CardModelFields::ReadInt(const nlohmann::json& in, const char* field, int& value) {
    const auto it = in.find(field);
    if (it == in.end()) return;
    if (!it->is_number_integer()) Fail(field, "is not an integer");
    const auto wide = it->get<long long>();
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
        Fail(field, "does not fit a 32-bit integer");
    value = static_cast<int>(wide);
}

void CardModelFields::ReadFloat(const nlohmann::json& in, const char* field, float& value) {
    const auto it = in.find(field);
    if (it == in.end()) return;
    value = FiniteFloat(*it, field);
}

void CardModelFields::ReadVector2(const nlohmann::json& in, const char* field, Engine::Vector2& value) {
    const auto it = in.find(field);
    if (it == in.end()) return;
    if (!it->is_object()) Fail(field, "is not an {x, y} object");
    // Works on a copy so that a bad y does not leave a new x behind in value. Starting from the
    // current value also lets a record give only one component: {"x": 2} changes x and keeps y.
    Engine::Vector2 v = value;
    if (auto x = it->find("x"); x != it->end()) v.x = FiniteFloat(*x, field);
    if (auto y = it->find("y"); y != it->end()) v.y = FiniteFloat(*y, field);
    value = v;
}

void CardModelFields::ReadRank(const nlohmann::json& in, const char* field, CardRank& value) {
    if (!in.contains(field)) return;
    value = static_cast<CardRank>(IntIn(in, field, 1, 13));
}

void CardModelFields::ReadSuit(const nlohmann::json& in, const char* field, CardSuit& value) {
    if (!in.contains(field)) return;
    // The lower bound of 1 refuses a stored CardSuit::None, whose number is 0.
    value = static_cast<CardSuit>(IntIn(in, field, 1, 4));
}

void CardModelFields::ReadColor(const nlohmann::json& in, const char* field, SuitColor& value) {
    if (!in.contains(field)) return;
    value = static_cast<SuitColor>(IntIn(in, field, 1, 2));
}

} // namespace Velmora::Data::Card

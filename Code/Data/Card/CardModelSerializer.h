#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Code/Data/Card/CardModel.h"

namespace Velmora::Data::Card {

// Saved form of one card record: {"type": "<record class>", <base fields>, <own fields>}. The class
// tag is looked up in a fixed table of the eleven record classes; nothing is made from any other name.
class CardModelSerializer {
public:
    static constexpr const char* TYPE_KEY = "type";

    static nlohmann::ordered_json Write(const CardModel& record);
    // The record of the tagged class with its saved fields. Throws CardModelFormatError for an
    // unknown or missing tag, a wrong field type or a value out of range. Null is not accepted here;
    // callers decide what an empty entry means.
    static std::unique_ptr<CardModel> Read(const nlohmann::json& entry);

    // A fresh default record of the named class, or null when the name is not in the table.
    static std::unique_ptr<CardModel> CreateByTypeName(const std::string& typeName);
    static const std::vector<std::string>& KnownTypeNames();
};

} // namespace Velmora::Data::Card

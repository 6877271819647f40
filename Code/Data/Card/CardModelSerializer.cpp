/*
 * Converts card records to and from tagged JSON objects. Write puts the class tag first and lets
 * the record add its fields; Read takes the tag, makes a default record of that class through
 * CreateByTypeName, and lets the record fill itself from the same object. TYPE_TABLE is the single
 * source for both creation and the list of known names, so a new record class needs an entry there
 * before it can be read.
 */
#include "Code/Data/Card/CardModelSerializer.h"

#include <functional>
#include <utility>

#include "Code/Data/Card/CardModelFormatError.h"
#include "Code/Data/Card/ColorCardModel.h"
#include "Code/Data/Card/ExtraCardModel.h"
#include "Code/Data/Card/KeyCardModel.h"
#include "Code/Data/Card/LockCardModel.h"
#include "Code/Data/Card/MegaCardModel.h"
#include "Code/Data/Card/RankCardModel.h"
#include "Code/Data/Card/RankShiftRankCardModel.h"
#include "Code/Data/Card/SuitCardModel.h"
#include "Code/Data/Card/TornadoCardCardModel.h"
#include "Code/Data/Card/WildCardModel.h"
#include "Code/Data/Card/WindmillCardModel.h"

namespace Velmora::Data::Card {

namespace {

using Maker = std::unique_ptr<CardModel> (*)();

// One instance per record class gives the table plain function pointers of a common type. T must
// derive from CardModel and be default constructible.
template <typename T>
std::unique_ptr<CardModel> Make() {
    return std::make_unique<T>();
}

struct TypeEntry {
    const char* name;
    Maker make;
};

// The fixed table of record classes. Names are part of the saved format.
constexpr TypeEntry TYPE_TABLE[] = {
    {"RankCardModel", &Make<RankCardModel>},
    {"RankShiftRankCardModel", &Make<RankShiftRankCardModel>},
    {"MegaCardModel", &Make<MegaCardModel>},
    {"SuitCardModel", &Make<SuitCardModel>},
    {"ColorCardModel", &Make<ColorCardModel>},
    {"ExtraCardModel", &Make<ExtraCardModel>},
    {"WildCardModel", &Make<WildCardModel>},
    {"KeyCardModel", &Make<KeyCardModel>},
    {"LockCardModel", &Make<LockCardModel>},
    {"TornadoCardCardModel", &Make<TornadoCardCardModel>},
    {"WindmillCardModel", &Make<WindmillCardModel>},
};

} // namespace

nlohmann::ordered_json CardModelSerializer::Write(const CardModel& record) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    // Set before WriteFields because ordered_json keeps insertion order, so the tag leads the
    // saved object.
    out[TYPE_KEY] = record.TypeName();
    record.WriteFields(out);
    return out;
}

std::unique_ptr<CardModel> CardModelSerializer::Read(const nlohmann::json& entry) {
    // Also catches a JSON null, which is not an object.
    if (!entry.is_object()) throw CardModelFormatError("card record is not an object");
    const auto tag = entry.find(TYPE_KEY);
    if (tag == entry.end() || !tag->is_string()) throw CardModelFormatError("card record has no type");
    const auto name = tag->get<std::string>();
    auto record = CreateByTypeName(name);
    if (!record) throw CardModelFormatError("unknown card record type '" + name + "'");
    // Fields missing from the entry keep the defaults the fresh record was made with. If this
    // throws, the unique_ptr frees the half-read record and the caller gets none.
    record->ReadFields(entry);
    return record;
}

std::unique_ptr<CardModel> CardModelSerializer::CreateByTypeName(const std::string& typeName) {
    // The match is exact and case-sensitive: "RankCard" finds nothing, only "RankCardModel" does.
    for (const auto& entry : TYPE_TABLE)
        if (typeName == entry.name) return entry.make();
    return nullptr;
}

const std::vector<std::string>& CardModelSerializer::KnownTypeNames() {
    // Built once on the first call, in table order; the returned reference stays valid for later
    // callers.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const auto& entry : TYPE_TABLE) list.emplace_back(entry.name);
        return list;
    }();
    return names;
}

} // namespace Velmora::Data::Card

// Any text given to the level database reader either reads (bad levels and cards logged and left out) or
// raises std::runtime_error; what it read writes back out and reads again to the same number of levels.
#include <cstdint>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "Code/Data/Level/LevelDatabaseSerializer.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::QuietLog();
    using Velmora::Data::LevelDatabaseSerializer;
    const auto document = nlohmann::json::parse(reinterpret_cast<const char*>(data), reinterpret_cast<const char*>(data) + size,
                                                nullptr, false);
    if (document.is_discarded()) return 0;
    try {
        auto database = LevelDatabaseSerializer::Read(document, "Fuzz");
        for (const auto& level : database->GetLevels()) (void)(level->BoardCards().size() + level->RackedCards().size());
        const auto written = LevelDatabaseSerializer::Write(*database);
        auto again = LevelDatabaseSerializer::Read(nlohmann::json::parse(written.dump()), "Fuzz");
        if (again->Count() != database->Count()) __builtin_trap();
    } catch (const std::runtime_error&) {
    }
    return 0;
}

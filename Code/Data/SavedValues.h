#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Time/DateTime.h"

namespace Velmora::Data {

// Helpers shared by the data sources for the saved value forms.
struct SavedValues {
    // Sums and differences of saved counts are computed wide and kept inside the saved 32-bit range.
    static int32_t ClampedSum(int64_t a, int64_t b) {
        const int64_t s = a + b;
        if (s > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
        if (s < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
        return static_cast<int32_t>(s);
    }
    // The integer under key kept within [min, max]; a value outside is logged as edited or damaged
    // and the nearest bound is used.
    static int32_t LoadClampedInt(std::string_view key, int32_t defaultValue, int32_t min, int32_t max);
    // The date stored under key, read leniently; none when absent or unparsable.
    static std::optional<Engine::DateTime> TryLoadDateTime(std::string_view key);
    static void SaveDateTime(std::string_view key, const Engine::DateTime& value);
    // "True"/"False" as written; reading is case-insensitive; none for any other text.
    static std::optional<bool> ParseBool(std::string_view text);
    static const char* BoolText(bool value) { return value ? "True" : "False"; }
};

} // namespace Velmora::Data

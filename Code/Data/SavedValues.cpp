/*
 * Reads and writes saved values in forms that tolerate damaged text or numbers. Readers answer
 * with a usable value or with none, so loading code can fall back instead of failing.
 */
#include "Code/Data/SavedValues.h"

#include <algorithm>
#include <cctype>

#include "Engine/Log/Log.h"
#include "Engine/Platform/Prefs.h"

namespace Velmora::Data {

int32_t SavedValues::LoadClampedInt(std::string_view key, int32_t defaultValue, int32_t min, int32_t max) {
    const int32_t value = Engine::Prefs::GetInt(key, defaultValue);
    if (value >= min && value <= max) return value;
    // With the range 0..100, a saved -5 gives 0 and 250 gives 100. The stored value itself is not
    // rewritten here.
    const int32_t kept = value < min ? min : max;
    Engine::Log::Warning("[SavedValues] the saved value " + std::to_string(value) + " under '" + std::string(key) +
                         "' is outside " + std::to_string(min) + ".." + std::to_string(max) + "; using " +
                         std::to_string(kept));
    return kept;
}

std::optional<Engine::DateTime> SavedValues::TryLoadDateTime(std::string_view key) {
    return Engine::DateTime::TryParse(Engine::Prefs::GetString(key, ""));
}

void SavedValues::SaveDateTime(std::string_view key, const Engine::DateTime& value) {
    Engine::Prefs::SetString(key, value.ToString());
}

std::optional<bool> SavedValues::ParseBool(std::string_view text) {
    std::string t;
    // Drops whitespace anywhere, so " True " reads as true. The unsigned casts matter, because
    // these functions are undefined for negative char values.
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (t == "true") return true;
    if (t == "false") return false;
    return std::nullopt;
}

} // namespace Velmora::Data

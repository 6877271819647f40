#include "Code/Data/SavedValues.h"

#include <algorithm>
#include <cctype>

#include "Engine/Platform/Prefs.h"

namespace Velmora::Data {

std::optional<Engine::DateTime> SavedValues::TryLoadDateTime(std::string_view key) {
    return Engine::DateTime::TryParse(Engine::Prefs::GetString(key, ""));
}

void SavedValues::SaveDateTime(std::string_view key, const Engine::DateTime& value) {
    Engine::Prefs::SetString(key, value.ToString());
}

std::optional<bool> SavedValues::ParseBool(std::string_view text) {
    std::string t;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (t == "true") return true;
    if (t == "false") return false;
    return std::nullopt;
}

} // namespace Velmora::Data

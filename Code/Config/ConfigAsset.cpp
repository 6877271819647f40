/*
 * Loads a packaged JSON asset and reads its list and float members strictly. Load checks that the
 * root is an object of the expected type, after which the readers take that object together with
 * the file and the place to name in errors. Absence is an ordinary result throughout (no document,
 * a null pointer, an empty list or the fallback), while a member of the wrong kind throws through
 * ConfigJson::Fail.
 */
#include "Code/Config/ConfigAsset.h"

#include <cmath>
#include <limits>

#include "Code/Config/ConfigException.h"
#include "Code/Config/ConfigJson.h"
#include "Code/Config/Int64toInt32Converter.h"
#include "Engine/Assets/AssetRoot.h"

namespace Velmora::Config {

std::string ConfigAsset::FileOf(std::string_view path) { return std::string(path) + ".json"; }

std::optional<ConfigAsset::Json> ConfigAsset::Load(std::string_view path, std::string_view type) {
    const std::string file = FileOf(path);
    const auto text = Engine::AssetRoot::ReadText(file);
    if (!text) return std::nullopt;
    Json document = ConfigJson::Parse(*text, file);
    ConfigJson::RequireObject(document, file, "root");
    // A missing "type" reads as an empty text, so it fails the comparison with a class name just
    // as a wrong one does.
    const std::string found = ConfigJson::Text(document, "type", file, "");
    if (found != type)
        ConfigJson::Fail(file, "type", "expected '" + std::string(type) + "', found '" + found + "'");
    return document;
}

// The returned pointer refers into the caller's object and must not outlive it. An explicit JSON
// null counts as present and therefore fails, unlike an absent key.
const ConfigAsset::Json* ConfigAsset::Array(const Json& object, std::string_view key, std::string_view file,
                                            std::string_view where) {
    const Json* value = ConfigJson::Find(object, key);
    if (value && !value->is_array())
        ConfigJson::Fail(file, ConfigJson::Path(where, key), "expected an array, found " + ConfigJson::KindOf(*value));
    return value;
}

std::vector<int> ConfigAsset::Int32List(const Json& object, std::string_view key, std::string_view file,
                                        std::string_view where) {
    std::vector<int> out;
    if (const Json* list = Array(object, key, file, where)) {
        // One bad element rejects the whole list. The index goes into the path, so the third
        // element of "levels" under "root" is reported as "root.levels[2]".
        for (size_t i = 0; i < list->size(); ++i)
            out.push_back(Int64toInt32Converter::Read((*list)[i], file, ConfigJson::Path(where, key, i)));
    }
    return out;
}

std::vector<std::string> ConfigAsset::TextList(const Json& object, std::string_view key, std::string_view file,
                                               std::string_view where) {
    std::vector<std::string> out;
    if (const Json* list = Array(object, key, file, where)) {
        for (size_t i = 0; i < list->size(); ++i) {
            const Json& value = (*list)[i];
            if (!value.is_string())
                ConfigJson::Fail(file, ConfigJson::Path(where, key, i), "expected a text, found " + ConfigJson::KindOf(value));
            out.push_back(value.get<std::string>());
        }
    }
    return out;
}

float ConfigAsset::Float(const Json& object, std::string_view key, float fallback, std::string_view file,
                         std::string_view where) {
    const Json* value = ConfigJson::Find(object, key);
    if (!value) return fallback;
    if (!value->is_number())
        ConfigJson::Fail(file, ConfigJson::Path(where, key), "expected a number, found " + ConfigJson::KindOf(*value));
    const double d = value->get<double>();
    // Checked while still a double, because converting a value beyond the float range is undefined
    // behaviour: 1e39 is refused here, whereas 16 or 0.5 passes.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        ConfigJson::Fail(file, ConfigJson::Path(where, key), "is out of the range of a 32-bit float");
    return static_cast<float>(d);
}

} // namespace Velmora::Config

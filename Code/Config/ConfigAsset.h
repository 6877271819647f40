#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Code/Config/ConfigException.h"
#include "Engine/Log/Log.h"

namespace Velmora::Config {

// A configuration asset that the game loads by path: the packaged file "<path>.json" under the asset root,
// one JSON object whose "type" member names the class it holds. Its members are read strictly with
// ConfigJson; a list member must be an array of the member's kind.
class ConfigAsset {
public:
    using Json = nlohmann::json;

    // The file name of the asset at path, as errors name it ("Configuration/[config] RatePopup.json").
    static std::string FileOf(std::string_view path);

    // The asset's object; none when no such asset is packaged. Text that does not parse, a document that is
    // not an object, or a "type" other than `type` is a ConfigException naming the file.
    static std::optional<Json> Load(std::string_view path, std::string_view type);

    // The asset made by `read(object, file)`; none when it is missing, and none with an error log line (the
    // tag, then what is wrong and where) when it cannot be read. Callers then take the fallback their class
    // names for a missing asset.
    template <class T, class Read>
    static std::shared_ptr<T> LoadOrNone(std::string_view path, std::string_view type, std::string_view tag, Read read) {
        try {
            const auto object = Load(path, type);
            return object ? read(*object, FileOf(path)) : nullptr;
        } catch (const ConfigException& e) {
            Engine::Log::Error(std::string(tag) + e.what() + "; the asset counts as missing");
            return nullptr;
        }
    }

    // The array member `key` (absent: none); anything but an array is a ConfigException.
    static const Json* Array(const Json& object, std::string_view key, std::string_view file, std::string_view where);
    static std::vector<int> Int32List(const Json& object, std::string_view key, std::string_view file,
                                      std::string_view where);
    static std::vector<std::string> TextList(const Json& object, std::string_view key, std::string_view file,
                                             std::string_view where);
    // A number of either kind that fits a 32-bit float; absent: fallback.
    static float Float(const Json& object, std::string_view key, float fallback, std::string_view file,
                       std::string_view where);
};

} // namespace Velmora::Config

#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Code/Config/ConfigAsset.h"
#include "Code/Config/ConfigJson.h"

namespace Velmora::Data {

// Reads an asset dictionary {"type": ..., "m_Keys": [key text, ...], "m_Values": [text, ...]}: the two lists
// must be texts of the same length, and each key must be one that `parseKey` (text -> optional key) knows.
// Anything else is a ConfigException naming the file and the value.
class AssetDictionaryReader {
public:
    template <class Dictionary, class ParseKey>
    static std::shared_ptr<Dictionary> Read(const nlohmann::json& object, std::string_view file, std::string_view keyKind,
                                            ParseKey parseKey) {
        const std::vector<std::string> keyTexts = Config::ConfigAsset::TextList(object, "m_Keys", file, "");
        std::vector<std::string> values = Config::ConfigAsset::TextList(object, "m_Values", file, "");
        if (values.size() != keyTexts.size())
            Config::ConfigJson::Fail(file, "m_Values",
                             "holds " + std::to_string(values.size()) + " values for " + std::to_string(keyTexts.size()) +
                                 " keys");
        std::vector<typename Dictionary::KeyType> keys;
        for (size_t i = 0; i < keyTexts.size(); ++i) {
            const auto key = parseKey(keyTexts[i]);
            if (!key) Config::ConfigJson::Fail(file, Config::ConfigJson::Path("", "m_Keys", i), "'" + keyTexts[i] + "' names no " + std::string(keyKind));
            keys.push_back(*key);
        }
        return std::make_shared<Dictionary>(std::move(keys), std::move(values));
    }
};

} // namespace Velmora::Data

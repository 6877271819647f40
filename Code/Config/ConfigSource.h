#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "Code/Config/ConfigException.h"
#include "Engine/Time/DateTime.h"

namespace Velmora::Config {

// The packaged configuration files parsed into their records and handed out by record type: "shop" →
// Shop::ShopConfig, then "promos" → Promotions::PromotionsConfig, read from "config/<name>.json". The
// product catalogue must be loaded first (ProductResolver), since both files resolve product ids.
class ConfigSource {
public:
    static constexpr std::string_view ROOT_CONFIG_FOLDER_NAME = "config";
    // Gives the whole text of a packaged file by its path, or throws (a missing file, a read error).
    using TextReader = std::function<std::string(const std::string& path)>;
    using Clock = std::function<Engine::DateTime()>;

    explicit ConfigSource(Clock now = {});
    // The parsers refer to this instance's clock.
    ConfigSource(const ConfigSource&) = delete;
    ConfigSource& operator=(const ConfigSource&) = delete;

    // Reads and parses every mapped file in order, storing each record as it is parsed. The first failure
    // propagates (the files after it are not read; the records before it stay stored).
    void LoadAllConfigurations(const TextReader& read);

    // The record of exactly type T; a ConfigException "trying to get configuration of type: <full name>
    // that doesn't exist" when it was never loaded.
    template <typename T>
    const T& GetConfig() const {
        const auto it = m_Configs.find(std::type_index(typeid(T)));
        if (it == m_Configs.end())
            throw ConfigException("trying to get configuration of type: " + std::string(T::FULL_TYPE_NAME) +
                                  " that doesn't exist");
        return *static_cast<const T*>(it->second.get());
    }

    // The mapped file names in load order.
    std::vector<std::string> MappedNames() const;

private:
    struct Mapping {
        std::string name;
        std::type_index type;
        std::function<std::shared_ptr<const void>(const std::string& text, const std::string& path)> parse;
    };

    Clock m_Now;
    std::vector<Mapping> m_ConfigMapping;
    std::map<std::type_index, std::shared_ptr<const void>> m_Configs;
};

} // namespace Velmora::Config

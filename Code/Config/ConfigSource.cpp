/*
 * Pairs each configuration file with a record type and a parser, then runs that table in order to
 * fill a store keyed by type. Parsers return shared_ptr<const void>, so records of unrelated types
 * share one map. GetConfig casts back, which holds only while a mapping's type and its parser name
 * the same record.
 */
#include "Code/Config/ConfigSource.h"

#include "Code/Config/PromotionsConfig.h"
#include "Code/Config/ShopConfig.h"

namespace Velmora::Config {

ConfigSource::ConfigSource(Clock now) : m_Now(std::move(now)) {
    m_ConfigMapping.push_back({"shop", std::type_index(typeid(ShopConfig)),
                               [](const std::string& text, const std::string& path) {
                                   return std::shared_ptr<const void>(
                                       std::make_shared<const ShopConfig>(ShopConfig::FromJson(text, path)));
                               }});
    m_ConfigMapping.push_back({"promos", std::type_index(typeid(PromotionsConfig)),
                               [this](const std::string& text, const std::string& path) {
                                   return std::shared_ptr<const void>(std::make_shared<const PromotionsConfig>(
                                       PromotionsConfig::FromJson(text, path, m_Now)));
                               }});
}

void ConfigSource::LoadAllConfigurations(const TextReader& read) {
    for (const Mapping& mapping : m_ConfigMapping) {
        const std::string path = std::string(ROOT_CONFIG_FOLDER_NAME) + "/" + mapping.name + ".json";
        const std::string text = read(path);
        // The right side runs first, so a parser that throws adds no empty entry and leaves an
        // earlier record in place.
        m_Configs[mapping.type] = mapping.parse(text, path);
    }
}

std::vector<std::string> ConfigSource::MappedNames() const {
    std::vector<std::string> names;
    for (const Mapping& mapping : m_ConfigMapping) names.push_back(mapping.name);
    return names;
}

} // namespace Velmora::Config

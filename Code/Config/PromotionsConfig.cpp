/*
 * Builds an ordered id-to-promotion table and answers lookups on it. FromJson parses the text,
 * turns each array element into a PromotionConfig and passes the list to the constructor, which
 * makes ids unique. Find then does a linear search that the other lookups share, so they agree on
 * what counts as present.
 */
#include "Code/Config/PromotionsConfig.h"

#include <stdexcept>

#include "Code/Config/ConfigJson.h"

namespace Velmora::Config {

// With ids a, b, a the table ends as a, b, and a holds the third configuration's data. Keeping ids
// unique here is what lets Find stop at its first match.
PromotionsConfig::PromotionsConfig(const std::vector<PromotionConfig>& configurations) {
    for (const PromotionConfig& config : configurations) {
        bool replaced = false;
        for (Entry& entry : m_Mapped) {
            if (entry.first == config.Id()) {
                entry.second = config;
                replaced = true;
                break;
            }
        }
        if (!replaced) m_Mapped.emplace_back(config.Id(), config);
    }
}

PromotionsConfig PromotionsConfig::FromJson(std::string_view text, std::string_view file,
                                            const PromotionConfig::Clock& now) {
    const nlohmann::json root = ConfigJson::Parse(text, file);
    ConfigJson::RequireObject(root, file, "root");
    std::vector<PromotionConfig> configurations;
    // An absent "configurations" key is accepted and gives an empty table; a value of another kind
    // is an error.
    if (const nlohmann::json* list = ConfigJson::Find(root, "configurations")) {
        if (!list->is_array())
            ConfigJson::Fail(file, "configurations", "expected an array, found " + ConfigJson::KindOf(*list));
        // The index goes into the path, so an error can name the element at fault.
        for (size_t i = 0; i < list->size(); ++i)
            configurations.push_back(PromotionConfig::FromJson((*list)[i], file, ConfigJson::Path("", "configurations", i), now));
    }
    return PromotionsConfig(configurations);
}

// The pointer refers to the stored entry, so it must not outlive this object or be kept across an
// assignment to it.
const PromotionConfig* PromotionsConfig::Find(const std::string& id) const {
    for (const Entry& entry : m_Mapped)
        if (entry.first == id) return &entry.second;
    return nullptr;
}

// On a miss, value keeps what the caller had in it, so test the result before using it.
bool PromotionsConfig::TryGetValue(const std::string& id, PromotionConfig& value) const {
    const PromotionConfig* found = Find(id);
    if (found) value = *found;
    return found != nullptr;
}

const PromotionConfig& PromotionsConfig::operator[](const std::string& id) const {
    const PromotionConfig* found = Find(id);
    if (!found) throw std::out_of_range("The given key '" + id + "' was not present in the dictionary.");
    return *found;
}

std::vector<std::string> PromotionsConfig::Keys() const {
    std::vector<std::string> keys;
    for (const Entry& entry : m_Mapped) keys.push_back(entry.first);
    return keys;
}

std::vector<PromotionConfig> PromotionsConfig::Values() const {
    std::vector<PromotionConfig> values;
    for (const Entry& entry : m_Mapped) values.push_back(entry.second);
    return values;
}

} // namespace Velmora::Config

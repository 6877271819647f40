#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Code/Config/PromotionConfig.h"

namespace Velmora::Config {

// The configured promotions by id, in file order, from "config/promos.json": { "configurations": [...] }.
// A later entry with an id already seen replaces the earlier one's value and keeps its position.
class PromotionsConfig {
public:
    static constexpr std::string_view FULL_TYPE_NAME = "Velmora.Data.Promotions.PromotionsConfig";
    using Entry = std::pair<std::string, PromotionConfig>;

    PromotionsConfig() = default;
    explicit PromotionsConfig(const std::vector<PromotionConfig>& configurations);
    static PromotionsConfig FromJson(std::string_view text, std::string_view file, const PromotionConfig::Clock& now);

    size_t Count() const { return m_Mapped.size(); }
    bool ContainsKey(const std::string& id) const { return Find(id) != nullptr; }
    bool TryGetValue(const std::string& id, PromotionConfig& value) const;
    // Throws std::out_of_range for an absent id.
    const PromotionConfig& operator[](const std::string& id) const;
    std::vector<std::string> Keys() const;
    std::vector<PromotionConfig> Values() const;
    std::vector<Entry>::const_iterator begin() const { return m_Mapped.begin(); }
    std::vector<Entry>::const_iterator end() const { return m_Mapped.end(); }

private:
    const PromotionConfig* Find(const std::string& id) const;
    std::vector<Entry> m_Mapped;
};

} // namespace Velmora::Config

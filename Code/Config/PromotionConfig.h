#pragma once
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "Code/Config/CostConfig.h"
#include "Code/Config/Product.h"
#include "Engine/Time/DateTime.h"
#include "Engine/Time/TimeSpan.h"

namespace Velmora::Config {

// Which promotion popup shows a promotion (the popup view's own view type, numbered as it is).
enum class PromoPopupViewType { Single = 0, Double = 1, DoubleTiered = 2, Triple = 3, TripleTiered = 4 };

// One configured promotion, read-only after construction. Its windows start at ActivationDate +
// ActivationTime, last Duration each, and repeat after a gap of RepeatInterval (0: a one-off promotion).
class PromotionConfig {
public:
    using Clock = std::function<Engine::DateTime()>;

    // Reads one entry of "configurations". A date that does not parse becomes today (midnight of now)
    // with the error log "failed to parse ActivationDate from: <text>. Setting ActivationDate to today";
    // a time that does not parse stays midnight with "failed to parse ActivationTime from: <text>"; a product
    // id that resolves to nothing is left out with "failed to resolve product with identifier: <id>".
    // Structural faults are ConfigExceptions.
    static PromotionConfig FromJson(const nlohmann::json& object, std::string_view file, std::string_view where,
                                    const Clock& now);

    const std::string& Id() const { return m_Id; }
    const std::string& Title() const { return m_Title; }
    PromoPopupViewType PopupType() const { return m_PopupType; }
    Engine::TimeSpan PopupCooldown() const { return m_PopupCooldown; }
    Engine::TimeSpan Duration() const { return m_Duration; }
    Engine::TimeSpan RepeatInterval() const { return m_RepeatInterval; }
    Engine::DateTime ActivationDate() const { return m_ActivationDate; }
    Engine::TimeSpan ActivationTime() const { return m_ActivationTime; }
    const CostConfig& Cost() const { return m_Cost; }
    int32_t MinLevel() const { return m_MinLevel; }
    const std::vector<Product>& Products() const { return m_Products; }
    const std::string& HubButtonIdentifier() const { return m_HubButtonIdentifier; }
    const std::string& ShopWidgetIdentifier() const { return m_ShopWidgetIdentifier; }

    bool Repeat() const { return m_RepeatInterval > Engine::TimeSpan::Zero(); }
    // The level condition, given the player's level number (the level played next).
    bool AvailableForActivation(int levelNumber) const { return levelNumber >= m_MinLevel; }

private:
    std::string m_Id;
    std::string m_Title;
    PromoPopupViewType m_PopupType = PromoPopupViewType::Single;
    Engine::TimeSpan m_PopupCooldown;
    Engine::TimeSpan m_Duration;
    Engine::TimeSpan m_RepeatInterval;
    Engine::DateTime m_ActivationDate;
    Engine::TimeSpan m_ActivationTime;
    CostConfig m_Cost;
    int32_t m_MinLevel = 0;
    std::vector<Product> m_Products;
    std::string m_HubButtonIdentifier;
    std::string m_ShopWidgetIdentifier;
};

} // namespace Velmora::Config

#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Velmora::Config {

// The store product kind, numbered as the store service numbers it.
enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

enum class ProductBadgeType { None = 0, MostPopular = 1, BestValue = 2, Percentage = 3, PercentageSmall = 4 };

// One reward of a product as the catalogue names it: one of the nine catalogue item types ("Coins",
// "Hearts", "Lives Unlimited", "Undos", "WildCards", "Continues", "Booster_ThreeWildCards",
// "Booster_Windmill", "Booster_ClearFaceUps") with its quantity (minutes for "Lives Unlimited"). The
// rewards layer turns it into its payable item with RewardableItem::FromSerialized(ItemType, Amount).
struct CatalogueItem {
    std::string ItemType;
    int32_t Amount = 0;
    bool operator==(const CatalogueItem&) const = default;
};

// A bundle sold for real money. Read-only value; the default product is empty and not valid.
class Product {
public:
    Product() = default;
    Product(std::string bundleID, std::string title, std::string description, ProductType productType,
            std::vector<CatalogueItem> contents, ProductBadgeType badgeType, std::string badgeText)
        : m_BundleID(std::move(bundleID)), m_Title(std::move(title)), m_Description(std::move(description)),
          m_ProductType(productType), m_Contents(std::move(contents)), m_HasContents(true), m_BadgeType(badgeType),
          m_BadgeText(std::move(badgeText)) {}

    const std::string& BundleID() const { return m_BundleID; }
    const std::string& Title() const { return m_Title; }
    const std::string& Description() const { return m_Description; }
    Config::ProductType ProductType() const { return m_ProductType; }
    const std::vector<CatalogueItem>& Contents() const { return m_Contents; }
    ProductBadgeType BadgeType() const { return m_BadgeType; }
    const std::string& BadgeText() const { return m_BadgeText; }

    // A store id that is not empty and at least one content item.
    bool Valid() const { return !m_BundleID.empty() && m_HasContents && !m_Contents.empty(); }

private:
    std::string m_BundleID;
    std::string m_Title;
    std::string m_Description;
    Config::ProductType m_ProductType = Config::ProductType::Consumable;
    std::vector<CatalogueItem> m_Contents;
    bool m_HasContents = false;
    ProductBadgeType m_BadgeType = ProductBadgeType::None;
    std::string m_BadgeText;
};

} // namespace Velmora::Config

#pragma once
#include <optional>

#include "Code/Config/PromoComponentConfig.h"
#include "Code/Data/Promotion/ActivePromotion.h"
#include "Code/Data/Promotion/IActivePromotionLookup.h"

namespace Velmora::Data::Shop {

// The live promotion behind a promotion tile of the shop: looked up again through the process's
// promotion manager (the registered lookup) on every read and cached. A tile made for an available promotion starts with it.
class PromoTilePromotion {
public:
    explicit PromoTilePromotion(const Config::PromoComponentConfig& tile) : m_Tile(&tile) {}
    PromoTilePromotion(const Config::PromoComponentConfig& tile, Promotions::ActivePromotion promotion)
        : m_Tile(&tile), m_Promotion(std::move(promotion)) {}

    // With a manager: the saved promotion of the tile's id (none, with the error log "failed to resolve
    // PromotionConfig for promo: <id>", when it is not saved); without one, the cache as it stands.
    const std::optional<Promotions::ActivePromotion>& Promotion();
    // Saved and its view available (refreshing the cache); false when not saved or without a manager.
    bool Available();

    // The promotion manager registers itself here while it lives (none: the tiles keep their cache).
    static void SetPromotionLookup(const Promotions::IActivePromotionLookup* lookup);

private:
    const Config::PromoComponentConfig* m_Tile;
    std::optional<Promotions::ActivePromotion> m_Promotion;
};

} // namespace Velmora::Data::Shop

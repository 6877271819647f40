/*
 * Resolves a shop tile's promotion through one lookup shared by all tiles, refreshing the tile's
 * own cached copy.
 */
#include "Code/Data/Shop/PromoTilePromotion.h"

#include "Engine/Log/Log.h"

namespace Velmora::Data::Shop {

namespace {
// Not owned: it must be reset to null before the lookup is destroyed.
const Promotions::IActivePromotionLookup* s_Lookup = nullptr;
}

void PromoTilePromotion::SetPromotionLookup(const Promotions::IActivePromotionLookup* lookup) { s_Lookup = lookup; }

const std::optional<Promotions::ActivePromotion>& PromoTilePromotion::Promotion() {
    if (auto* manager = s_Lookup)
        if (!manager->TryFetchActivePromo(m_Tile->PromoID(), m_Promotion))
            Engine::Log::Error("failed to resolve PromotionConfig for promo: " + m_Tile->PromoID());
    return m_Promotion;
}

bool PromoTilePromotion::Available() {
    auto* manager = s_Lookup;
    // Unlike Promotion(), a failed lookup is not logged here.
    if (!manager || !manager->TryFetchActivePromo(m_Tile->PromoID(), m_Promotion)) return false;
    return m_Promotion->Available();
}

} // namespace Velmora::Data::Shop

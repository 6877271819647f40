#include "Code/Data/Shop/PromoTilePromotion.h"

#include "Code/Promotions/PromotionManager.h"
#include "Engine/Log/Log.h"

namespace Velmora::Data::Shop {

const std::optional<Promotions::ActivePromotion>& PromoTilePromotion::Promotion() {
    if (auto* manager = Promotions::PromotionManager::Current())
        if (!manager->TryFetchActivePromo(m_Tile->PromoID(), m_Promotion))
            Engine::Log::Error("failed to resolve PromotionConfig for promo: " + m_Tile->PromoID());
    return m_Promotion;
}

bool PromoTilePromotion::Available() {
    auto* manager = Promotions::PromotionManager::Current();
    if (!manager || !manager->TryFetchActivePromo(m_Tile->PromoID(), m_Promotion)) return false;
    return m_Promotion->Available();
}

} // namespace Velmora::Data::Shop

/*
 * Collects the shop's tiles into one view model and moves it into a new ShopView made by the view
 * manager. Configured tiles go in first, then a tile component built from each available promotion
 * that passes the popup's Offerable test. A missing configuration source or promotion manager just
 * leaves its share of tiles out.
 */
#include "Code/App/ShopViewOpener.h"

#include "Code/Config/ConfigSource.h"
#include "Code/Config/PromoComponentConfig.h"
#include "Code/Config/ShopConfig.h"
#include "Code/Promotions/PromotionManager.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/PromoPopupView.h"
#include "Code/UI/Views/ShopView.h"
#include "Code/Startup/VLApplication.h"
#include "Engine/Log/Log.h"

namespace Velmora {

UI::UIView* ShopViewOpener::CreateShop() {
    UI::ShopViewModel model;
    if (const Config::ConfigSource* config = VLApplication::ConfigSource()) {
        try {
            for (const auto& component : config->GetConfig<Config::ShopConfig>().Components()) model.ComponentConfigs.push_back(component);
        } catch (const std::exception& e) {
            // A configuration that throws is logged and not passed on, so the shop still opens
            // with whatever promotion tiles follow.
            Engine::Log::Error(std::string("[Shop] no shop configuration: ") + e.what());
        }
    }
    if (auto* promotions = Data::Promotions::PromotionManager::Current())
        for (const auto& promotion : promotions->RequestAvailablePromotions())
            if (UI::PromoPopupView::Offerable(promotion.Config))
                model.ComponentConfigs.push_back(
                    std::make_shared<Config::PromoComponentConfig>(Config::PromoComponentConfig::ForPromotion(promotion.Config)));
    return UI::UIViewController::CreateView<UI::ShopView, UI::ShopViewModel>(std::move(model));
}

} // namespace Velmora

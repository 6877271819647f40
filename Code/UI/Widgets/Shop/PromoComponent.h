#pragma once
#include <memory>
#include <optional>

#include "Code/Config/PromoComponentConfig.h"
#include "Code/Data/Shop/PromoTilePromotion.h"
#include "Code/UI/Widgets/Shop/ShopItemComponent.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

// A two-row tile for an active promotion: its title and a countdown to its end. A tap opens the
// promotion's popup; the shop never buys from this tile itself.
class PromoComponent : public ShopItemComponent<Velmora::Config::PromoComponentConfig> {
public:
    Engine::Handle<Engine::UI::Label> m_TitleLabel;
    Engine::Handle<Engine::UI::Label> m_CountdownLabel;
    Engine::Handle<Engine::UI::RectTransform> m_BadgeParent;

    void UIEvent_OnClick() override;
    void UIEvent_OnOpenButtonClicked() { UIEvent_OnClick(); }

protected:
    void InitialiseInternal(std::shared_ptr<const Velmora::Config::PromoComponentConfig> config) override;
    void OnEnable() override;

private:
    Engine::Coroutine CountdownRoutine();
    std::shared_ptr<const Velmora::Config::PromoComponentConfig> m_PromoConfig;
    std::unique_ptr<Data::Shop::PromoTilePromotion> m_Promotion;
};

} // namespace Velmora::UI

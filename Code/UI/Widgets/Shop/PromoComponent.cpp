/*
 * Shows a promotion on a shop tile, counts down to its expiry and opens its popup on a tap.
 * InitialiseInternal builds the promotion from the configuration, and the countdown and the tap
 * both read it from there.
 */
#include "Code/UI/Widgets/Shop/PromoComponent.h"

#include "Code/Data/DateTimeProvider.h"
#include "Code/UI/Views/PromoPopupView.h"
#include "Code/UI/Widgets/Shop/ShopBadge.h"
#include "Engine/Log/Log.h"
#include "Engine/Text/TimeFormatter.h"

namespace Velmora::UI {

void PromoComponent::InitialiseInternal(std::shared_ptr<const Velmora::Config::PromoComponentConfig> config) {
    m_PromoConfig = config;
    if (!config) return;
    m_Promotion = std::make_unique<Data::Shop::PromoTilePromotion>(*config);
    if (auto* tile = Owner().GetComponent<Engine::UI::RectTransform>())
        ShopBadge::Place(config->BadgeType(), config->BadgeText(), *tile, m_BadgeParent.Get());
    const auto& promotion = m_Promotion->Promotion();
    if (auto* title = m_TitleLabel.Get(); title && promotion) title->SetText(promotion->Config.Title());
    // On an inactive tile the countdown is left to OnEnable, which starts it once the tile is
    // switched on.
    if (Owner().ActiveInHierarchy()) StartCoroutine(CountdownRoutine());
}

void PromoComponent::OnEnable() {
    // Does nothing when the tile is enabled before its configuration arrives; InitialiseInternal
    // starts the countdown in that case.
    if (m_PromoConfig) StartCoroutine(CountdownRoutine());
}

Engine::Coroutine PromoComponent::CountdownRoutine() {
    // Availability is asked again after each one-second wait. Once it ends, the routine finishes
    // and the label keeps its last text.
    while (m_Promotion && m_Promotion->Available()) {
        const auto& promotion = m_Promotion->Promotion();
        if (!promotion) co_return;
        if (auto* label = m_CountdownLabel.Get())
            label->SetText(Engine::TimeFormatter::EventDurationTimeString(promotion->Expiry - Data::DateTimeProvider::Now()));
        co_await Engine::WaitSeconds(1.0f);
    }
}

void PromoComponent::UIEvent_OnClick() {
    if (!m_Promotion) return;
    const auto& promotion = m_Promotion->Promotion();
    if (!promotion) return;
    PromoPopupView::Create(*promotion);
}

} // namespace Velmora::UI

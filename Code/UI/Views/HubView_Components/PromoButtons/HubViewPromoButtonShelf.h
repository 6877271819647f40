#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Code/Config/PromotionConfig.h"
#include "Code/Data/Promotion/ActivePromotion.h"
#include "Code/UI/Views/HubView.h"
#include "Code/UI/Views/HubView_Components/PromoButtons/HubViewPromoButton.h"
#include "Code/UI/Views/HubView_Components/PromoButtons/HubViewPromoButtonShelfAnimator.h"
#include "Engine/Core/Component.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::Data::Promotions {
class PromotionManager;
}

namespace Velmora::UI {

class PromoPopupView;

// The hub's column of promotion buttons: one per available promotion that can be offered, each counting
// down to its end. When the hub is created it queues one popup of the first promotion allowed to pop up
// by itself; once the hub has settled it draws attention to its buttons.
class HubViewPromoButtonShelf : public Engine::Component {
public:
    struct ButtonTemplate {
        std::string name; // "HubView Promo Button (" + the promotion's hub button identifier + ")"
        std::function<HubViewPromoButton*(Engine::UI::RectTransform& parent)> build;
    };
    ButtonTemplate m_ButtonDefault;
    std::vector<ButtonTemplate> m_ButtonTemplates;
    Engine::Handle<HubViewPromoButtonShelfAnimator> m_ShelfAnimator;

    // The settlement step that opens the popup of one promotion and waits until it has closed.
    class PromoPopupViewCreationRoutine : public HubView::SettlementRoutine {
    public:
        std::optional<Data::Promotions::ActivePromotion> TargetPromotion;
        static PromoPopupViewCreationRoutine* Create(const Data::Promotions::ActivePromotion& promotion);
        void Begin() override;

    private:
        Engine::Coroutine Run();
        Engine::Handle<Engine::SceneObject> m_Popup;
    };

    static Data::Promotions::PromotionManager* PromotionManager();
    bool FetchTargetButtonForConfig(const Config::PromotionConfig& config, const ButtonTemplate*& button) const;
    // Fills the shelf for the hub it belongs to (P1 of its creation).
    void Populate(HubView& hub);
    void OnHubViewAvailable(HubView* hub);
    const std::vector<HubViewPromoButton*>& Buttons() const { return m_Buttons; }

protected:
    void OnStart() override;

private:
    Engine::Coroutine FreezeLayout();
    std::vector<HubViewPromoButton*> m_Buttons;
};

} // namespace Velmora::UI

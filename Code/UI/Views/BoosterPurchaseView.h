#pragma once
#include "Code/Data/Consumables/ConsumableBank.h"
#include "Code/UI/UIView.h"
#include "Code/UI/UIViewController.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Label.h"

namespace Velmora::UI::Elements {
class UIHideableElement;
}

namespace Velmora::UI {

struct BoosterPurchaseViewModel {
    BoosterPurchaseViewModel() = default;
    BoosterPurchaseViewModel(int cost, Data::ConsumableBank* boosterBank) : Cost(cost), BoosterBank(boosterBank) {}
    int Cost = 0;
    Data::ConsumableBank* BoosterBank = nullptr;
};

// The quick purchase of one booster kind: three boosters for a price in coins. Without enough coins the
// shop opens and nothing is bought. While it is open the coin balance is lifted above it.
class BoosterPurchaseView : public UIViewOf<BoosterPurchaseViewModel> {
public:
    static constexpr int PURCHASE_QUANTITY = 3;

    Engine::Handle<Engine::UI::Label> m_LabelBoosterCost;

    template <class T>
    static T* Create(int cost, Data::ConsumableBank* bank) {
        return UIViewController::CreateView<T, BoosterPurchaseViewModel>(BoosterPurchaseViewModel(cost, bank));
    }

    void UIEvent_OnPurchaseButtonPress();
    void UIEvent_OnClosePress() { Close(); }

    // The template of one booster kind: its picture, name and what it does.
    static void Build(Engine::SceneObject& root, BoosterPurchaseView* view, const std::string& icon, const std::string& title,
                      const std::string& description);

protected:
    void OnPrepareView() override;
    void OnViewLoaded(const BoosterPurchaseViewModel& model) override;
    void OnViewUnloaded() override;

private:
    Engine::Handle<Elements::UIHideableElement> m_BalanceLabelHideable;
    Engine::Handle<Engine::UI::Canvas> m_BalanceLabelCanvas;
};

class ThreeWildcardsBoosterPurchaseView : public BoosterPurchaseView {
public:
    static ThreeWildcardsBoosterPurchaseView* BuildTemplate(Engine::SceneObject& root);
};
class TornadoBoosterPurchaseView : public BoosterPurchaseView {
public:
    static TornadoBoosterPurchaseView* BuildTemplate(Engine::SceneObject& root);
};
class WindmillBoosterPurchaseView : public BoosterPurchaseView {
public:
    static WindmillBoosterPurchaseView* BuildTemplate(Engine::SceneObject& root);
};

} // namespace Velmora::UI

#pragma once
#include <memory>
#include <vector>

#include "Code/Data/Rewards/RewardableItem.h"
#include "Code/UI/UIView.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::UI {

struct PurchaseSuccessViewModel {
    std::vector<std::shared_ptr<Data::Rewards::RewardableItem>> Contents;
};

// Thanks the player for a purchase and lists what it brought. The contents were paid and saved when the
// store delivered them (the purchase's callback); this view only presents them, so a view that fails to
// open loses nothing.
class PurchaseSuccessView : public UIViewOf<PurchaseSuccessViewModel> {
public:
    using PurchaseSuccessViewModel = UI::PurchaseSuccessViewModel;
    static PurchaseSuccessView* Create(std::vector<std::shared_ptr<Data::Rewards::RewardableItem>> contents);

    Engine::UI::RectTransform* m_ContentsParent = nullptr;
    Engine::UI::RectTransform* m_Panel = nullptr;

    static PurchaseSuccessView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnPrepareView() override;
    void OnViewLoaded(const PurchaseSuccessViewModel& model) override;
};

} // namespace Velmora::UI

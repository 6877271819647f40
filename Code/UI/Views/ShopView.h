#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Code/Config/ShopComponentConfig.h"
#include "Code/UI/UIView.h"
#include "Code/UI/Widgets/Shop/BaseShopItemComponent.h"
#include "Code/UI/Widgets/Shop/ExpandShopComponent.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollView.h"

namespace Velmora::UI {

class ShopViewAnimator;
class PromoPopupView;

struct ShopViewModel {
    std::vector<std::shared_ptr<const Config::ShopComponentConfig>> ComponentConfigs;
};

// The shop: one tile per available configuration, laid out in columns in a horizontal scroll view, first
// reduced (one promotion, up to two large tiles, the reduced single tiles and the expand tile), then, once
// the expand tile is tapped, every tile. A tap on a purchasable tile buys its product through the store.
class ShopView : public UIViewOf<ShopViewModel>, public UIView::IViewSpaceOverrideOf<PromoPopupView> {
public:
    using ShopViewModel = UI::ShopViewModel;
    enum class ShopState { Reduced = 0, Expanded = 1 };
    enum class ColumnSize { Large = 0, Small = 1 };

    static constexpr int MaxRows = 2;
    static constexpr int MAX_PROMO_COMPONENTS = 1;
    static constexpr int MAX_LARGE_COMPONENTS = 2;
    static constexpr float EXPANDED_CONTENT_MARGIN = 50;
    static constexpr const char* UNAVAILABLE_TITLE = "Error";
    static constexpr const char* UNAVAILABLE_DETAIL = "Store unavailable right now, please check back later";

    // A tile template: its object name (variants are matched by it) and how a copy is made under a parent.
    struct TileTemplate {
        std::string name;
        std::function<BaseShopItemComponent*(Engine::UI::RectTransform& parent)> build;
    };
    struct ComponentSetupModel {
        TileTemplate m_ComponentTemplateDefault;
        std::vector<TileTemplate> m_ComponentTemplateVariants;
        const TileTemplate& ComponentTemplateDefault() const { return m_ComponentTemplateDefault; }
    };
    using ColumnBuilder = std::function<Engine::UI::RectTransform*(Engine::UI::RectTransform& parent)>;

    ColumnBuilder m_TemplateShopColumnLarge;
    ColumnBuilder m_TemplateShopColumnSmall;
    std::function<ExpandShopComponent*(Engine::UI::RectTransform& parent)> m_ExpandShopComponentTemplate;
    ComponentSetupModel m_SingleComponentSetup;
    ComponentSetupModel m_BundleComponentSetup;
    ComponentSetupModel m_PromoComponentSetup;
    Engine::UI::RectTransform* m_LayoutReduced = nullptr;
    Engine::UI::RectTransform* m_LayoutExpanded = nullptr;
    Engine::UI::ScrollView* m_ScrollRect = nullptr;
    Engine::UI::RectTransform* m_ContentReduced = nullptr;
    Engine::UI::RectTransform* m_ContentExpanded = nullptr;
    Engine::UI::RectTransform* m_UnusedColumnPool = nullptr;
    Engine::UI::RectTransform* m_UnusedComponentPool = nullptr;

    const std::vector<BaseShopItemComponent*>& Components() const { return m_Components; }
    ShopViewAnimator* Animator() const { return m_ViewAnimator.Get(); }
    bool Expanded() const { return m_Expanded; }
    bool Expanding() const { return m_Expanding; }
    ExpandShopComponent* ExpandComponent() const { return m_ExpandComponent.Get(); }
    // The columns in use of a size, in the order they were taken.
    const std::deque<Engine::UI::RectTransform*>& ColumnsInUse(ColumnSize size) const { return m_ColumnInstances.at(size); }
    ShopState State() const { return m_Expanded ? ShopState::Expanded : ShopState::Reduced; }

    void OnShopComponentClick(BaseShopItemComponent* tile);
    void OnExpandShop(BaseShopItemComponent* tile);
    void Close() override;
    void Override(PromoPopupView* popup) override;

    // The tile template chosen for a configuration (variant by name, else the default with an error line).
    const TileTemplate& ResolveComponentTemplateForConfig(const Config::ShopComponentConfig& config) const;

    static ShopView* BuildTemplate(Engine::SceneObject& root);

protected:
    void OnCreate() override;
    void OnPrepareView() override;
    void OnViewLoaded(const ShopViewModel& model) override;
    std::vector<Engine::Component*> ViewSpaceOverrideCandidates() override;

private:
    void GenerateColumns(const std::vector<std::shared_ptr<const Config::ShopComponentConfig>>& configs);
    float PrepareColumns(ShopState state);
    Engine::UI::RectTransform* GetShopColumn(ColumnSize size, Engine::UI::RectTransform& parent);
    void ResetColumns(ColumnSize size);
    Engine::Coroutine ExpandRoutine();

    Engine::Handle<ShopViewAnimator> m_ViewAnimator;
    std::map<ColumnSize, std::deque<Engine::UI::RectTransform*>> m_ColumnInstances{{ColumnSize::Small, {}}, {ColumnSize::Large, {}}};
    std::map<ColumnSize, std::deque<Engine::UI::RectTransform*>> m_UnusedColumnInstances{{ColumnSize::Small, {}}, {ColumnSize::Large, {}}};
    Engine::Handle<ExpandShopComponent> m_ExpandComponent;
    std::vector<BaseShopItemComponent*> m_Components;
    bool m_Expanded = false;
    bool m_Expanding = false;
};

} // namespace Velmora::UI

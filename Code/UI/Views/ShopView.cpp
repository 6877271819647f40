/*
 * Turns the shop's configurations into tiles, packs them into columns and passes taps on priced
 * tiles to the store. OnViewLoaded filters and sorts the configurations, has GenerateColumns build
 * the columns up front, creates each tile hidden in a pool and lets PrepareColumns lay out the
 * reduced shop. A tap on the expand tile runs ExpandRoutine, which hides the tiles, hands the
 * columns back and calls PrepareColumns again for the expanded content. Tiles and columns are
 * built once and moved between parents, so m_Components and the two column maps must stay in step
 * with the scene. GenerateColumns has to run before PrepareColumns, since GetShopColumn throws on
 * an empty pool.
 */
#include "Code/UI/Views/ShopView.h"

#include <algorithm>

#include "Code/Config/BundleComponentConfig.h"
#include "Code/Config/PromoComponentConfig.h"
#include "Code/Config/SingleItemComponentConfig.h"
#include "Code/Service/Analytics/AnalyticsEvents/ShopVisitedEvent.h"
#include "Code/Service/Analytics/AnalyticsManager.h"
#include "Code/Service/Store/PurchaseService.h"
#include "Code/UI/Animation/ShopViewAnimator.h"
#include "Code/UI/Helpers/StorePurchase.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/ErrorView.h"
#include "Code/UI/Views/GameView.h"
#include "Code/UI/Views/HubView.h"
#include "Code/UI/Views/PromoPopupView.h"
#include "Code/UI/Widgets/Shop/BundleComponent.h"
#include "Code/UI/Widgets/Shop/PromoComponent.h"
#include "Code/UI/Widgets/Shop/SingleItemComponent.h"
#include "Engine/Log/Log.h"
#include "Engine/Text/TextFormat.h"
#include "Engine/UI/LayoutRebuilder.h"

namespace Velmora::UI {

using Config::ShopComponentConfig;
using Config::ShopComponentType;
using Engine::UI::RectTransform;

namespace {
// Compares the exact dynamic type, so a class derived from BundleComponentConfig would get 100
// rather than 1 and sort behind the single items.
int Priority(const ShopComponentConfig& config) {
    const std::type_index type(typeid(config));
    if (type == std::type_index(typeid(Config::PromoComponentConfig))) return 0;
    if (type == std::type_index(typeid(Config::BundleComponentConfig))) return 1;
    if (type == std::type_index(typeid(Config::SingleItemComponentConfig))) return 2;
    return 100;
}
} // namespace

void ShopView::OnCreate() {
    // The animator must sit on the same object as the view; BuildTemplate adds it there before the
    // view itself.
    auto* animator = Owner().GetComponent<ShopViewAnimator>();
    if (!animator) throw std::runtime_error("failed to resolve expected ShopViewAnimator component reference");
    m_ViewAnimator = animator;
}

// The view offers itself because it implements the override for PromoPopupView, see Override.
std::vector<Engine::Component*> ShopView::ViewSpaceOverrideCandidates() { return {this}; }

// Lets the hub or the level view below react to the shop taking its space; a view that is not in
// the stack is skipped.
void ShopView::OnPrepareView() {
    HubView* hub = nullptr;
    if (UIViewController::HasViewInStack<HubView>(hub) && hub) hub->AttemptViewSpaceOverride<ShopView>(this);
    GameView* game = nullptr;
    if (UIViewController::HasViewInStack<GameView>(game) && game) game->AttemptViewSpaceOverride<ShopView>(this);
}

void ShopView::OnViewLoaded(const ShopViewModel& model) {
    bool success = false;
    Services::PurchaseService* service = Services::PurchaseService::Instance();
    // Two separate answers are needed: the return value says whether initialisation has finished,
    // and success says whether it worked. The shop opens only when both are true.
    if (!service || !service->InitalisationComplete(success) || !success) {
        Close();
        ErrorView::Create(UNAVAILABLE_TITLE, UNAVAILABLE_DETAIL);
        return;
    }
    std::vector<std::shared_ptr<const ShopComponentConfig>> kept;
    for (const auto& config : model.ComponentConfigs)
        if (config && config->Available()) kept.push_back(config);
    // The stable sort keeps the model's order within one priority: single A, bundle B, promo C,
    // bundle D becomes C, B, D, A. Tiles are created in this order, and PrepareColumns relies on
    // it among tiles of one type.
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return Priority(*a) < Priority(*b); });
    GenerateColumns(kept);
    for (const auto& config : kept) {
        const TileTemplate& tileTemplate = ResolveComponentTemplateForConfig(*config);
        // Tiles are built under the component pool, whose parent the template deactivates, and
        // stay there until PrepareColumns gives them a column. A template without a builder, or
        // one that returns null, just leaves its configuration out.
        BaseShopItemComponent* tile = tileTemplate.build ? tileTemplate.build(*m_UnusedComponentPool) : nullptr;
        if (!tile) continue;
        tile->SetIsVisible(false);
        tile->Owner().SetActive(false);
        tile->Initialise(config);
        tile->OnComponentClick.Add(Engine::WhileAlive(this, [this](BaseShopItemComponent* t) { OnShopComponentClick(t); }));
        m_Components.push_back(tile);
    }
    const float width = PrepareColumns(ShopState::Reduced);
    // The reduced content scrolls as the expanded one does.
    m_ContentReduced->SetSizeDelta({width + EXPANDED_CONTENT_MARGIN, m_ContentReduced->SizeDelta().y});
}

// Returns a reference into this view's own setup fields, so it stays valid only while those are
// left unchanged. A component type outside the three cases throws.
const ShopView::TileTemplate& ShopView::ResolveComponentTemplateForConfig(const ShopComponentConfig& config) const {
    const ComponentSetupModel* setup = nullptr;
    switch (config.ComponentType()) {
    case ShopComponentType::Promo: setup = &m_PromoComponentSetup; break;
    case ShopComponentType::Bundle: setup = &m_BundleComponentSetup; break;
    case ShopComponentType::SingleItem: setup = &m_SingleComponentSetup; break;
    default:
        throw std::runtime_error(Engine::TextFormat::Format("Unsupported ComponentType: {0}", static_cast<int>(config.ComponentType())));
    }
    const TileTemplate& fallback = setup->ComponentTemplateDefault();
    if (config.ComponentVariant().empty()) return fallback;
    // The default's name is the prefix of its variants: "ShopComponent (Single)" with variant
    // "Coins" looks for "ShopComponent (Single) (Coins)". The comparison is exact, including case
    // and spaces.
    const std::string wanted = fallback.name + " (" + config.ComponentVariant() + ")";
    for (const TileTemplate& variant : setup->m_ComponentTemplateVariants)
        if (variant.name == wanted) return variant;
    Engine::Log::Error(Engine::TextFormat::Format("failed to resolve component variant of type: {0} with expected name: {1} ({2}).. using default",
                                                  static_cast<int>(config.ComponentType()), fallback.name, config.ComponentVariant()));
    return fallback;
}

// Reserves for the worst case of one column per tile. With one promo, two bundles and four
// singles, where promo and bundles are two rows high, it builds three large and five small
// columns; the singles pair up and use two of the small ones.
void ShopView::GenerateColumns(const std::vector<std::shared_ptr<const ShopComponentConfig>>& configs) {
    const auto singles = std::count_if(configs.begin(), configs.end(),
                                       [](const auto& c) { return c->ComponentType() == ShopComponentType::SingleItem; });
    const auto large = std::count_if(configs.begin(), configs.end(), [](const auto& c) { return c->RowHeight() > 1; });
    // One more small column than the singles need: a reduced shop without single tiles still has a column
    // for its expand tile.
    for (long i = 0; i < singles + 1; ++i) {
        RectTransform* column = m_TemplateShopColumnSmall(*m_UnusedColumnPool);
        column->Owner().SetActive(false);
        m_UnusedColumnInstances[ColumnSize::Small].push_back(column);
    }
    for (long i = 0; i < large; ++i) {
        RectTransform* column = m_TemplateShopColumnLarge(*m_UnusedColumnPool);
        column->Owner().SetActive(false);
        m_UnusedColumnInstances[ColumnSize::Large].push_back(column);
    }
}

// Takes the oldest free column and records it as in use, so that ResetColumns can find it again. A
// column is in exactly one of the two deques at a time.
RectTransform* ShopView::GetShopColumn(ColumnSize size, RectTransform& parent) {
    auto& unused = m_UnusedColumnInstances[size];
    if (unused.empty()) throw std::runtime_error("No column instances available");
    RectTransform* column = unused.front();
    unused.pop_front();
    m_ColumnInstances[size].push_back(column);
    column->Owner().SetParent(&parent.Owner(), false);
    column->Owner().SetActive(true);
    return column;
}

// Tiles inside a returned column remain its children; the next PrepareColumns moves them out by
// giving them a new parent.
void ShopView::ResetColumns(ColumnSize size) {
    auto& used = m_ColumnInstances[size];
    for (RectTransform* column : used) {
        m_UnusedColumnInstances[size].push_back(column);
        column->Owner().SetParent(&m_UnusedColumnPool->Owner(), false);
        column->Owner().SetActive(false);
    }
    used.clear();
}

// Fills the layout of the given state and returns the summed width of its active children, without
// the margin the callers add. Columns still in use are not released here, so ExpandRoutine resets
// both sizes first.
float ShopView::PrepareColumns(ShopState state) {
    RectTransform* parent = state == ShopState::Reduced ? m_LayoutReduced : m_LayoutExpanded;
    RectTransform* content = state == ShopState::Reduced ? m_ContentReduced : m_ContentExpanded;
    std::vector<BaseShopItemComponent*> tiles = m_Components;
    // Groups the tiles by descending type value and keeps the order of m_Components within a type.
    // The reduced shop then regroups them as promo, bundles, singles.
    std::stable_sort(tiles.begin(), tiles.end(), [](auto* a, auto* b) { return a->ComponentType() > b->ComponentType(); });
    if (state == ShopState::Reduced) {
        std::vector<BaseShopItemComponent*> large, singles;
        for (auto* t : tiles)
            if (t->InReducedShop() && dynamic_cast<PromoComponent*>(t) && static_cast<int>(large.size()) < MAX_PROMO_COMPONENTS)
                large.push_back(t);
        for (auto* t : tiles)
            if (t->InReducedShop() && dynamic_cast<BundleComponent*>(t)) large.push_back(t);
        // The promo was added first, so the cut falls on bundles: a promo and two bundles leave
        // the promo and the first bundle.
        if (static_cast<int>(large.size()) > MAX_LARGE_COMPONENTS) large.resize(MAX_LARGE_COMPONENTS);
        for (auto* t : tiles)
            if (t->InReducedShop() && dynamic_cast<SingleItemComponent*>(t)) singles.push_back(t);
        tiles = large;
        tiles.insert(tiles.end(), singles.begin(), singles.end());
    }
    RectTransform* column = nullptr;
    int rows = 0;
    for (auto* tile : tiles) {
        // A column is full at two rows. Three single-row tiles give one column with two and
        // another with one, where the expand tile then joins the third. The first tile of a column
        // decides its size.
        if (!column || rows > 1) {
            column = GetShopColumn(tile->RowHeight() == 2 ? ColumnSize::Large : ColumnSize::Small, *parent);
            rows = 0;
        }
        tile->Owner().SetParent(&column->Owner(), false);
        tile->Owner().SetActive(true);
        tile->SetIsVisible(false);
        if (tile->RowHeight() > 1) {
            auto* rt = tile->Owner().GetComponent<RectTransform>();
            rt->SetAnchors({0, 0}, {1, 1});
            rt->SetOffsetMin({0, 0});
            rt->SetOffsetMax({1, 1});
        }
        rows += tile->RowHeight();
    }
    (state == ShopState::Reduced ? m_ContentExpanded : m_ContentReduced)->Owner().SetActive(false);
    content->Owner().SetActive(true);
    if (m_ScrollRect) m_ScrollRect->SetContent(content);
    if (state == ShopState::Reduced) {
        // The expand tile sits in the last column used; a shop with no tile at all gives it a small one.
        if (!column) column = GetShopColumn(ColumnSize::Small, *parent);
        ExpandShopComponent* expand = m_ExpandShopComponentTemplate ? m_ExpandShopComponentTemplate(*column) : nullptr;
        if (expand) {
            m_ExpandComponent = expand;
            expand->Initialise();
            expand->SetIsVisible(false);
            expand->OnComponentClick.Add(Engine::WhileAlive(this, [this](BaseShopItemComponent* t) { OnExpandShop(t); }));
            m_Components.push_back(expand);
        }
    }
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*parent);
    float width = 0;
    // With the template's sizes, two large columns and one small one give 548 + 548 + 328 = 1424.
    // Inactive children are left out of the sum.
    for (auto* child : parent->Owner().Children())
        if (auto* rt = child->GetComponent<RectTransform>(); rt && child->ActiveSelf()) width += rt->SizeDelta().x;
    return width;
}

void ShopView::OnExpandShop(BaseShopItemComponent*) {
    if (m_Expanding) return;
    // Set at the tap, before any column moves, so State() already answers Expanded during the
    // animation and a visit closed midway is logged as expanded.
    m_Expanded = true;
    m_Expanding = true;
    StartCoroutine(ExpandRoutine());
}

Engine::Coroutine ShopView::ExpandRoutine() {
    ShopViewAnimator* animator = m_ViewAnimator.Get();
    // The animator reports completion through a shared flag, which the wait below polls. Without
    // an animator the flag starts out true and the wait ends at once.
    std::shared_ptr<bool> hidden = animator ? animator->AnimateComponentsAsync(false) : std::make_shared<bool>(true);
    co_await Engine::WaitUntil([hidden] { return *hidden; });
    try {
        if (ExpandShopComponent* expand = m_ExpandComponent.Get()) {
            // The expand tile must leave the list before PrepareColumns copies it, or it would be
            // laid out again among the expanded tiles.
            m_Components.erase(std::remove(m_Components.begin(), m_Components.end(), expand), m_Components.end());
            Engine::SceneObject::Destroy(&expand->Owner());
            // Out of the layout at once: the object itself goes at the end of the frame.
            expand->Owner().SetActive(false);
        }
        m_ExpandComponent.Reset();
        ResetColumns(ColumnSize::Small);
        ResetColumns(ColumnSize::Large);
        const float width = PrepareColumns(ShopState::Expanded);
        m_ContentExpanded->SetSizeDelta({width + EXPANDED_CONTENT_MARGIN, m_ContentExpanded->SizeDelta().y});
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Exception when expanding shop: ") + e.what());
        Engine::Log::Error(e.what());
        co_return;
    }
    std::shared_ptr<bool> shown = m_ViewAnimator ? m_ViewAnimator->AnimateComponentsAsync(true) : std::make_shared<bool>(true);
    co_await Engine::WaitUntil([shown] { return *shown; });
    m_Expanding = false;
}

// Taps are ignored once the view is closing, and so are tiles that have no product to sell;
// Purchasable fills in the product when it returns true.
void ShopView::OnShopComponentClick(BaseShopItemComponent* tile) {
    if (!tile || Closing()) return;
    Config::Product product;
    if (!tile->Purchasable(product)) return;
    // Only store products are bought here: a tile priced otherwise would be charged as a store purchase.
    const auto& config = tile->GetConfig();
    if (!config || config->Cost().CurrencyType() != Config::CurrencyType::IAP) {
        Engine::Log::Error("Unable to attempt shop purchase: " + product.BundleID() + " is not priced for the store");
        return;
    }
    StorePurchase::Start(product, nullptr);
}

void ShopView::Close() {
    // A close that is ignored (the shop already closing) is no visit of its own.
    if (Closing()) return;
    UIView::Close();
    // The hub in the stack marks a visit from the menu; without it the visit is logged as made
    // from a level.
    const bool menu = UIViewController::HasViewInStack<HubView>();
    Services::AnalyticsManager::LogEvent<Services::ShopVisitedEvent>(Services::ShopVisitedEvent::EventModel(
        m_Expanded, menu ? Services::AnalyticsContext::menu : Services::AnalyticsContext::level));
}

void ShopView::Override(PromoPopupView* popup) {
    ShopViewAnimator* animator = m_ViewAnimator.Get();
    if (!animator || !popup) return;
    animator->AnimateHide();
    // The popup's callback can run after the shop is gone, so it holds a handle that yields null
    // then, not a bare pointer.
    Engine::Handle<ShopViewAnimator> handle(animator);
    popup->OnClose().Add([handle](UIView*) {
        if (auto* a = handle.Get()) a->AnimateShow();
    });
}

} // namespace Velmora::UI

// The shop's template: the frame, the scroll view with its two contents, the column and tile templates.
#include "Code/Graphics/Palette.h"
#include "Code/Graphics/UIParticleIcons.h"
#include "Code/UI/Animation/ShopViewAnimator.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/Views/ShopView.h"
#include "Code/UI/Widgets/Shop/BundleComponent.h"
#include "Code/UI/Widgets/Shop/PromoComponent.h"
#include "Code/UI/Widgets/Shop/SingleItemComponent.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/UiShapes.h"
#include "Engine/UI/VerticalLayoutGroup.h"

namespace Velmora::UI {

using namespace Engine;
using namespace Engine::UI;
namespace Palette = Graphics::Palette;

namespace {

// A large tile takes this full height. Two small tiles of 560 and one gap of 28 come to 1148,
// which fits within it.
constexpr float COLUMN_HEIGHT = 1180;
// A reduced shop shows two columns whole and a good part of the third, so its side reads as scrolling on.
constexpr float SMALL_COLUMN_WIDTH = 300;
// Used for the large tiles and for their column, and the widths of their buttons and item grid
// derive from it, so a change here carries through to all of these.
constexpr float LARGE_COLUMN_WIDTH = 520;
// The vertical gap between two tiles of a column. Side by side, the gap comes from two gutters
// meeting, 14 + 14 = 28, so changing one value without the other makes the grid uneven.
constexpr float SPACING = 28;
// Each column carries its own gutter, so the content's width is the sum of its columns (plus the shop's
// margin) and nothing is cut off at the end.
constexpr float GUTTER = 14;

// "View Entry" and "View Exit" of a tile: its alpha from 0 to 1 with a small rise, and back.
std::shared_ptr<AnimatorController> TileController() {
    // Built on first use and then shared by every tile, so a change to this controller at run time
    // would reach all of them.
    static std::shared_ptr<AnimatorController> ctl = [] {
        auto c = std::make_shared<AnimatorController>();
        AnimatorLayerDef& layer = c->AddLayer("Base Layer");
        layer.defaultState = "Idle";
        auto in = std::make_shared<AnimationClip>("View Entry", 0.3f, false);
        // "m_TileAlpha" is no property of a component: it takes effect through the float binding
        // of the same name in TileFrame, and the two strings must match.
        in->Curve("", "m_TileAlpha", AnimationCurve::EaseInOut(0, 0, 0.3f, 1));
        for (const char* axis : {"scale.x", "scale.y"}) in->Curve("", axis, AnimationCurve::EaseInOut(0, 0.9f, 0.3f, 1));
        auto out = std::make_shared<AnimationClip>("View Exit", 0.2f, false);
        // The exit fades only the alpha and leaves the scale alone; the next entry sets the scale
        // again, starting from 0.9.
        out->Curve("", "m_TileAlpha", AnimationCurve::EaseInOut(0, 1, 0.2f, 0));
        // The default state has no clip, so a tile neither fades nor scales until one of the other
        // two states is played.
        layer.states.push_back({"Idle", nullptr, 1.0f});
        layer.states.push_back({"View Entry", in, 1.0f});
        layer.states.push_back({"View Exit", out, 1.0f});
        return c;
    }();
    return ctl;
}

// The frame every tile shares: a rounded card with a canvas group and the tile animator (disabled until
// the shop animates it).
template <class T>
T* TileFrame(RectTransform& parent, const char* name, Vector2 size, Color color) {
    // T must offer m_CanvasGroup and m_Animator. Both are filled in after AddComponent returns, so
    // code of T that runs while it is being added cannot count on them.
    auto* rt = ViewKit::Box(name, &parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    ViewKit::Panel(rt, color, 36, true);
    auto* group = rt->Owner().AddComponent<CanvasGroup>();
    auto* animator = rt->Owner().AddComponent<Animator>();
    Handle<CanvasGroup> g(group);
    // Forwards the animated value to the canvas group, which fades the card with its children as
    // one. The group is held by handle because the binding may outlive it.
    animator->BindFloat("m_TileAlpha", [g](float a) {
        if (auto* cg = g.Get()) cg->SetAlpha(a);
    });
    animator->SetController(TileController());
    // Disabled last, once the binding and the controller are in place, so whoever enables it later
    // finds it ready to play.
    animator->SetEnabled(false);
    auto* tile = rt->Owner().template AddComponent<T>();
    tile->m_CanvasGroup = group;
    tile->m_Animator = animator;
    return tile;
}

// Places a buy button whose position is measured from the bottom centre of the parent. The text
// "Buy" and the coin sprite are starting values: the label and the image are handed to the
// CostButton as its amount and icon.
CostButton* PriceButton(RectTransform* parent, Vector2 position, Vector2 size) {
    auto* rt = ViewKit::Box("CostButton", parent, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, position, size);
    Label* caption = nullptr;
    Button* button = ViewKit::PillButton(rt, "Buy", Palette::BUTTON_GREEN, 46, &caption);
    auto* icon = ViewKit::Box("CostIcon", rt, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {18, 0}, {60, 60});
    auto* iconImage = icon->Owner().AddComponent<Engine::UI::Image>();
    iconImage->SetSprite(Graphics::UIParticleIcons::Sprite("particle.Coin"));
    // The icon lies on top of the button, so it must not take the taps meant for it.
    iconImage->SetRaycastTarget(false);
    auto* cost = rt->Owner().AddComponent<CostButton>();
    cost->m_Button = button;
    cost->m_LabelCostAmount = caption;
    cost->m_ImageCostIcon = iconImage;
    return cost;
}

SingleItemComponent* SingleTile(RectTransform& parent, const char* name, Color color) {
    auto* tile = TileFrame<SingleItemComponent>(parent, name, {SMALL_COLUMN_WIDTH, 560}, color);
    auto* rt = tile->Owner().GetComponent<RectTransform>();
    // The insets leave room for the button: on a tile 560 high the area is 360 high and moved up
    // by 40, which puts its lower edge at 140. The price button below runs from 30 to 140, so the
    // two just meet.
    tile->m_RewardRenderer = ViewKit::Box("Reward", rt, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 40}, {-40, -200});
    tile->m_ShopCostButton = PriceButton(rt, {0, 30}, {SMALL_COLUMN_WIDTH - 50, 110});
    // A point without size, 4 below the middle of the top edge, so that a badge centred on it
    // straddles the edge.
    tile->m_BadgeParent = ViewKit::Box("BadgeParent", rt, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -4}, {0, 0});
    return tile;
}

// PromoTile draws its gift with this as well.
std::shared_ptr<UiSprite> BundleSprite(Color disc, IconKind emblem) { return Graphics::UIParticleIcons::Emblem(disc, emblem); }

// Stacks its parts from the top: title 60 to 140, icon 160 to 390, gold 410 to 500, items 510 to
// 930. The price button is placed from the bottom and covers 1010 to 1140 of the 1180, so the item
// grid can grow by at most 80 before it runs into the button.
BundleComponent* BundleTile(RectTransform& parent, const char* name, Color color) {
    auto* tile = TileFrame<BundleComponent>(parent, name, {LARGE_COLUMN_WIDTH, COLUMN_HEIGHT}, color);
    auto* rt = tile->Owner().GetComponent<RectTransform>();
    auto* title = ViewKit::Box("Title", rt, {0, 1}, {1, 1}, {0.5f, 1}, {0, -60}, {-40, 80});
    tile->m_LabelBundleTitle = ViewKit::Text(title, "", 56, Palette::TEXT_DARK, TextAnchor::MiddleCenter, true);
    auto* icon = ViewKit::Box("Icon", rt, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -160}, {230, 230});
    auto* iconImage = icon->Owner().AddComponent<Engine::UI::Image>();
    // A starting picture; the table of identity sprites further down holds the ones for particular
    // packs.
    iconImage->SetSprite(BundleSprite(Palette::ACCENT_GOLD, IconKind::Star));
    iconImage->SetRaycastTarget(false);
    tile->m_ImageBundleIcon = iconImage;
    auto* gold = ViewKit::Box("GoldAmount", rt, {0, 1}, {1, 1}, {0.5f, 1}, {0, -410}, {-40, 90});
    tile->m_LabelGoldAmount = ViewKit::Text(gold, "", 72, Palette::ACCENT_GOLD_DARK, TextAnchor::MiddleCenter, true);
    tile->m_GridBundleItems = ViewKit::Box("Items", rt, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -510}, {LARGE_COLUMN_WIDTH - 30, 420});
    tile->m_ShopCostButton = PriceButton(rt, {0, 40}, {LARGE_COLUMN_WIDTH - 120, 130});
    tile->m_BadgeParent = ViewKit::Box("BadgeParent", rt, {1, 1}, {1, 1}, {0.5f, 0.5f}, {-90, -10}, {0, 0});
    // The keys have a form of their own, "Shop_Pack (Starter)", and are not the template names
    // from BuildTemplate, though both use the endings Starter, Explorer and Grand. A pack added or
    // renamed there does not change this table.
    tile->m_BundleIdentitySprites = {{"Shop_Pack (Starter)", BundleSprite(Palette::BUTTON_GREEN, IconKind::Star)},
                                     {"Shop_Pack (Explorer)", BundleSprite(Palette::BACK_LIGHT, IconKind::ArrowUp)},
                                     {"Shop_Pack (Grand)", BundleSprite(Palette::ACCENT_CORAL, IconKind::Heart)}};
    return tile;
}

// A promo tile has no price button: its button calls the tile's own UIEvent_OnOpenButtonClicked.
// The title and the countdown start empty and are handed to the component, while the "Limited
// offer" tag is fixed text.
PromoComponent* PromoTile(RectTransform& parent, const char* name, Color color = Palette::ACCENT_CORAL) {
    auto* tile = TileFrame<PromoComponent>(parent, name, {LARGE_COLUMN_WIDTH, COLUMN_HEIGHT}, color);
    auto* rt = tile->Owner().GetComponent<RectTransform>();
    auto* tag = ViewKit::Box("Tag", rt, {0, 1}, {1, 1}, {0.5f, 1}, {0, -50}, {-40, 60});
    ViewKit::Text(tag, "Limited offer", 40, Palette::ACCENT_CREAM, TextAnchor::MiddleCenter, true);
    auto* title = ViewKit::Box("Title", rt, {0, 1}, {1, 1}, {0.5f, 1}, {0, -120}, {-40, 160});
    tile->m_TitleLabel = ViewKit::Text(title, "", 68, Palette::TEXT_LIGHT, TextAnchor::MiddleCenter, true);
    auto* gift = ViewKit::Centred("Gift", rt, {0, 40}, {300, 300});
    auto* giftImage = gift->Owner().AddComponent<Engine::UI::Image>();
    giftImage->SetSprite(BundleSprite(Palette::ACCENT_GOLD, IconKind::Star));
    giftImage->SetRaycastTarget(false);
    // Measured from the bottom edge: the countdown spans 220 to 300 and the button below it 40 to
    // 170, which leaves 50 between them.
    auto* countdown = ViewKit::Box("Countdown", rt, {0, 0}, {1, 0}, {0.5f, 0}, {0, 220}, {-40, 80});
    tile->m_CountdownLabel = ViewKit::Text(countdown, "", 56, Palette::TEXT_LIGHT, TextAnchor::MiddleCenter, true);
    auto* open = ViewKit::Box("OpenButton", rt, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {LARGE_COLUMN_WIDTH - 120, 130});
    ViewKit::OnClick(ViewKit::PillButton(open, "See offer", Palette::BUTTON_GREEN, 50), tile, &PromoComponent::UIEvent_OnOpenButtonClicked);
    tile->m_BadgeParent = ViewKit::Box("BadgeParent", rt, {1, 1}, {1, 1}, {0.5f, 0.5f}, {-90, -10}, {0, 0});
    return tile;
}

// PrepareColumns calls this with the column as parent, not with a pool, so the tile enters the
// layout as soon as it is built.
ExpandShopComponent* ExpandTile(RectTransform& parent) {
    auto* tile = TileFrame<ExpandShopComponent>(parent, "ShopComponent (Expand)", {SMALL_COLUMN_WIDTH, 560}, Palette::PANEL_DARK);
    auto* rt = tile->Owner().GetComponent<RectTransform>();
    auto* plus = ViewKit::Centred("Plus", rt, {0, 60}, {160, 160});
    // Neither the disc nor the plus sign takes raycasts, so a tap on them goes through to the
    // card, which is the button.
    ViewKit::Panel(plus, Palette::ACCENT_GOLD, 80, true)->SetRaycastTarget(false);
    auto* mark = ViewKit::Centred("Mark", plus, {0, 0}, {100, 100});
    auto* img = mark->Owner().AddComponent<Engine::UI::Image>();
    img->SetSprite(UiShapes::Icon(IconKind::Plus, 100));
    img->SetRaycastTarget(false);
    auto* caption = ViewKit::Box("Caption", rt, {0, 0}, {1, 0}, {0.5f, 0}, {0, 90}, {-30, 120});
    ViewKit::Text(caption, "More offers", 48, Palette::ACCENT_CREAM, TextAnchor::MiddleCenter, true);
    tile->m_Button = rt->Owner().AddComponent<Button>();
    // Uses the Image on the tile's own object. ExpandTile adds none there itself and relies on the
    // card made by TileFrame.
    tile->m_Button->SetTargetGraphic(rt->Owner().GetComponent<Engine::UI::Image>());
    return tile;
}

// The object is wider than its tiles by both gutters: 300 becomes 328 and 520 becomes 548. The
// padding takes the same 28 off again, so a tile gets the width it was designed for.
RectTransform* Column(RectTransform& parent, const char* name, float width) {
    auto* rt = ViewKit::Box(name, &parent, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {width + 2 * GUTTER, COLUMN_HEIGHT});
    auto* layout = rt->Owner().AddComponent<VerticalLayoutGroup>();
    layout->spacing = SPACING;
    layout->padding = RectOffset{GUTTER, GUTTER, 0, 0};
    // The column sizes its tiles, so the size passed to TileFrame does not decide how high a tile
    // ends up; tiles in one column share the height.
    layout->childControlWidth = layout->childControlHeight = true;
    layout->childForceExpandWidth = layout->childForceExpandHeight = true;
    return rt;
}

// Anchored to the left edge and stretched over the viewport's height. The width of 1000 is
// provisional: ShopView replaces it with the sum of the columns plus EXPANDED_CONTENT_MARGIN once
// they are laid out.
RectTransform* Content(RectTransform* viewport, const char* name) {
    auto* rt = ViewKit::Box(name, viewport, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {1000, 0});
    auto* layout = rt->Owner().AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 0;
    // Half of the margin, 25, goes before the first column; the other half is left over after the
    // last one because the content is 50 wider than its columns.
    layout->padding = RectOffset{ShopView::EXPANDED_CONTENT_MARGIN * 0.5f, 0, 0, 0};
    layout->childAlignment = TextAnchor::MiddleLeft;
    // The columns must keep the size Column gave them, because PrepareColumns adds up their
    // SizeDelta to find the content's width.
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    return rt;
}

} // namespace

ShopView* ShopView::BuildTemplate(SceneObject& root) {
    RectTransform* rt = ViewKit::FullScreenRoot(root);
    auto* group = root.AddComponent<CanvasGroup>();
    ViewKit::Dim(rt);
    // The inset of 360 with a shift of 40 downwards leaves 220 free above the panel and 140 below.
    // The ribbon is centred on the top edge and rises 75 into that space.
    auto* panel = ViewKit::Box("Panel", rt, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -40}, {-40, -360});
    ViewKit::Panel(panel, Palette::PANEL_DARK, 48, true)->SetRaycastTarget(false);
    auto* ribbon = ViewKit::Box("Ribbon", panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {560, 150});
    ViewKit::Panel(ribbon, Palette::ACCENT_GOLD, 40, true)->SetRaycastTarget(false);
    ViewKit::Text(ViewKit::Fill("Title", ribbon), "Shop", 84, Palette::TEXT_LIGHT, TextAnchor::MiddleCenter, true);
    // Starts 120 below the panel's top edge, clear of the ribbon, which hangs down 75.
    auto* viewport = ViewKit::Box("Viewport", panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -20}, {-20, -200});
    viewport->Owner().AddComponent<RectMask>();
    auto* scroll = viewport->Owner().AddComponent<ScrollView>();
    scroll->vertical = false;
    scroll->SetViewport(viewport);
    auto* hit = viewport->Owner().AddComponent<Engine::UI::Image>();
    // Almost invisible, yet still an image over the whole viewport that can be hit, so a drag that
    // begins between two tiles has a target. An alpha raised noticeably would darken the shop.
    hit->SetColor(Color{0, 0, 0, 0.001f});

    auto* pools = ViewKit::Box("Pools", rt, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0});
    auto* columnPool = ViewKit::Box("UnusedColumnPool", pools, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0});
    auto* componentPool = ViewKit::Box("UnusedComponentPool", pools, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0});
    // Switching off the common parent keeps whatever is parked in either pool out of sight,
    // whatever its own active flag says.
    pools->Owner().SetActive(false);

    // The centre lies 40 inside the panel's corner and the button is 120 wide, so it reaches 20
    // past the panel's side, exactly the free margin there.
    auto* close = ViewKit::Box("CloseButton", panel, {1, 1}, {1, 1}, {0.5f, 0.5f}, {-40, -40}, {120, 120});
    Button* closeButton = ViewKit::PillButton(close, "X", Palette::ACCENT_CORAL, 56);

    // The panel is passed by name, so this string must match the name given to its box above.
    ViewKit::AddDialogAnimation(root, *group, "Panel", 0.25f, 0.18f);
    // Added ahead of the view because ShopView::OnCreate looks for it on this object and throws if
    // it is missing.
    root.AddComponent<ShopViewAnimator>();
    auto* view = root.AddComponent<ShopView>();
    ViewKit::OnClick<ShopView>(closeButton, view, &ShopView::Close);
    view->m_ScrollRect = scroll;
    // Layout and content are one object here. ShopView keeps them as two fields: columns are
    // parented to the layout, while the content is what scrolls and gets its width set.
    view->m_ContentReduced = view->m_LayoutReduced = Content(viewport, "ContentReduced");
    view->m_ContentExpanded = view->m_LayoutExpanded = Content(viewport, "ContentExpanded");
    view->m_UnusedColumnPool = columnPool;
    view->m_UnusedComponentPool = componentPool;
    // Each call makes a new column. GenerateColumns calls both builders with the column pool as
    // parent and reuses the results from then on.
    view->m_TemplateShopColumnSmall = [](RectTransform& parent) { return Column(parent, "ShopColumn (Small)", SMALL_COLUMN_WIDTH); };
    view->m_TemplateShopColumnLarge = [](RectTransform& parent) { return Column(parent, "ShopColumn (Large)", LARGE_COLUMN_WIDTH); };
    view->m_ExpandShopComponentTemplate = &ExpandTile;
    const char* SINGLE = "ShopComponent (Single)";
    // Each name stands twice, once as the entry matched by ResolveComponentTemplateForConfig and
    // once as the name of the built object, and the two should stay equal. A variant must be the
    // default's name followed by a space and the variant in brackets, otherwise the lookup logs an
    // error and falls back to the default.
    view->m_SingleComponentSetup = {
        {SINGLE, [](RectTransform& p) { return SingleTile(p, "ShopComponent (Single)", Palette::ACCENT_CREAM); }},
        {{"ShopComponent (Single) (Coins)", [](RectTransform& p) { return SingleTile(p, "ShopComponent (Single) (Coins)", Palette::ACCENT_CREAM); }},
         {"ShopComponent (Single) (Lives)", [](RectTransform& p) { return SingleTile(p, "ShopComponent (Single) (Lives)", Color::RGBA8(255, 226, 226)); }},
         {"ShopComponent (Single) (Boosters)", [](RectTransform& p) { return SingleTile(p, "ShopComponent (Single) (Boosters)", Color::RGBA8(232, 226, 255)); }},
         {"ShopComponent (Single) (Helpers)", [](RectTransform& p) { return SingleTile(p, "ShopComponent (Single) (Helpers)", Color::RGBA8(222, 244, 232)); }}}};
    // The variants differ only in card colour; size and layout come from BundleTile for each of
    // them, so a layout change there reaches them together.
    view->m_BundleComponentSetup = {
        {"ShopComponent (Bundle)", [](RectTransform& p) { return BundleTile(p, "ShopComponent (Bundle)", Palette::ACCENT_CREAM); }},
        {{"ShopComponent (Bundle) (Starter)", [](RectTransform& p) { return BundleTile(p, "ShopComponent (Bundle) (Starter)", Color::RGBA8(228, 246, 230)); }},
         {"ShopComponent (Bundle) (Explorer)", [](RectTransform& p) { return BundleTile(p, "ShopComponent (Bundle) (Explorer)", Color::RGBA8(226, 236, 252)); }},
         {"ShopComponent (Bundle) (Grand)", [](RectTransform& p) { return BundleTile(p, "ShopComponent (Bundle) (Grand)", Color::RGBA8(255, 236, 214)); }}}};
    // One variant per shop widget of the shipped promotions.
    view->m_PromoComponentSetup = {
        {"ShopComponent (Promo)", [](RectTransform& p) { return PromoTile(p, "ShopComponent (Promo)"); }},
        {{"ShopComponent (Promo) (Weekend)", [](RectTransform& p) { return PromoTile(p, "ShopComponent (Promo) (Weekend)", Palette::WILD_VIOLET); }},
         {"ShopComponent (Promo) (Midweek)", [](RectTransform& p) { return PromoTile(p, "ShopComponent (Promo) (Midweek)", Palette::BACK_LIGHT); }},
         {"ShopComponent (Promo) (Climb)", [](RectTransform& p) { return PromoTile(p, "ShopComponent (Promo) (Climb)", Palette::EXTRA_GREEN_DARK); }}}};
    return view;
}

} // namespace Velmora::UI

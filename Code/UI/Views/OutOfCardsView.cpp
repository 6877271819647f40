/*
 * Builds and runs the popup that offers more rack cards. BuildTemplate lays out the objects and
 * keeps handles to those that change later; OnPrepareView decides what shows, lines the layout up
 * with the rack and subscribes to the continue button; OnViewLoaded then applies the model. That
 * order matters, because OnViewLoaded reads the ad button's active state that OnPrepareView has
 * set. The bank, coin and video routes meet in Continue, which reports the payout and closes the
 * popup. The handlers test Closing() first, so a press that arrives while the popup is on its way
 * out neither pays nor quits.
 */
#include "Code/UI/Views/OutOfCardsView.h"

#include "Code/Data/BalanceData.h"
#include "Code/Data/Consumables/ConsumableHandler.h"
#include "Code/Data/DataSource.h"
#include "Code/Data/LivesData.h"
#include "Code/Data/Progression/FunctionalityConditions.h"
#include "Code/Data/ProgressionData.h"
#include "Code/Game/Card/Collections/RackedCardCollection.h"
#include "Code/Graphics/Palette.h"
#include "Code/Graphics/UIParticleIcons.h"
#include "Code/Service/Analytics/AnalyticsEvents/LevelContinuedEvent.h"
#include "Code/UI/Elements/ConsumableRenderers/ConsumableButtonKit.h"
#include "Code/UI/Elements/ConsumableRenderers/ContinueConsumableRenderer.h"
#include "Code/UI/Elements/RewardedAdButton.h"
#include "Code/UI/Helpers/CommonViewBuilder.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/OutOfCardsView_Components/OutOfCardsViewAnimator.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Scene.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UiShapes.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

namespace {

// A wide pill with a caption and a video icon, in one of the four looks of the rewarded-ad button.
Engine::SceneObject* AdLook(RectTransform* parent, const char* name, const std::string& caption, Engine::Color color) {
    auto* rt = ViewKit::Fill(name, parent);
    ViewKit::Panel(rt, color, 85, true)->SetRaycastTarget(false);
    // The icon is centred 80 from the left edge and 90 wide, so it covers 35 to 125. On the 600
    // wide button the caption is 450 wide and centred at 350, so it starts at 125, just where the
    // icon ends.
    auto* icon = ViewKit::Box("Icon", rt, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {80, 0}, {90, 90});
    auto* image = icon->Owner().AddComponent<Image>();
    image->SetSprite(Graphics::UIParticleIcons::Emblem(Palette::PANEL_DARK, IconKind::ArrowRight));
    image->SetRaycastTarget(false);
    ViewKit::Text(ViewKit::Box("Caption", rt, {0, 0}, {1, 1}, {0.5f, 0.5f}, {50, 0}, {-150, 0}), caption, 48,
                  Engine::Color::White(), TextAnchor::MiddleCenter, true)
        ->SetRaycastTarget(false);
    return &rt->Owner();
}

} // namespace

OutOfCardsView* OutOfCardsView::BuildTemplate(Engine::SceneObject& root) {
    RectTransform* rt = ViewKit::FullScreenRoot(root);
    auto* group = root.AddComponent<CanvasGroup>();
    // No full-screen dimmer: the table stays live under the offer, so a board card that still fits, undo
    // and the wild-card button keep taking taps while it is up. Only the panel and the buttons catch them.
    auto* view = root.AddComponent<OutOfCardsView>();

    // Everything moves with the continue button, which is placed by the rack when the popup opens.
    auto* layout = ViewKit::Centred("ButtonLayout", rt, {0, -350}, {10, 10});
    // OnPrepareView moves this one object to carry the panel and all the buttons along, so
    // anything that should follow the rack has to be its child. The position given above stays in
    // use when no rack or camera is found.
    view->m_ButtonLayout = layout;

    // Heights are measured from the layout's origin, which is the centre of the continue button.
    // The panel covers 665 to 995, the quit button 532 to 648, the continue button -85 to 85 and
    // the ad button -295 to -125. A change to one size has to keep these bands apart.
    auto* panel = ViewKit::Centred("Panel", layout, {0, 830}, {860, 330});
    ViewKit::Panel(panel, Palette::PANEL, 48, true)->SetRaycastTarget(false);
    auto* rule = ViewKit::Box("Rule", panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -40}, {140, 10});
    ViewKit::Panel(rule, Palette::ACCENT_GOLD, 5, false)->SetRaycastTarget(false);
    ViewKit::Text(ViewKit::Box("Title", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -60}, {-80, 100}), "Out of cards!", 70,
                  Palette::TEXT_DARK, TextAnchor::MiddleCenter, true)
        ->SetRaycastTarget(false);
    ViewKit::Text(ViewKit::Box("Text", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -160}, {-100, 70}),
                  "Take more cards and clear the board.", 38, Palette::TEXT_MUTED)
        ->SetRaycastTarget(false);
    auto* lives = ViewKit::Box("LivesLabel", panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 20}, {300, 80});
    ViewKit::Panel(lives, Palette::PANEL_SHADE, 45, false)->SetRaycastTarget(false);
    auto* heart = ViewKit::Box("Heart", lives, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {55, 0}, {64, 64});
    auto* heartImage = heart->Owner().AddComponent<Image>();
    heartImage->SetSprite(UiShapes::Icon(IconKind::Heart, 64, Palette::GLYPH_RED));
    heartImage->SetRaycastTarget(false);
    // The text is a placeholder that OnPrepareView replaces with the real count.
    view->m_LivesCount = ViewKit::Text(ViewKit::Box("Count", lives, {0, 0}, {1, 1}, {0.5f, 0.5f}, {40, 0}, {-100, 0}),
                                       "0 lives", 40, Palette::GLYPH_RED, TextAnchor::MiddleCenter, true);
    view->m_LivesCount->SetRaycastTarget(false);
    view->m_LivesLabel = &lives->Owner();

    auto* continueRt = ViewKit::Centred("ContinueButton", layout, {0, 0}, {600, 170});
    // The number in the caption is plain text, while the cards paid come from
    // CARD_PAYOUT_VIA_CONSUMABLE and CARD_PAYOUT_VIA_PURCHASE, so the text and both constants have
    // to change together. The "+3 Cards" look below is tied to CARD_PAYOUT_VIA_ADVERTISEMENT in
    // the same way.
    view->m_ContinueConsumableRenderer = Elements::ConsumableButtonKit::Build<Elements::ContinueConsumableRenderer>(
        continueRt, Elements::ConsumableButtonKit::ContinueLook("+5 Cards"));

    auto* adRt = ViewKit::Centred("RewardedContinueButton", layout, {0, -210}, {600, 170});
    auto* adButton = adRt->Owner().AddComponent<Button>();
    auto* ad = adRt->Owner().AddComponent<Elements::RewardedAdButton>();
    ad->m_PlacementAndroid = "Rewarded_Android";
    ad->m_PlacementIOS = "Rewarded_iOS";
    ad->m_RenderStates = {Engine::Handle<Engine::SceneObject>(AdLook(adRt, "Default", "+3 Cards", Palette::BUTTON_BLUE)),
                          Engine::Handle<Engine::SceneObject>(AdLook(adRt, "Loading", "Loading...", Palette::BUTTON_BLUE)),
                          Engine::Handle<Engine::SceneObject>(AdLook(adRt, "Unavailable", "No video", Palette::BUTTON_DISABLED)),
                          Engine::Handle<Engine::SceneObject>(AdLook(adRt, "Claimed", "Watched", Palette::BUTTON_DISABLED))};
    // The graphics in the four looks are not raycast targets, so this clear image over the whole
    // button is what receives the tap, whichever look is showing.
    auto* hit = adRt->Owner().AddComponent<Image>();
    hit->SetColor(Engine::Color::Clear());
    adButton->SetTargetGraphic(hit);
    view->m_RewardedContinueButton = ad;

    // Giving up is at the top, away from the rack where the player was tapping.
    auto* quit = ViewKit::Centred("QuitButton", layout, {0, 590}, {400, 116});
    ViewKit::OnClick(ViewKit::PillButton(quit, "Give up", Palette::ACCENT_CORAL, 46), view, &OutOfCardsView::UIEvent_OnQuitButtonPress);
    view->m_QuitButton = &quit->Owner();

    root.AddComponent<Animation::OutOfCardsViewAnimator>();
    // The last argument is a path of object names from the root, so it has to match the
    // "ButtonLayout" and "Panel" names given above. The same goes for the three button paths
    // below.
    Engine::Animator* animator = ViewKit::AddDialogAnimation(root, *group, "ButtonLayout/Panel");
    // The buttons arrive after the panel, and the entry (during which the view takes no press) lasts until
    // ENTRY_SECONDS: a player drawing from the rack in a steady rhythm has the offer's continue button
    // appear under the finger, and the tap meant for the rack must not buy a continue.
    const auto& controller = animator ? animator->Controller() : nullptr;
    // Only the entry state gets the extra curves, six in all: two axes for each of three buttons.
    // Each scale runs from 0 at 0.6 s to 1 at 1.0 s.
    if (controller && !controller->layers.empty())
        for (Engine::AnimatorStateDef& state : controller->layers.front().states)
            if (state.name == Animation::OutOfCardsViewAnimator::DefaultEntryAnimationName && state.clip)
                for (const char* path : {"ButtonLayout/ContinueButton", "ButtonLayout/RewardedContinueButton", "ButtonLayout/QuitButton"})
                    for (const char* axis : {"scale.x", "scale.y"})
                        state.clip->Curve(path, axis, Engine::AnimationCurve::EaseInOut(BUTTONS_ARRIVE_SECONDS, 0, ENTRY_SECONDS, 1));
    return view;
}

OutOfCardsView* OutOfCardsView::Create(const OutOfCardsViewModel& model) {
    return UIViewController::CreateView<OutOfCardsView, OutOfCardsViewModel>(model);
}

void OutOfCardsView::OnPrepareView() {
    const bool rewarded =
        Data::ProgressionData::FetchFunctionalityConditionStatus<Data::Progression::RewardedContinueFunctionalityUnlock>();
    // Set in both directions, so the state left in the template does not matter. OnViewLoaded
    // takes an inactive ad button to mean that the offer is locked.
    if (m_RewardedContinueButton) m_RewardedContinueButton->Owner().SetActive(rewarded);
    auto* group = Owner().GetComponent<CanvasGroup>();
    if (!group) group = Owner().AddComponent<CanvasGroup>();
    m_CanvasGroup = group;
    auto* animator = Owner().GetComponent<Animation::OutOfCardsViewAnimator>();
    if (!animator) Engine::Log::Error("failed to resolve expected OutOfCardsViewAnimator component refernece");
    // The handle is empty when the component is missing. Override checks for that, so the popup
    // can still sell cards and merely skips stepping aside for the shop.
    m_ViewAnimator.Reset(animator);
    const int lives = Data::DataSource::OfType<Data::LivesData>().Lives();
    // The label appears only at zero lives or fewer; with lives left, the count below is written
    // to a hidden label.
    if (m_LivesLabel) m_LivesLabel->SetActive(lives <= 0);
    if (m_LivesCount) m_LivesCount->SetText(std::to_string(lives) + " lives");

    // The continue button ends 0.32 left of and 0.75 below the rack; the rest keep their places around it.
    auto* rack = Engine::SceneManager::FindComponent<Game::RackedCardCollection>(true);
    const Engine::Camera* camera = Engine::Camera::Main();
    if (rack && camera && m_ButtonLayout && m_ContinueConsumableRenderer) {
        // The layout has to be settled first, or the button position read below could be out of
        // date and the shift would be wrong.
        Canvas::ForceUpdateCanvases();
        const Engine::Vector3 at = rack->RackPosition(0);
        const Engine::Vector3 screen = camera->WorldToScreenPoint({at.x - BUTTON_OFFSET_X, at.y - BUTTON_OFFSET_Y, at.z});
        auto* button = m_ContinueConsumableRenderer->Owner().GetComponent<RectTransform>();
        const Engine::Vector3 now = button->Position();
        Engine::Transform& t = m_ButtonLayout->GetTransform();
        const Engine::Vector3 p = t.Position();
        // The layout moves by the gap between the button and its target, and its children move
        // with it. With the target at x 500, the button at 540 and the layout at 560, the layout
        // goes to 520 and the button to 500. Since the gap is measured afresh, a second run adds
        // no further shift. Screen and canvas positions are subtracted directly, so the canvas
        // must use screen pixels as its world units.
        t.SetPosition({p.x + screen.x - now.x, p.y + screen.y - now.y, p.z});
    }
    if (auto* renderer = m_ContinueConsumableRenderer.Get()) {
        // The handlers capture a bare this, so they must not outlive the view. Using the view as
        // the key lets OnViewUnloaded remove them without touching other subscribers.
        renderer->OnUnableToPurchase.AddKeyed(this, [this](Elements::UIConsumableRenderer&) { OnUnableToPurchase(); });
        renderer->OnWantsConsumeViaConsumableBank.AddKeyed(this, [this](Elements::UIConsumableRenderer&) { OnConsumeViaBank(); });
        renderer->OnWantsConsumeViaPurchase.AddKeyed(this, [this](Elements::UIConsumableRenderer&) { OnConsumeViaPurchase(); });
    }
}

void OutOfCardsView::OnViewLoaded(const OutOfCardsViewModel& model) {
    if (auto* renderer = m_ContinueConsumableRenderer.Get()) renderer->SetCostProvider(model.CostProvider);
    Elements::RewardedAdButton* ad = m_RewardedContinueButton.Get();
    if (!ad || !ad->Owner().ActiveSelf()) return;
    Engine::Log::Info("model.RewardedContinuesCount = " + std::to_string(model.RewardedContinuesCount));
    // The count covers videos already taken. With the limit of 10 named in the header, a count of
    // 9 still shows the offer and a count of 10 hides it.
    if (model.RewardedContinuesCount > VLVariables::GAME_CONTINUE_REWARDED_MAX - 1) {
        ad->Owner().SetActive(false);
        return;
    }
    // No payment is taken here, as the watched video is the price. Continue does its own Closing()
    // test, so a video that ends while the popup is closing pays nothing.
    ad->SetOnWatched([this] { Continue(CARD_PAYOUT_VIA_ADVERTISEMENT, static_cast<int>(Services::ContinueType::rewarded_ad)); });
}

void OutOfCardsView::OnViewUnloaded() {
    UIViewOf<OutOfCardsViewModel>::OnViewUnloaded();
    if (auto* renderer = m_ContinueConsumableRenderer.Get()) {
        renderer->OnUnableToPurchase.RemoveAll(this);
        renderer->OnWantsConsumeViaConsumableBank.RemoveAll(this);
        renderer->OnWantsConsumeViaPurchase.RemoveAll(this);
    }
}

// Call this after OnPrepareView, which sets the button's active state again from the unlock
// condition.
void OutOfCardsView::DisableRewardedContinue() {
    if (m_RewardedContinueButton) m_RewardedContinueButton->Owner().SetActive(false);
}

void OutOfCardsView::DisableQuit() {
    if (m_QuitButton) m_QuitButton->SetActive(false);
}

void OutOfCardsView::OnConsumeViaBank() {
    // The test comes before the withdrawal, not just inside Continue, so a second event during
    // closing does not use up another continue.
    if (Closing()) return;
    Data::ConsumableHandler::WithdrawConsumable<Data::ContinueConsumable>(CONTINUE_SOURCE, 1);
    Continue(CARD_PAYOUT_VIA_CONSUMABLE, static_cast<int>(Services::ContinueType::consumable));
}

void OutOfCardsView::OnConsumeViaPurchase() {
    if (Closing()) return;
    int cost = 0;
    Elements::ContinueConsumableRenderer* renderer = m_ContinueConsumableRenderer.Get();
    // GetPurchasableCost fills in cost and returns whether it can be used. On false the press ends
    // here, with no coins withdrawn and the popup still open.
    if (!renderer || !renderer->GetPurchasableCost(cost)) return;
    Data::BalanceData::WithdrawCoins(CONTINUE_SOURCE, cost);
    Continue(CARD_PAYOUT_VIA_PURCHASE, static_cast<int>(Services::ContinueType::coins));
}

void OutOfCardsView::OnUnableToPurchase() {
    if (Closing()) return;
    // The popup stays open under the shop, so the player can come back and buy the continue. If no
    // shop is created, nothing changes.
    if (UIView* shop = CommonViewBuilder::CreateShop()) Override(shop);
}

void OutOfCardsView::Override(UIView* shop) {
    if (!shop) return;
    // This plays the exit without calling Close, so the view keeps its subscriptions and callbacks
    // for its return.
    if (auto* animator = m_ViewAnimator.Get()) animator->AnimateExit();
    Engine::Handle<OutOfCardsView> self(this);
    // The popup may be gone before the shop closes, so the callback holds a handle and looks the
    // view up again. It also leaves a popup that is already closing alone, instead of animating it
    // back in.
    shop->OnClose().Add([self](UIView*) {
        if (OutOfCardsView* view = self.Get(); view && !view->Closing())
            if (auto* animator = view->m_ViewAnimator.Get()) animator->AnimateEntry();
    });
}

void OutOfCardsView::Continue(int payout, int type) {
    if (Closing()) return;
    // Input is cut off before the callback runs, so no button can start a second choice while the
    // cards are being paid out.
    if (m_CanvasGroup) m_CanvasGroup->interactable = false;
    // The receiver runs before Close, while the view is still open. An unset callback is skipped,
    // so whoever creates the popup has to assign it for the cards to be dealt.
    if (OnPayoutMoreCards) OnPayoutMoreCards(payout, type);
    Close();
}

void OutOfCardsView::UIEvent_OnQuitButtonPress() {
    if (Closing()) return;
    // The receiver is handed the view itself, so it has to run before Close.
    if (OnWantsQuit) OnWantsQuit(*this);
    Close();
}

} // namespace Velmora::UI

/*
 * Fills the hub's shelf with buttons for the promotions that can be offered, and queues at most
 * one promotion popup per Populate call as a settlement routine of the hub. OnStart has the layout
 * computed once and then switched off, so that the shelf's animator can move the buttons
 * afterwards. The hub becoming available starts the attention animation, and showing the shelf's
 * hideable element cancels it.
 */
#include "Code/UI/Views/HubView_Components/PromoButtons/HubViewPromoButtonShelf.h"

#include <stdexcept>

#include "Code/Promotions/PromotionManager.h"
#include "Code/UI/Elements/UIHideableElement.h"
#include "Code/UI/Helpers/LayoutGroupExtensions.h"
#include "Code/UI/Views/PromoPopupView.h"
#include "Engine/Log/Log.h"

namespace Velmora::UI {

using Data::Promotions::ActivePromotion;

Data::Promotions::PromotionManager* HubViewPromoButtonShelf::PromotionManager() { return Data::Promotions::PromotionManager::Current(); }

bool HubViewPromoButtonShelf::FetchTargetButtonForConfig(const Config::PromotionConfig& config,
                                                         const ButtonTemplate*& button) const {
    // The match is exact: the identifier "Spring" finds only a template named "HubView Promo
    // Button (Spring)". The pointer handed out refers into m_ButtonTemplates, so it holds only
    // while that list is unchanged.
    const std::string wanted = "HubView Promo Button (" + config.HubButtonIdentifier() + ")";
    for (const ButtonTemplate& t : m_ButtonTemplates)
        if (t.name == wanted) {
            button = &t;
            return true;
        }
    button = nullptr;
    return false;
}

void HubViewPromoButtonShelf::Populate(HubView& hub) {
    hub.OnBecameAvailable().Add(Engine::WhileAlive(this, [this](HubView* h) { OnHubViewAvailable(h); }));
    auto* manager = PromotionManager();
    if (!manager) return;
    auto* parent = Owner().GetComponent<Engine::UI::RectTransform>();
    bool queued = false;
    for (const ActivePromotion& promotion : manager->RequestAvailablePromotions()) {
        // A promotion its popup cannot show is never offered: no button and no popup of its own.
        if (!PromoPopupView::Offerable(promotion.Config)) continue;
        const ButtonTemplate* chosen = nullptr;
        if (!FetchTargetButtonForConfig(promotion.Config, chosen)) chosen = &m_ButtonDefault;
        HubViewPromoButton* button = chosen->build ? chosen->build(*parent) : nullptr;
        if (!button) continue;
        // Must come before OnPlacedInShelf, which starts no countdown without a promotion.
        button->Promo = promotion;
        button->OnPlacedInShelf(this);
        m_Buttons.push_back(button);
        // The first eligible promotion gets the popup; once one is queued, the manager is not
        // asked about the rest.
        if (!queued && manager->AvailableForAutoPopup(promotion.Config.Id())) {
            HubView::ScheduleSettlementRoutine(PromoPopupViewCreationRoutine::Create(promotion));
            queued = true;
        }
    }
}

void HubViewPromoButtonShelf::OnStart() {
    m_ShelfAnimator = Owner().GetComponent<HubViewPromoButtonShelfAnimator>();
    // The wave moves the buttons: their places are laid out once, then the layout group lets them be.
    if (auto* hideable = Owner().GetComponent<Elements::UIHideableElement>())
        hideable->OnShow().Add(Engine::WhileAlive(this, [this] {
            if (auto* animator = m_ShelfAnimator.Get()) animator->CancelAttentionAttraction();
        }));
    StartCoroutine(FreezeLayout());
}

Engine::Coroutine HubViewPromoButtonShelf::FreezeLayout() {
    // Buttons placed in the shelf before the frame ends are still laid out; once the group is
    // disabled, it places no later ones.
    co_await Engine::EndOfFrame{};
    if (auto* layout = Owner().GetComponent<Engine::UI::LayoutGroup>()) {
        LayoutGroupExtensions::RebuildLayout(layout);
        layout->SetEnabled(false);
    }
}

void HubViewPromoButtonShelf::OnHubViewAvailable(HubView*) {
    // The hub may become available before OnStart has stored the animator, so it is then looked up
    // on the owner.
    if (auto* animator = m_ShelfAnimator.Get() ? m_ShelfAnimator.Get() : Owner().GetComponent<HubViewPromoButtonShelfAnimator>())
        animator->AnimateAttentionAttraction();
}

HubViewPromoButtonShelf::PromoPopupViewCreationRoutine* HubViewPromoButtonShelf::PromoPopupViewCreationRoutine::Create(
    const ActivePromotion& promotion) {
    auto* routine = HubView::SettlementRoutine::Create<PromoPopupViewCreationRoutine>();
    routine->TargetPromotion = promotion;
    return routine;
}

void HubViewPromoButtonShelf::PromoPopupViewCreationRoutine::Begin() {
    if (!TargetPromotion) throw std::runtime_error("failed to provide valid ActivePromotion instance");
    StartCoroutine(Run());
}

Engine::Coroutine HubViewPromoButtonShelf::PromoPopupViewCreationRoutine::Run() {
    try {
        if (PromoPopupView* popup = PromoPopupView::Create(*TargetPromotion, TargetPromotion->Config.PopupType()))
            m_Popup = &popup->Owner();
    } catch (const std::exception& e) {
        // The hub's settlement goes on without the popup.
        Engine::Log::Error(std::string("[HubViewPromoButtonShelf] the promotion popup could not open: ") + e.what());
    }
    // Ends at once when no popup opened, since the handle is then empty; otherwise it lasts until
    // the popup's object is gone. FinaliseRoutine is reached in both cases, so a failed popup does
    // not hold up the routine.
    co_await Engine::WaitWhile{[this] { return static_cast<bool>(m_Popup); }};
    FinaliseRoutine();
}

} // namespace Velmora::UI

/*
 * Builds the popup that hands over the hunt's chest, and pays it out. The contents are loaded
 * during preparation, which throws if there are none, so a claim has something to pay. A claim
 * runs in a fixed order: latch, payout and claimed mark in one transaction, chest opening view,
 * close. Closing has a latch of its own, because it can be asked for again while the unload is
 * pending.
 */
#include "Code/Campaigns/TreasureHunt/Views/TreasureHuntCompleteView.h"

#include "Code/Campaigns/GameplayCampaignHandler.h"
#include "Code/Campaigns/TreasureHunt/TreasureHuntCampaign.h"
#include "Code/Config/ConfigAsset.h"
#include "Code/Data/Rewards/RewardableItemReader.h"
#include "Code/Graphics/ChestArt.h"
#include "Code/Graphics/Palette.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/Chest/ChestOpenView.h"
#include "Code/UI/Views/DialogTemplate.h"
#include "Engine/Platform/Prefs.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;
using Data::Campaign::TreasureHuntCampaign;

TreasureHuntCompleteView* TreasureHuntCompleteView::BuildTemplate(Engine::SceneObject& root) {
    DialogTemplate t = DialogTemplate::Make(root, {900, 1080});
    auto* title = ViewKit::Box("Title", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -80}, {-100, 100});
    ViewKit::Text(title, "Treasure Found!", 70, Palette::TEXT_DARK, TextAnchor::MiddleCenter, true);
    auto* text = ViewKit::Box("Detail", t.panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -190}, {-120, 130});
    ViewKit::Text(text, "All ten levels of the hunt are won.\nThe chest is yours!", 42, Palette::TEXT_MUTED);
    auto* chest = ViewKit::Centred("Chest", t.panel, {0, 0}, {380, 380});
    ViewKit::Picture(chest, ViewKit::PaintedSquare(380, Graphics::ChestArt::Closed));
    auto* view = root.AddComponent<TreasureHuntCompleteView>();
    auto* claim = ViewKit::Box("ClaimButton", t.panel, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 80}, {460, 140});
    ViewKit::OnClick(ViewKit::PillButton(claim, "Claim", Palette::BUTTON_GREEN, 58), view, &TreasureHuntCompleteView::UIEvent_OnClaimButtonPress);
    return view;
}

void TreasureHuntCompleteView::OnPrepareView() {
    m_TreasureHuntCompletionPayout = Config::ConfigAsset::LoadOrNone<Data::Rewards::RewardableItemCollection>(
        TreasureHuntCampaign::CHEST_PATH, "RewardableItemCollection", "[TreasureHuntCompleteView] ",
        [](const nlohmann::json& object, std::string_view file) { return Data::Rewards::RewardableItemReader::ReadCollection(object, file, ""); });
    if (!m_TreasureHuntCompletionPayout) throw std::runtime_error(NO_CHEST_ERROR);
}

void TreasureHuntCompleteView::UIEvent_OnClaimButtonPress() {
    // One claim per view, however fast the button is pressed.
    if (m_Claimed || !m_TreasureHuntCompletionPayout) return;
    // Set before anything is paid, so a second press during the payout or the pending close stops
    // at the guard above.
    m_Claimed = true;
    std::vector<Data::Rewards::RewardableItemCollection::Item> paid;
    {
        // The chest and its claimed mark are saved together, so a kill right after paying never pays again.
        Engine::Prefs::Transaction together;
        m_TreasureHuntCompletionPayout->PayoutAll(TreasureHuntCampaign::PAYOUT_SOURCE, paid);
        if (auto* hunt = Data::Campaign::GameplayCampaignHandler::FetchCampaignOfType<TreasureHuntCampaign>()) hunt->SetChestClaimed(true);
    }
    // The transaction ended with the block above, so the payout is stored before the opening view
    // is created. That view is handed the list PayoutAll filled, not the configured collection.
    ChestOpenViewModel model;
    model.Contents = paid;
    UIViewController::CreateView<ChestOpenView, ChestOpenViewModel>(model);
    Close();
}

void TreasureHuntCompleteView::Close() {
    if (m_ClosingAsOwnType) return;
    m_ClosingAsOwnType = true;
    // Input is cut at once, since the view stays up until the delayed unload runs.
    if (auto* group = Owner().GetComponent<CanvasGroup>()) group->interactable = false;
    // The delayed unload below depends on a coroutine of this object; an inactive view skips it
    // and unloads directly.
    if (!Owner().ActiveInHierarchy()) {
        UIViewController::UnloadViewImmediate<TreasureHuntCompleteView>(this);
        return;
    }
    StartCoroutine(FrameDelayedMethodCall([this] { UIViewController::UnloadView<TreasureHuntCompleteView>(this); }));
}

} // namespace Velmora::UI

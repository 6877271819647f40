/*
 * Shows the star count on a label, a fill image and a chest animator, and turns a press into a
 * claim or the progress popup. Star events and landings from HubViewStarDepositRoutine lead to
 * OnStarsChanged, which updates the count, restarts the bump and switches the claimable look.
 * m_ClaimableShown remembers that look, so landings past 20 do not restart its animation. The star
 * subscriptions last from OnEnable to OnDisable and are keyed by this object.
 */
#include "Code/UI/Views/HubView_Components/StarChestProgressRenderer.h"

#include <algorithm>
#include <exception>

#include "Code/Config/ConfigAsset.h"
#include "Code/Data/DataSource.h"
#include "Code/Data/Rewards/RewardableItemReader.h"
#include "Code/Data/StarsData.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/Chest/ChestOpenView.h"
#include "Code/UI/Views/HubView_Components/Routines/HubViewStarDepositRoutine.h"
#include "Code/UI/Views/StarChest/StarChestProgressView.h"
#include "Code/Utility/TimeFormatter.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Log/Log.h"
#include "Engine/Platform/Prefs.h"
#include "Engine/Time/Time.h"

namespace Velmora::UI {

using Data::StarsData;

namespace {
constexpr const char* CLAIMABLE = "Claimable";
constexpr const char* NORMAL = "Normal";
} // namespace

int StarChestProgressRenderer::ShownStars() {
    // With 21 saved and 3 in flight the meter shows 18; the floor keeps the result from going
    // below zero.
    return std::max(0, Data::DataSource::OfType<StarsData>().Stars() - HubViewStarDepositRoutine::StarsInFlight());
}

bool StarChestProgressRenderer::ShownClaimable() { return ShownStars() >= StarsData::STAR_CHEST_CAPACITY; }

// The lambda turns the parsed JSON into a collection; a caller has to handle a null result.
std::shared_ptr<Data::Rewards::RewardableItemCollection> StarChestProgressRenderer::LoadChest() {
    return Config::ConfigAsset::LoadOrNone<Data::Rewards::RewardableItemCollection>(
        CHEST_ASSET_PATH, "RewardableItemCollection", "[StarChest] ", [](const nlohmann::json& object, std::string_view file) {
            return Data::Rewards::RewardableItemReader::ReadCollection(object, file, "");
        });
}

void StarChestProgressRenderer::OnEnable() {
    if (!m_ChestAnimator.Get()) m_ChestAnimator = Owner().GetComponent<Engine::Animator>();
    if (!m_ChestAnimator.Get())
        Engine::Log::Error(Owner().Name() + " expected to have a Animator component attached. But none was found, please resolve.");
    StarsData::OnStarEarned.AddKeyed(this, [this](StarsData&) { OnStarsChanged(); });
    StarsData::OnStarsClaimed.AddKeyed(this, [this](StarsData&) { OnStarsChanged(); });
    StarsData::OnStarClaimReady.AddKeyed(this, [this](StarsData&) {
        // The stars may be saved but still flying; the look then waits until OnStarsChanged sees a
        // shown 20.
        if (ShownClaimable()) OnClaimReady();
    });
    HubViewStarDepositRoutine::OnStarPresented.AddKeyed(this, [this] { OnStarsChanged(); });
}

void StarChestProgressRenderer::OnDisable() {
    StarsData::OnStarEarned.RemoveAll(this);
    StarsData::OnStarsClaimed.RemoveAll(this);
    StarsData::OnStarClaimReady.RemoveAll(this);
    HubViewStarDepositRoutine::OnStarPresented.RemoveAll(this);
    // A bump cut short would leave the chest at an in-between size, so the scale is set back to 1.
    m_Bump.Stop();
    GetTransform().SetLocalScale({1, 1, 1});
}

void StarChestProgressRenderer::OnStart() {
    if (!m_Button.Get()) m_Button = Owner().GetComponent<Engine::UI::Button>();
    if (auto* button = m_Button.Get()) button->onClick.AddKeyed(this, [this] { UIEvent_OnPressed(); });
    StartCoroutine(FirstFrame());
}

Engine::Coroutine StarChestProgressRenderer::FirstFrame() {
    // Waiting for the end of the frame lets stars put in flight during it be left out of the first
    // count.
    co_await Engine::EndOfFrame{};
    try {
        UpdateProgress();
        if (ShownClaimable()) OnClaimReady();
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("[StarChest] stars not shown: ") + e.what());
    }
}

void StarChestProgressRenderer::UpdateProgress() {
    // From 20 on the chest looks claimable and its count is not written again: the label keeps the last
    // count it showed below 20. A meter that has shown none (a hub that opens with the chest already full)
    // reads it full rather than its template's empty count.
    const int capacity = StarsData::STAR_CHEST_CAPACITY;
    const int stars = ShownStars();
    // Going 18, 19, 20 the label stays at 19: the flag is still set from 19, so the write is
    // skipped.
    if (stars >= capacity && m_ShownBelowFull) return;
    const int shown = std::min(stars, capacity);
    // A hub that opens with 23 writes 20 of 20 and leaves the flag off; a later count below 20
    // sets it.
    m_ShownBelowFull = shown < capacity;
    if (auto* label = m_ProgressLabel.Get()) label->SetText(TimeFormatter::ProgressAmountString(shown, capacity));
    if (auto* image = m_ProgressImage.Get()) {
        image->SetColor({0, 1, 0, 1});
        // The cast avoids integer division: 5 of 20 fills 0.25, where two ints would give 0.
        image->SetFillAmount(static_cast<float>(shown) / StarsData::STAR_CHEST_CAPACITY);
    }
}

void StarChestProgressRenderer::OnStarsChanged() {
    UpdateProgress();
    RestartBump();
    if (ShownClaimable()) {
        if (!m_ClaimableShown) OnClaimReady();
    } else if (m_ClaimableShown) {
        // The shown count has fallen below 20, as a claim can cause, so the chest returns to its
        // normal look.
        m_ClaimableShown = false;
        if (auto* animator = m_ChestAnimator.Get()) {
            animator->Play(NORMAL, 0);
            animator->SetBool(CLAIMABLE, false);
        }
    }
}

void StarChestProgressRenderer::OnClaimReady() {
    m_ClaimableShown = true;
    if (auto* animator = m_ChestAnimator.Get()) {
        animator->Play(CLAIMABLE, 0);
        animator->SetBool(CLAIMABLE, true);
    }
}

void StarChestProgressRenderer::RestartBump() {
    // Only one bump may run, as two would both write the scale; an inactive object starts none.
    m_Bump.Stop();
    if (Owner().ActiveInHierarchy()) m_Bump = StartCoroutine(BumpRoutine());
}

Engine::Coroutine StarChestProgressRenderer::BumpRoutine() {
    // The animator is off while the curve drives the scale, so the two do not write over each
    // other.
    if (auto* animator = m_ChestAnimator.Get()) animator->SetEnabled(false);
    float elapsed = 0;
    while (elapsed < BUMP_DURATION) {
        // The curve peaks at 1.18 after 0.125 s, dips to 0.94 at 0.3 s and ends at 1.
        const float s = m_ScaleAnimation.Evaluate(elapsed / BUMP_DURATION);
        GetTransform().SetLocalScale({s, s, 1});
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::DeltaTime();
    }
    GetTransform().SetLocalScale({1, 1, 1});
    if (auto* animator = m_ChestAnimator.Get()) animator->SetEnabled(true);
}

void StarChestProgressRenderer::UIEvent_OnPressed() {
    auto& stars = Data::DataSource::OfType<StarsData>();
    // The saved stars must allow a claim and the shown count must have reached 20: with 20 saved
    // and 3 still flying, 17 are shown and the press opens the popup.
    if (!stars.CanClaim() || !ShownClaimable()) {
        UIViewController::CreateView<StarChestProgressView>();
        return;
    }
    std::vector<Data::Rewards::RewardableItemCollection::Item> paid;
    {
        // The stars taken and the chest paid are saved together: a stop in between loses neither.
        Engine::Prefs::Transaction save;
        stars.Claim();
        if (auto chest = LoadChest())
            chest->PayoutAll(PAYOUT_CONTEXT, paid);
        else
            Engine::Log::Error("[StarChest] no star chest contents at " + std::string(CHEST_ASSET_PATH) + "; nothing is paid");
    }
    // The transaction ended with the block above, so it does not stay open while the chest is
    // shown.
    ChestOpenView::ChestOpenViewModel model;
    model.Contents = std::move(paid);
    UIViewController::CreateView<ChestOpenView, ChestOpenView::ChestOpenViewModel>(model);
    m_ClaimableShown = false;
    if (auto* animator = m_ChestAnimator.Get()) {
        animator->Play(NORMAL, 0);
        animator->SetBool(CLAIMABLE, false);
    }
}

} // namespace Velmora::UI

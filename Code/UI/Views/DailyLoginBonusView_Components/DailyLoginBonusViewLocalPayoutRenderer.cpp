/*
 * Shows one chest of the week: its rewards as tiles and its status as an animator state. OnCreate
 * must have resolved the animator before SetStatus can change the look. SetReward has two layouts,
 * chosen by m_RewardSize, and leaves the entry untouched when there is nothing to show.
 */
#include "Code/UI/Views/DailyLoginBonusView_Components/DailyLoginBonusViewLocalPayoutRenderer.h"

#include <stdexcept>

#include "Code/Graphics/Palette.h"
#include "Code/UI/Helpers/RewardLines.h"
#include "Code/UI/Helpers/ViewKit.h"

namespace Velmora::UI {

using Engine::UI::RectTransform;

void DailyLoginBonusViewLocalPayoutRenderer::OnCreate() {
    auto* animator = Owner().GetComponent<Engine::Animator>();
    // The animator is mandatory here, as it carries the claimed and locked looks.
    if (!animator) throw std::runtime_error("failed to resolve expected Animator component reference on " + Owner().Name());
    m_Animator = animator;
}

void DailyLoginBonusViewLocalPayoutRenderer::SetReward(const std::shared_ptr<const Data::Rewards::RewardableItemCollection>& chest) {
    if (!chest || !m_ItemEntry) return;
    auto rewards = chest->NonEmpty();
    if (rewards.empty()) return;
    // Single fills the entry itself and shows the first reward only, however many the chest holds.
    if (m_RewardSize == RewardSize::Single) {
        RewardLines::BuildTile(m_ItemEntry, *rewards.front(), Graphics::Palette::TEXT_DARK, 28);
        return;
    }
    // Side by side, sharing the entry's width.
    RectTransform* parent = m_ItemEntry->Owner().Parent()->GetComponent<RectTransform>();
    // Rewards are known to be non-empty here, so the division is sound. With four rewards the
    // share is 0.25 and the tile at index 1 spans 0.25 to 0.5.
    const float share = 1.0f / static_cast<float>(rewards.size());
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        auto* copy = ViewKit::Box("ItemEntry", parent, {m_ItemEntry->AnchorMin().x, m_ItemEntry->AnchorMin().y},
                                  {m_ItemEntry->AnchorMax().x, m_ItemEntry->AnchorMax().y}, m_ItemEntry->Pivot(),
                                  m_ItemEntry->AnchoredPosition(), m_ItemEntry->SizeDelta());
        copy->SetAnchors({share * static_cast<float>(i), copy->AnchorMin().y}, {share * static_cast<float>(i + 1), copy->AnchorMax().y});
        RewardLines::BuildTile(copy, *rewards[i], Graphics::Palette::TEXT_DARK, 24);
    }
    // The entry only lent its vertical anchors, pivot and size to the boxes, so it is hidden once
    // they exist.
    m_ItemEntry->Owner().SetActive(false);
}

void DailyLoginBonusViewLocalPayoutRenderer::SetStatus(PayoutStatus status) {
    // Stored before the animator check, so Status() is right even when no animation can play.
    m_Status = status;
    Engine::Animator* animator = m_Animator.Get();
    if (!animator) return;
    if (status == PayoutStatus::Claimed) animator->Play(CLAIMED_STATE);
    else if (status == PayoutStatus::Locked) animator->Play(DEFAULT_STATE);
}

Engine::Vector3 DailyLoginBonusViewLocalPayoutRenderer::ContentsPosition() const {
    return m_ItemEntry ? m_ItemEntry->GetTransform().Position() : GetTransform().Position();
}

} // namespace Velmora::UI

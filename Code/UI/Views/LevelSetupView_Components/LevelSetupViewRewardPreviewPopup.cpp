/*
 * Shows a bubble with a row of reward icons, each labelled with the level's multiplier. Build
 * leaves it hidden, and UIEvent_TogglePopup flips it on and off. Entries can be added before or
 * after the first showing: a new one takes the multiplier stored at that moment, and SetMultiplier
 * later rewrites the labels of those already made.
 */
#include "Code/UI/Views/LevelSetupView_Components/LevelSetupViewRewardPreviewPopup.h"

#include "Code/Graphics/Palette.h"
#include "Code/Graphics/RewardIcons.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutRebuilder.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

void LevelSetupViewRewardPreviewPopup::SetMultiplier(int multiplier) {
    m_Multiplier = multiplier;
    if (Label* label = m_DescriptionLabel.Get()) label->SetText(m_DescriptionText + " " + std::to_string(multiplier));
    // Labels are held by handle, so an entry destroyed in the meantime is passed over.
    for (auto& entry : m_EntryLabels)
        if (Label* l = entry.Get()) l->SetText("x" + std::to_string(multiplier));
}

// Appends to the end of the row, so the order of calls is the order on screen. Without a layout
// nothing is made and the icon is dropped.
void LevelSetupViewRewardPreviewPopup::CreatePayoutEntry(std::shared_ptr<UiSprite> icon) {
    RectTransform* layout = m_EntryLayout.Get();
    if (!layout) return;
    auto* entry = RectTransform::Create("Entry", layout);
    entry->SetSizeDelta({120, 120});
    entry->Owner().AddComponent<LayoutElement>()->preferredWidth = 120;
    // Raised 12 above the centre to leave room for the multiplier along the bottom edge.
    auto* image = ViewKit::Centred("Icon", entry, {0, 12}, {90, 90})->Owner().AddComponent<Image>();
    image->SetSprite(std::move(icon));
    image->SetRaycastTarget(false);
    auto* label = ViewKit::Text(ViewKit::Box("Multiplier", entry, {0, 0}, {1, 0}, {0.5f, 0}, {0, -8}, {0, 40}),
                                "x" + std::to_string(m_Multiplier), 32, Palette::ACCENT_CREAM, TextAnchor::MiddleCenter, true);
    label->SetRaycastTarget(false);
    m_EntryLabels.emplace_back(label);
    // Rebuilt at once, so the new entry has its place without waiting for a later layout pass.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*layout);
}

void LevelSetupViewRewardPreviewPopup::OnStart() {
    // The coins' entry is made the first time the bubble shows; a campaign's added earlier come before it.
    if (!m_CoinEntryMade) {
        m_CoinEntryMade = true;
        CreatePayoutEntry(m_CoinEntryIcon);
    }
}

// Build's inactive object and m_Open being false agree at the start; changing both here keeps them
// in step.
void LevelSetupViewRewardPreviewPopup::UIEvent_TogglePopup() {
    m_Open = !m_Open;
    Owner().SetActive(m_Open);
}

LevelSetupViewRewardPreviewPopup* LevelSetupViewRewardPreviewPopup::Build(RectTransform* parent, Engine::Vector2 position) {
    auto* root = ViewKit::Centred("RewardPreview", parent, position, {640, 290});
    ViewKit::Panel(root, Palette::PANEL_DARK, 32, true)->SetRaycastTarget(false);
    auto* popup = root->Owner().AddComponent<LevelSetupViewRewardPreviewPopup>();
    auto* description = ViewKit::Text(ViewKit::Box("Description", root, {0, 1}, {1, 1}, {0.5f, 1}, {0, -22}, {-60, 90}), "", 30,
                                      Palette::ACCENT_CREAM, TextAnchor::MiddleCenter);
    description->SetWordWrapping(true);
    popup->m_DescriptionLabel = description;
    // The row is 640 - 40 = 600 wide: four entries of 120 with gaps of 16 take 528 and stand
    // centred in it.
    auto* row = ViewKit::Box("Entries", root, {0, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {-40, 140});
    auto* layout = row->Owner().AddComponent<HorizontalLayoutGroup>();
    layout->childAlignment = TextAnchor::MiddleCenter;
    layout->childForceExpandWidth = false;
    layout->spacing = 16;
    popup->m_EntryLayout = row;
    popup->m_CoinEntryIcon = Graphics::RewardIcons::Sprite("icon.coin");
    // Needs m_DescriptionLabel set above, so that the description has its text before the first
    // showing.
    popup->SetMultiplier(1);
    root->Owner().SetActive(false);
    return popup;
}

} // namespace Velmora::UI

/*
 * Runs one booster button of the level set-up: it shows the owned count, takes presses and tells
 * listeners what came of them. Build makes the objects and wires the button;
 * ProvideBoosterConsumableData must then hand over a bank, as a press without one throws. A press
 * is tested in a fixed order: first for the locked bubble, then for an empty stock, and only then
 * does it toggle the selection. The open bubble is remembered in one static handle shared between
 * selectors, so a press that opens one closes another's.
 */
#include "Code/UI/Views/LevelSetupView_Components/LevelSetupViewBoosterSelectRenderer.h"

#include <stdexcept>

#include "Code/Audio/AudioCueProvider.h"
#include "Code/Audio/SFXCueUIButtonToggle.h"
#include "Engine/Log/Log.h"
#include "Code/Data/ProgressionData.h"
#include "Code/Graphics/Palette.h"
#include "Code/Graphics/RewardIcons.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Engine/UI/UiShapes.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

namespace {
// A cue that throws is logged and swallowed here: the press handler raises OnToggled after this
// call, and an escaping exception would leave the selection changed with no listener told.
void PlayToggle(bool on) {
    try {
        Audio::AudioCueProvider::FetchCue<Audio::SFXCueUIButtonToggle>().Invoke(on);
    } catch (const std::exception& e) {
        Engine::Log::Info(std::string("<color=yellow>[LevelSetupView] no toggle sound: ") + e.what() + "</color>");
    }
}
} // namespace

// Moves the selector from one bank to another. The old connection goes first, so deposits into the
// former bank no longer refresh this count. A null bank is accepted and shows 0. The bank is a
// plain pointer not owned here, so it has to stay alive while the selector holds it.
void LevelSetupViewBoosterSelectRenderer::ProvideBoosterConsumableData(Data::BoosterType type, Data::BoosterConsumableBank* bank) {
    if (m_BoosterBank && m_DepositConnection) m_BoosterBank->OnDeposited.Remove(m_DepositConnection);
    m_BoosterType = type;
    m_BoosterBank = bank;
    m_DepositConnection = 0;
    // Tied to this selector's life: a deposit after the set-up closed calls nothing.
    if (bank) m_DepositConnection = bank->OnDeposited.AddKeyed(this, [this] { RefreshState(); });
    RefreshState();
}

void LevelSetupViewBoosterSelectRenderer::RefreshState() {
    if (Label* label = m_CountLabel.Get()) label->SetText(std::to_string(m_BoosterBank ? m_BoosterBank->Count() : 0));
}

// Only deposits are listened for, so this fresh read picks up a count that changed in another way
// while the selector was disabled.
void LevelSetupViewBoosterSelectRenderer::OnEnable() { RefreshState(); }

void LevelSetupViewBoosterSelectRenderer::OnStart() {
    // Clears a selection made before the start, without raising OnToggled.
    SetSelected(false);
    if (Label* label = m_LockedPopupLabel.Get()) label->SetText(LockedText(m_Available, Data::ProgressionData::MainLevelNumber()));
}

// Picks the reason from availability and level. With the unlock at 7, an unavailable booster at
// level 7 or above gets the first text, while level 4 gives "Complete 3 more levels".
std::string LevelSetupViewBoosterSelectRenderer::LockedText(bool available, int mainLevel) {
    if (!available && mainLevel >= BOOSTERS_UNLOCK_LEVEL) return "No booster on this level!";
    const int remaining = BOOSTERS_UNLOCK_LEVEL - mainLevel;
    std::string text = "Complete " + std::to_string(remaining) + " more levels";
    // The text ends in the plural s, so cutting one character makes the singular: level 6 leaves 1
    // and gives "Complete 1 more level".
    if (remaining <= 1) text.pop_back();
    return text;
}

// The bubble's text depends on the flag, so it is rewritten together with the swap of the two
// pictures. The selection is not touched.
void LevelSetupViewBoosterSelectRenderer::SetAvailable(bool available) {
    if (auto* o = m_RenderStateAvailable.Get()) o->SetActive(available);
    if (auto* o = m_RenderStateLocked.Get()) o->SetActive(!available);
    m_Available = available;
    if (Label* label = m_LockedPopupLabel.Get()) label->SetText(LockedText(available, Data::ProgressionData::MainLevelNumber()));
}

// Changes state and looks only: OnToggled is not raised, so code that calls this directly has to
// inform listeners itself.
void LevelSetupViewBoosterSelectRenderer::SetSelected(bool selected) {
    m_Selected = selected;
    if (auto* o = m_CountBadge.Get()) o->SetActive(!selected);
    if (auto* o = m_SelectedRenderer.Get()) o->SetActive(selected);
    if (Image* background = m_SelectionStatusBackgroundRenderer.Get())
        background->SetSprite(selected ? m_SelectionStatusSelectedSprite : m_SelectionStatusDeselectedSprite);
}

// Asks about whichever badge the selection state puts on show. It looks at the whole hierarchy, so
// the answer is false under an inactive parent even if the badge itself is on.
bool LevelSetupViewBoosterSelectRenderer::BadgeEnabled() const {
    const Engine::SceneObject* o = m_Selected ? m_SelectedRenderer.Get() : m_CountBadge.Get();
    return o && o->ActiveInHierarchy();
}

// Acts on the current state's badge alone, and lasts until the next SetSelected, which sets both
// badges again.
void LevelSetupViewBoosterSelectRenderer::SetBadgeEnabled(bool enabled) {
    if (auto* o = (m_Selected ? m_SelectedRenderer : m_CountBadge).Get()) o->SetActive(enabled);
}

// Leaves the shared m_OpenedPopup handle alone; the press handler keeps that in step.
void LevelSetupViewBoosterSelectRenderer::SetPopupOpen(bool open) {
    m_PopupOpen = open;
    if (auto* o = m_LockedPopup.Get()) o->SetActive(open);
}

void LevelSetupViewBoosterSelectRenderer::UIEvent_OnPressed() {
    if (!m_BoosterBank) throw std::runtime_error("can't toggle booster, as m_BoosterBank reference hasn't been assigned");
    // Both flags must hold before a press can select; otherwise it only works the bubble. Another
    // selector's bubble is shut before this one flips, and a second press on the same selector
    // shuts its own and clears the handle.
    if (!m_Available || !m_SelectionAvailable) {
        LevelSetupViewBoosterSelectRenderer* opened = m_OpenedPopup.Get();
        if (opened && opened != this) opened->SetPopupOpen(false);
        SetPopupOpen(!m_PopupOpen);
        if (m_PopupOpen) m_OpenedPopup.Reset(this);
        else if (m_OpenedPopup.Get() == this) m_OpenedPopup.Reset();
        return;
    }
    // With nothing owned the press ends here, with no toggle and no sound; the listener receives
    // this selector and can read its kind and bank.
    if (m_BoosterBank->Count() <= 0) {
        OnBoosterEmpty.Raise(this);
        return;
    }
    SetSelected(!m_Selected);
    PlayToggle(m_Selected);
    // Raised last, so listeners that read Selected() see the new value.
    OnToggled.Raise(m_Selected);
}

// Returns the finished component with its bank still to be provided. The pictures, badges and
// labels laid over the frame give up raycasts, so they do not catch the press meant for the
// button.
LevelSetupViewBoosterSelectRenderer* LevelSetupViewBoosterSelectRenderer::Build(RectTransform* parent, const char* name,
                                                                                const std::string& icon, Engine::Vector2 position) {
    constexpr float SIZE = 220;
    auto* root = ViewKit::Centred(name, parent, position, {SIZE, SIZE});
    auto* selector = root->Owner().AddComponent<LevelSetupViewBoosterSelectRenderer>();
    auto* frame = root->Owner().AddComponent<Image>();
    frame->SetSprite(UiShapes::SharedRoundedPanel({96, 96, 30, Palette::PANEL_SHADE, Palette::CARD_BORDER, 3}));
    frame->SetType(Image::Type::Sliced);
    auto* button = root->Owner().AddComponent<Button>();
    selector->m_Button = button;
    ViewKit::OnClick(button, selector, &LevelSetupViewBoosterSelectRenderer::UIEvent_OnPressed);

    auto* available = ViewKit::Fill("Available", root);
    selector->m_RenderStateAvailable = &available->Owner();
    auto* iconRt = ViewKit::Centred("Icon", available, {0, 6}, {170, 170});
    auto* iconImage = iconRt->Owner().AddComponent<Image>();
    iconImage->SetSprite(Graphics::RewardIcons::Sprite(icon));
    iconImage->SetRaycastTarget(false);

    auto* locked = ViewKit::Fill("Locked", root);
    selector->m_RenderStateLocked = &locked->Owner();
    auto* lockedIconRt = ViewKit::Centred("Icon", locked, {0, 6}, {170, 170});
    auto* lockedIcon = lockedIconRt->Owner().AddComponent<Image>();
    lockedIcon->SetSprite(Graphics::RewardIcons::Sprite(icon));
    lockedIcon->SetColor(Engine::Color{0.55f, 0.55f, 0.55f, 0.55f});
    lockedIcon->SetRaycastTarget(false);
    auto* padRt = ViewKit::Centred("Padlock", locked, {0, 0}, {120, 120});
    auto* pad = padRt->Owner().AddComponent<Image>();
    pad->SetSprite(Graphics::RewardIcons::Sprite("icon.padlock"));
    pad->SetRaycastTarget(false);

    // The owned count on a gold badge at the top right, swapped for a green check when selected.
    auto* badge = ViewKit::Box("CountBadge", root, {1, 1}, {1, 1}, {0.5f, 0.5f}, {-18, -18}, {86, 86});
    ViewKit::Panel(badge, Palette::ACCENT_GOLD, 43, true)->SetRaycastTarget(false);
    selector->m_CountBadge = &badge->Owner();
    auto* count = ViewKit::Text(ViewKit::Fill("Count", badge), "0", 44, Engine::Color::White(), TextAnchor::MiddleCenter, true);
    count->SetRaycastTarget(false);
    selector->m_CountLabel = count;
    // Has the count badge's anchors, offset and size, so the check takes its exact place. It
    // starts switched off to match m_Selected being false.
    auto* selected = ViewKit::Box("Selected", root, {1, 1}, {1, 1}, {0.5f, 0.5f}, {-18, -18}, {86, 86});
    ViewKit::Panel(selected, Palette::BUTTON_GREEN, 43, true)->SetRaycastTarget(false);
    auto* check = ViewKit::Centred("Check", selected, {0, 0}, {54, 54})->Owner().AddComponent<Image>();
    check->SetSprite(UiShapes::Icon(Engine::UI::IconKind::Check, 54, Engine::Color::White()));
    check->SetRaycastTarget(false);
    selector->m_SelectedRenderer = &selected->Owner();
    selected->Owner().SetActive(false);

    // The locked bubble below the button (above it, it would cover the boosters' heading). No drop shadow:
    // its margin would leave the face smaller than the rect the text is laid out in.
    auto* popup = ViewKit::Box("LockedPopup", root, {0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, -14}, {300, 110});
    ViewKit::Panel(popup, Palette::PANEL_DARK, 26, false)->SetRaycastTarget(false);
    // Two lines at most inside the bubble's rounded corners.
    auto* popupText = ViewKit::Box("Text", popup, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-36, -20});
    auto* popupLabel = ViewKit::Text(popupText, "", 30, Palette::ACCENT_CREAM, TextAnchor::MiddleCenter, true);
    popupLabel->SetWordWrapping(true);
    // The text area is 300 - 36 = 264 by 110 - 20 = 90; the font may shrink from 30 down to 20 to
    // fit a longer reason.
    popupLabel->SetFontSizeRange(20, 30);
    popupLabel->SetAutoSize(true);
    popupLabel->SetRaycastTarget(false);
    selector->m_LockedPopup = &popup->Owner();
    selector->m_LockedPopupLabel = popupLabel;
    popup->Owner().SetActive(false);
    // Has to follow the handle assignments above, as it switches the locked picture off and writes
    // the bubble's text through them.
    selector->SetAvailable(true);
    return selector;
}

} // namespace Velmora::UI

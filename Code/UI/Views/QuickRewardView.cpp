/*
 * Builds and fills the popup that announces a reward. BuildTemplate creates the frame, one blank
 * entry and a full-screen close button. Both Create overloads end in a model handed to
 * UIViewController; OnPrepareView then raises the canvas, and OnViewLoaded writes the texts and
 * builds a row of entries. Those entries start at scale zero and stay invisible until the
 * animation scales them up.
 */
#include "Code/UI/Views/QuickRewardView.h"

#include "Code/Graphics/Palette.h"
#include "Code/UI/Animation/QuickRewardViewAnimator.h"
#include "Code/UI/Helpers/RewardLines.h"
#include "Code/UI/Helpers/ViewKit.h"
#include "Code/UI/UIViewController.h"
#include "Code/UI/Views/DialogTemplate.h"
#include "Engine/UI/Canvas.h"

namespace Velmora::UI {

using namespace Engine::UI;
namespace Palette = Graphics::Palette;

namespace {
// Three entries take 3 * 220 + 2 * 24 = 708 of the 860 that the entries box has inside the 940
// panel.
constexpr float ENTRY_WIDTH = 220;
constexpr float ENTRY_SPACING = 24;
} // namespace

QuickRewardView* QuickRewardView::BuildTemplate(Engine::SceneObject& root) {
    root.AddComponent<Canvas>();
    RectTransform* rt = ViewKit::FullScreenRoot(root);
    auto* group = root.AddComponent<CanvasGroup>();
    Image* dim = ViewKit::Dim(rt);
    auto* panel = ViewKit::Centred("Panel", rt, {0, 0}, {940, 820});
    // With raycasts off here and on the ribbon and entries, a tap on them passes through to the
    // dim, which carries the close button.
    ViewKit::Panel(panel, Palette::PANEL, 48, true)->SetRaycastTarget(false);
    auto* ribbon = ViewKit::Box("Ribbon", panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {720, 150});
    ViewKit::Panel(ribbon, Palette::ACCENT_GOLD, 40, true)->SetRaycastTarget(false);
    auto* title = ViewKit::Fill("Title", ribbon);
    ViewKit::Text(title, "", 76, Palette::TEXT_LIGHT, TextAnchor::MiddleCenter, true);
    auto* description = ViewKit::Box("Description", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -120}, {-100, 110});
    auto* entries = ViewKit::Box("Entries", panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -60}, {-80, -360});
    // Gives OnViewLoaded the entry size and, through its parent, the place to put the row. It is
    // not cloned: each entry's background is built afresh, so a change of look must be made there
    // too.
    auto* entry = ViewKit::Centred("Entry", entries, {0, 0}, {ENTRY_WIDTH, 300});
    ViewKit::Panel(entry, Palette::PANEL_SHADE, 32, false)->SetRaycastTarget(false);
    auto* hint = ViewKit::Box("Hint", panel, {0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {0, 70});
    ViewKit::Text(hint, "Tap to continue", 40, Palette::TEXT_MUTED);

    auto* view = root.AddComponent<QuickRewardView>();
    view->m_TitleRenderer = title->Owner().AddComponent<Elements::RevealableLabel>();
    view->m_DescriptionText = ViewKit::Text(description, "", 46, Palette::TEXT_DARK, TextAnchor::MiddleCenter, true);
    view->m_ContentsEntryTemplate = entry;
    // A tap anywhere closes the view.
    auto* close = dim->Owner().AddComponent<Button>();
    close->SetTargetGraphic(dim);
    ViewKit::OnClick(close, view, &QuickRewardView::UIEvent_OnPressed);
    ViewKit::AddDialogAnimation(root, *group, "Panel");
    root.AddComponent<QuickRewardViewAnimator>();
    return view;
}

QuickRewardView* QuickRewardView::Create(std::shared_ptr<const Data::Rewards::RewardableItemCollection> reward) {
    // A null reward or an empty title falls back to DEFAULT_TITLE. The other overload has no such
    // fallback and passes an empty title on as it is.
    std::string title = reward && !reward->QuickRewardViewTitle().empty() ? reward->QuickRewardViewTitle() : DEFAULT_TITLE;
    std::string description = reward ? reward->QuickRewardViewDescription() : "";
    // The texts are read before this move, which leaves the local pointer null.
    return Create(std::move(reward), title, description);
}

QuickRewardView* QuickRewardView::Create(std::shared_ptr<const Data::Rewards::RewardableItemCollection> reward,
                                         const std::string& title, const std::string& description) {
    // The model's constructor takes the description before the title, the reverse of this method.
    // Both are strings, so a swap would still compile.
    return UIViewController::CreateView<QuickRewardView, QuickRewardViewModel>(
        QuickRewardViewModel(std::move(reward), description, title));
}

void QuickRewardView::UIEvent_OnPressed() { Close(); }

void QuickRewardView::OnPrepareView() {
    if (auto* canvas = Owner().GetComponent<Canvas>()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingLayerName("UI_1");
        canvas->SetSortingOrder(20);
    }
}

void QuickRewardView::OnViewLoaded(const QuickRewardViewModel& model) {
    if (m_TitleRenderer) m_TitleRenderer->SetTitle(model.TitleText);
    if (m_DescriptionText) m_DescriptionText->SetText(model.DescriptionText);
    // Without a template there is no size or parent for the row, so only the texts are set.
    if (!m_ContentsEntryTemplate) return;
    RectTransform* parent = m_ContentsEntryTemplate->Owner().Parent()->GetComponent<RectTransform>();
    std::vector<std::shared_ptr<Data::Rewards::RewardableItem>> rewards;
    // A missing reward leaves the list empty: no entries are made, but the template is still
    // hidden below.
    if (model.Reward) rewards = model.Reward->NonEmpty();
    // A row of entries centred in the parent; each starts at scale 0 and pops in with the entry animation.
    const float total = static_cast<float>(rewards.size()) * ENTRY_WIDTH +
                        static_cast<float>(rewards.empty() ? 0 : rewards.size() - 1) * ENTRY_SPACING;
    // The centre of the first entry: for three entries the total is 708, giving x = -244, then 0
    // and 244. The empty test above keeps the unsigned size() - 1 from wrapping round.
    float x = -total * 0.5f + ENTRY_WIDTH * 0.5f;
    for (const auto& reward : rewards) {
        RectTransform* entry = ViewKit::Centred("Entry", parent, {x, 0}, m_ContentsEntryTemplate->SizeDelta());
        ViewKit::Panel(entry, Palette::PANEL_SHADE, 32, false)->SetRaycastTarget(false);
        auto* rows = ViewKit::Box("Reward", entry, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        // The item is dereferenced without a check, so NonEmpty must not return null pointers.
        RewardLines::BuildTile(rows, *reward, Palette::TEXT_DARK);
        entry->GetTransform().SetLocalScale({0, 0, 0});
        // Kept in reward order, which is what Entries() promises its callers.
        m_Entries.push_back(entry);
        x += ENTRY_WIDTH + ENTRY_SPACING;
    }
    // Hides the blank tile, which would otherwise show in the middle of the row.
    m_ContentsEntryTemplate->Owner().SetActive(false);
}

} // namespace Velmora::UI

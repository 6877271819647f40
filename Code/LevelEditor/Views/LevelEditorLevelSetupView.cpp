/*
 * Builds the level settings popup and ties its controls to one shared level record. BuildTemplate
 * lays out the widgets and stores handles to them; OnViewLoaded attaches the listeners and fills
 * the widgets from the level. From then on each slider, threshold or streak change runs a handler
 * that writes to the record through LevelEditorLevelDataUtility, so there is no separate save
 * step. A Block held from load to unload keeps right-click menus away.
 */
#include "Code/LevelEditor/Views/LevelEditorLevelSetupView.h"

#include <cmath>

#include "Code/LevelEditor/LevelEditorLevelDataUtility.h"
#include "Code/LevelEditor/Views/LevelEditorCardInspectorView_Components/LevelEditorCardInspectorViewPropertyDrawer.h"
#include "Code/LevelEditor/Views/LevelEditorLevelSetupView_Components/LevelEditorLevelSetupViewStreakCollection.h"
#include "Code/LevelEditor/Views/LevelEditorView.h"
#include "Code/LevelEditor/Views/LevelEditorViewKit.h"
#include "Code/UI/UIViewController.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/GridLayoutGroup.h"

namespace Velmora::LevelEditor {

namespace {
using Utility = LevelEditorLevelDataUtility;
namespace Kit = EditorKit;
using Engine::UI::RectTransform;
using Engine::UI::TextAnchor;

// The content column is PANEL_WIDTH - 2 * INSET = 820 units wide, from x 40 to x 860.
constexpr float PANEL_WIDTH = 900, PANEL_HEIGHT = 1360, INSET = 40;

// Here y counts down from the panel's top: the first heading sits at 130, just below the header's
// 96, and the last at 840.
RectTransform* Heading(RectTransform* panel, const char* text, float y) {
    auto* box = Kit::TopLeft(text, panel, {INSET, y}, {PANEL_WIDTH - 2 * INSET, 40});
    Kit::Text(box, text, 24, Kit::TEXT_DIM, TextAnchor::MiddleLeft, true);
    return box;
}

// One entry chip: the remove key first, then the reward's name.
RectTransform* StreakEntryTemplate(RectTransform& parent) {
    // The collection calls this once for each entry it shows.
    auto* chip = Kit::Box("StreakEntry", &parent, {0, 1}, {0, 1}, {0, 1}, {}, {260, 52});
    Kit::Panel(chip, Kit::KEY, 10, false);
    // Has to be created before the label: the entry's OnCreate looks up the button as child 0 and
    // the label as child 1.
    auto* remove = Kit::Box("RemoveButton", chip, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-6, 0}, {40, 40});
    Kit::Key(remove, "\xC3\x97", Kit::PANEL_EDGE, 24);
    auto* label = Kit::Box("Label", chip, {0, 0}, {1, 1}, {0, 0.5f}, {14, 0}, {-60, 0});
    Kit::Text(label, "", 19, Kit::TEXT)->SetOverflow(Engine::UI::Label::Overflow::Ellipsis);
    // Handed out inactive; DepositEntry switches the chip on before it adds the entry component.
    chip->Owner().SetActive(false);
    return chip;
}

// Builds one reward list: a grid area whose cells are the entry chips plus the add key.
LevelEditorLevelSetupViewStreakCollection* StreakList(RectTransform* panel, float y) {
    auto* area = Kit::TopLeft("StreakCollection", panel, {INSET, y}, {PANEL_WIDTH - 2 * INSET, 240});
    Kit::Panel(area, Kit::FIELD, 12, false)->SetRaycastTarget(false);
    // Must be in place before the collection component, whose OnCreate throws when its object has
    // no LayoutGroup.
    auto* grid = area->Owner().AddComponent<Engine::UI::GridLayoutGroup>();
    grid->cellSize = {262, 52};
    grid->spacing = {10, 10};
    grid->padding = Engine::UI::RectOffset{12, 12, 12, 12};
    auto* collection = area->Owner().AddComponent<LevelEditorLevelSetupViewStreakCollection>();
    // A child of the grid like the chips, so it takes up a cell of its own; the collection's
    // Rebuild keeps it behind the last chip.
    auto* add = Kit::Box("NewEntryButton", area, {0, 1}, {0, 1}, {0, 1}, {}, {262, 52});
    // Comes before SetTemplates, which hooks the click only if it finds a Button on this object.
    Kit::Key(add, "+ Add reward", Kit::KEY_ACCENT, 20);
    collection->SetTemplates(&StreakEntryTemplate, add);
    return collection;
}
} // namespace

// Rounds down, so 0.256 reads 25% and 0.999 still reads 99%.
std::string LevelEditorLevelSetupView::PercentText(float value) {
    return std::to_string(static_cast<long long>(std::floor(value * 100.0f))) + "%";
}

// Only the Done key and the two add keys get their click handlers here. The listeners that write
// to a level wait for OnViewLoaded, when there is a level to write to.
LevelEditorLevelSetupView* LevelEditorLevelSetupView::BuildTemplate(Engine::SceneObject& root) {
    RectTransform* rt = UI::ViewKit::FullScreenRoot(root);
    root.AddComponent<Engine::UI::CanvasGroup>();
    UI::ViewKit::Dim(rt);
    auto* view = root.AddComponent<LevelEditorLevelSetupView>();
    auto* panel = Kit::Box("Panel", rt, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {PANEL_WIDTH, PANEL_HEIGHT});
    Kit::Panel(panel, Kit::PANEL, 22, false);
    auto* header = Kit::Box("Header", panel, {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 96});
    Kit::Panel(header, Kit::PANEL_EDGE, 22, false);
    Kit::Text(Kit::Box("Title", header, {0, 0}, {1, 1}, {0, 0.5f}, {32, 0}, {-200, 0}), "Level settings", 36, Kit::TEXT,
              TextAnchor::MiddleLeft, true);
    // The callback holds a handle instead of a pointer, so a click after the view is gone finds
    // null and does nothing.
    Engine::Handle<LevelEditorLevelSetupView> self(view);
    Kit::Key(Kit::Box("CloseButton", header, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-20, 0}, {130, 60}), "Done", Kit::KEY_ACCENT, 24, [self] {
        if (auto* v = self.Get()) v->Close();
    });

    // The two advantages: a slider and its percentage.
    auto advantage = [&](const char* title, float y, Engine::Handle<Engine::UI::Slider>& slider, Engine::Handle<Engine::UI::Label>& label) {
        Heading(panel, title, y);
        // The slider runs from x 40 to 720 and the value box from 740 to 860, which leaves a gap
        // of 20 and ends at the panel's inset.
        auto* bar = Kit::TopLeft("Slider", panel, {INSET, y + 44}, {PANEL_WIDTH - 2 * INSET - 140, 56});
        slider.Reset(Kit::Bar(bar, 0, 1, false));
        auto* value = Kit::TopLeft("Value", panel, {PANEL_WIDTH - INSET - 120, y + 44}, {120, 56});
        Kit::Panel(value, Kit::FIELD, 10, false);
        label.Reset(Kit::Text(value, "0%", 26, Kit::TEXT, TextAnchor::MiddleCenter, true));
    };
    advantage("Rack advantage", 130, view->m_RackAdvantageSlider, view->m_RackAdvantageValueLabel);
    advantage("Board advantage", 260, view->m_BoardAdvantageSlider, view->m_BoardAdvantageValueLabel);

    Heading(panel, "Star thresholds", 390);
    // Pointers to the handles, in star order, so that the loop can fill the three members by
    // index.
    Engine::Handle<Engine::UI::InputField>* fields[] = {&view->m_StarThreshold1InputField, &view->m_StarThreshold2InputField,
                                                        &view->m_StarThreshold3InputField};
    // Three columns with two gaps of 20: (820 - 40) / 3 = 260. They start at x 40, 320 and 600,
    // and each gives 60 to the star and 200 to the input.
    const float width = (PANEL_WIDTH - 2 * INSET - 40) / 3;
    for (int i = 0; i < 3; ++i) {
        const float x = INSET + i * (width + 20);
        auto* star = Kit::TopLeft("Star", panel, {x, 434}, {60, 60});
        Kit::Text(star, std::string("\xE2\x98\x85") + std::to_string(i + 1), 24, Kit::TEXT_DIM, TextAnchor::MiddleLeft, true);
        auto* box = Kit::TopLeft("StarThresholdInputField", panel, {x + 60, 434}, {width - 60, 60});
        // The content type only limits what can be typed; UIEvent_OnStarThresholdValueChanged
        // still parses the text and handles a failure.
        fields[i]->Reset(Kit::Field(box, "", 26, Engine::UI::InputField::ContentType::IntegerNumber));
    }

    Heading(panel, "Primary streak rewards", 530);
    // Each list is 240 high: this one ends at 814, before the heading at 840, and the cycled one
    // ends at 1124, before the hint at 1150.
    view->m_StreakCollectionPrimary.Reset(StreakList(panel, 574));
    Heading(panel, "Cycled streak rewards", 840);
    view->m_StreakCollectionCycled.Reset(StreakList(panel, 884));
    auto* hint = Kit::TopLeft("Hint", panel, {INSET, 1150}, {PANEL_WIDTH - 2 * INSET, 120});
    auto* hintLabel = Kit::Text(hint, "Changes are written into the level at once. Rewards are paid in the order listed; "
                                      "the cycled list repeats after the primary list.",
                                20, Kit::TEXT_DIM, TextAnchor::UpperLeft);
    hintLabel->SetWordWrapping(true);
    return view;
}

// Registers the template before asking for the view. The view shares ownership of the level, so
// its edits land in the caller's own record.
LevelEditorLevelSetupView* LevelEditorLevelSetupView::Open(std::shared_ptr<Data::LevelDataObject> level) {
    UI::UIViewController::ViewController().AddViewTemplate(UI::UIViewController::ViewTemplate::Of<LevelEditorLevelSetupView>());
    return UI::UIViewController::CreateView<LevelEditorLevelSetupView>(LevelSetupViewModel{std::move(level)});
}

// Star numbers count from 1. Any other number gives null, so callers check the result before using
// it.
Engine::UI::InputField* LevelEditorLevelSetupView::StarThresholdInput(int star) const {
    switch (star) {
    case 1: return m_StarThreshold1InputField.Get();
    case 2: return m_StarThreshold2InputField.Get();
    case 3: return m_StarThreshold3InputField.Get();
    default: return nullptr;
    }
}

void LevelEditorLevelSetupView::OnPrepareView() {
    LevelEditorView* main = nullptr;
    // HasViewInStack also fills in main; when no editor view is in the stack, no override is
    // requested.
    if (UI::UIViewController::HasViewInStack<LevelEditorView>(main) && main) main->AttemptViewSpaceOverride(this);
}

// Attaches each listener before filling its widget. The view's address is the key for the
// listeners, and OnViewUnloaded uses the same key to take the slider and threshold ones off again.
void LevelEditorLevelSetupView::OnViewLoaded(const LevelSetupViewModel& model) {
    // Taken before the level check, so a popup opened without a level blocks right-click menus as
    // well.
    m_MenuBlock = std::make_unique<LevelEditorContextMenus::Block>();
    const auto& level = model.Level;
    if (!level) return;
    Engine::Handle<LevelEditorLevelSetupView> self(this);
    if (auto* slider = m_RackAdvantageSlider.Get()) {
        slider->onValueChanged.AddKeyed(this, [self](float v) {
            if (auto* view = self.Get()) view->UIEvent_OnRackAdvantageSliderValueChange(v);
        });
        // The listener is already attached, so if this moves the slider, the handler runs and
        // writes the value to the level.
        slider->SetValue(level->RackAdvantage());
    }
    if (auto* slider = m_BoardAdvantageSlider.Get()) {
        slider->onValueChanged.AddKeyed(this, [self](float v) {
            if (auto* view = self.Get()) view->UIEvent_OnBoardAdvantageSliderValueChange(v);
        });
        slider->SetValue(level->BoardAdvantage());
    }
    // The labels show the level's values even where the slider had that value already.
    if (auto* label = m_RackAdvantageValueLabel.Get()) label->SetText(PercentText(level->RackAdvantage()));
    if (auto* label = m_BoardAdvantageValueLabel.Get()) label->SetText(PercentText(level->BoardAdvantage()));

    // The list may hold fewer than three values: with 100 and 200 stored, the third field shows 0.
    // Showing that 0 does not add it to the level.
    const auto& thresholds = level->StarThresholds();
    for (int star = 1; star <= 3; ++star) {
        Engine::UI::InputField* field = StarThresholdInput(star);
        if (!field) continue;
        field->onEndEdit.AddKeyed(this, [self, star](const std::string& text) {
            if (auto* view = self.Get()) view->UIEvent_OnStarThresholdValueChanged(star, text);
        });
        const std::size_t i = static_cast<std::size_t>(star - 1);
        // Set without notifying, as filling the field is not an edit.
        field->SetTextWithoutNotify(i < thresholds.size() ? std::to_string(thresholds[i]) : "0");
    }

    for (auto* collection : {m_StreakCollectionPrimary.Get(), m_StreakCollectionCycled.Get()})
        if (collection)
            collection->OnCollectionChanged.AddKeyed(this, [self](LevelEditorLevelSetupViewStreakCollection& c) {
                if (auto* view = self.Get()) view->OnStreakCollectionChanged(c);
            });
    // The lists are filled with DepositEntry, which stays silent. AddEntry would raise
    // OnCollectionChanged for each reward and write half-filled lists back into the level while
    // its rewards are still being read.
    const auto& streaks = level->StreakCyclerInput();
    if (auto* primary = m_StreakCollectionPrimary.Get())
        for (const auto& reward : streaks.PrimaryRewards()) primary->DepositEntry(reward);
    if (auto* cycled = m_StreakCollectionCycled.Get())
        for (const auto& reward : streaks.CycledRewards()) cycled->DepositEntry(reward);
}

// Gives up the menu block and closes whichever menu is open, such as a reward menu parented to
// this view.
void LevelEditorLevelSetupView::OnViewUnloaded() {
    m_MenuBlock.reset();
    LevelEditorContextMenus::CloseCurrent();
    // RemoveAll takes the same key that AddKeyed was given, so listeners added under other keys
    // stay.
    if (auto* s = m_RackAdvantageSlider.Get()) s->onValueChanged.RemoveAll(this);
    if (auto* s = m_BoardAdvantageSlider.Get()) s->onValueChanged.RemoveAll(this);
    for (int star = 1; star <= 3; ++star)
        if (auto* f = StarThresholdInput(star)) f->onEndEdit.RemoveAll(this);
}

// Runs for the user's drags and for a slider moved by OnViewLoaded. Without a level only the label
// changes.
void LevelEditorLevelSetupView::UIEvent_OnRackAdvantageSliderValueChange(float value) {
    if (auto* label = m_RackAdvantageValueLabel.Get()) label->SetText(PercentText(value));
    if (const auto& level = ViewModel().Level) Utility::SetRackAdvantage(*level, value);
}

// The board counterpart of the rack handler, with the same order: label first, then record.
void LevelEditorLevelSetupView::UIEvent_OnBoardAdvantageSliderValueChange(float value) {
    if (auto* label = m_BoardAdvantageValueLabel.Get()) label->SetText(PercentText(value));
    if (const auto& level = ViewModel().Level) Utility::SetBoardAdvantage(*level, value);
}

// Replaces one threshold and stores the whole list again. With only 100 stored, entering 300 for
// star 3 stores 100, 0, 300.
void LevelEditorLevelSetupView::UIEvent_OnStarThresholdValueChanged(int star, const std::string& input) {
    const auto& level = ViewModel().Level;
    if (!level || star < 1 || star > 3) return;
    // A copy, so the padding below reaches the level only when the input parses.
    std::vector<int> thresholds = level->StarThresholds();
    // Brings the list to exactly three values, which makes the index star - 1 valid for every star
    // accepted above.
    thresholds.resize(3, 0);
    int value = 0;
    if (!ParseInspectorInt(input, value)) {
        // Text that is no whole number keeps the thresholds; the field shows the kept one again.
        if (auto* field = StarThresholdInput(star)) field->SetTextWithoutNotify(std::to_string(thresholds[static_cast<std::size_t>(star - 1)]));
        return;
    }
    thresholds[static_cast<std::size_t>(star - 1)] = value;
    Utility::SetStarThresholds(*level, thresholds);
}

// Which list changed does not matter: the record takes both lists in one call, so both are read
// again. A list whose widget is gone is written as empty.
void LevelEditorLevelSetupView::OnStreakCollectionChanged(LevelEditorLevelSetupViewStreakCollection&) {
    const auto& level = ViewModel().Level;
    if (!level) return;
    auto* primary = m_StreakCollectionPrimary.Get();
    auto* cycled = m_StreakCollectionCycled.Get();
    Utility::SetStreakInput(*level, primary ? primary->Rewards() : LevelEditorLevelSetupViewStreakCollection::RewardList{},
                            cycled ? cycled->Rewards() : LevelEditorLevelSetupViewStreakCollection::RewardList{});
}

} // namespace Velmora::LevelEditor

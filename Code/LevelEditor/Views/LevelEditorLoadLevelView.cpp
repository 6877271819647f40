/*
 * Builds and runs a popup that lists levels as buttons and narrows the list by typed text. Open
 * parks the offered levels in the static s_Pending; creating the view then runs OnPrepareView,
 * which takes them over, and OnViewLoaded, which makes the buttons beside a hidden template
 * button. Typing only switches existing buttons on and off, so m_LevelButtons keeps its size and
 * order once loading is done. A click goes through Select, which calls OnLevelSelected and then
 * closes the view.
 */
#include "Code/LevelEditor/Views/LevelEditorLoadLevelView.h"

#include <algorithm>
#include <cctype>

#include "Code/LevelEditor/Views/LevelEditorViewKit.h"
#include "Code/UI/UIViewController.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/VerticalLayoutGroup.h"

namespace Velmora::LevelEditor {

namespace {
// The lambda takes unsigned char because std::tolower is undefined for negative values other than
// EOF, which a plain char may hold.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

Engine::UI::Button* MakeLevelButton(Engine::UI::RectTransform& parent) {
    auto* rt = EditorKit::Box("LevelButton", &parent, {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, LevelEditorLoadLevelView::BUTTON_HEIGHT});
    auto* button = EditorKit::Key(rt, "", EditorKit::KEY, 24);
    if (auto* caption = rt->Owner().FindChild("Caption"))
        if (auto* label = caption->GetComponent<Engine::UI::Label>()) {
            label->SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
            label->SetBold(false);
            caption->GetComponent<Engine::UI::RectTransform>()->SetSizeDelta({-40, 0});
        }
    return button;
}
} // namespace

// Sizes are in bytes: a name of up to 29 is returned whole, while a longer one keeps its first 30
// and gains three dots, so the result never exceeds 33.
std::string LevelEditorLoadLevelView::ButtonText(const std::string& name) {
    if (name.size() < NAME_LENGTH) return name;
    return name.substr(0, NAME_LENGTH) + "...";
}

LevelEditorLoadLevelView* LevelEditorLoadLevelView::BuildTemplate(Engine::SceneObject& root) {
    Engine::UI::RectTransform* rt = UI::ViewKit::FullScreenRoot(root);
    root.AddComponent<Engine::UI::CanvasGroup>();
    UI::ViewKit::Dim(rt);
    auto* view = root.AddComponent<LevelEditorLoadLevelView>();
    auto* panel = EditorKit::Box("Panel", rt, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {860, 1400});
    EditorKit::Panel(panel, EditorKit::PANEL, 22, false);
    auto* header = EditorKit::Box("Header", panel, {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 96});
    EditorKit::Panel(header, EditorKit::PANEL_EDGE, 22, false);
    EditorKit::Text(EditorKit::Box("Title", header, {0, 0}, {1, 1}, {0, 0.5f}, {32, 0}, {-200, 0}), "Load level", 36,
                    EditorKit::TEXT, Engine::UI::TextAnchor::MiddleLeft, true);
    auto* close = EditorKit::Box("CloseButton", header, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-20, 0}, {130, 60});
    Engine::Handle<LevelEditorLoadLevelView> self(view);
    EditorKit::Key(close, "Close", EditorKit::KEY, 24, [self] {
        if (auto* v = self.Get()) v->Close();
    });

    auto* filter = EditorKit::Box("Filter", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -120}, {-64, 64});
    auto* field = EditorKit::Field(filter, "", 26);
    auto* placeholder = EditorKit::Text(EditorKit::Box("Placeholder", filter, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-20, 0}),
                                        "Filter by name", 26, EditorKit::TEXT_DIM);
    field->SetPlaceholder(placeholder);
    view->m_FieldInput.Reset(field);
    view->m_Count.Reset(EditorKit::Text(EditorKit::Box("Count", panel, {0, 0}, {1, 0}, {0.5f, 0}, {0, 18}, {-64, 40}), "", 22,
                                        EditorKit::TEXT_DIM, Engine::UI::TextAnchor::MiddleRight));

    // Leaves room in the 860 by 1400 panel for the filter above and the count below: the size
    // becomes 796 by 1100, spanning 110 to 1210 above the panel's bottom edge, just under the
    // filter, which ends at 1216.
    auto* viewport = EditorKit::Box("Viewport", panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -40}, {-64, -300});
    viewport->Owner().AddComponent<Engine::UI::RectMask>();
    auto* hit = viewport->Owner().AddComponent<Engine::UI::Image>();
    hit->SetColor(Engine::Color{0, 0, 0, 0.001f});
    auto* content = EditorKit::Box("Content", viewport, {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 0});
    auto* layout = content->Owner().AddComponent<Engine::UI::VerticalLayoutGroup>();
    layout->spacing = 8;
    layout->childControlWidth = true;
    // Each button keeps its own height, and the fitter below sizes the content to the sum: ten
    // buttons of 62 with nine gaps of 8 need 692.
    layout->childControlHeight = false;
    layout->childForceExpandWidth = true;
    layout->childForceExpandHeight = false;
    auto* fitter = content->Owner().AddComponent<Engine::UI::ContentSizeFitter>();
    fitter->verticalFit = Engine::UI::ContentSizeFitter::FitMode::PreferredSize;
    auto* scroll = viewport->Owner().AddComponent<Engine::UI::ScrollView>();
    scroll->horizontal = false;
    scroll->movementType = Engine::UI::ScrollView::MovementType::Clamped;
    scroll->SetViewport(viewport);
    scroll->SetContent(content);

    // The template button stands where the buttons belong; the copies go beside it.
    view->m_MakeButton = &MakeLevelButton;
    Engine::UI::Button* templateButton = MakeLevelButton(*content);
    view->m_ButtonTemplate.Reset(templateButton->Owner().GetComponent<Engine::UI::RectTransform>());
    return view;
}

LevelEditorLoadLevelView* LevelEditorLoadLevelView::Open(std::vector<std::shared_ptr<Level>> levels,
                                                         std::function<void(const std::shared_ptr<Level>&)> onSelected) {
    UI::UIViewController::ViewController().AddViewTemplate(UI::UIViewController::ViewTemplate::Of<LevelEditorLoadLevelView>());
    // The levels must be in place before the view loads, which happens inside CreateView; they never
    // outlast it, even when the view fails to open.
    struct Pending {
        explicit Pending(std::vector<std::shared_ptr<Level>> levels) { s_Pending = std::move(levels); }
        ~Pending() { s_Pending.clear(); }
    } pending(std::move(levels));
    LevelEditorLoadLevelView* view = UI::UIViewController::CreateView<LevelEditorLoadLevelView>();
    // Set only after CreateView returns, so the callback isn't available yet while OnViewLoaded
    // runs. When no view was created, the callback is dropped and the caller gets null.
    if (view) view->OnLevelSelected = std::move(onSelected);
    return view;
}

// Replaces whatever SetLevels stored earlier, so levels passed that way must come after this call
// but before OnViewLoaded builds the buttons.
void LevelEditorLoadLevelView::OnPrepareView() { m_Levels = std::move(s_Pending); }

void LevelEditorLoadLevelView::OnViewLoaded() {
    // The handlers below hold a handle instead of a raw pointer and look the view up when they
    // run, so one that fires after the view is gone does nothing.
    Engine::Handle<LevelEditorLoadLevelView> self(this);
    if (auto* field = m_FieldInput.Get())
        field->onValueChanged.Add([self](const std::string& filter) {
            if (auto* v = self.Get()) v->OnFilterInputChanged(filter);
        });
    Engine::UI::RectTransform* templateButton = m_ButtonTemplate.Get();
    Engine::SceneObject* parent = templateButton ? templateButton->Owner().Parent() : nullptr;
    auto* parentRect = parent ? parent->GetComponent<Engine::UI::RectTransform>() : nullptr;
    for (const auto& level : m_Levels) {
        // Null levels get no button, which is why the count below uses m_LevelButtons and not
        // m_Levels.
        if (!level || !parentRect || !m_MakeButton) continue;
        Engine::UI::Button* button = m_MakeButton(*parentRect);
        LevelButton entry;
        entry.Button.Reset(button);
        if (auto* label = button->Owner().GetComponentInChildren<Engine::UI::Label>()) {
            label->SetText(ButtonText(level->Name()));
            entry.Label.Reset(label);
        }
        // The handler's own shared pointer keeps the level alive for as long as the handler
        // exists.
        std::shared_ptr<Level> chosen = level;
        button->onClick.Add([self, chosen] {
            if (auto* v = self.Get()) v->Select(chosen);
        });
        m_LevelButtons.push_back(entry);
    }
    // The template is never entered in m_LevelButtons, so the filter can't bring it back.
    if (templateButton) templateButton->Owner().SetActive(false);
    if (auto* count = m_Count.Get()) count->SetText(std::to_string(m_LevelButtons.size()) + " levels");
}

void LevelEditorLoadLevelView::Select(const std::shared_ptr<Level>& level) {
    // A second click while the popup is closing is ignored, so the callback isn't raised again.
    // The callback runs before Close.
    if (Closing()) return;
    if (OnLevelSelected) OnLevelSelected(level);
    Close();
}

void LevelEditorLoadLevelView::OnFilterInputChanged(const std::string& filter) {
    if (m_LevelButtons.empty()) return;
    for (auto& entry : m_LevelButtons)
        if (auto* button = entry.Button.Get()) button->Owner().SetActive(false);
    const std::string wanted = Lower(filter);
    int shown = 0;
    for (auto& entry : m_LevelButtons) {
        auto* button = entry.Button.Get();
        if (!button) continue;
        const auto* label = entry.Label.Get();
        // An empty filter shows even a button without a label; otherwise the label must contain
        // the text. Since the label is the shortened name, words cut off by ButtonText can't be
        // found.
        const bool show = wanted.empty() || (label && Lower(label->Text()).find(wanted) != std::string::npos);
        button->Owner().SetActive(show);
        shown += show ? 1 : 0;
    }
    if (auto* count = m_Count.Get())
        count->SetText(wanted.empty() ? std::to_string(m_LevelButtons.size()) + " levels"
                                      : std::to_string(shown) + " of " + std::to_string(m_LevelButtons.size()) + " levels");
}

// ActiveSelf reads the button's own flag, the one the filter sets, so a hidden parent doesn't
// change the result.
std::vector<std::string> LevelEditorLoadLevelView::ShownLabels() const {
    std::vector<std::string> out;
    for (const auto& entry : m_LevelButtons)
        if (auto* button = entry.Button.Get())
            if (button->Owner().ActiveSelf() && entry.Label.Get()) out.push_back(entry.Label.Get()->Text());
    return out;
}

} // namespace Velmora::LevelEditor

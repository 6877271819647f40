/*
 * Builds the level editor's toolbar screen and keeps it in step with the open level and the board.
 * BuildTemplate lays out the widgets and ties the keys to their handlers, OnPrepareView locks what
 * needs a level and listens for loads, and OnViewLoaded hooks up the board and shows a level that
 * is already open. Some keys just raise an event, while the settings, board card and rack card
 * keys also act by themselves. The preview slider is shared by the load, board change and slider
 * handlers: its range is zero to the card count, and a value of n shows the first n cards.
 */
#include "Code/LevelEditor/Views/LevelEditorView.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "Code/Data/Card/CardFace.h"
#include "Code/Data/Card/RankCardModel.h"
#include "Code/Game/Card/Kinds/RankCard.h"
#include "Code/LevelEditor/LevelEditorApplication.h"
#include "Code/LevelEditor/LevelEditorBoard.h"
#include "Code/LevelEditor/LevelEditorCard.h"
#include "Code/LevelEditor/LevelEditorLevelDataUtility.h"
#include "Code/LevelEditor/LevelEditorRack.h"
#include "Code/LevelEditor/Views/LevelEditorLevelSetupView.h"
#include "Code/LevelEditor/Views/LevelEditorView_Components/LevelEditorViewCardCounterPanel.h"
#include "Code/LevelEditor/Views/LevelEditorViewKit.h"
#include "Code/UI/UIViewController.h"
#include "Engine/Core/Scene.h"
#include "Engine/Random/Random.h"
#include "Engine/UI/LayoutRebuilder.h"

namespace Velmora::LevelEditor {

namespace {
namespace Kit = EditorKit;
using Engine::UI::RectTransform;
using Engine::UI::TextAnchor;

// The face is drawn at once through the engine's random generator, which CardFace::Random receives
// as a function. The position goes into the model, so callers pass the same spot at which they
// create the card.
std::shared_ptr<Data::Card::RankCardModel> RandomRankCard(Engine::Vector2 position) {
    auto model = std::make_shared<Data::Card::RankCardModel>(
        Data::Card::CardFace::Random([](int a, int b) { return Engine::Random::Range(a, b); }));
    model->SetPosition(position);
    model->SetBehaviours({Data::Card::CardBehaviourType::Random});
    return model;
}
} // namespace

// The order must match the numeric values of Data::LevelType, because OnLevelLoaded casts a type
// to a dropdown index and OnLevelTypeChosen casts the index back. The list is a function static,
// so the returned reference stays valid.
const std::vector<std::string>& LevelEditorView::LevelTypeNames() {
    static const std::vector<std::string> names{"Standard", "SideScrolling"};
    return names;
}

LevelEditorView* LevelEditorView::BuildTemplate(Engine::SceneObject& root) {
    RectTransform* rt = UI::ViewKit::FullScreenRoot(root);
    auto* view = root.AddComponent<LevelEditorView>();
    // The rows inside are placed by hand against DOCK_HEIGHT. Measured from the top, the info
    // panel ends at 84, the counters span 96 to 140 and the preview row 150 to 206; the keys are
    // measured from the bottom and reach up to 194, which is 276 from the top. Changing the height
    // moves the keys relative to the rest.
    auto* dock = Kit::Box("Toolbar", rt, {0, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {-40, DOCK_HEIGHT});
    Kit::Panel(dock, Kit::PANEL, 22, false);

    // The open level: its name and type.
    auto* info = Kit::Box("LevelInfoPanel", dock, {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 84});
    Kit::Panel(info, Kit::PANEL_EDGE, 22, false)->SetRaycastTarget(false);
    view->m_LevelInfoPanel.Reset(info);
    auto* name = Kit::Box("LevelInfoNameLabel", info, {0, 0}, {1, 1}, {0, 0.5f}, {28, 0}, {-360, 0});
    view->m_LevelInfoNameLabel.Reset(Kit::Text(name, "", 32, Kit::TEXT, TextAnchor::MiddleLeft, true));
    view->m_LevelInfoNameLabel.Get()->SetOverflow(Engine::UI::Label::Overflow::Ellipsis);
    // A child of the dock and not of the info panel it lies over, so it stays in place while
    // OnPrepareView keeps that panel hidden.
    auto* type = Kit::Box("LevelTypeDropdown", dock, {1, 1}, {1, 1}, {1, 1}, {-20, -14}, {280, 56});
    view->m_LevelTypeDropdown.Reset(Kit::Choice(type, {}, 24));

    // The card counts.
    auto* counters = Kit::Box("CardCounterPanel", dock, {0, 1}, {1, 1}, {0.5f, 1}, {0, -96}, {-56, 44});
    auto* counter = counters->Owner().AddComponent<LevelEditorViewCardCounterPanel>();
    auto label = [&](const char* n, float from, float to) {
        return Kit::Text(Kit::Box(n, counters, {from, 0}, {to, 1}, {0.5f, 0.5f}, {}, {}), "", 24, Kit::TEXT_DIM, TextAnchor::MiddleLeft);
    };
    counter->SetLabels(label("LabelBoard", 0, 0.33f), label("LabelRack", 0.33f, 0.66f), label("LabelDeck", 0.66f, 1));

    // The board preview.
    auto* previewCaption = Kit::Box("PreviewCaption", dock, {0, 1}, {0, 1}, {0, 1}, {28, -150}, {200, 56});
    Kit::Text(previewCaption, "Preview", 22, Kit::TEXT_DIM, TextAnchor::MiddleLeft, true);
    auto* slider = Kit::Box("ClearIndexSlider", dock, {0, 1}, {1, 1}, {0.5f, 1}, {30, -150}, {-420, 56});
    view->m_ClearIndexSlider.Reset(Kit::Bar(slider, 0, 0, true));
    auto* sliderValue = Kit::Box("ClearIndexValue", dock, {1, 1}, {1, 1}, {1, 1}, {-24, -150}, {150, 56});
    view->m_ClearIndexLabel.Reset(Kit::Text(sliderValue, "", 22, Kit::TEXT_DIM, TextAnchor::MiddleRight));

    // The toolbar: two rows of keys.
    struct Key {
        const char* name;
        const char* caption;
        Engine::Color color;
        void (LevelEditorView::*press)();
        Engine::Handle<Engine::UI::Button> LevelEditorView::*field;
    };
    // An entry without a name leaves its cell empty, one without a field gets no member handle,
    // and one without a press method gets no handler here: the rack key is wired in OnViewLoaded
    // instead.
    const Key rows[2][5] = {
        {{"ButtonLoadLevel", "Load", Kit::KEY, &LevelEditorView::UIEvent_OnLevelLoadButtonPress, nullptr},
         {"ButtonLoadSelectedLevel", "Load selected", Kit::KEY, &LevelEditorView::UIEvent_OnLevelLoadSelectionButtonPress,
          &LevelEditorView::m_ButtonLoadSelectedLevel},
         {"ButtonSaveLevel", "Save", Kit::KEY, &LevelEditorView::UIEvent_OnLevelSaveButtonPress, &LevelEditorView::m_ButtonSaveLevel},
         {"ButtonSaveNewLevel", "Save as new", Kit::KEY, &LevelEditorView::UIEvent_OnLevelSaveNewButtonPress,
          &LevelEditorView::m_ButtonSaveNewLevel},
         {"ButtonClearLevel", "Clear", Kit::KEY, &LevelEditorView::UIEvent_OnLevelClearButtonPress, &LevelEditorView::m_ButtonClearLevel}},
        {{"ButtonLevelSettings", "Level settings", Kit::KEY, &LevelEditorView::UIEvent_OnLevelSettingsButtonPress, nullptr},
         {"ButtonCreateRankCard", "+ Board card", Kit::KEY, &LevelEditorView::UIEvent_OnCreateRankCardButtonPress, nullptr},
         {"ButtonRackDeposit", "+ Rack card", Kit::KEY, nullptr, &LevelEditorView::m_ButtonRackDeposit},
         {nullptr, nullptr, Kit::KEY, nullptr, nullptr},
         {"ButtonPlayLevel", "Play", Kit::KEY_ACCENT, &LevelEditorView::UIEvent_OnLevelPlayButtonPress, &LevelEditorView::m_ButtonPlayLevel}},
    };
    // With margins of 28 and four gaps of 14, each key is (1040 - 56 - 56) / 5 = 185.6 wide.
    // Columns are 199.6 apart, so the fifth key ends at 1012, one margin short of 1040.
    const float gap = 14, width = (1040 - 56 - 4 * gap) / 5, height = 76;
    Engine::Handle<LevelEditorView> self(view);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c) {
            const Key& key = rows[r][c];
            if (!key.name) continue;
            // Positions count up from the dock's bottom left corner, so the row index is reversed:
            // row 0 sits at 28 + 90 = 118 and row 1 below it at 28.
            auto* box = Kit::Box(key.name, dock, {0, 0}, {0, 0}, {0, 0}, {28 + c * (width + gap), 28 + (1 - r) * (height + gap)}, {width, height});
            Engine::UI::Button* button = Kit::Key(box, key.caption, key.color, 24);
            if (key.press) {
                // Copied out because key refers into the local table, which is gone by the time
                // the button is pressed.
                auto press = key.press;
                button->onClick.Add([self, press] {
                    if (auto* v = self.Get()) (v->*press)();
                });
            }
            if (key.field) (view->*(key.field)).Reset(button);
            view->m_Buttons.emplace_back(key.name, Engine::Handle<Engine::UI::Button>(button));
        }
    return view;
}

LevelEditorView* LevelEditorView::Open(LevelEditorBoard* board, LevelEditorRack* rack) {
    UI::UIViewController::ViewController().AddViewTemplate(UI::UIViewController::ViewTemplate::Of<LevelEditorView>());
    EditorViewModel model;
    model.Board.Reset(board);
    model.Rack.Reset(rack);
    return UI::UIViewController::CreateView<LevelEditorView>(model);
}

// Looks for the object name from the key table, such as "ButtonPlayLevel", not the caption "Play".
// An unknown name gives null.
Engine::UI::Button* LevelEditorView::ButtonByName(const std::string& name) const {
    for (const auto& [n, handle] : m_Buttons)
        if (n == name) return handle.Get();
    return nullptr;
}

LevelEditorViewCardCounterPanel* LevelEditorView::CounterPanel() const {
    return Owner().GetComponentInChildren<LevelEditorViewCardCounterPanel>(true);
}

void LevelEditorView::OnPrepareView() {
    // A repeated call must not get past this point: the dropdown and slider handlers are added
    // without a key, so each would then run twice per change.
    if (m_Prepared) return;
    m_Prepared = true;
    if (auto* info = m_LevelInfoPanel.Get()) info->Owner().SetActive(false);
    // This handler captures the raw view pointer, so it relies on OnViewUnloaded removing it
    // before the view goes away.
    LevelEditorApplication::OnLevelLoaded.AddKeyed(this, [this](const std::shared_ptr<Data::LevelDataObject>& level) { OnLevelLoaded(level); });
    Engine::Handle<LevelEditorView> self(this);
    if (auto* dropdown = m_LevelTypeDropdown.Get()) {
        dropdown->ClearOptions();
        dropdown->AddOptions(LevelTypeNames());
        dropdown->onValueChanged.Add([self](int option) {
            if (auto* v = self.Get()) v->OnLevelTypeChosen(option);
        });
    }
    // OnLevelLoaded unlocks the clear, save and play keys; the load selected key isn't among those
    // it unlocks.
    for (auto* button : {m_ButtonClearLevel.Get(), m_ButtonSaveLevel.Get(), m_ButtonPlayLevel.Get(), m_ButtonLoadSelectedLevel.Get()})
        if (button) button->SetInteractable(false);
    if (auto* slider = m_ClearIndexSlider.Get()) {
        slider->onValueChanged.Add([self](float value) {
            if (auto* v = self.Get()) v->UIEvent_OnClearIndexSliderChanged(value);
        });
        slider->SetInteractable(false);
    }
}

void LevelEditorView::OnViewLoaded(const EditorViewModel& model) {
    // Kept so that OnViewUnloaded can detach from the same board and the slider and card handlers
    // can reach it.
    m_Board = model.Board;
    Engine::Handle<LevelEditorView> self(this);
    if (LevelEditorBoard* board = model.Board.Get()) {
        board->OnCardDeposited.AddKeyed(this, [self](Game::CardEntityCollection&, Game::CardEntity&) {
            if (auto* v = self.Get()) v->OnBoardCountChanged();
        });
        board->OnCardRemoved.AddKeyed(this, [self](LevelEditorCardEntityCollection&, Game::CardEntity&) {
            if (auto* v = self.Get()) v->OnBoardCountChanged();
        });
    }
    if (auto* deposit = m_ButtonRackDeposit.Get())
        deposit->onClick.Add([self] {
            if (auto* v = self.Get()) v->UIEvent_OnRackDepositButtonPress();
        });
    if (auto* counter = CounterPanel()) counter->Initialise(model.Board.Get(), model.Rack.Get());
    // A level that arrived before the view opened is shown at once.
    if (LevelEditorApplication* app = LevelEditorApplication::Instance())
        if (app->LevelTarget()) OnLevelLoaded(app->LevelTarget());
}

// Removes the handlers that were added under this view as their key. Those on the view's own
// buttons, slider and dropdown stay, since they go through a handle and do nothing once it is
// empty.
void LevelEditorView::OnViewUnloaded() {
    LevelEditorApplication::OnLevelLoaded.RemoveAll(this);
    if (LevelEditorBoard* board = m_Board.Get()) {
        board->OnCardDeposited.RemoveAll(this);
        board->OnCardRemoved.RemoveAll(this);
    }
}

void LevelEditorView::OnLevelLoaded(const std::shared_ptr<Data::LevelDataObject>& level) {
    if (!level) return;
    for (auto* button : {m_ButtonClearLevel.Get(), m_ButtonSaveLevel.Get(), m_ButtonPlayLevel.Get()})
        if (button) button->SetInteractable(true);
    if (auto* label = m_LevelInfoNameLabel.Get()) label->SetText(level->Name().empty() ? std::string("(unnamed level)") : level->Name());
    if (auto* info = m_LevelInfoPanel.Get()) info->Owner().SetActive(true);
    // Set without notifying, because a notification would run OnLevelTypeChosen and write the type
    // back into the application's level.
    if (auto* dropdown = m_LevelTypeDropdown.Get()) dropdown->SetValueWithoutNotify(static_cast<int>(level->LevelType()));
    if (auto* slider = m_ClearIndexSlider.Get()) {
        // Counted from the level's data, whereas OnBoardCountChanged later counts the cards on the
        // board itself.
        const int count = static_cast<int>(level->BoardCards().size());
        // The range comes before the value so that the new count lies within it. A level of 12
        // cards starts fully shown as "12 / 12"; an empty one reads "0 / 0" and leaves the slider
        // locked.
        slider->SetRange(0, static_cast<float>(count));
        slider->SetValue(static_cast<float>(count));
        slider->SetInteractable(count > 0);
        if (auto* label = m_ClearIndexLabel.Get()) label->SetText(std::to_string(count) + " / " + std::to_string(count));
    }
    if (auto* info = m_LevelInfoPanel.Get())
        for (int i = 0; i < 2; ++i) Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*info);
}

void LevelEditorView::OnLevelTypeChosen(int option) {
    const auto& names = LevelTypeNames();
    // Checked before the cast below, so an index without a listed name never becomes a level type.
    if (option < 0 || option >= static_cast<int>(names.size())) return;
    LevelEditorApplication* app = LevelEditorApplication::Instance();
    if (!app || !app->LevelTarget()) return;
    LevelEditorLevelDataUtility::SetLevelType(*app->LevelTarget(), static_cast<Data::LevelType>(option));
}

void LevelEditorView::OnBoardCountChanged() {
    LevelEditorBoard* board = LevelEditorBoard::Instance();
    // Throws when no board instance exists, so the exception leaves through whichever board event
    // called this.
    if (!board) throw std::runtime_error("failed to resolve LevelEditorBoard reference");
    if (auto* slider = m_ClearIndexSlider.Get()) {
        const int count = board->CardCount();
        // A preview of the whole board stays whole: a card replaced in place (removed, then inserted) or
        // added is shown, and so is counted.
        const bool showingAll = slider->Value() >= slider->MaxValue();
        // The old value and maximum had to be compared before this line changes the range. From
        // "12 / 12" an added card gives "13 / 13", while "5 / 12" becomes "5 / 13". An empty board
        // counts as fully shown, so its first card gives "1 / 1".
        slider->SetRange(0, static_cast<float>(count));
        if (showingAll) slider->SetValue(static_cast<float>(count));
        slider->SetInteractable(count > 0);
        if (auto* label = m_ClearIndexLabel.Get())
            label->SetText(std::to_string(static_cast<int>(slider->Value())) + " / " + std::to_string(count));
    }
}

void LevelEditorView::UIEvent_OnClearIndexSliderChanged(float value) {
    LevelEditorBoard* board = m_Board.Get();
    if (!board) board = LevelEditorBoard::Instance();
    if (!board) return;
    const int count = board->CardCount();
    if (auto* slider = m_ClearIndexSlider.Get()) slider->SetRange(0, static_cast<float>(count));
    // Casting an infinite float to an integer is undefined, so infinity is turned into the largest
    // count, which shows every card. Other values are rounded down: 3.7 gives 3 and shows the
    // cards at indices 0 to 2.
    const long long n = std::isinf(value) ? std::numeric_limits<long long>::max() : static_cast<long long>(std::floor(value));
    const auto cards = board->EditorCards();
    // The index is compared as a signed number, so a negative n hides all cards instead of
    // wrapping round to a huge value.
    for (std::size_t i = 0; i < cards.size(); ++i) cards[i]->Owner().SetActive(static_cast<long long>(i) < n);
    // Only the text is clamped to the card count: with 10 cards, n = -2 reads "0 / 10" and the
    // largest count reads "10 / 10".
    if (auto* label = m_ClearIndexLabel.Get())
        label->SetText(std::to_string(std::min<long long>(std::max<long long>(n, 0), count)) + " / " + std::to_string(count));
}

// This handler and the five after it change nothing themselves; the work is done by whoever
// listens to the event.
void LevelEditorView::UIEvent_OnLevelClearButtonPress() { OnWantsClearLevel(); }
void LevelEditorView::UIEvent_OnLevelLoadButtonPress() { OnWantsLoadLevel(); }
void LevelEditorView::UIEvent_OnLevelLoadSelectionButtonPress() { OnWantsLoadSelectedLevel(); }
void LevelEditorView::UIEvent_OnLevelSaveButtonPress() { OnWantsSaveLevel(); }
void LevelEditorView::UIEvent_OnLevelSaveNewButtonPress() { OnWantsSaveNewLevel(); }
void LevelEditorView::UIEvent_OnLevelPlayButtonPress() { OnWantsPlayLevel(); }

void LevelEditorView::UIEvent_OnLevelSettingsButtonPress() {
    // Raised before the checks below, so listeners hear of the press even when no level is open.
    OnWantsSetupLevel();
    LevelEditorApplication* app = LevelEditorApplication::Instance();
    if (!app || !app->LevelTarget()) return;
    // Prevents a second popup, whether the first came from an earlier press or from a listener of
    // the event just raised.
    if (UI::UIViewController::HasViewInStack<LevelEditorLevelSetupView>()) return;
    if (auto* setup = LevelEditorLevelSetupView::Open(app->LevelTarget())) setup->OnClose().Add([](UI::UIView*) {});
}

void LevelEditorView::UIEvent_OnCreateRankCardButtonPress() {
    LevelEditorBoard* board = m_Board.Get();
    if (!board) return;
    // The board is handed to CreateCard here, while the rack handler creates its card without one
    // and deposits it afterwards.
    LevelEditorApplication::CreateCard<Game::RankCard>({0, 0, 0}, RandomRankCard({0, 0}), board);
}

void LevelEditorView::UIEvent_OnRackDepositButtonPress() {
    LevelEditorRack* rack = ViewModel().Rack.Get();
    if (!rack) return;
    // The current count is the index of the next free place: with four cards at 0 to 3, the new
    // one goes to 4. It must be read before Deposit adds the card.
    const Engine::Vector3 p = rack->RackPosition(rack->CardCount());
    auto* card = LevelEditorApplication::CreateCard<Game::RankCard>(p, RandomRankCard({p.x, p.y}));
    if (card) rack->Deposit(*card);
}

} // namespace Velmora::LevelEditor
